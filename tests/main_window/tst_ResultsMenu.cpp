// The results grid's context menu and the window's Print, PDF and planner
// shortcuts: the entries and when they are enabled, right click and the Menu
// key, the four output commands run by their buttons' handlers, the report of
// the grid as it stands (checked rows only) in the print preview and as a
// PDF, and their failures reported like the window's other commands.
#include "base/Failure.h"
#include "controls/ListView.h"
#include "main_window/ResultsMenu.h"
#include "planner_window/PlannerWindow.h"
#include "platform/Clipboard.h"
#include "platform/automation/AutomationFactory.h"
#include "support/Fixture.h"
#include "support/PdfText.h"
#include "support/PreviewRecorder.h"
#include "support/TestFiles.h"
#include "support/XlsxReading.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

using namespace mgtest;

namespace {

const QStringList kEntries{"Copy Results To Clipboard",
                           "Save Results As Text File",
                           "Save Results As Excel File",
                           "Clear Results",
                           QStringLiteral("Print\u2026"),
                           QStringLiteral("Save As PDF\u2026"),
                           QStringLiteral("Save As Spreadsheet File\u2026"),
                           QStringLiteral("Plan Extra Payments\u2026"),
                           "About Marrowgate"};

QList<QAction*> entries(mg::main_window::Form1& form) {
    QList<QAction*> actions = child<QMenu>(form, "ResultsContextMenu")->actions();
    actions.removeIf([](const QAction* a) { return a->isSeparator(); });
    return actions;
}

QAction* entry(mg::main_window::Form1& form, const QString& text) {
    for (QAction* a : entries(form))
        if (a->text() == text)
            return a;
    qFatal("no entry %s", qPrintable(text));
}

std::unique_ptr<mg::main_window::Form1> calculated() {
    auto form = workedExampleWindow();
    click(*form, "PushButton1");
    return form;
}

} // namespace

