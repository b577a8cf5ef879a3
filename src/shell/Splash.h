// The start-up splash: the first picture of the first "Splash" folder among
// the places of the optional files (Main0) that holds one, on a white,
// borderless window framed by four thin lines, with the check box "Hide this
// at next startup" by which the user turns it off for later starts (the
// preference "ShowAgain": "0" or missing shows it). SplashShow() shows it for
// four seconds (0.4 in a development run) and returns when it has been hidden
// again: the main window's start-up waits for it. The window then stays
// hidden until the program ends, and never keeps the program running.
//
// Positions and sizes are worked out in twips (15 to a pixel); Check1Top() and
// the lines' end points keep the twips figures.
#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace mg::controls {
class Line;
} // namespace mg::controls

namespace mg::shell {

class Splash : public QWidget {
    Q_OBJECT
public:
    explicit Splash(QWidget* parent = nullptr);

    // Shows the splash when the preference and the picture allow, waits for
    // its display time and hides it again; otherwise returns at once.
    void SplashShow();

    // Waits seconds on a clock that never goes back, handling the program's
    // window events meanwhile (painting, a tick of Check1).
    void WaitSeconds(double seconds);

    // Stores the state of Check1 as the preference, at once.
    void Check1_Click();

    // Check1's top edge in twips, as SplashShow set it.
    int Check1Top() const { return m_check1Top; }

    // How the Splash folder is listed: its plain files matching a pattern,
    // first one first (Main0::plainFiles unless a test replaced it).
    using FolderListing = std::function<QStringList(const QString& folder, const QString& pattern)>;
    void setFolderListing(FolderListing listing) { m_listing = std::move(listing); }

private:
    QCheckBox* Check1 = nullptr;
    std::array<controls::Line*, 4> m_lines{};
    QLabel* Image1 = nullptr;
    int m_check1Top = 0;
    FolderListing m_listing;
};

} // namespace mg::shell
