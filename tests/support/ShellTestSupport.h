// What the shell's tests share: a program folder of their own in a temporary
// directory, with the example files (or files of the test's making) put into
// it, a screen of 1280 x 960 pixels (19200 x 14400 twips), a clock whose
// monotonic reading only moves when read, and an empty settings store.
#pragma once

#include "base/Clock.h"
#include "shell/Main0.h"
#include "support/StoredSettings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace mg::test {

// The example files kept in the source tree for beside the program.
inline QString examplesDir() {
    return QStringLiteral(MG_EXAMPLES_DIR);
}
inline QString exampleFile(const QString& relative) {
    return examplesDir() + relative;
}
inline QByteArray exampleBytes(const QString& relative) {
    QFile in(exampleFile(relative));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("missing example %s", qPrintable(relative));
    return in.readAll();
}

class ProgramFolder {
public:
    ProgramFolder() {
        if (!m_dir.isValid())
            qFatal("no temporary folder");
        shell::Main0::setProgramFolder(m_dir.path());
    }
    ~ProgramFolder() { shell::Main0::setProgramFolder(QString()); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path(const QString& relative = QString()) const { return m_dir.path() + relative; }

    // Writes bytes at a path below the folder, making the folders on the way.
    QString write(const QString& relative, const QByteArray& bytes) const {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file));
        return file;
    }
    // Copies one of the example files to the same place below the folder.
    QString copyExample(const QString& relative) const {
        return write(relative, exampleBytes(relative));
    }
    // A picture of the given size in pixels, one colour.
    QString picture(const QString& relative, QSize size, QColor colour = Qt::darkCyan) const {
        QDir().mkpath(QFileInfo(path(relative)).path());
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        if (!image.save(path(relative), "PNG"))
            qFatal("cannot save %s", qPrintable(relative));
        return path(relative);
    }

private:
    QTemporaryDir m_dir;
};

// The screen CenterForm sees, in pixels.
inline void useScreen(QRect pixels = {0, 0, 1280, 960}) {
    shell::Main0::setScreenGeometry([pixels] { return pixels; });
}

// A monotonic clock that moves by step milliseconds at every reading, so a
// wait takes a fixed number of readings whatever the machine's speed.
class SteppingClock {
public:
    explicit SteppingClock(qint64 stepMs) : m_step(stepMs) {
        Clock::setMonotonic([this] { return m_now += m_step; });
    }
    ~SteppingClock() { Clock::setMonotonic({}); }
    SteppingClock(const SteppingClock&) = delete;
    SteppingClock& operator=(const SteppingClock&) = delete;

    // The time of the last reading, without reading.
    qint64 now() const { return m_now; }
    qint64 step() const { return m_step; }

private:
    qint64 m_step;
    qint64 m_now = 0;
};

} // namespace mg::test