class TestResultsMenu : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }
    void cleanup() { mg::automation::AutomationFactory::setCreator({}); }

    void entriesAndShortcuts() {
        auto form = startWindow();
        QStringList texts;
        for (const QAction* a : entries(*form))
            texts << a->text();
        QCOMPARE(texts, kEntries);
        QCOMPARE(entry(*form, kEntries[4])->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(entry(*form, kEntries[7])->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
        for (const int i : {4, 7}) {
            QCOMPARE(entry(*form, kEntries[i])->shortcutContext(), Qt::WindowShortcut);
            QVERIFY(form->actions().contains(entry(*form, kEntries[i])));
        }
    }

    // With no rows, what would do nothing is disabled: Copy, the export and
    // Clear do nothing with an empty grid, and there is no report to print.
    // Save as text still writes its header line; the planner needs no rows.
    void enabledStates_data() {
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<bool>("clear");
        QTest::addColumn<QList<bool>>("enabled");
        const QList<bool> empty{false, true, false, false, false, false, false, true, true};
        QTest::newRow("never calculated") << false << false << empty;
        QTest::newRow("calculated") << true << false << QList<bool>(9, true);
        QTest::newRow("cleared") << true << true << empty;
    }
    void enabledStates() {
        QFETCH(bool, calculate);
        QFETCH(bool, clear);
        QFETCH(QList<bool>, enabled);
        auto form = calculate ? calculated() : startWindow();
        if (clear)
            click(*form, "PushButton10");
        QList<bool> states;
        for (const QAction* a : entries(*form))
            states << a->isEnabled();
        QCOMPARE(states, enabled);
    }

    // A right click in the grid and the Menu key both open it; from the
    // keyboard it opens below the current row.
    void opensOnRightClickAndMenuKey_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::newRow("right click") << false;
        QTest::newRow("menu key") << true;
    }
    void opensOnRightClickAndMenuKey() {
        QFETCH(bool, keyboard);
        auto form = calculated();
        auto* grid = child<mg::controls::ListView>(*form, "ListView2");
        auto* menu = child<QMenu>(*form, "ResultsContextMenu");
        QVERIFY(!menu->isVisible());
        const QPoint inside(40, 30);
        if (keyboard) {
            grid->setFocus();
            grid->setCurrentIndex(grid->model()->index(2, 0));
            QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      grid->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(grid, &request);
        } else {
            QContextMenuEvent request(QContextMenuEvent::Mouse, inside,
                                      grid->viewport()->mapToGlobal(inside));
            QApplication::sendEvent(grid->viewport(), &request);
        }
        QTRY_VERIFY(menu->isVisible());
        const QPoint placed = menu->pos();
        menu->hide();
        // Where the menu lands when asked for the expected point, which the
        // screen's edge may move it from.
        const QPoint expected = keyboard
                                    ? grid->viewport()->mapToGlobal(
                                          grid->visualRect(grid->model()->index(2, 0)).bottomLeft())
                                    : grid->viewport()->mapToGlobal(inside);
        menu->popup(expected);
        QCOMPARE(placed, menu->pos());
        menu->hide();
    }

    // The four output commands are their buttons' own handlers.
    void outputEntriesRunTheButtonsHandlers() {
        auto form = calculated();
        mg::platform::Clipboard::SetText(QStringLiteral("before"));
        entry(*form, kEntries[0])->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 13);

        m_rec.savePaths = {QString()};
        entry(*form, kEntries[1])->trigger();
        QCOMPARE(m_rec.dialogs.size(), 1);
        QCOMPARE(m_rec.dialogs.first().title, QStringLiteral("Save"));

        QStringList created;
        mg::automation::AutomationFactory::setCreator(
            [&](const QString& id) -> mg::automation::AutomationRef {
                created << id;
                throw mg::Failure(429, mg::failures::runtimeSource(),
                                  QStringLiteral("ActiveX component can't create object"));
            });
        entry(*form, kEntries[2])->trigger();
        QCOMPARE(created, QStringList{"Excel.Application"});
        QVERIFY(!m_rec.messages.isEmpty());
        QVERIFY(
            m_rec.messages.last().prompt.contains(QStringLiteral(".Form1.PushButton13_Click ")));

        entry(*form, kEntries[3])->trigger();
        QCOMPARE(form->results().itemCount(), 0);
    }

    // Print shows the report of the grid as it stands, checked rows only.
    void printShowsTheGridsReport() {
        PreviewRecorder previews;
        previews.install();
        auto form = calculated();
        form->results().setChecked(1, false);
        child<QLineEdit>(*form, "Text3")->setFocus(); // the shortcut works anywhere in the window
        QTest::keyClick(child<QLineEdit>(*form, "Text3"), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(previews.previews.size(), 1);
        const PrintedPreview& preview = previews.previews.first();
        QCOMPARE(preview.title, QStringLiteral("Print Preview - Marrowgate"));
        QCOMPARE(preview.pageLayout.pageSize().id(), QPageSize::Letter); // United States
        const QString text = pdfText(preview.pdf);
        for (const char* figure : {"Loan Schedule", "8884.88", "1/31/2025", "3/31/2024", "6618.53",
                                   "106618.54", "Page 1 of 1"})
            QVERIFY2(text.contains(QLatin1String(figure)), figure);
        QVERIFY(!text.contains(QStringLiteral("2/29/2024"))); // the unchecked first row
        QVERIFY(!QApplication::activeModalWidget());
    }

    // With an empty grid the shortcut does nothing at all.
    void printShortcutOnAnEmptyGrid() {
        PreviewRecorder previews;
        previews.install();
        auto form = startWindow();
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(previews.previews.isEmpty());
        QVERIFY(m_rec.messages.isEmpty());
    }

    void saveAsPdf() {
        auto form = calculated();
        const QString path = m_files.filePath(QStringLiteral("schedule.pdf"));
        m_rec.savePaths = {path};
        entry(*form, kEntries[5])->trigger();
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(m_rec.dialogs.size(), 1);
        QCOMPARE(m_rec.dialogs.first().title, QStringLiteral("Save As PDF"));
        QCOMPARE(m_rec.dialogs.first().nameFilters, QStringList{"PDF Files (*.pdf)"});
        QCOMPARE(m_rec.dialogs.first().offeredName, QStringLiteral("Loan Schedule.pdf"));
        const QByteArray pdf = readFile(path);
        QVERIFY(pdf.startsWith("%PDF"));
        const QString text = pdfText(pdf);
        for (const char* figure : {"8884.88", "100000.01", "6618.53", "106618.54", "2/29/2024"})
            QVERIFY2(text.contains(QLatin1String(figure)), figure);
        QCOMPARE(form->MousePointer(), 0);

        // Cancelled, nothing is written.
        QFile::remove(path);
        m_rec.savePaths = {QString()};
        entry(*form, kEntries[5])->trigger();
        QCOMPARE(m_rec.dialogs.size(), 2);
        QVERIFY(!QFile::exists(path));
        QVERIFY(m_rec.messages.isEmpty());
    }

    // The grid's checked rows as a spreadsheet file, with the window's
    // figures on its summary sheet.
    void saveAsSpreadsheet() {
        auto form = calculated();
        form->results().setChecked(1, false);
        const QString path = m_files.filePath(QStringLiteral("schedule.xlsx"));
        m_rec.savePaths = {path};
        entry(*form, kEntries[6])->trigger();
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(m_rec.dialogs.size(), 1);
        QCOMPARE(m_rec.dialogs.first().title, QStringLiteral("Save As Spreadsheet File"));
        QCOMPARE(m_rec.dialogs.first().nameFilters, QStringList{"Excel Workbook (*.xlsx)"});
        QCOMPARE(m_rec.dialogs.first().offeredName, QStringLiteral("Loan Schedule.xlsx"));
        const QJsonObject book = readXlsx(path);
        const QJsonObject table = sheetNamed(book, QStringLiteral("Schedule"));
        QCOMPARE(cellAt(table, "A2").value("value").toDouble(), 2.0); // the first row unchecked
        QCOMPARE(cellAt(table, "F13").value("value").toDouble(), 106618.54);
        const QJsonObject summary = sheetNamed(book, QStringLiteral("Summary"));
        QCOMPARE(cellAt(summary, "B5").value("value").toDouble(), 8884.88);
        QCOMPARE(form->MousePointer(), 0);

        // A file that cannot be written is the command's error report.
        m_rec.savePaths = {m_files.filePath(QStringLiteral("missing/schedule.xlsx"))};
        entry(*form, kEntries[6])->trigger();
        QCOMPARE(m_rec.messages.size(), 1);
        QVERIFY(m_rec.messages.first().prompt.contains(
            QStringLiteral(".Form1.mnuSaveAsSpreadsheet_Click at line 106\r\r")));
        QCOMPARE(form->MousePointer(), 0);
    }

    // A PDF that cannot be written is the command error report of its step,
    // and the pointer comes back after it.
    void pdfWriteFailureIsReported() {
        auto form = calculated();
        m_rec.savePaths = {m_files.filePath(QStringLiteral("missing/schedule.pdf"))};
        entry(*form, kEntries[5])->trigger();
        QCOMPARE(m_rec.messages.size(), 1);
        const mg::platform::MessageRequest& report = m_rec.messages.first();
        QCOMPARE(report.title, QStringLiteral("Application Error"));
        QCOMPARE(report.style, 48);
        QVERIFY(report.prompt.startsWith(QStringLiteral("Path/File access error")));
        QVERIFY(report.prompt.contains(
            QStringLiteral("\r\nin Quillstone11/7/2013.Form1.mnuSaveAsPdf_Click at line 106\r\r")));
        QCOMPARE(form->MousePointer(), 0);
    }

    // About names the version, the licence, the home page and the Qt in use.
    void aboutBox() {
        auto form = startWindow();
        entry(*form, kEntries[8])->trigger();
        QCOMPARE(m_rec.abouts.size(), 1);
        const mg::platform::AboutRequest& about = m_rec.abouts.first();
        QCOMPARE(about.title, QStringLiteral("About Marrowgate"));
        for (const QString& part :
             {QStringLiteral("Marrowgate ") + QLatin1String(mg::build::kVersion),
              QStringLiteral("GPL-3.0-or-later"), QStringLiteral("Copyright (C) "),
              QStringLiteral("href=\"") + QLatin1String(mg::build::kHomePage),
              QStringLiteral("running on Qt ") + QLatin1String(qVersion())})
            QVERIFY2(about.text.contains(part), qPrintable(part));
    }

    // Ctrl+L from anywhere in the window opens the planner.
    void plannerShortcut() {
        auto form = calculated();
        auto* text2 = child<QLineEdit>(*form, "Text2");
        text2->setFocus();
        QTest::keyClick(text2, Qt::Key_L, Qt::ControlModifier);
        auto* planner = form->findChild<mg::planner_window::PlannerWindow*>();
        QVERIFY(planner && planner->isVisible());
        QCOMPARE(form->findChild<mg::main_window::ResultsMenu*>()->plannerWindow(), planner);
        QCOMPARE(planner->windowTitle(), QStringLiteral("Loan Planner - Marrowgate"));
    }
};

QTEST_MAIN(TestResultsMenu)
#include "tst_ResultsMenu.moc"
