// The cursor file beside the program (HAND-M.CUR): any bytes through the
// reader the start-up uses. Checked beyond "no crash, no hang, no sanitizer
// report": a cursor comes only from bytes that begin with a cursor file's
// header, its picture is not empty and its hotspot lies on the picture.
#include "shell/CursorFile.h"

#include <QGuiApplication>
#include <QPixmap>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "cursor_file";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QCursor> cursor = mg::shell::CursorFile::fromBytes(bytes);
    if (!cursor)
        return 0;
    if (!mg::shell::CursorFile::hotSpot(bytes))
        std::abort(); // a cursor from something that is no cursor file
    const QPixmap picture = cursor->pixmap();
    const QPoint spot = cursor->hotSpot();
    if (picture.isNull() || spot.x() < 0 || spot.y() < 0 || spot.x() >= picture.width() ||
        spot.y() >= picture.height())
        std::abort();
    return 0;
}
