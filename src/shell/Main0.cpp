#include "shell/Main0.h"

#include "BuildConfig.h"
#include "base/Clock.h"
#include "base/Failure.h"
#include "platform/Browser.h"
#include "platform/RandomDraw.h"
#include "platform/RegularFile.h"
#include "platform/SkinFramework.h"
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>
#include <cmath>
#include <limits>

namespace mg::shell {
namespace {

Q_LOGGING_CATEGORY(lcOptionalFiles, "mg.optional-files")

// A folder's ".hidden" list is a short list of names.
constexpr qint64 kMostHiddenListBytes = qint64{64} * 1024;

struct Seams {
    QString programFolder;
    std::function<QRect()> screen;
    std::optional<bool> developmentRun;
};

Seams& seams() {
    static Seams s;
    return s;
}

QRect screenPixels() {
    if (seams().screen)
        return seams().screen();
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        throw failures::objectNotSet();
    return primary->geometry(); // the whole screen: the taskbar is not taken off
}

int toPixels(float twips) {
    return static_cast<int>(std::lround(twips / Main0::kTwipsPerPixel));
}

float toTwips(int pixels) {
    return static_cast<float>(pixels * Main0::kTwipsPerPixel);
}

// A plain frame or picture box: a QFrame itself, not one of its many
// subclasses (labels, lists, text views).
bool isPlainFrame(const QWidget& control) {
    return control.metaObject() == &QFrame::staticMetaObject;
}

// The kinds of control whose background follows the window's face colour.
bool takesFaceColour(const QWidget& control) {
    return qobject_cast<const QRadioButton*>(&control) ||
           qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QGroupBox*>(&control) ||
           qobject_cast<const QLabel*>(&control) || isPlainFrame(control);
}

// Frames and picture boxes hold controls; any other control's children are
// its own parts (the picker's editor, the grid's header), not controls.
bool holdsControls(const QWidget& control) {
    return qobject_cast<const QGroupBox*>(&control) || isPlainFrame(control);
}

// The face colour comes with the desktop's text colour for faces, so the text
// on it stays readable under a dark theme too.
void setBackColor(QWidget& control, const QColor& colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    control.setPalette(palette);
    control.setAutoFillBackground(true);
}

// The window's controls in the window's order: each control, then the
// controls it holds.
void recolourControls(QWidget& container, const QColor& colour) {
    for (QObject* child : container.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow())
            continue;
        if (takesFaceColour(*control))
            setBackColor(*control, colour);
        if (holdsControls(*control))
            recolourControls(*control, colour);
    }
}

} // namespace

void Main0::CenterForm(QWidget& form) {
    // Where a program cannot place its windows (Wayland) the compositor does.
    if (!platform::WindowFrame::canPlaceWindows())
        return;
    const QRect screen = screenPixels();
    platform::WindowFrame::place(form, [screen](QSize outer) {
        // 1. 2. The outer width, frame included, and the left edge.
        const float left = centredEdge(toTwips(screen.width()), toTwips(outer.width()));
        // 3. 4. The outer height and the top edge.
        const float top = centredEdge(toTwips(screen.height()), toTwips(outer.height()));
        return QPoint(screen.x() + toPixels(left), screen.y() + toPixels(top));
    });
}

float Main0::centredEdge(float screenTwips, float windowTwips) {
    return (screenTwips - windowTwips) / 2.0f;
}

bool Main0::FileExists(const QString& path) noexcept {
    try {
        if (path.isEmpty() || path.contains(QChar(0)) || path.endsWith(QLatin1Char('/')) ||
            path.endsWith(QDir::separator()))
            return false;
        return QFileInfo(path).lastModified().isValid();
    } catch (...) {
        return false;
    }
}

