#include "support/office/TestOffice.h"

#include "support/office/TestOfficeConnection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <cmath>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <csignal>
#include <cstdlib>
#include <sys/types.h>
#include <unistd.h>

namespace mgtest {

using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;
using mg::calc::firstSheet;
using mg::calc::toOUString;
using mg::calc::toQString;
using rtl::OUString;

namespace {

// A first start on a new profile takes a while; a slow machine longer.
constexpr int kStartTimeoutMs = 120000;

} // namespace

bool TestOffice::Document::columnsFitted() const {
    if (columnWidths.isEmpty() || columnWidths.size() != optimalWidths.size())
        return false;
    // Widths are kept in twips and shown in 1/100 mm: allow that rounding.
    constexpr int kRounding = 2;
    const int margin = optimalWidths.first() - columnWidths.first();
    for (qsizetype c = 1; c < columnWidths.size(); ++c) {
        if (std::abs(optimalWidths.at(c) - columnWidths.at(c) - margin) > kRounding)
            return false;
    }
    return true;
}

TestOffice::TestOffice(const QString& name)
    : m_name(name), m_program(qEnvironmentVariable("MARROWGATE_OFFICE", QStringLiteral("soffice"))),
      m_pipe(QStringLiteral("mg-test-%1-%2").arg(name).arg(QCoreApplication::applicationPid())) {}

TestOffice::~TestOffice() {
    stop();
}

QString TestOffice::logPath() const {
    return QDir::current().filePath(m_name + QStringLiteral(".office.log"));
}

QString TestOffice::log() const {
    QFile f(logPath());
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

bool TestOffice::start(const QString& locale) {
    stop();
    m_error.clear();
    if (!m_profile.isValid()) {
        m_error = QStringLiteral("no temporary folder for the profile");
        return false;
    }
    const auto mode = m_starts++ == 0 ? QIODevice::Truncate : QIODevice::Append;
    m_process.setStandardOutputFile(logPath(), mode);
    m_process.setStandardErrorFile(logPath(), QIODevice::Append);
    m_process.setStandardInputFile(QProcess::nullDevice());
    // Its own process group, so that stop() reaches the office behind the launcher.
    m_process.setChildProcessModifier([] { ::setpgid(0, 0); });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    m_process.setProcessEnvironment(env);
    m_process.start(program(),
                    {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                     QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                     QStringLiteral("--accept=pipe,name=") + m_pipe + QStringLiteral(";urp;"),
                     QStringLiteral("-env:UserInstallation=") +
                         QUrl::fromLocalFile(m_profile.path()).toString(QUrl::FullyEncoded)});
    if (!m_process.waitForStarted()) {
        m_error = program() + QStringLiteral(" did not start: ") + m_process.errorString();
        return false;
    }
    watch();
    m_watchingLog = true;
    m_logWatch = std::thread(&TestOffice::watchLog, this, logPath(), QFileInfo(logPath()).size(),
                             static_cast<pid_t>(m_process.processId()));
    return connect([this] { return isRunning(); });
}

void TestOffice::watchLog(const QString& path, qint64 from, pid_t group) {
    // A crashing office may hang in its own crash handling instead of ending,
    // and a call into it would then wait for ever: once its log shows the
    // crash, the office is ended, so the call fails and the test can retry.
    static const QList<QByteArray> kCrashMarks{"pure virtual method called", "terminate called",
                                               "Fatal exception", "Segmentation fault"};
    QFile log(path);
    QByteArray text;
    while (m_watchingLog) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        if (!log.isOpen() && (!log.open(QIODevice::ReadOnly) || !log.seek(from)))
            continue;
        text += log.readAll();
        for (const QByteArray& mark : kCrashMarks) {
            if (text.contains(mark)) {
                ::kill(-group, SIGKILL);
                return;
            }
        }
    }
}

void TestOffice::watch() {
    // Should the test die before stop() (a sanitizer's abort, ctest's
    // timeout), a watcher in a session of its own ends the office after it.
    QProcess watcher;
    watcher.setProgram(QStringLiteral("/bin/sh"));
    watcher.setArguments(
        {QStringLiteral("-c"),
         QStringLiteral("tail --pid=\"$1\" -f /dev/null; kill -TERM -- -\"$2\" 2>/dev/null && "
                        "sleep 10 && kill -KILL -- -\"$2\" 2>/dev/null"),
         QStringLiteral("office-watcher"), QString::number(QCoreApplication::applicationPid()),
         QString::number(m_process.processId())});
    watcher.setStandardInputFile(QProcess::nullDevice());
    watcher.setStandardOutputFile(QProcess::nullDevice());
    watcher.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    // Qt starts it in a new session, whose group is named after the process
    // that opened it rather than the watcher itself.
    m_watcher = watcher.startDetached(&pid) ? ::getpgid(static_cast<pid_t>(pid)) : 0;
}

bool TestOffice::connect(const std::function<bool()>& alive) {
    try {
        auto connection = std::make_unique<Connection>();
        const QDeadlineTimer deadline(kStartTimeoutMs);
        if (!mg::calc::connectOverPipe(*connection, m_pipe, [&] {
                if (!alive()) {
                    m_error = QStringLiteral("the office ended before accepting:\n") + log();
                    return false;
                }
                if (deadline.hasExpired()) {
                    m_error = QStringLiteral("the office did not accept in time:\n") + log();
                    return false;
                }
                QThread::msleep(100);
                return true;
            }))
            return false;
        m_connection = std::move(connection);
        return true;
    } catch (const cppu::BootstrapException& e) {
        m_error = toQString(e.getMessage());
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
    }
    return false;
}

void TestOffice::stop() {
    // Asked first: an office that closes by itself also removes its pipes.
    // Whatever is left then goes with its process group.
    if (m_connection)
        closeDocumentsAndTerminate();
    m_connection.reset();
    m_watchingLog = false;
    if (m_logWatch.joinable())
        m_logWatch.join();
    if (m_watcher > 0) { // its work is done here
        ::kill(-m_watcher, SIGKILL);
        m_watcher = 0;
    }
    if (m_attached > 0) { // given a while to end by itself, as asked above
        for (int i = 0; i < 100 && ::kill(-m_attached, 0) == 0; ++i)
            QThread::msleep(100);
        ::kill(-m_attached, SIGKILL);
        m_attached = 0;
    }
    if (m_process.state() == QProcess::NotRunning)
        return;
    const auto group = static_cast<pid_t>(m_process.processId());
    if (m_process.waitForFinished(10000)) {
        ::kill(-group, SIGKILL); // anything of it that outlived the launcher
        return;
    }
    ::kill(-group, SIGTERM);
    if (!m_process.waitForFinished(15000)) {
        ::kill(-group, SIGKILL);
        m_process.waitForFinished(5000);
    }
    ::kill(-group, SIGKILL); // whatever of the office outlived its launcher
}

void TestOffice::closeDocumentsAndTerminate() {
    try {
        const auto all = m_connection->desktop->getComponents()->createEnumeration();
        while (all->hasMoreElements()) {
            const Reference<css::util::XModifiable> document(all->nextElement(), UNO_QUERY);
            if (document.is())
                document->setModified(false); // so that nothing asks to save it
        }
        m_connection->desktop->terminate();
    } catch (const css::uno::Exception&) {
        // Gone already, or past listening: the process group is ended anyway.
    }
}

bool TestOffice::isRunning() {
    return m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(0);
}

bool TestOffice::hasEnded(int waitMs) {
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(waitMs);
}

void TestOffice::kill() {
    if (m_process.state() != QProcess::NotRunning) {
        ::kill(-static_cast<pid_t>(m_process.processId()), SIGKILL);
        m_process.waitForFinished(10000);
    }
    if (m_attached > 0)
        ::kill(-m_attached, SIGKILL);
    m_connection.reset(); // its bridge went with the office
}

QString TestOffice::headlessProgramPath() const {
    return QDir(profile()).filePath(QStringLiteral("headless-office"));
}

QString TestOffice::headlessProgram() const {
    // A script in place of the office program: it notes its process, whose
    // group the office then lives in, and runs the office headless with its
    // output in the log.
    const QString path = headlessProgramPath();
    QFile script(path);
    if (script.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const auto quoted = [](const QString& s) {
            return u'\'' + QString(s).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
        };
        script.write(
            QStringLiteral("#!/bin/sh\necho $$ > %1\nexec %2 --headless --norestore \"$@\" "
                           ">> %3 2>&1\n")
                .arg(quoted(path + QStringLiteral(".pid")), quoted(program()), quoted(logPath()))
                .toLocal8Bit());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

bool TestOffice::attach() {
    QFile pidFile(headlessProgramPath() + QStringLiteral(".pid"));
    const pid_t pid = pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toInt() : 0;
    m_attached = pid > 0 ? ::getpgid(pid) : 0;
    if (m_attached <= 0) {
        m_error = QStringLiteral("no office was started by the program");
        return false;
    }
    return connect([this] { return ::kill(-m_attached, 0) == 0; });
}

void TestOffice::useForAutomation(const QString& pipe, Start start) const {
    const QString office = start == Start::OfficeProgram ? program()
                           : start == Start::HeadlessOfficeProgram
                               ? headlessProgram()
                               : QDir(profile()).filePath(QStringLiteral("no-office"));
    qputenv("MARROWGATE_OFFICE", office.toLocal8Bit());
    qputenv("MARROWGATE_OFFICE_PIPE", (pipe.isEmpty() ? m_pipe : pipe).toLocal8Bit());
    qputenv("MARROWGATE_OFFICE_PROFILE", profile().toLocal8Bit());
}

std::optional<QList<TestOffice::Document>> TestOffice::spreadsheets(int rows, int columns) {
    if (!m_connection) {
        m_error = QStringLiteral("not connected");
        return std::nullopt;
    }
    try {
        QList<Document> documents;
        for (const auto& spreadsheet : spreadsheetDocuments(m_connection->desktop)) {
            Document doc;
            const Reference<css::frame::XModel> model(spreadsheet, UNO_QUERY_THROW);
            doc.url = toQString(model->getURL());
            doc.modified =
                Reference<css::util::XModifiable>(spreadsheet, UNO_QUERY_THROW)->isModified();
            const Reference<css::awt::XWindow2> window(
                model->getCurrentController()->getFrame()->getContainerWindow(), UNO_QUERY_THROW);
            doc.visible = window->isVisible();

            const Reference<css::sheet::XSpreadsheet> sheet = firstSheet(spreadsheet);
            for (int r = 0; r < rows; ++r) {
                QList<Cell> line;
                for (int c = 0; c < columns; ++c)
                    line << readCell(sheet->getCellByPosition(c, r));
                doc.cells << line;
            }

            const Reference<css::table::XColumnRowRange> range(sheet, UNO_QUERY_THROW);
            const Reference<css::container::XIndexAccess> sheetColumns(range->getColumns(),
                                                                       UNO_QUERY_THROW);
            for (int c = 0; c < columns; ++c) {
                const Reference<css::beans::XPropertySet> column(sheetColumns->getByIndex(c),
                                                                 UNO_QUERY_THROW);
                doc.columnWidths << column->getPropertyValue(OUString("Width")).get<sal_Int32>();
                column->setPropertyValue(OUString("OptimalWidth"), css::uno::Any(true));
                doc.optimalWidths << column->getPropertyValue(OUString("Width")).get<sal_Int32>();
            }
            documents << doc;
        }
        return documents;
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
        return std::nullopt;
    }
}

std::optional<QList<double>> TestOffice::evaluate(const QStringList& formulas) {
    if (!m_connection) {
        m_error = QStringLiteral("not connected");
        return std::nullopt;
    }
    try {
        const Reference<css::sheet::XSpreadsheetDocument> document(
            mg::calc::newSpreadsheet(m_connection->desktop, true), UNO_QUERY_THROW);
        const Reference<css::sheet::XSpreadsheet> sheet = firstSheet(document);
        QList<double> values;
        for (int i = 0; i < formulas.size(); ++i)
            sheet->getCellByPosition(0, i)->setFormula(toOUString(formulas.at(i)));
        for (int i = 0; i < formulas.size(); ++i) {
            const auto cell = sheet->getCellByPosition(0, i);
            values << (cell->getError() != 0 ? std::nan("") : cell->getValue());
        }
        Reference<css::util::XModifiable>(document, UNO_QUERY_THROW)->setModified(false);
        Reference<css::lang::XComponent>(document, UNO_QUERY_THROW)->dispose();
        return values;
    } catch (const css::uno::Exception& e) {
        m_error = toQString(e.Message);
        return std::nullopt;
    }
}

} // namespace mgtest
