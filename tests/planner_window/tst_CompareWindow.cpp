// The comparison window driven on the offscreen platform by its controls'
// object names: three loans as a table (the best figure of each row bold and
// starred, the differing terms as bold rows explained in their tooltips) and
// their balances on one chart; a duplicate, updated, marks what now differs
// on the next turn of the event loop; a fifth loan is refused on the status
// line; the page is saved as a PDF through the save dialog's seam and printed
// through the preview's; every control is named for assistive technology.
#include "base/DateValue.h"
#include "base/RegionalSettings.h"
#include "planner_window/CompareChart.h"
#include "planner_window/CompareWindow.h"
#include "planner_window/ComparisonModel.h"
#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "support/PdfText.h"
#include "support/PreviewRecorder.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using mg::planner::LoanDocument;
using mg::planner_window::CompareWindow;
using mg::planner_window::ComparisonModel;
using mg::results::ComparisonRow;

namespace {

LoanDocument loan(const QString& name, double rate) {
    LoanDocument d;
    d.inputs = {200000.0, 360, rate, mg::date::fromCivil(2025, 1, 15)};
    d.name = name;
    return d;
}

std::vector<LoanDocument> threeLoans() {
    LoanDocument fee = loan(u"6 % with a fee"_s, 6.0);
    fee.options.fees = {{2000.0, 0}};
    LoanDocument biweekly = loan(u"Biweekly"_s, 6.5);
    biweekly.options.frequency = mg::planner::Frequency::Biweekly;
    biweekly.options.accelerated = true;
    return {loan(u"Monthly"_s, 6.5), fee, biweekly};
}

QPushButton* button(const CompareWindow& window, const char* name) {
    return window.findChild<QPushButton*>(QLatin1String(name));
}

const QAbstractItemModel* tableModel(const CompareWindow& window) {
    return window.findChild<QTableView*>(u"ComparisonTable"_s)->model();
}

// The row of the table whose header reads title, or -1.
int rowTitled(const QAbstractItemModel& model, const QString& title) {
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.headerData(row, Qt::Vertical).toString() == title)
            return row;
    return -1;
}

bool isBold(const QVariant& font) {
    return font.isValid() && font.value<QFont>().bold();
}

} // namespace

class TestCompareWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tableOfThree();
    void duplicateThenUpdateMarksTheDifference();
    void failingLoanKeepsItsColumn();
    void fourAtMost();
    void savedAsPdfAndPrinted();
    void everyControlDescribed();
};

void TestCompareWindow::initTestCase() {
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
    mg::platform::MessageBox::setHandler([](const mg::platform::MessageRequest& request) {
        qWarning("message box: %s", qPrintable(request.prompt));
        return mg::platform::MessageBox::kOk;
    });
}

void TestCompareWindow::tableOfThree() {
    CompareWindow window;
    window.show();
    QCOMPARE(window.windowTitle(), u"Compare Loans - Marrowgate"_s);
    window.setScenarios(threeLoans());
    QTRY_VERIFY(window.comparison() != nullptr);
    const QAbstractItemModel& model = *tableModel(window);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), u"Biweekly"_s);

    // The figures, as marrowgate-schedule prints them for each loan alone.
    const int interest = ComparisonModel::rowOf(ComparisonRow::TotalInterest);
    QCOMPARE(model.headerData(interest, Qt::Vertical).toString(), u"Total interest"_s);
    QCOMPARE(model.index(interest, 0).data().toString(), u"255,088.91"_s);
    QCOMPARE(model.index(interest, 2).data().toString(), u"196,339.36 \u2605"_s);
    QVERIFY(isBold(model.index(interest, 2).data(Qt::FontRole)));
    QVERIFY(!isBold(model.index(interest, 0).data(Qt::FontRole)));
    QCOMPARE(model.index(interest, 2).data(Qt::ToolTipRole).toString(),
             u"The best figure of the loans compared: Total interest"_s);
    QCOMPARE(model.index(interest, 2).data(Qt::AccessibleDescriptionRole),
             model.index(interest, 2).data(Qt::ToolTipRole));
    const int apr = ComparisonModel::rowOf(ComparisonRow::Apr);
    QCOMPARE(model.index(apr, 1).data().toString(), u"6.09 % \u2605"_s);
    // Instalments of different frequencies are not ranked.
    const int instalment = ComparisonModel::rowOf(ComparisonRow::Instalment);
    QCOMPARE(model.index(instalment, 2).data().toString(), u"632.07"_s);

    // The terms that differ, bold, explained.
    const int rate = rowTitled(model, u"Rate"_s);
    QVERIFY(rate >= ComparisonModel::kFirstInputRow);
    QVERIFY(isBold(model.headerData(rate, Qt::Vertical, Qt::FontRole)));
    QCOMPARE(model.index(rate, 1).data().toString(), u"6 %"_s);
    QCOMPARE(model.index(rate, 0).data(Qt::ToolTipRole).toString(),
             u"Not the same in every loan: Rate: 6.5 % vs 6 %"_s);
    QVERIFY(rowTitled(model, u"Fees"_s) > rate);
    QVERIFY(rowTitled(model, u"Frequency"_s) > rate);
    QCOMPARE(rowTitled(model, u"Principal"_s), -1);

    // One balance a loan, on a dated axis.
    const auto* chart = window.findChild<mg::planner_window::CompareChart*>(u"ComparisonChart"_s);
    QCOMPARE(chart->chart().series.size(), 3);
    QCOMPARE(chart->chart().axis, mg::chart::ChartData::Axis::Date);
    QCOMPARE(chart->chart().series[1].name, u"6 % with a fee"_s);
    QVERIFY(chart->isVisible());
}

