#include "platform/SkinFramework.h"

#include "base/Failure.h"
#include "platform/RegularFile.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>

namespace mg::platform {
namespace {

constexpr qint32 kNotSupported = 438;
constexpr qint32 kWrongArguments = 450;

const QString kSource = QStringLiteral("SkinFramework");

Failure notSupported(qint32 dispId) {
    return {kNotSupported, kSource,
            QStringLiteral("Object doesn't support this property or method (%1)").arg(dispId)};
}

Failure wrongArguments() {
    return {kWrongArguments, kSource,
            QStringLiteral("Wrong number of arguments or invalid property assignment")};
}

void expectArguments(const QVariantList& arguments, qsizetype count) {
    if (arguments.size() != count)
        throw wrongArguments();
}

// A late-bound argument, coerced to the type the member takes.
template <typename T> T argument(const QVariant& value) {
    QVariant converted = value;
    if (!converted.convert(QMetaType::fromType<T>()))
        throw failures::typeMismatch();
    return converted.value<T>();
}

// Font declarations (font, font-family, font-size, font-style, font-weight),
// each with its value and semicolon.
const QRegularExpression& fontDeclaration() {
    static const QRegularExpression re(
        QStringLiteral(R"((?<![\w-])font(?:-(?:family|size|style|weight))?\s*:[^;{}]*;?)"));
    return re;
}

// The sheet with every url(...) that is no usable picture set to none: a
// file that exists (links followed) but is no regular file of at most
// maxBytes. Missing files are left to Qt, which skips them; resources are the
// program's own.
QString withUsablePictures(const QString& sheet, qint64 maxBytes) {
    static const QRegularExpression reference(QStringLiteral(R"(url\(\s*(["']?)(.*?)\1\s*\))"),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    QString result;
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = reference.globalMatch(sheet);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString target = match.captured(2).trimmed();
        if (target.startsWith(u':') || target.startsWith(QLatin1String("qrc:")))
            continue;
        const QString path =
            target.startsWith(QLatin1String("file:")) ? QUrl(target).toLocalFile() : target;
        const QFileInfo file(path);
        if (!file.exists() && !file.isSymLink())
            continue;
        if (!regularFileProblem(path, maxBytes))
            continue;
        result += QStringView(sheet).mid(copied, match.capturedStart() - copied);
        result += QLatin1String("none");
        copied = match.capturedEnd();
    }
    return copied == 0 ? sheet : result + sheet.mid(copied);
}

} // namespace

SkinFramework::SkinFramework(QObject* parent) : QObject(parent) {}

SkinFramework::~SkinFramework() {
    if (m_applicationSkinned)
        qApp->setStyleSheet(QString());
}

QVariant SkinFramework::Invoke(qint32 dispId, Dispatch kind, const QVariantList& arguments) {
    const bool get = kind == Dispatch::PropertyGet;
    const bool put = kind == Dispatch::PropertyPut;
    if (get)
        expectArguments(arguments, 0);
    if (put)
        expectArguments(arguments, 1);

    switch (dispId) {
    case kApplyOptionsId:
        if (get)
            return ApplyOptions();
        if (put) {
            setApplyOptions(argument<qint32>(arguments.at(0)));
            return {};
        }
        break;
    case kKeepFontsId:
        if (get)
            return KeepFonts();
        if (put) {
            setKeepFonts(argument<bool>(arguments.at(0)));
            return {};
        }
        break;
    case kFollowPaletteId:
        if (get)
            return FollowPalette();
        if (put) {
            setFollowPalette(argument<bool>(arguments.at(0)));
            return {};
        }
        break;
    case kLoadSkinId:
        if (kind == Dispatch::Method) {
            expectArguments(arguments, 2);
            LoadSkin(argument<QString>(arguments.at(0)), argument<QString>(arguments.at(1)));
            return {};
        }
        break;
    case kApplyWindowId:
        if (kind == Dispatch::Method) {
            expectArguments(arguments, 1);
            ApplyWindow(argument<qint32>(arguments.at(0)));
            return {};
        }
        break;
    default:
        break;
    }
    throw notSupported(dispId);
}

void SkinFramework::LoadSkin(const QString& path, const QString& variant) {
    if (!variant.isEmpty())
        throw Failure(failures::kInvalidCall, kSource,
                      QStringLiteral("The skin has no variant \"%1\".").arg(variant));
    // Only a regular file of a style sheet's size: a pipe or a device in its
    // place would hold the start-up or fill the memory.
    const RegularFileRead file = readRegularFile(path, kMostSkinBytes);
    if (!file.bytes)
        throw Failure(
            failures::kFileNotFound, kSource,
            QStringLiteral("The skin file %1 could not be read (%2).").arg(path, file.problem));
    m_skin = withUsablePictures(QString::fromUtf8(*file.bytes), kMostSkinPictureBytes);
    m_loaded = true;
    refresh();
}

void SkinFramework::ApplyWindow(qint32 handle) {
    // Handles travel as 32-bit integers: an X11 window id fits, and so does a
    // Windows window handle.
    QWidget* window = QWidget::find(static_cast<WId>(static_cast<quint32>(handle)));
    if (!window)
        throw Failure(failures::kInvalidCall, kSource,
                      QStringLiteral("No window has the handle %1.").arg(handle));
    if (!m_windows.contains(window))
        m_windows.append(window);
    refresh();
}

void SkinFramework::setApplyOptions(qint32 options) {
    m_applyOptions = options;
    refresh();
}

void SkinFramework::setKeepFonts(bool keep) {
    m_keepFonts = keep;
    refresh();
}

QString SkinFramework::styleSheet() const {
    if (!m_keepFonts)
        return m_skin; // empty until a skin is loaded
    QString sheet = m_skin;
    return sheet.remove(fontDeclaration());
}

void SkinFramework::refresh() {
    const QString sheet = styleSheet();
    const bool windows = m_loaded && (m_applyOptions & kApplyWindows);
    for (const QPointer<QWidget>& window : std::as_const(m_windows))
        if (window)
            skin(*window, windows ? sheet : QString());

    const bool application = m_loaded && (m_applyOptions & kApplyApplication);
    if (application || m_applicationSkinned) {
        // Set anew even when unchanged, so palette(...) references are resolved again.
        qApp->setStyleSheet(QString());
        qApp->setStyleSheet(application ? sheet : QString());
        m_applicationSkinned = application;
    }
    if (windows || application)
        qApp->installEventFilter(this); // once: a second install only moves it to the front
}

void SkinFramework::skin(QWidget& window, const QString& sheet) {
    window.setStyleSheet(QString());
    window.setStyleSheet(sheet);
}

bool SkinFramework::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange && watched == qApp && m_followPalette)
        refresh();
    return QObject::eventFilter(watched, event);
}

} // namespace mg::platform
