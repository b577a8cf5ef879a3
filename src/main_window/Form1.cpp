// The main window's start-up and its commands: Calculate and the four output
// commands, each a list of numbered steps under the command error trap.
#include "main_window/Form1.h"

#include "base/Conversions.h"
#include "base/Failure.h"
#include "controls/DateTimePicker.h"
#include "controls/ListView.h"
#include "input_rules/LoanInputRules.h"
#include "main_window/CommandTrap.h"
#include "main_window/EventYield.h"
#include "main_window/ProgramEnd.h"
#include "main_window/ProgramIcon.h"
#include "main_window/export/SpreadsheetExport.h"
#include "platform/Clipboard.h"
#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "platform/TextFile.h"
#include "results/ListText.h"
#include "results/ScheduleRows.h"

#include <QLabel>
#include <QLineEdit>

namespace mg::main_window {

Form1::Form1(QWidget* parent) : QWidget(parent) {
    buildLayout();
    m_yield = EventYield();
}

Form1::~Form1() {
    delete m_mouseIcon;
}

void Form1::Form_Load(const StartupProcedures& procedures) {
    const auto run = [this](const std::function<void(Form1&)>& procedure) {
        if (procedure)
            procedure(*this);
    };
    run(procedures.centerForm);
    run(procedures.applySkin);
    setWindowTitle(QStringLiteral("Marrowgate"));
    setWindowIcon(programIcon());
    run(procedures.randomHomePageVisit);
    run(procedures.splashShow);
    run(procedures.loadHoverCursor);
    createColumns();
    restoreInputs();
}

void Form1::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    ProgramEnd::begin(*this);
}

void Form1::yieldToEvents() {
    if (m_yield)
        m_yield();
    // The window may have been closed among the events just handled: then the
    // command stops here, and its trap reports nothing.
    ProgramEnd::raiseIfEnding();
}

// ---------------------------------------------------------------- Calculate

void Form1::PushButton1_Click() {
    CommandTrap trap(this, QStringLiteral("PushButton1_Click"));

    // The six input tests at lines 100, 106, ... 130. A test that fails to run
    // counts as failed, so its message, the focus step and the end follow.
    int line = 100;
    for (const input_rules::InputTest& test : input_rules::kInputTests) {
        QLineEdit* box = test.input == input_rules::LoanInput::Principal ? Text1
                         : test.input == input_rules::LoanInput::Months  ? Text2
                                                                         : Text3;
        bool bad = true;
        trap.run(line, [&] { bad = test.fails(box->text()); });
        if (bad) {
            trap.run(line + 2,
                     [&] { platform::MessageBox::show(this, QString::fromLatin1(test.message)); });
            trap.run(line + 4, [&] { box->setFocus(Qt::OtherFocusReason); });
            return;
        }
        line += 6;
    }

    const auto calculator = [this]() -> engine::clsLoanCalculator& {
        if (!objLoanCalculator)
            throw failures::objectNotSet();
        return *objLoanCalculator;
    };
    trap.run(136, [&] { objLoanCalculator = std::make_unique<engine::clsLoanCalculator>(); });
    trap.run(138, [&] { setLoanDetails(); });
    trap.run(140, [&] { calculator().CalculateEMI(); });
    trap.run(142, [&] { Label2->setText(numberToText(calculator().getEMIAmount())); });
    trap.run(144, [&] { Label3->setText(calculator().getEndDate()); });
    trap.run(146, [&] { fillScheduleList(); });
}

void Form1::setLoanDetails() {
    if (!objLoanCalculator)
        throw failures::objectNotSet();
    input_rules::setLoanInputs(objLoanCalculator->getLoanDetails(), Text1->text(), Text2->text(),
                               Text3->text(), DateTimePicker1->Value());
}

void Form1::fillScheduleList() {
    results::ListViewData& grid = ListView2->items();
    grid.clear();
    if (!objLoanCalculator) {
        platform::MessageBox::show(this, QStringLiteral("You have not calculated the EMI Amount"),
                                   platform::MessageBox::kExclamation, QStringLiteral("Invalid"));
        return;
    }
    const engine::ScheduleCollectionRef schedule = objLoanCalculator->getScheduleData();
    if (!schedule)
        throw failures::objectNotSet();
    results::fillScheduleRows(*schedule, grid);
}

// ---------------------------------------------------------------- output commands

void Form1::PushButton11_Click() {
    CommandTrap trap(this, QStringLiteral("PushButton11_Click"));
    trap.run(106, [&] {
        const auto text = results::listText(results(), results::ListTextLayout::Clipboard,
                                            [this] { yieldToEvents(); });
        if (!text)
            return; // an empty grid leaves the clipboard as it is
        platform::Clipboard::Clear();
        platform::Clipboard::SetText(*text);
    });
}

void Form1::PushButton9_Click() {
    CommandTrap trap(this, QStringLiteral("PushButton9_Click"));
    QString path;
    trap.run(106, [&] { CommonDialog1->setFlags(0x280201); });
    trap.run(108, [&] { CommonDialog1->setDialogTitle(QStringLiteral("Save")); });
    trap.run(110, [&] {
        CommonDialog1->setFilter(QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*|"));
    });
    trap.run(112, [&] { CommonDialog1->ShowSave(); });
    trap.run(114, [&] { path = CommonDialog1->FileName(); });
    if (path.isEmpty()) // 116
        return;
    trap.run(118, [&] { setMousePointer(kBusyPointer); });
    trap.run(120, [&] {
        const auto text = results::listText(results(), results::ListTextLayout::File,
                                            [this] { yieldToEvents(); });
        platform::saveText(path, text.value_or(QString()));
    });
    trap.run(122, [&] { setMousePointer(kDefaultPointer); });
}

void Form1::PushButton13_Click() {
    exportToSpreadsheet(this, results(), [this] { yieldToEvents(); });
}

void Form1::PushButton10_Click() {
    CommandTrap trap(this, QStringLiteral("PushButton10_Click"));
    trap.run(100, [&] { results().clear(); });
}

} // namespace mg::main_window
