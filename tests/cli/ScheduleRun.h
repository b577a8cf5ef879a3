// Running marrowgate-schedule as a user or a script runs it, in a locale
// chosen through LC_ALL in the child's environment (Qt reads the variable
// itself, so a locale need not be installed in the C library), and reading
// what it prints. Its messages are in English (LANGUAGE=en) unless the
// language is asked for: empty follows LC_ALL, as a user's desktop does.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <pty.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace mgtest::schedule {

constexpr int kSuccess = 0;
constexpr int kCalculationFailed = 1;
constexpr int kBadInput = 2;

struct Run {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// A run of the program under the locale and language given, its standard
// input fed from the bytes given (none: closed at once).
inline Run runSchedule(const QStringList& arguments, const QString& locale = u"en_US.UTF-8"_s,
                       const QString& language = u"en"_s, const QByteArray& input = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name == u"LANG" || name == u"LANGUAGE" || name.startsWith(u"LC_"))
            environment.remove(name);
    environment.insert(u"LC_ALL"_s, locale);
    if (!language.isEmpty())
        environment.insert(u"LANGUAGE"_s, language);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromUtf8(MG_SCHEDULE_EXECUTABLE), arguments);
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    Run run;
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline const QStringList kWorkedExample{u"100000"_s, u"12"_s, u"12"_s, u"2024-01-31"_s};

inline QStringList withFormat(const QString& format,
                              const QStringList& arguments = kWorkedExample) {
    return QStringList{u"--format"_s, format} + arguments;
}

// Output lines without the line end of the last one.
inline QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The cells of an aligned line, padding removed.
inline QStringList cellsOf(const QString& line) {
    QStringList cells = line.split(u'\t');
    if (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast(); // after the tab that ends the last cell
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

// The run with standard output on a terminal of its own (a pseudo-terminal),
// as when a user types the command; standard error is read as usual.
inline Run runOnTerminal(const QStringList& arguments) {
    int controller = -1;
    int terminal = -1;
    Run run;
    if (::openpty(&controller, &terminal, nullptr, nullptr, nullptr) != 0)
        return run;
    QProcess process;
    process.setChildProcessModifier([terminal] { ::dup2(terminal, STDOUT_FILENO); });
    process.start(QString::fromUtf8(MG_SCHEDULE_EXECUTABLE), arguments);
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.err = QString::fromUtf8(process.readAllStandardError());
    ::close(terminal);
    ::close(controller);
    return run;
}

} // namespace mgtest::schedule

using namespace mgtest::schedule;

#define MG_VERIFY_RUN(run) QVERIFY2((run).finished, qPrintable(u"did not finish: "_s + (run).err))

namespace mgtest::schedule {

// A run that is refused: the exit status, the one message on standard error,
// and nothing half-printed.
inline void verifyRefused(const QStringList& arguments, const QString& message, int exitCode) {
    const Run run = runSchedule(arguments);
    MG_VERIFY_RUN(run);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, u"marrowgate-schedule: "_s + message + u'\n');
    QCOMPARE(run.out, QString());
}

} // namespace mgtest::schedule
