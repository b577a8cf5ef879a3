#include "OfficeClient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QUrl>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XCellRangeFormula.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <csignal>
#include <pthread.h>
#include <rtl/bootstrap.hxx>
#include <unistd.h>

namespace mgbench {

using css::uno::Any;
using css::uno::Reference;
using css::uno::Sequence;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using rtl::OUString;

namespace {

QString toQString(const OUString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getStr()), s.getLength());
}

OUString toOUString(const QString& s) {
    return OUString(reinterpret_cast<const sal_Unicode*>(s.utf16()),
                    static_cast<sal_Int32>(s.size()));
}

} // namespace

struct OfficeClient::Uno {
    Reference<css::uno::XComponentContext> local;
    Reference<css::frame::XDesktop2> desktop;
    // A hidden document kept open: an office with windows ends by itself
    // once its last document closes.
    Reference<css::lang::XComponent> keeper;

    ~Uno() {
        desktop.clear();
        try {
            Reference<css::lang::XComponent>(local, UNO_QUERY_THROW)->dispose();
        } catch (const css::uno::Exception&) {
        }
    }
};

OfficeClient::OfficeClient(std::unique_ptr<Uno> uno) : m_uno(std::move(uno)) {}
OfficeClient::~OfficeClient() = default;

std::unique_ptr<OfficeClient> OfficeClient::connect(const QString& pipe, int timeoutMs) {
    if (qEnvironmentVariableIsEmpty("URE_BOOTSTRAP"))
        rtl::Bootstrap::set(
            OUString("URE_BOOTSTRAP"),
            OUString::createFromAscii("vnd.sun.star.pathname:" MG_LIBREOFFICE_PROGRAM_DIR
                                      "/fundamentalrc"));
    try {
        auto uno = std::make_unique<Uno>();
        uno->local = cppu::defaultBootstrap_InitialComponentContext();
        const auto resolver = css::bridge::UnoUrlResolver::create(uno->local);
        const OUString url = toOUString(
            QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(pipe));
        const QDeadlineTimer deadline(timeoutMs);
        Reference<css::uno::XComponentContext> remote;
        while (!remote.is()) {
            try {
                // The bridge's threads start with SIGPIPE blocked, so that an
                // office ended under them cannot end the benchmark.
                sigset_t pipe{};
                sigset_t before{};
                sigemptyset(&pipe);
                sigaddset(&pipe, SIGPIPE);
                pthread_sigmask(SIG_BLOCK, &pipe, &before);
                try {
                    remote.set(resolver->resolve(url), UNO_QUERY_THROW);
                } catch (...) {
                    pthread_sigmask(SIG_SETMASK, &before, nullptr);
                    throw;
                }
                pthread_sigmask(SIG_SETMASK, &before, nullptr);
            } catch (const css::connection::NoConnectException&) {
                if (deadline.hasExpired())
                    return nullptr;
                QThread::msleep(10);
            }
        }
        // The office's context is not kept: UNO has one proxy per object in a
        // process, and the program's own connection to this office must
        // hold that one, or the office ends it as unused.
        uno->desktop = css::frame::Desktop::create(remote);
        Sequence<css::beans::PropertyValue> hidden(1);
        hidden.getArray()[0].Name = OUString("Hidden");
        hidden.getArray()[0].Value <<= true;
        uno->keeper = uno->desktop->loadComponentFromURL(OUString("private:factory/scalc"),
                                                         OUString("_blank"), 0, hidden);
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
        const Reference<css::sheet::XSpreadsheetDocument> doc(
            m_uno->desktop->loadComponentFromURL(OUString("private:factory/scalc"),
                                                 OUString("_blank"), 0, {}),
            UNO_QUERY_THROW);
        const Reference<css::container::XIndexAccess> sheets(doc->getSheets(), UNO_QUERY_THROW);
        const Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(0), UNO_QUERY_THROW);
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
        m_uno->desktop->loadComponentFromURL(OUString("private:factory/scalc"), OUString("_blank"),
                                             0, {});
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
            Reference<css::util::XModifiable>(doc, UNO_QUERY_THROW)->setModified(false);
            doc->close(true);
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
