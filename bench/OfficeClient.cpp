#include "OfficeClient.h"

#include "support/office/UnoPipeClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <csignal>
#include <unistd.h>

namespace mgbench {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using mg::calc::toOUString;
using mg::calc::toQString;
using rtl::OUString;

struct OfficeClient::Uno : mg::calc::PipeConnection {
    // A hidden document kept open: an office with windows ends by itself
    // once its last document closes.
    Reference<css::lang::XComponent> keeper;
};

OfficeClient::OfficeClient(std::unique_ptr<Uno> uno) : m_uno(std::move(uno)) {}
OfficeClient::~OfficeClient() = default;

std::unique_ptr<OfficeClient> OfficeClient::connect(const QString& pipe, int timeoutMs) {
    try {
        auto uno = std::make_unique<Uno>();
        const QDeadlineTimer deadline(timeoutMs);
        if (!mg::calc::connectOverPipe(*uno, pipe, [&] {
                if (deadline.hasExpired())
                    return false;
                QThread::msleep(10);
                return true;
            }))
            return nullptr;
        uno->keeper = mg::calc::newSpreadsheet(uno->desktop, true);
        return std::unique_ptr<OfficeClient>(new OfficeClient(std::move(uno)));
    } catch (const css::uno::Exception&) {
        return nullptr;
    } catch (const cppu::BootstrapException&) {
        return nullptr;
    }
}

bool OfficeClient::writeBlock(const std::vector<QStringList>& rows) {
    try {
        const auto columns = static_cast<sal_Int32>(rows.empty() ? 0 : rows.front().size());
        Sequence<Sequence<OUString>> texts(static_cast<sal_Int32>(rows.size()));
        Sequence<OUString>* line = texts.getArray();
        for (const QStringList& row : rows) {
            line->realloc(columns);
            OUString* cell = line->getArray();
            for (const QString& text : row)
                *cell++ = toOUString(text);
            ++line;
        }
        const Reference<css::sheet::XSpreadsheet> sheet =
            mg::calc::firstSheet({mg::calc::newSpreadsheet(m_uno->desktop), UNO_QUERY_THROW});
        Reference<css::sheet::XCellRangeFormula>(
            sheet->getCellRangeByPosition(0, 0, columns - 1,
                                          static_cast<sal_Int32>(rows.size()) - 1),
            UNO_QUERY_THROW)
            ->setFormulaArray(texts);
        const Reference<css::table::XColumnRowRange> lines(sheet, UNO_QUERY_THROW);
        const auto all = lines->getColumns();
        for (sal_Int32 c = 0; c < columns; ++c)
            Reference<css::beans::XPropertySet>(all->getByIndex(c), UNO_QUERY_THROW)
                ->setPropertyValue(OUString("OptimalWidth"), Any(true));
        return true;
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
        return false;
    }
}

bool OfficeClient::openSpreadsheet() {
    try {
        mg::calc::newSpreadsheet(m_uno->desktop);
        return true;
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
        return false;
    }
}

bool OfficeClient::closeAll() {
    try {
        const auto all = m_uno->desktop->getComponents()->createEnumeration();
        while (all->hasMoreElements()) {
            const Reference<css::util::XCloseable> doc(all->nextElement(), UNO_QUERY);
            if (!doc.is() || Reference<css::lang::XComponent>(doc, UNO_QUERY) == m_uno->keeper)
                continue;
            mg::calc::closeUnsaved(doc);
        }
        return true;
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
        return false;
    }
}

void OfficeClient::terminate() {
    try {
        closeAll();
        Reference<css::util::XCloseable>(m_uno->keeper, UNO_QUERY_THROW)->close(true);
        m_uno->desktop->terminate();
    } catch (const css::uno::Exception&) {
        // Gone already: its group is ended anyway.
    }
}

long long startOffice(const QString& program, const QString& pipe, const QString& profile,
                      const QString& log) {
    QProcess office;
    office.setProgram(program);
    QStringList args;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        args << QStringLiteral("--headless");
    args << QStringLiteral("--norestore") << QStringLiteral("--nologo")
         << QStringLiteral("--nodefault")
         << QStringLiteral("--accept=pipe,name=") + pipe + QStringLiteral(";urp;")
         << QStringLiteral("-env:UserInstallation=") +
                QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded);
    office.setArguments(args);
    office.setStandardInputFile(QProcess::nullDevice());
    office.setStandardOutputFile(log, QIODevice::Append);
    office.setStandardErrorFile(log, QIODevice::Append);
    qint64 pid = 0;
    // Detached, so the office outlives this QProcess; Qt opens a session for it.
    if (!office.startDetached(&pid))
        return 0;
    return ::getpgid(static_cast<pid_t>(pid));
}

void endOffice(long long group, const QString& pipe) {
    if (group > 0) {
        ::kill(-static_cast<pid_t>(group), SIGTERM);
        for (int i = 0; i < 100 && ::kill(-static_cast<pid_t>(group), 0) == 0; ++i)
            QThread::msleep(50);
        ::kill(-static_cast<pid_t>(group), SIGKILL);
    }
    // The socket of the office's pipe outlives an office that was ended.
    QFile::remove(QStringLiteral("/tmp/OSL_PIPE_%1_%2").arg(::getuid()).arg(pipe));
}

} // namespace mgbench