void TestCompareWindow::duplicateThenUpdateMarksTheDifference() {
    CompareWindow window;
    window.show();
    QSignalSpy changed(&window, &CompareWindow::scenariosChanged);
    window.setScenarios({loan(u"Fixed"_s, 6.5)});
    QTRY_VERIFY(window.comparison() != nullptr);
    QCOMPARE(window.currentIndex(), 0);

    QTest::mouseClick(button(window, "Duplicate"), Qt::LeftButton);
    QCOMPARE(window.scenarios().size(), std::size_t{2});
    QCOMPARE(window.scenarios()[1].name, u"Fixed (copy)"_s);
    QCOMPARE(changed.count(), 2);
    QTRY_COMPARE(tableModel(window)->columnCount(), 2);
    QCOMPARE(window.currentIndex(), 1);
    QCOMPARE(tableModel(window)->rowCount(), ComparisonModel::kFirstInputRow); // nothing differs

    // "What if the rate rises 2 points": shown on the next turn of the loop.
    LoanDocument risen = window.scenarios()[1];
    risen.inputs.rate = 8.5;
    window.updateScenario(1, risen);
    QCOMPARE(tableModel(window)->rowCount(), ComparisonModel::kFirstInputRow);
    QTRY_COMPARE(tableModel(window)->rowCount(), ComparisonModel::kFirstInputRow + 1);
    const QAbstractItemModel& model = *tableModel(window);
    const int rate = rowTitled(model, u"Rate"_s);
    QCOMPARE(rate, ComparisonModel::kFirstInputRow);
    QCOMPARE(model.index(rate, 1).data().toString(), u"8.5 %"_s);
    QVERIFY(isBold(model.index(rate, 1).data(Qt::FontRole)));
    QCOMPARE(model.headerData(rate, Qt::Vertical, Qt::AccessibleDescriptionRole).toString(),
             u"Not the same in every loan: Rate: 6.5 % vs 8.5 %"_s);
    // The current loan stays current, and goes to the planner as it is now.
    QCOMPARE(window.currentIndex(), 1);
    QSignalSpy edit(&window, &CompareWindow::editRequested);
    QTest::mouseClick(button(window, "EditInPlanner"), Qt::LeftButton);
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit[0][0].toInt(), 1);
    QCOMPARE(edit[0][1].value<LoanDocument>().inputs.rate, 8.5);

    QTest::mouseClick(button(window, "Remove"), Qt::LeftButton);
    QCOMPARE(window.scenarios().size(), std::size_t{1});
    QTRY_COMPARE(tableModel(window)->columnCount(), 1);
}

// A loan whose terms do not fit keeps its column, with the reason in its
// first cell and in every cell's tooltip; it has no curve.
void TestCompareWindow::failingLoanKeepsItsColumn() {
    CompareWindow window;
    window.show();
    LoanDocument broken = loan(u"Broken"_s, 6.5);
    broken.options.rateChanges = {{7.0, 400}};
    window.setScenarios({loan(u"Fixed"_s, 6.5), broken});
    QTRY_VERIFY(window.comparison() != nullptr);
    const QAbstractItemModel& model = *tableModel(window);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), u"Broken"_s);
    const QString reason = window.comparison()->loans()[1].failure;
    QVERIFY(reason.contains(u"400"_s));
    QCOMPARE(model.index(0, 1).data().toString(), reason);
    QCOMPARE(model.index(3, 1).data(Qt::ToolTipRole).toString(),
             u"Broken could not be worked out: "_s + reason);
    QCOMPARE(model.index(0, 0).data().toString(), u"1,264.14"_s);
    const auto* chart = window.findChild<mg::planner_window::CompareChart*>(u"ComparisonChart"_s);
    QCOMPARE(chart->chart().series.size(), 1);
    // It can still be edited in the planner or removed.
    window.setCurrentIndex(1);
    QVERIFY(button(window, "EditInPlanner")->isEnabled());
    QVERIFY(button(window, "Remove")->isEnabled());
}

