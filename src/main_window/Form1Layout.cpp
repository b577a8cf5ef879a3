// The main window's controls: their layout, tab order and wiring, what a
// screen reader announces, the grid's columns, and the pointer feedback.
#include "base/Clock.h"
#include "base/Conversions.h"
#include "controls/DateTimePicker.h"
#include "controls/ListView.h"
#include "controls/PlainText.h"
#include "controls/QuitKeys.h"
#include "controls/SelectAllOnFocus.h"
#include "main_window/Form1.h"
#include "main_window/ResultsMenu.h"
#include "platform/SaveDialog.h"
#include "results/ScheduleRows.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

namespace mg::main_window {
namespace {

// Layout measures are twips: 15 to a pixel at 96 dots per inch, so Qt's
// high-DPI scaling keeps the proportions.
QRect twips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

} // namespace

void Form1::buildLayout() {
    setObjectName(QStringLiteral("Form1"));
    setAttribute(Qt::WA_QuitOnClose);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    font.setBold(true);
    setFont(font);
    QFont buttonFont(font);
    buttonFont.setPointSizeF(11.25);
    setFixedSize(twips(0, 0, 15960, 3885).size());
    setAutoFillBackground(true);
    // The window's design fixes its background, so the text drawn straight on
    // it (captions, results, the frame's title) gets a fixed colour to match:
    // a dark desktop theme's light text would vanish on it. Boxes, buttons
    // and the grid keep the theme's own pairs of colours.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    const auto named = [](QWidget* w, const char* name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    const auto button = [&](QWidget* parent, const char* name, const char* text, QRect at) {
        auto* b = new QPushButton(QString::fromLatin1(text), parent);
        named(b, name);
        b->setFont(buttonFont);
        b->setGeometry(at);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        b->setAutoDefault(true); // Enter presses the focused button, as Space does
        return b;
    };

    Frame1 = new QGroupBox(QStringLiteral("Input"), this);
    named(Frame1, "Frame1");
    Frame1->setGeometry(twips(120, 60, 7800, 3720));

