// Runs a helper process under a time limit and a memory limit, so that a
// case that once hung the window (a pipe opened for reading or writing) or
// grew it without bound (a device read to its end) fails its test when it
// comes back, instead of holding up the suite. The memory limit is the
// address space (RLIMIT_AS) of the child; under AddressSanitizer, which
// reserves far more address space than it uses, it is the sanitizer's own
// limit of resident memory instead.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <sys/resource.h>

namespace mgtest {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

struct ChildRun {
    bool timedOut = false;
    bool crashed = false; // ended by a signal, or never started
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool succeeded() const { return !timedOut && !crashed && exitCode == 0; }
    QByteArray describe() const {
        return (timedOut  ? QByteArray("timed out")
                : crashed ? QByteArray("crashed")
                          : "exit " + QByteArray::number(exitCode)) +
               "\nstdout: " + out + "\nstderr: " + err.right(2000);
    }
    // The lines of standard output.
    QStringList lines() const { return QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts); }
};

inline ChildRun runBounded(const QString& program, const QStringList& arguments,
                           QProcessEnvironment environment, int seconds = 30,
                           int megabytes = 2048) {
    QProcess child;
    if (kUnderAddressSanitizer) {
        const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           options + (options.isEmpty() ? QString() : QStringLiteral(":")) +
                               QStringLiteral("hard_rss_limit_mb=%1").arg(megabytes));
    } else {
        const rlim_t bytes = static_cast<rlim_t>(megabytes) * 1024 * 1024;
        child.setChildProcessModifier([bytes] {
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_AS, &limit);
        });
    }
    child.setProcessEnvironment(environment);
    child.start(program, arguments);
    ChildRun run;
    if (!child.waitForStarted(10000)) {
        run.crashed = true;
        run.err = child.errorString().toUtf8();
        return run;
    }
    if (!child.waitForFinished(seconds * 1000)) {
        run.timedOut = true;
        child.kill();
        child.waitForFinished(10000);
    } else {
        run.crashed = child.exitStatus() != QProcess::NormalExit;
        run.exitCode = child.exitCode();
    }
    run.out = child.readAllStandardOutput();
    run.err = child.readAllStandardError();
    return run;
}

} // namespace mgtest