void Main0::ApplySkin(QWidget& form, platform::SkinFramework& skinFramework1) {
    // 1. The skin path. 2. Installed only as a plain file: a hidden one
    //    counts as absent, and so does one beyond a skin's size.
    const QString path = findOptionalFile(kSkinFile, platform::SkinFramework::kMostSkinBytes);
    if (path.isEmpty())
        return;
    // 3. The window's background.
    const QColor face = faceColour();
    setBackColor(form, face);
    // 4. Its frames, labels, check boxes, option buttons and picture boxes;
    //    text boxes, buttons, the picker and the grid keep their colours.
    recolourControls(form, face);
    // 5. The skin.
    using Dispatch = platform::SkinFramework::Dispatch;
    skinFramework1.Invoke(platform::SkinFramework::kLoadSkinId, Dispatch::Method,
                          {path, QString()});
    const qint32 options =
        skinFramework1.Invoke(platform::SkinFramework::kApplyOptionsId, Dispatch::PropertyGet)
            .toInt();
    skinFramework1.Invoke(platform::SkinFramework::kApplyOptionsId, Dispatch::PropertyPut,
                          {options | 1});
    skinFramework1.Invoke(platform::SkinFramework::kKeepFontsId, Dispatch::PropertyPut, {true});
    skinFramework1.Invoke(platform::SkinFramework::kFollowPaletteId, Dispatch::PropertyPut, {true});
    skinFramework1.Invoke(platform::SkinFramework::kApplyWindowId, Dispatch::Method,
                          {static_cast<qint32>(form.winId())});
}

void Main0::RandomHomePageVisit() {
    // 1. Seeded anew on every call with the time of day.
    platform::RandomDraw::Randomize(static_cast<float>(Clock::secondsSinceMidnight()));
    // 2. 3. A number from 1 to 100.
    const qint16 n = homePageDraw(platform::RandomDraw::Rnd());
    // 4. The home page, on the winning number.
    if (n == kWinningNumber)
        platform::Browser::open(QUrl(QString::fromUtf8(build::kHomePage)));
}

qint16 Main0::homePageDraw(double r) {
    const double n = std::floor(r * kDrawRange) + 1;
    if (!(n >= -32768.0 && n <= 32767.0))
        throw failures::overflow();
    return static_cast<qint16>(n);
}

bool Main0::IsDevelopmentRun() noexcept {
    return seams().developmentRun.value_or(build::kDevelopmentRun);
}

QString Main0::programFolder() {
    return seams().programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                           : seams().programFolder;
}

QStringList Main0::optionalFileFolders() {
    QStringList folders{programFolder()};
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir::cleanPath(data + QStringLiteral("/marrowgate"));
    folders.removeDuplicates();
    return folders;
}

QString Main0::findOptionalFile(const QString& relative, qint64 maxBytes) {
    for (const QString& folder : optionalFileFolders()) {
        QString path = folder + relative;
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            continue;
        if (plainFiles(file.path(), file.fileName()).isEmpty()) {
            qCInfo(lcOptionalFiles).noquote() << path << "skipped: not a plain file";
            continue;
        }
        if (const std::optional<QString> problem = platform::regularFileProblem(path, maxBytes)) {
            qCInfo(lcOptionalFiles).noquote() << path << "skipped:" << *problem;
            continue;
        }
        return path;
    }
    return {};
}

QStringList Main0::plainFiles(const QString& folder, const QString& pattern) {
    // QDir::Files leaves out hidden files unless QDir::Hidden is given, and
    // devices, pipes and sockets unless QDir::System is; a link to one of
    // them it lists all the same, so each name is looked at through its links.
    const QDir dir(folder);
    QStringList names = dir.entryList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    names.removeIf([&](const QString& name) {
        return platform::regularFileProblem(dir.filePath(name), std::numeric_limits<qint64>::max())
            .has_value();
    });
    // Names that a folder's ".hidden" file lists are hidden too, as file
    // managers show them.
    if (!names.isEmpty()) {
        const platform::RegularFileRead hiddenList = platform::readRegularFile(
            dir.filePath(QStringLiteral(".hidden")), kMostHiddenListBytes);
        if (hiddenList.bytes) {
            const QStringList hidden =
                QString::fromUtf8(*hiddenList.bytes).split(QLatin1Char('\n'));
            names.removeIf([&](const QString& name) {
                return hidden.contains(name) || hidden.contains(name + QLatin1Char('\r'));
            });
        }
    }
    return names;
}

QColor Main0::faceColour() {
    return QApplication::palette().color(QPalette::Button);
}

void Main0::setProgramFolder(const QString& folder) {
    seams().programFolder = folder;
}

void Main0::setScreenGeometry(std::function<QRect()> screen) {
    seams().screen = std::move(screen);
}

void Main0::setDevelopmentRun(std::optional<bool> answer) {
    seams().developmentRun = answer;
}

} // namespace mg::shell