    static constexpr std::array<const char*, 6> captions{
        "Principal Amount:", "# Of Months To Pay:", "Interest Rate:",
        "Loan Start Date:",  "EMI Amount:",         "Loan End Date:"};
    static constexpr std::array<std::array<int, 4>, 6> captionAt{{{240, 360, 1500, 225},
                                                                  {240, 795, 1680, 225},
                                                                  {240, 1275, 1140, 225},
                                                                  {240, 1755, 1365, 225},
                                                                  {240, 2235, 1050, 225},
                                                                  {240, 2715, 1260, 225}}};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(captions[i]), Frame1);
        named(Label1[i], "Label1");
        Label1[i]->setProperty("Index", static_cast<int>(i));
        const auto& a = captionAt[i];
        QRect at = twips(a[0], a[1], a[2], a[3]);
        // Font rendering differs from the layout's origin: never clip a caption.
        at.setWidth(std::max(at.width(), Label1[i]->sizeHint().width()));
        Label1[i]->setGeometry(at);
    }
    auto* selectAll = new controls::SelectAllOnFocus(this);
    const auto textBox = [&](const char* name, int top) {
        auto* t = new QLineEdit(Frame1);
        named(t, name);
        t->setGeometry(twips(2040, top, 5535, 375));
        selectAll->watch(t);
        return t;
    };
    Text1 = textBox("Text1", 285);
    Text2 = textBox("Text2", 720);
    Text3 = textBox("Text3", 1200);
    DateTimePicker1 = new controls::DateTimePicker(Frame1);
    named(DateTimePicker1, "DateTimePicker1");
    DateTimePicker1->setGeometry(twips(2040, 1680, 5535, 375));
    DateTimePicker1->setDate(Clock::today());
    Label2 = new QLabel(Frame1);
    named(Label2, "Label2");
    Label2->setGeometry(twips(2040, 2160, 5535, 375));
    Label3 = new QLabel(Frame1);
    named(Label3, "Label3");
    Label3->setGeometry(twips(2040, 2640, 5535, 375));
    for (QLabel* output : {Label2, Label3}) {
        output->setTextInteractionFlags(Qt::TextSelectableByMouse);
        controls::showAsTyped(*output);
    }
    PushButton1 = button(Frame1, "PushButton1", "Calculate EMI", twips(240, 3135, 7320, 405));

    ListView2 = new controls::ListView(this);
    named(ListView2, "ListView2");
    ListView2->setGeometry(twips(8040, 120, 7800, 2655));
    ListView2->setFont(font);
    ListView2->setToolTip(QStringLiteral("Double-click item to remove it. Move bar to right and "
                                         "out of window to reveal full names."));
    PushButton9 =
        button(this, "PushButton9", "Save Results As Text File", twips(8040, 2865, 3840, 405));
    PushButton13 =
        button(this, "PushButton13", "Save Results As Excel File", twips(12000, 2880, 3840, 405));
    PushButton11 =
        button(this, "PushButton11", "Copy Results To Clipboard", twips(8040, 3375, 3840, 405));
    PushButton10 = button(this, "PushButton10", "Clear Results", twips(12000, 3375, 3840, 405));
    CommonDialog1 = std::make_unique<platform::SaveDialog>(this);

    // Pointer feedback: the window's surface, the frame and the grid restore
    // the default pointer, the buttons show the custom one.
    for (QWidget* w : std::initializer_list<QWidget*>{this, Frame1, ListView2->viewport(),
                                                      ListView2->header()->viewport()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    describeForAccessibility();

    QWidget::setTabOrder(Text1, Text2);
    QWidget::setTabOrder(Text2, Text3);
    QWidget::setTabOrder(Text3, DateTimePicker1);
    QWidget::setTabOrder(DateTimePicker1, PushButton1);
    QWidget::setTabOrder(PushButton1, PushButton9);
    QWidget::setTabOrder(PushButton9, PushButton13);
    QWidget::setTabOrder(PushButton13, PushButton11);
    QWidget::setTabOrder(PushButton11, PushButton10);
    QWidget::setTabOrder(PushButton10, ListView2);

    connect(PushButton1, &QPushButton::clicked, this, &Form1::PushButton1_Click);
    // Ctrl+Q, and the desktop's own quit key, close the window like its close
    // button, which ends the program.
    auto* quit = new QShortcut(this);
    quit->setKeys(controls::quitKeys());
    connect(quit, &QShortcut::activated, this, &QWidget::close);
    // Enter in any of the three boxes calculates, as the keyboard user expects.
    for (QLineEdit* box : {Text1, Text2, Text3})
        connect(box, &QLineEdit::returnPressed, this, &Form1::PushButton1_Click);
    connect(PushButton9, &QPushButton::clicked, this, &Form1::PushButton9_Click);
    connect(PushButton10, &QPushButton::clicked, this, &Form1::PushButton10_Click);
    connect(PushButton11, &QPushButton::clicked, this, &Form1::PushButton11_Click);
    connect(PushButton13, &QPushButton::clicked, this, &Form1::PushButton13_Click);

    // Every change is remembered at once, character by character.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& t) { saveSetting("Text1", t); });
    connect(Text2, &QLineEdit::textChanged, this,
            [this](const QString& t) { saveSetting("Text2", t); });
    connect(Text3, &QLineEdit::textChanged, this,
            [this](const QString& t) { saveSetting("Text3", t); });
    connect(DateTimePicker1, &controls::DateTimePicker::Change, this, &Form1::saveDate);

    new ResultsMenu(*this); // the grid's context menu, Print, PDF and the planner
}

results::ListViewData& Form1::results() {
    return ListView2->items();
}

Form1::TypedInputs Form1::typedInputs() const {
    return {Text1->text(), Text2->text(), Text3->text(), DateTimePicker1->Value()};
}

void Form1::setTypedInputs(const TypedInputs& inputs) {
    Text1->setText(inputs.principal);
    Text2->setText(inputs.months);
    Text3->setText(inputs.rate);
    DateTimePicker1->setValue(inputs.startDate);
}

report::GridInputs Form1::reportInputs() const {
    return {Text1->text(),  Text2->text(), Text3->text(), dateToText(DateTimePicker1->Value()),
            Label2->text(), Label3->text()};
}

// Names and descriptions a screen reader announces; each caption is also the
// buddy of its input.
void Form1::describeForAccessibility() {
    const auto describe = [](QWidget* w, const char* name, const char* description) {
        w->setAccessibleName(QString::fromLatin1(name));
        w->setAccessibleDescription(QString::fromLatin1(description));
    };
    describe(Text1, "Principal Amount", "The amount borrowed");
    describe(Text2, "Number of months to pay", "The number of monthly instalments");
    describe(Text3, "Interest rate", "The annual interest rate in percent");
    describe(DateTimePicker1, "Loan start date", "The first instalment falls one month later");
    // The results are read out as they are shown: an accessible name would
    // take the place of a label's text, and a screen reader would hear
    // "EMI amount" and never the amount. Their captions name them.
    Label2->setAccessibleDescription(
        QStringLiteral("The equated monthly instalment of the last calculation"));
    Label3->setAccessibleDescription(QStringLiteral("The date of the last instalment"));
    describe(
        ListView2, "Repayment schedule",
        "One row per instalment and a totals row; checked rows are copied, saved and exported");
    describe(Frame1, "Input", "The loan and its results");
    describe(PushButton1, "Calculate EMI",
             "Calculates the instalment and the schedule (Enter in a box)");
    describe(PushButton9, "Save Results As Text File", "Saves the checked rows as aligned text");
    describe(PushButton13, "Save Results As Excel File",
             "Opens the checked rows in a new spreadsheet");
    describe(PushButton11, "Copy Results To Clipboard", "Copies the checked rows as aligned text");
    describe(PushButton10, "Clear Results", "Empties the schedule");
    const std::array<QWidget*, 6> buddies{Text1, Text2, Text3, DateTimePicker1, Label2, Label3};
    for (std::size_t i = 0; i < Label1.size(); ++i) {
        Label1[i]->setBuddy(buddies[i]);
        Label1[i]->setAccessibleName(Label1[i]->text());
    }
}

void Form1::createColumns() {
    results::addResultsColumns(ListView2->items());
    int k = 1;
    for (const results::ResultsColumn& column : results::kResultsColumns)
        ListView2->setColumnHeaderWidth(k++, column.widthTwips);
}

// ---------------------------------------------------------------- pointer feedback

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // A move that no control takes is passed on to its parent: only the
        // control actually under the pointer decides.
        auto* control = static_cast<QWidget*>(watched);
        const bool overButton = qobject_cast<QPushButton*>(control) != nullptr;
        const bool restoresDefault = control == this || control == Frame1 ||
                                     control == ListView2->viewport() ||
                                     control == ListView2->header()->viewport();
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if ((overButton || restoresDefault) && m_mousePointer != kBusyPointer &&
            !control->childAt(at))
            setMousePointer(overButton ? kCustomPointer : kDefaultPointer);
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::setMousePointer(int code) {
    if (code == m_mousePointer)
        return;
    m_mousePointer = code;
    switch (code) {
    case kBusyPointer:
        setCursor(Qt::WaitCursor);
        break;
    case kCustomPointer:
        setCursor(m_mouseIcon ? *m_mouseIcon : QCursor(Qt::PointingHandCursor));
        break;
    default:
        unsetCursor();
        break;
    }
}

void Form1::setMouseIcon(const QCursor& cursor) {
    delete m_mouseIcon;
    m_mouseIcon = new QCursor(cursor);
    if (m_mousePointer == kCustomPointer)
        setCursor(*m_mouseIcon);
}

} // namespace mg::main_window
