// The output commands of the main window: Copy, Clear and Save as text file,
// and the save dialog the user sees, whose "All Files (*.*)" lists every file.
#include "BuildConfig.h"
#include "platform/Clipboard.h"
#include "support/Fixture.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <tuple>

using namespace mgtest;

class TestOutputs : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    Recorder m_rec;

    std::unique_ptr<mg::main_window::Form1> calculated() {
        auto form = startWindow();
        enterLoan(*form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
                  QDate(2024, 1, 31));
        click(*form, "PushButton1");
        return form;
    }

private Q_SLOTS:
    void initTestCase() { useTestConventions(m_settings.path()); }
    void init() {
        m_rec = Recorder();
        m_rec.install();
        mg::platform::Clipboard::SetText(QStringLiteral("before"));
    }

    void copyAfterCalculation() {
        auto form = calculated();
        click(*form, "PushButton11");
        QVERIFY(m_rec.messages.isEmpty());
        const QString text = QGuiApplication::clipboard()->text();
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 13);
        QCOMPARE(lines.first(),
                 QStringLiteral("1 \t2/29/2024 \t100000  \t7884.88  \t1000   \t92115.12"));
        // The totals line starts with the blank "#" and "Date" cells, padded.
        QCOMPARE(lines.last(),
                 QStringLiteral("  \t          \t0       \t100000.01\t6618.53\t106618.54"));
    }

    void uncheckedRowsAreLeftOut() {
        auto form = calculated();
        form->results().setChecked(1, false);
        click(*form, "PushButton11");
        QCOMPARE(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 12);
    }

    void clearKeepsLabelsAndEmptyCopyKeepsClipboard() {
        auto form = calculated();
        click(*form, "PushButton10");
        QCOMPARE(form->results().itemCount(), 0);
        QCOMPARE(form->results().columnHeaderCount(), 6);
        QCOMPARE(child<QLabel>(*form, "Label2")->text(), QStringLiteral("8884.88"));
        click(*form, "PushButton10"); // clearing an empty grid changes nothing
        click(*form, "PushButton11");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(m_rec.messages.isEmpty());
    }

    void saveAfterCalculation() {
        auto form = calculated();
        const QString path = m_files.filePath(QStringLiteral("schedule")); // no extension added
        m_rec.savePaths = {path};
        QList<int> pointers;
        form->setYield([&] { pointers << form->MousePointer(); });
        click(*form, "PushButton9");
        QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(m_rec.dialogs.size(), 1);
        QCOMPARE(m_rec.dialogs.first().title, QStringLiteral("Save"));
        QCOMPARE(m_rec.dialogs.first().nameFilters,
                 (QStringList{"Text Files (*.txt)", "All Files (*.*)"}));
        QCOMPARE(m_rec.dialogs.first().offeredName, QString());
        const QByteArray file = mgtest::readFile(path);
        QVERIFY(file.endsWith("\r\n"));
        const QList<QByteArray> lines = file.chopped(2).split('\n');
        QCOMPARE(lines.size(), 14);
        QCOMPARE(
            lines.first(),
            QByteArray(
                "# \tDate      \tOpening Bal.\tPrinciple Amt.\tInterest Amt.\tClosing Bal.\t\r"));
        QVERIFY(lines.last().startsWith("  \t          \t0 "));
        // Busy while the text is built and written, default afterwards.
        QVERIFY(!pointers.isEmpty());
        QVERIFY(std::all_of(pointers.begin(), pointers.end(), [](int p) { return p == 11; }));
        QCOMPARE(form->MousePointer(), 0);

        // The dialog offers the last name at the next use.
        m_rec.savePaths = {QString()};
        click(*form, "PushButton9");
        QCOMPARE(m_rec.dialogs.at(1).offeredName, path);
    }

    void saveEmptyGridWritesHeaderAlone() {
        auto form = startWindow();
        const QString path = m_files.filePath(QStringLiteral("empty.txt"));
        m_rec.savePaths = {path};
        click(*form, "PushButton9");
        QCOMPARE(
            mgtest::readFile(path),
            QByteArray("#\tDate\tOpening Bal.\tPrinciple Amt.\tInterest Amt.\tClosing Bal.\t\r\n"));
    }

    void cancelWritesNothing() {
        auto form = calculated();
        m_rec.savePaths = {QString()};
        click(*form, "PushButton9");
        QCOMPARE(m_rec.dialogs.size(), 1);
        QVERIFY(m_rec.messages.isEmpty());
        QCOMPARE(form->MousePointer(), 0);
        QCOMPARE(
            QDir(m_files.path()).entryList(QDir::Files).filter(QStringLiteral("cancel")).size(), 0);
    }

    // Replacing an existing file is asked first; "No" goes back to the dialog.
    void overwriteQuestion_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("yes") << int(mg::platform::MessageBox::kYes) << true;
        QTest::newRow("no, then cancel") << int(mg::platform::MessageBox::kNo) << false;
    }
    void overwriteQuestion() {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        auto form = calculated();
        const QString path = m_files.filePath(QStringLiteral("existing.txt"));
        mgtest::writeFile(path, "old content");
        m_rec.savePaths = {path, QString()};
        m_rec.answers = {answer};
        click(*form, "PushButton9");
        QCOMPARE(m_rec.messages.size(), 1);
        QVERIFY(
            m_rec.messages.first().prompt.contains(QStringLiteral("existing.txt already exists")));
        QCOMPARE(m_rec.messages.first().style, 4 + 48);
        QCOMPARE(m_rec.dialogs.size(), replaced ? 1 : 2);
        QCOMPARE(mgtest::readFile(path) == "old content", !replaced);
    }

    // The real dialog, in a folder of files with and without an extension: each
    // filter keeps its text, "All Files (*.*)" lists every file, and choosing
    // it keeps the name the user typed.
    void saveDialogFilters() {
        auto form = calculated();
        QTemporaryDir folder;
        for (const char* name : {"schedule", "README", "a.txt", "b.csv"})
            mgtest::writeFile(folder.filePath(QLatin1String(name)), "x");
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        mg::platform::SaveDialog::setHandler({});

        QStringList filters;
        QStringList textFiles;
        QStringList allFiles;
        QString chosenFilter;
        QString typedName;
        QTimer::singleShot(0, [&] {
            QFileDialog* dialog = nullptr;
            if (!QTest::qWaitFor([&] {
                    dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                    return dialog != nullptr;
                }))
                return;
            const auto listed = [dialog] {
                const auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
                QStringList names;
                for (int i = 0; view && i < view->model()->rowCount(view->rootIndex()); ++i)
                    names << view->model()->index(i, 0, view->rootIndex()).data().toString();
                names.sort();
                return names;
            };
            dialog->setDirectory(folder.path());
            filters = dialog->nameFilters();
            // The folder is read in the background; the comparisons below tell.
            std::ignore =
                QTest::qWaitFor([&] { return listed().contains(QStringLiteral("a.txt")); });
            textFiles = listed();
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            if (name && types) {
                name->setText(QStringLiteral("schedule.txt"));
                QTest::keyClick(types, Qt::Key_Down); // the next filter, as with the keyboard
                std::ignore =
                    QTest::qWaitFor([&] { return listed().contains(QStringLiteral("README")); });
                allFiles = listed();
                chosenFilter = types->currentText();
                typedName = name->text();
            }
            dialog->reject();
        });
        click(*form, "PushButton9");

        QCOMPARE(filters, (QStringList{"Text Files (*.txt)", "All Files (*.*)"}));
        QCOMPARE(textFiles, (QStringList{"a.txt", "sub"}));
        QCOMPARE(chosenFilter, QStringLiteral("All Files (*.*)"));
        QCOMPARE(allFiles, (QStringList{"README", "a.txt", "b.csv", "schedule", "sub"}));
        QCOMPARE(typedName, QStringLiteral("schedule.txt"));
        QVERIFY(m_rec.messages.isEmpty()); // cancelled: nothing written, nothing said
    }

    void failingWriteIsReportedAtLine120() {
        auto form = calculated();
        const QString missing = m_files.filePath(QStringLiteral("no/such/folder/out.txt"));
        m_rec.savePaths = {missing};
        click(*form, "PushButton9");
        QCOMPARE(m_rec.messages.size(), 1);
        QVERIFY2(m_rec.messages.first().prompt.startsWith(QStringLiteral("Path/File access error")),
                 qPrintable(m_rec.messages.first().prompt));
        QVERIFY(m_rec.messages.first().prompt.contains(
            QStringLiteral("PushButton9_Click at line 120\r\r")));
        QCOMPARE(form->MousePointer(), 0); // line 122 still runs
        QVERIFY(!QFile::exists(missing));
    }

    // A grid that changes while its text is built fails the command before
    // anything is delivered: the old file and the clipboard stay as they were.
    void gridChangingDuringOutput() {
        auto form = calculated();
        const QString path = m_files.filePath(QStringLiteral("kept.txt"));
        mgtest::writeFile(path, "old content");
        m_rec.savePaths = {path};
        m_rec.answers = {mg::platform::MessageBox::kYes};
        form->setYield([&] { click(*form, "PushButton10"); });
        click(*form, "PushButton9");
        QCOMPARE(mgtest::readFile(path), QByteArray("old content"));
        QCOMPARE(m_rec.messages.size(), 2);
        QVERIFY(
            m_rec.messages.at(1).prompt.contains(QStringLiteral("PushButton9_Click at line 120")));
        QCOMPARE(form->MousePointer(), 0);

        click(*form, "PushButton1");
        m_rec.messages.clear();
        form->setYield([&] { click(*form, "PushButton1"); });
        click(*form, "PushButton11");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(m_rec.prompts().size(), 1);
        QCOMPARE(m_rec.prompts().first(),
                 expectedReport(
                     "PushButton11_Click",
                     QStringLiteral(
                         "The results changed while they were being read; nothing was delivered."),
                     106));
    }
};

QTEST_MAIN(TestOutputs)
#include "tst_Outputs.moc"
