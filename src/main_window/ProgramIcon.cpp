#include "main_window/ProgramIcon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <array>

namespace mg::main_window {

QIcon programIcon() {
    QIcon icon;
    // Each size is read as PNG alone: a QIcon given a file name first asks
    // every installed image plug-in whether it reads the file, loading them
    // all (and the SVG and JPEG libraries behind them) before the first
    // window is painted. Sizes up to 128: a window's icon goes over the
    // display connection in every size it has, and menus and docks take the
    // themed icons the package installs.
    for (const int size : std::array{16, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/marrowgate/marrowgate-%1.png").arg(size),
                            QByteArrayLiteral("png"));
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace mg::main_window
