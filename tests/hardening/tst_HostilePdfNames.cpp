// The PDF save of either window gives a name typed without an extension
// ".pdf", and asks before replacing a file of that name; a name with an
// extension of its own is kept, and so is a name already there, which is the
// one replaced. The text save still writes the name as typed.
#include "planner_window/PlannerDriver.h"
#include "support/TestFiles.h"

#include <QAction>
#include <QMenu>

using namespace mgtest;
using namespace Qt::StringLiterals;
using mg::planner_window::PlannerWindow;

namespace {

void triggerEntry(mg::main_window::Form1& form, const QString& text) {
    for (QAction* a : child<QMenu>(form, "ResultsContextMenu")->actions()) {
        if (a->text() == text) {
            a->trigger();
            return;
        }
    }
    qFatal("no entry %s", qPrintable(text));
}

} // namespace

class TestHostilePdfNames : public QObject, WindowFixture {
    Q_OBJECT

    // Saves the PDF of the window ("main" or "planner") under the typed name.
    void savePdf(const QString& window, const QString& typed) {
        auto form = workedExampleWindow();
        click(*form, "PushButton1");
        m_rec.savePaths = {m_files.filePath(typed)};
        if (window == u"main") {
            triggerEntry(*form, u"Save As PDF\u2026"_s);
        } else {
            PlannerWindow* planner = openPlanner(*form);
            QTest::mouseClick(child<QPushButton>(*planner, "SavePdf"), Qt::LeftButton);
            planner->close();
        }
    }

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() {
        startEach();
        for (const QString& name : QDir(m_files.path()).entryList(QDir::Files))
            QFile::remove(m_files.filePath(name));
    }

    void extensionAdded_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        for (const QString& window : {u"main"_s, u"planner"_s}) {
            const auto row = [&](const char* name, const QString& typed, const QString& written) {
                QTest::addRow("%s, %s", qPrintable(window), name) << window << typed << written;
            };
            row("no extension", u"schedule"_s, u"schedule.pdf"_s);
            row("a dot and no extension", u"schedule."_s, u"schedule.pdf"_s);
            row("a dot within", u"my.loan.pdf"_s, u"my.loan.pdf"_s);
            row("upper-case extension", u"SCHEDULE.PDF"_s, u"SCHEDULE.PDF"_s);
            row("another extension", u"schedule.txt"_s, u"schedule.txt"_s);
        }
    }
    void extensionAdded() {
        QFETCH(QString, window);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        savePdf(window, typed);
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList{written});
        QVERIFY(readFile(m_files.filePath(written)).startsWith("%PDF"));
    }

    // The question is about the file that would be replaced: "schedule.pdf".
    void replacingTheNamedFileAsks_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("main") << u"main"_s;
        QTest::newRow("planner") << u"planner"_s;
    }
    void replacingTheNamedFileAsks() {
        QFETCH(QString, window);
        writeFile(m_files.filePath(u"schedule.pdf"_s), "kept");
        m_rec.answers = {mg::platform::MessageBox::kNo};
        savePdf(window, u"schedule"_s); // answering no goes back to the dialog, which cancels
        QCOMPARE(m_rec.prompts(),
                 QStringList{u"schedule.pdf already exists.\nDo you want to replace it?"_s});
        QCOMPARE(readFile(m_files.filePath(u"schedule.pdf"_s)), QByteArray("kept"));
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList{u"schedule.pdf"_s});
    }

    // A name picked as it is already there is the one replaced.
    void anExistingNameIsKept_data() { replacingTheNamedFileAsks_data(); }
    void anExistingNameIsKept() {
        QFETCH(QString, window);
        writeFile(m_files.filePath(u"schedule"_s), "old");
        m_rec.answers = {mg::platform::MessageBox::kYes};
        savePdf(window, u"schedule"_s);
        QCOMPARE(m_rec.prompts(),
                 QStringList{u"schedule already exists.\nDo you want to replace it?"_s});
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList{u"schedule"_s});
        QVERIFY(readFile(m_files.filePath(u"schedule"_s)).startsWith("%PDF"));
    }

    void textSaveKeepsTheTypedName() {
        auto form = workedExampleWindow();
        click(*form, "PushButton1");
        m_rec.savePaths = {m_files.filePath(u"schedule"_s)};
        triggerEntry(*form, u"Save Results As Text File"_s);
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(QDir(m_files.path()).entryList(QDir::Files), QStringList{u"schedule"_s});
    }
};

QTEST_MAIN(TestHostilePdfNames)
#include "tst_HostilePdfNames.moc"
