// Our skinning component: one of the main window's controls, never visible.
// A skin is a Qt style sheet kept in a file (the program's is "x/o.cjs" in its
// folder); the component reads it and draws the windows it is given with it.
// The start-up drives it the way one drives a late-bound control, by dispatch
// numbers through Invoke():
//
//   member 2     LoadSkin(path, variant): reads the skin file. Our skins hold
//                one unnamed variant, so the variant must be empty.
//   member 3     ApplyWindow(handle): draws the window whose native handle
//                (QWidget::winId(), as a 32-bit integer) is given with the skin.
//   property 1   ApplyOptions, 32-bit flags, 0 at first:
//                  bit 0 (kApplyWindows)     the windows given to ApplyWindow,
//                                            with their controls, get the skin;
//                  bit 1 (kApplyApplication) every window of the program gets
//                                            it, message boxes and dialogs too.
//                With neither bit a skin is loaded but draws nothing.
//   property 5   KeepFonts, false at first: the skin's font declarations are
//                left out, so the windows keep their own fonts (the main
//                window's layout is measured for its fonts).
//   property 10  FollowPalette, false at first: the skin is applied again
//                when the desktop's colours change, so that its palette(...)
//                references follow them (Qt resolves them only when a sheet
//                is set).
//
// A skin file is read only when it is a regular file of at most
// kMostSkinBytes, and a picture it names with url(...) is kept only when it is
// a regular file of at most kMostSkinPictureBytes (or one of the program's
// resources): Qt reads it when a widget is painted, where a pipe or a device
// would hold or flood the window; any other is set to none. Every failure (an unreadable file, an
// unknown window, a dispatch number the component lacks) is raised as a Failure. Invoke() is
// virtual so that a test can record the calls.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

namespace mg::platform {

class SkinFramework : public QObject {
    Q_OBJECT
public:
    enum class Dispatch { Method, PropertyGet, PropertyPut };

    // Dispatch numbers.
    static constexpr qint32 kApplyOptionsId = 1;
    static constexpr qint32 kLoadSkinId = 2;
    static constexpr qint32 kApplyWindowId = 3;
    static constexpr qint32 kKeepFontsId = 5;
    static constexpr qint32 kFollowPaletteId = 10;

    // The largest skin file read, in bytes; a larger one fails to load.
    static constexpr qint64 kMostSkinBytes = qint64{1024} * 1024;
    // The largest picture a skin names that is kept.
    static constexpr qint64 kMostSkinPictureBytes = qint64{32} * 1024 * 1024;

    // Bits of ApplyOptions.
    static constexpr qint32 kApplyWindows = 0x1;
    static constexpr qint32 kApplyApplication = 0x2;

    explicit SkinFramework(QObject* parent = nullptr);
    ~SkinFramework() override;

    // Late-bound access: a method call, a property read (no arguments) or a
    // property write (one argument, the new value). The result of a method or
    // a write is an invalid QVariant.
    virtual QVariant Invoke(qint32 dispId, Dispatch kind, const QVariantList& arguments = {});

    void LoadSkin(const QString& path, const QString& variant);
    void ApplyWindow(qint32 handle);
    qint32 ApplyOptions() const { return m_applyOptions; }
    void setApplyOptions(qint32 options);
    bool KeepFonts() const { return m_keepFonts; }
    void setKeepFonts(bool keep);
    bool FollowPalette() const { return m_followPalette; }
    void setFollowPalette(bool follow) { m_followPalette = follow; }

    // The style sheet the windows get: the skin as loaded, less its font
    // declarations under KeepFonts. Empty before a skin is loaded.
    QString styleSheet() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void skin(QWidget& window, const QString& sheet);

    QString m_skin;
    bool m_loaded = false;
    qint32 m_applyOptions = 0;
    bool m_keepFonts = false;
    bool m_followPalette = false;
    bool m_applicationSkinned = false;
    QList<QPointer<QWidget>> m_windows;
};

} // namespace mg::platform
