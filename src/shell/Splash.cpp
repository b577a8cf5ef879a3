#include "shell/Splash.h"

#include "base/Clock.h"
#include "base/Conversions.h"
#include "controls/Line.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/SettingsStore.h"
#include "shell/Main0.h"

#include <QBuffer>
#include <QCheckBox>
#include <QEventLoop>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace mg::shell {
namespace {

const QString kShowAgain = QStringLiteral("ShowAgain");

// Every plain file of the folder, whether or not its name has a dot.
const QString kPicturePattern = QStringLiteral("*");

// Check1 as laid out, in twips.
constexpr int kCheck1Left = 120;
constexpr int kCheck1Width = 4215;
constexpr int kCheck1Height = 375;
// The white band below the picture, and Check1's distance from its bottom.
constexpr int kBand = 300;
constexpr int kCheck1Margin = 20;
// Far enough to reach past any edge of the window, which clips the lines.
constexpr int kLineReach = 10000;
// The lines of the right and bottom edges stand this far inside the window.
constexpr int kLineInset = 10;

// How often the wait looks at the clock between the window events.
constexpr int kWaitTickMs = 10;

void setEnds(controls::Line& line, int x1, int y1, int x2, int y2) {
    line.setX1(x1);
    line.setX2(x2);
    line.setY1(y1);
    line.setY2(y2);
}

// The picture of a regular file within the caps of size; a null one
// otherwise. Its size is read from its header before it is decoded.
QPixmap readPicture(const QString& path) {
    const platform::RegularFileRead file = platform::readRegularFile(path, Main0::kMostSplashBytes);
    if (!file.bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*file.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() > Main0::kMostSplashPixels || size.height() > Main0::kMostSplashPixels)
        return {};
    return QPixmap::fromImage(reader.read());
}

} // namespace

Splash::Splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), m_listing(&Main0::plainFiles) {
    setObjectName(QStringLiteral("Splash"));
    // Closing it, or its staying hidden, never decides when the program ends.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    // Black on the fixed white, whatever the desktop's theme.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    // The controls in the order the window creates them.
    Check1 = new QCheckBox(QStringLiteral("Hide this at next startup"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    Check1->setFont(font);
    // White as the window: the desktop theme may give check boxes a palette
    // of their own, which the window's does not override.
    QPalette checkPalette = Check1->palette();
    checkPalette.setColor(QPalette::Window, Qt::white);
    checkPalette.setColor(QPalette::WindowText, Qt::black);
    Check1->setPalette(checkPalette);
    Check1->setAutoFillBackground(true);
    Check1->setGeometry(Main0::pixels(kCheck1Left), 0, Main0::pixels(kCheck1Width),
                        Main0::pixels(kCheck1Height));
    connect(Check1, &QCheckBox::clicked, this, &Splash::Check1_Click);

    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = new controls::Line(this);
        m_lines[i]->setObjectName(QStringLiteral("Line%1").arg(i + 1));
    }

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop); // natural size, never stretched
    // The picture lies at the bottom; the frame lines and the check box over it.
    Image1->lower();
}

void Splash::SplashShow() {
    // 1. The preference: any number but 0 means no splash. A text that is no
    //    number is taken the same way, so the program still starts.
    QString showAgain;
    try {
        showAgain = platform::SettingsStore::GetSetting(
            platform::SettingsStore::kProgramApplication, platform::SettingsStore::kProgramSection,
            kShowAgain, QStringLiteral("0"));
    } catch (const std::exception&) {
        return; // a store that cannot be read: the main window reports it, once
    }
    if (!isNumeric(showAgain) || textToNumber(showAgain) != 0)
        return;
    // 2. The first plain file of the first Splash folder that has one, by name.
    QString picturePath;
    for (const QString& place : Main0::optionalFileFolders()) {
        const QString folder = place + Main0::kSplashFolder;
        const QStringList names = m_listing(folder, kPicturePattern);
        picturePath = folder + (names.isEmpty() ? QString() : names.first());
        if (!names.isEmpty())
            break;
    }
    // 3. A missing or empty folder leaves the path ending in a separator.
    if (!Main0::FileExists(picturePath))
        return;
    // 4. The caption.
    setWindowTitle(QStringLiteral("Marrowgate"));
    // 5. The picture, at its natural size w x h. A file that is no picture,
    //    or one beyond the caps, means no splash, so the program still starts.
    const QPixmap picture = readPicture(picturePath);
    if (picture.isNull())
        return;
    Image1->setPixmap(picture);
    const int w = picture.width() * Main0::kTwipsPerPixel;
    const int h = picture.height() * Main0::kTwipsPerPixel;
    // 6. A white band of 300 twips below the picture.
    const int imageHeight = h + kBand;
    Image1->setGeometry(0, 0, Main0::pixels(w), Main0::pixels(imageHeight));
    // 7. The window, the size of Image1.
    resize(Main0::pixels(w), Main0::pixels(imageHeight));
    // 8. Check1 near the bottom of the band.
    m_check1Top = imageHeight - kCheck1Height - kCheck1Margin;
    Check1->move(Main0::pixels(kCheck1Left), Main0::pixels(m_check1Top));
    // 9. The frame: left, top, right and bottom edges.
    const int W = w;
    const int H = imageHeight;
    setEnds(*m_lines[0], 0, 0, 0, kLineReach);
    setEnds(*m_lines[1], 0, 0, kLineReach, 0);
    setEnds(*m_lines[2], W - kLineInset, 0, W - kLineInset, kLineReach);
    setEnds(*m_lines[3], 0, H - kLineInset, kLineReach, H - kLineInset);
    // 10. Shown, not modal.
    show();
    // 11. In the middle of the screen.
    Main0::CenterForm(*this);
    // 12. The display time.
    WaitSeconds(Main0::IsDevelopmentRun() ? 0.4 : 4);
    // 13. Hidden for good.
    hide();
}

void Splash::WaitSeconds(double seconds) {
    // 1. The start. The time of day would fall back at midnight; this clock
    //    never goes back.
    const qint64 start = Clock::monotonicMs();
    const auto waiting = [&] { return Clock::monotonicMs() - start < seconds * 1000.0; };
    // 2. The window events until the time is up; a timer looks at the clock
    //    between them, so the wait doesn't keep a core busy.
    if (!waiting())
        return;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(kWaitTickMs);
    connect(&tick, &QTimer::timeout, &loop, [&] {
        if (!waiting())
            loop.quit();
    });
    tick.start();
    loop.exec();
}

void Splash::Check1_Click() {
    const QString value = Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    try {
        platform::SettingsStore::SaveSetting(platform::SettingsStore::kProgramApplication,
                                             platform::SettingsStore::kProgramSection, kShowAgain,
                                             value);
    } catch (const std::exception& failure) {
        // The splash is no place to end the program: say so and go on.
        platform::MessageBox::show(this,
                                   QString::fromUtf8(failure.what()) +
                                       QStringLiteral("\r\nYour choice will not be remembered."));
    }
}

} // namespace mg::shell
