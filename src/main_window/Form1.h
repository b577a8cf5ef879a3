// The main window: the loan inputs (remembered between runs), the Calculate
// command, the EMI and end-date labels, the results grid and the four output
// commands (copy, save as text, export to a spreadsheet, clear). Every
// command runs its numbered steps through a CommandTrap, so a failure is
// reported with its line and the command carries on as its table says.
// The start-up procedures that the program's windows share (centring, skin,
// splash, home-page visit) are handed in by the program as StartupProcedures.
#pragma once

#include "engine/clsLoanCalculator.h"
#include "report/ReportData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <utility>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mg::controls {
class DateTimePicker;
class ListView;
} // namespace mg::controls

namespace mg::results {
class ListViewData;
} // namespace mg::results

namespace mg::platform {
class SaveDialog;
} // namespace mg::platform

namespace mg::main_window {

class Form1 : public QWidget {
    Q_OBJECT
public:
    // The steps of the start-up that live outside this window, in the order
    // they run; an empty one is skipped.
    struct StartupProcedures {
        std::function<void(Form1&)> centerForm;
        std::function<void(Form1&)> applySkin;
        std::function<void(Form1&)> randomHomePageVisit;
        std::function<void(Form1&)> splashShow;
        std::function<void(Form1&)> loadHoverCursor;
    };

    // The pointer codes of the window.
    static constexpr int kDefaultPointer = 0;
    static constexpr int kBusyPointer = 11;
    static constexpr int kCustomPointer = 99;

    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Runs the start-up sequence; the window is shown after it.
    void Form_Load(const StartupProcedures& procedures = {});
    // Opens a loan file in the planner window (the program's command line).
    void openLoanFile(const QString& path);

    // Commands.
    void PushButton1_Click();
    void PushButton9_Click();
    void PushButton10_Click();
    void PushButton11_Click();
    void PushButton13_Click();

    // The window's pointer code (0 default, 11 busy, 99 custom picture).
    int MousePointer() const { return m_mousePointer; }
    void setMousePointer(int code);
    void setMouseIcon(const QCursor& cursor);

    // The calculator of the last Calculate command (null before the first).
    const engine::clsLoanCalculator* loanCalculator() const { return objLoanCalculator.get(); }
    results::ListViewData& results();
    controls::ListView& resultsGrid() { return *ListView2; }
    platform::SaveDialog& commonDialog() { return *CommonDialog1; }

    // The three inputs as typed and the picked start date.
    struct TypedInputs {
        QString principal;
        QString months;
        QString rate;
        double startDate = 0.0;

        bool operator==(const TypedInputs&) const = default;
    };
    TypedInputs typedInputs() const;
    // Puts the inputs into the boxes and the picker as if typed there: they
    // are remembered as typed ones are.
    void setTypedInputs(const TypedInputs& inputs);
    // The inputs and the two result labels as the window shows them, for the
    // report of the grid.
    report::GridInputs reportInputs() const;

    // Test seam: what the output commands call while they yield to the window's
    // events (processing them by default). A close among those events ends the
    // command there.
    void setYield(std::function<void()> yield) { m_yield = std::move(yield); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing the window ends the program at once, also during a command.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void describeForAccessibility();
    void createColumns();
    void restoreInputs();
    void setLoanDetails();
    void fillScheduleList();
    void saveSetting(const char* key, const QString& value);
    void saveSettings(const QList<std::pair<QString, QString>>& values);
    void writeSettings(const QList<std::pair<QString, QString>>& values, bool starting = false);
    void storeFailed(const std::exception& failure, bool starting);
    void saveDate();
    void reportStoreFailure(const std::exception& failure);
    void yieldToEvents();

    QGroupBox* Frame1 = nullptr;
    std::array<QLabel*, 6> Label1{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    controls::DateTimePicker* DateTimePicker1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* PushButton1 = nullptr;
    controls::ListView* ListView2 = nullptr;
    QPushButton* PushButton9 = nullptr;
    QPushButton* PushButton13 = nullptr;
    QPushButton* PushButton11 = nullptr;
    QPushButton* PushButton10 = nullptr;
    std::unique_ptr<platform::SaveDialog> CommonDialog1;

    std::unique_ptr<engine::clsLoanCalculator> objLoanCalculator;
    int m_mousePointer = kDefaultPointer;
    QCursor* m_mouseIcon = nullptr;
    bool m_storeFailureReported = false;
    bool m_restoring = false;
    QMap<QString, QString> m_restored; // the changes made while restoring
    bool m_lockLogged = false;
    std::function<void()> m_yield;
};

} // namespace mg::main_window