void TestCompareWindow::fourAtMost() {
    CompareWindow window;
    window.show();
    std::vector<LoanDocument> four = threeLoans();
    four.push_back(loan(u"Rate +2"_s, 8.5));
    window.setScenarios(four);
    QTRY_COMPARE(tableModel(window)->columnCount(), 4);
    QVERIFY(!button(window, "Duplicate")->isEnabled());
    QVERIFY(!window.addScenario(loan(u"Fifth"_s, 5.0)));
    QCOMPARE(window.scenarios().size(), std::size_t{4});
    QVERIFY2(window.statusText().contains(u"at most 4 loans"_s), qPrintable(window.statusText()));
    QCOMPARE(window.findChild<QLabel*>(u"Status"_s)->text(), window.statusText());
    QVERIFY(!window.duplicate(0));

    window.setCurrentIndex(3);
    QVERIFY(window.removeScenario(window.currentIndex()));
    QVERIFY(button(window, "Duplicate")->isEnabled());
    QVERIFY(window.addScenario(loan(u"Fifth"_s, 5.0)));
    QCOMPARE(window.currentIndex(), 3);
    QVERIFY(window.statusText().isEmpty());

    // Five at once keep the first four.
    four.push_back(loan(u"Fifth"_s, 5.0));
    window.setScenarios(four);
    QCOMPARE(window.scenarios().size(), std::size_t{4});
    QVERIFY(!window.statusText().isEmpty());
}

void TestCompareWindow::savedAsPdfAndPrinted() {
    QTemporaryDir folder;
    const QString path = folder.filePath(u"compared"_s);
    QList<mg::platform::SaveDialog::Request> asked;
    QString answer = path;
    mg::platform::SaveDialog::setHandler([&](const mg::platform::SaveDialog::Request& request) {
        asked << request;
        return answer;
    });
    CompareWindow window;
    window.show();
    window.setScenarios(threeLoans());
    QTRY_VERIFY(window.comparison() != nullptr);

    QTest::mouseClick(button(window, "SavePdf"), Qt::LeftButton);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].offeredName, u"Loans Compared.pdf"_s);
    QFile file(path + u".pdf"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QCOMPARE(mgtest::pdfInfo(pdf).value(u"Pages"_s), u"1"_s);
    const QString text = mgtest::pdfText(pdf);
    for (const QString& part : {u"Loans Compared"_s, u"6 % with a fee"_s, u"196,339.36 *"_s,
                                u"Inputs that differ"_s, u"Rate"_s})
        QVERIFY2(text.contains(part), qPrintable(part + u"\n"_s + text));
    // Cancelled: nothing more is written.
    answer.clear();
    file.close();
    QVERIFY(file.remove());
    QTest::mouseClick(button(window, "SavePdf"), Qt::LeftButton);
    QCOMPARE(asked.size(), 2);
    QVERIFY(!file.exists());
    mg::platform::SaveDialog::setHandler({});

    mgtest::PreviewRecorder previews;
    previews.install();
    QTest::mouseClick(button(window, "Print"), Qt::LeftButton);
    QCOMPARE(previews.previews.size(), 1);
    QCOMPARE(previews.previews[0].pageLayout.orientation(), QPageLayout::Landscape);
    QVERIFY(mgtest::pdfText(previews.previews[0].pdf).contains(u"Biweekly"_s));
}

// Every control has a name, an accessible name and description, and the
// buttons their mnemonics; the keyboard reaches them all.
void TestCompareWindow::everyControlDescribed() {
    CompareWindow window;
    window.show();
    window.setScenarios(threeLoans());
    QTRY_VERIFY(window.comparison() != nullptr);
    QList<QWidget*> controls{window.findChild<QTableView*>(u"ComparisonTable"_s),
                             window.findChild<QWidget*>(u"ComparisonChart"_s)};
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        controls << b;
        if (b->objectName() != u"Close")
            QVERIFY2(b->text().contains(u'&'), qPrintable(b->text()));
    }
    QCOMPARE(controls.size(), 10);
    for (QWidget* control : controls) {
        QVERIFY(control);
        QVERIFY(!control->objectName().isEmpty());
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
    }
    const QStringList mnemonics{
        u"&Add Loan File\u2026"_s, u"&Duplicate"_s,         u"&Remove"_s, u"&Edit in Planner"_s,
        u"&Print\u2026"_s,         u"Save as PD&F\u2026"_s, u"&Copy"_s};
    for (const QString& text : mnemonics) {
        bool found = false;
        for (QPushButton* b : window.findChildren<QPushButton*>())
            found = found || b->text() == text;
        QVERIFY2(found, qPrintable(text));
    }
    // Each letter opens one button.
    QSet<QChar> keys;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        const qsizetype amp = b->text().indexOf(u'&');
        if (amp < 0)
            continue;
        const QChar key = b->text().at(amp + 1).toLower();
        QVERIFY2(!keys.contains(key), qPrintable(b->text()));
        keys.insert(key);
    }
}

QTEST_MAIN(TestCompareWindow)
#include "tst_CompareWindow.moc"
