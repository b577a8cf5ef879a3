// Commands that run while an output command yields. Copy, Save and Export go
// through a long grid cell by cell and let the window handle its events in
// between, so the user can click Clear or Calculate meanwhile. Whatever the
// moment, nothing may crash or read freed memory, and no delivery may mix two
// schedules: a grid that changes under an output command makes it fail with
// one report, and what it delivers (clipboard, file, sheet) holds nothing of
// the changed grid. Closing the window meanwhile ends the program there and
// then: the program's event loop returns, and nothing more is delivered or
// said, also when commands run inside one another or the export still waits
// for its spreadsheet application.
#include "BuildConfig.h"
#include "platform/Clipboard.h"
#include "platform/automation/AutomationFactory.h"
#include "platform/automation/AutomationFailures.h"
#include "platform/automation/AutomationObject.h"
#include "results/ListText.h"
#include "support/Fixture.h"
#include "support/TestFiles.h"

#include <QClipboard>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QTimer>

using namespace mgtest;

namespace {

enum class Output { Copy, Save, Export };
enum class Interruption { Clear, Calculate };
// Where the close arrives: at a yield of the command, at a yield of a Copy
// started during the command's own yield, or while the export waits for its
// spreadsheet application to start.
enum class CloseAt { Yield, NestedCopy, ApplicationStart };

// The longest grid: 32766 instalments and the totals row.
constexpr int kLongestGrid = 32767;
const QString kLongestTenure = QStringLiteral("32766");

// A stand-in spreadsheet application that only keeps what lands in its cells:
// every object answers the members the export uses, and a cell's assignment is
// stored under its row and column.
struct Sheet {
    QHash<QPair<qint32, qint32>, QString> cells;
    int writes = 0;
};

class SheetObject : public mg::automation::AutomationObject {
public:
    SheetObject(std::shared_ptr<Sheet> sheet, qint32 row = 0, qint32 column = 0)
        : m_sheet(std::move(sheet)), m_row(row), m_column(column) {}

    QVariant get(const QString& member, const QVariantList& args) override {
        if (member == QStringLiteral("Cells"))
            return toVariant(std::make_shared<SheetObject>(m_sheet, args.value(0).toInt(),
                                                           args.value(1).toInt()));
        return toVariant(std::make_shared<SheetObject>(m_sheet));
    }
    void set(const QString& member, const QVariant& value, const QVariantList&) override {
        if (m_row > 0 && (member.isEmpty() || member == QStringLiteral("Value"))) {
            m_sheet->cells.insert({m_row, m_column}, value.toString());
            ++m_sheet->writes;
        }
    }
    QVariant call(const QString&, const QVariantList&) override {
        return toVariant(std::make_shared<SheetObject>(m_sheet));
    }

private:
    std::shared_ptr<Sheet> m_sheet;
    qint32 m_row;
    qint32 m_column;
};

const char* button(Output output) {
    switch (output) {
    case Output::Copy:
        return "PushButton11";
    case Output::Save:
        return "PushButton9";
    case Output::Export:
        return "PushButton13";
    }
    return "";
}

// Runs body from the program's own event loop, as a click would be, and gives
// what the loop returned when it ended. A guard turns a program that does not
// end into a failure (1) rather than a hang.
int runUntilTheProgramEnds(const std::function<void()>& body) {
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(120000);
    QTimer::singleShot(0, qApp, body);
    return QApplication::exec();
}

} // namespace

Q_DECLARE_METATYPE(Output)
Q_DECLARE_METATYPE(Interruption)
Q_DECLARE_METATYPE(CloseAt)

class TestReentrancy : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    Recorder m_rec;
    std::unique_ptr<mg::main_window::Form1> m_form;

    static QString report(Output output, int line) {
        const char* handler = output == Output::Copy   ? "PushButton11_Click"
                              : output == Output::Save ? "PushButton9_Click"
                                                       : "PushButton13_Click";
        return expectedReport(handler, mg::results::listChangedFailure().description(), line);
    }

    QList<QStringList> gridCells() const {
        QList<QStringList> rows;
        const mg::results::ListViewData& grid = m_form->results();
        for (int item = 1; item <= grid.itemCount(); ++item)
            rows << row(grid, item);
        return rows;
    }

private Q_SLOTS:
    void initTestCase() {
        useTestConventions(m_settings.path());
        m_form = startWindow();
    }
    void cleanupTestCase() {
        m_form.reset();
        mg::automation::AutomationFactory::setCreator({});
    }
    void init() {
        m_rec = Recorder();
        m_rec.install();
        mg::platform::Clipboard::SetText(QStringLiteral("before"));
    }

    // Each output command against each interruption, once at its first yield
    // and once late, when most of the grid has been read (every command is
    // then among its row lines or cells).
    void changeDuringOutput_data() {
        QTest::addColumn<Output>("output");
        QTest::addColumn<Interruption>("interruption");
        QTest::addColumn<int>("atYield");
        QTest::addColumn<int>("line"); // of the report

        const int late = 200000;
        for (const auto& [interruption, what] : {std::pair{Interruption::Clear, "clear"},
                                                 std::pair{Interruption::Calculate, "calculate"}}) {
            const char* const interrupted = what; // a lambda may not capture a binding in clang 14
            const auto name = [&](const char* output, const char* when) {
                return QByteArray(output) + " / " + interrupted + " at " + when;
            };
            QTest::newRow(name("copy", "first yield")) << Output::Copy << interruption << 1 << 106;
            QTest::newRow(name("copy", "late yield"))
                << Output::Copy << interruption << late << 106;
            QTest::newRow(name("save", "first yield")) << Output::Save << interruption << 1 << 120;
            QTest::newRow(name("save", "late yield"))
                << Output::Save << interruption << late << 120;
            QTest::newRow(name("export", "first yield"))
                << Output::Export << interruption << 1 << 118;
            QTest::newRow(name("export", "late yield"))
                << Output::Export << interruption << late << 146;
        }
    }
    void changeDuringOutput() {
        QFETCH(Output, output);
        QFETCH(Interruption, interruption);
        QFETCH(int, atYield);
        QFETCH(int, line);

        m_form->setYield({});
        enterLoan(*m_form, QStringLiteral("100000"), kLongestTenure, QStringLiteral("12"),
                  QDate(2024, 1, 31));
        click(*m_form, "PushButton1");
        QCOMPARE(m_form->results().itemCount(), kLongestGrid);
        const QList<QStringList> before = gridCells();

        const QString path = m_files.filePath(QStringLiteral("schedule.txt"));
        mgtest::writeFile(path, "old content");
        m_rec.savePaths = {path};
        m_rec.answers = {mg::platform::MessageBox::kYes};
        auto sheet = std::make_shared<Sheet>();
        mg::automation::AutomationFactory::setCreator(
            [sheet](const QString&) { return std::make_shared<SheetObject>(sheet); });

        int yields = 0;
        int writesBefore = -1;
        m_form->setYield([&] {
            if (++yields != atYield)
                return;
            writesBefore = sheet->writes;
            if (interruption == Interruption::Clear) {
                click(*m_form, "PushButton10");
            } else {
                child<QLineEdit>(*m_form, "Text3")->setText(QStringLiteral("6"));
                click(*m_form, "PushButton1");
            }
        });
        click(*m_form, button(output));
        m_form->setYield({});
        mg::automation::AutomationFactory::setCreator({});

        // The other command ran in full.
        QVERIFY(yields >= atYield);
        if (interruption == Interruption::Clear) {
            QCOMPARE(m_form->results().itemCount(), 0);
        } else {
            QCOMPARE(m_form->results().itemCount(), kLongestGrid);
            QCOMPARE(m_form->results().subItemText(1, 4), QStringLiteral("500")); // 6 % a year
        }

        // One report, at the step that was yielding.
        QStringList prompts;
        for (const mg::platform::MessageRequest& m : m_rec.messages)
            if (m.title == QStringLiteral("Application Error"))
                prompts << m.prompt;
        QVERIFY2(prompts.size() == 1, qPrintable(QStringLiteral("%1 reports; the first: %2")
                                                     .arg(prompts.size())
                                                     .arg(prompts.value(0))));
        QCOMPARE(prompts.first(), report(output, line));

        // Nothing of the changed grid was delivered.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old content"));
        QCOMPARE(m_form->MousePointer(), mg::main_window::Form1::kDefaultPointer);
        if (output == Output::Export) {
            QCOMPARE(sheet->writes, writesBefore);
            for (auto it = sheet->cells.cbegin(); it != sheet->cells.cend(); ++it) {
                const auto [sheetRow, sheetColumn] = it.key();
                const QString expected = sheetRow == 1
                                             ? m_form->results().columnHeaderText(sheetColumn)
                                             : before.at(sheetRow - 2).at(sheetColumn - 1);
                QCOMPARE(it.value(), expected);
            }
        }
    }

    void closeDuringOutput_data() {
        QTest::addColumn<Output>("output");
        QTest::addColumn<CloseAt>("closeAt");
        QTest::addColumn<int>("atYield");

        const int late = 200000;
        QTest::newRow("copy, first yield") << Output::Copy << CloseAt::Yield << 1;
        QTest::newRow("copy, late yield") << Output::Copy << CloseAt::Yield << late;
        QTest::newRow("save, first yield") << Output::Save << CloseAt::Yield << 1;
        QTest::newRow("save, late yield") << Output::Save << CloseAt::Yield << late;
        QTest::newRow("export, first yield") << Output::Export << CloseAt::Yield << 1;
        QTest::newRow("export, late yield") << Output::Export << CloseAt::Yield << late;
        QTest::newRow("copy during a save") << Output::Save << CloseAt::NestedCopy << 1000;
        QTest::newRow("copy during an export") << Output::Export << CloseAt::NestedCopy << 1000;
        QTest::newRow("export, application starting")
            << Output::Export << CloseAt::ApplicationStart << 0;
    }
    void closeDuringOutput() {
        QFETCH(Output, output);
        QFETCH(CloseAt, closeAt);
        QFETCH(int, atYield);

        // A window of its own: closing it ends what the test takes for the program.
        auto form = startWindow();
        enterLoan(*form, QStringLiteral("100000"), kLongestTenure, QStringLiteral("12"),
                  QDate(2024, 1, 31));
        click(*form, "PushButton1");
        QCOMPARE(form->results().itemCount(), kLongestGrid);

        const QString path = m_files.filePath(QStringLiteral("closed.txt"));
        mgtest::writeFile(path, "old content");
        m_rec.savePaths = {path};
        m_rec.answers = {mg::platform::MessageBox::kYes};
        auto sheet = std::make_shared<Sheet>();
        int writesAtClose = -1;
        qsizetype messagesAtClose = -1;
        const auto closeSoon = [&] {
            // The close arrives among the window's events, as a window
            // manager's would.
            writesAtClose = sheet->writes;
            messagesAtClose = m_rec.messages.size();
            QTimer::singleShot(0, form.get(), &QWidget::close);
        };
        int startWait = -1;
        mg::automation::AutomationFactory::setCreator(
            [&](const QString&) -> mg::automation::AutomationRef {
                if (closeAt != CloseAt::ApplicationStart)
                    return std::make_shared<SheetObject>(sheet);
                // An application that takes its time to start: the wait handles
                // the window's events, and the close ends it.
                closeSoon();
                QEventLoop wait;
                QTimer::singleShot(60000, &wait, [&] { wait.exit(2); });
                startWait = wait.exec();
                throw mg::failures::cannotCreateObject();
            });

        int yields = 0;
        int yieldsAtClose = -1;
        form->setYield([&] {
            ++yields;
            if (closeAt == CloseAt::NestedCopy && yields == atYield / 2)
                click(*form, "PushButton11"); // runs to the close below, inside this yield
            if (closeAt != CloseAt::ApplicationStart && yields == atYield) {
                yieldsAtClose = yields;
                closeSoon();
            }
            QCoreApplication::processEvents();
        });
        const int exitCode = runUntilTheProgramEnds([&] { click(*form, button(output)); });
        mg::automation::AutomationFactory::setCreator({});

        // The program's event loop ended at the close, not at the guard.
        QCOMPARE(exitCode, 0);
        QVERIFY(!form->isVisible());
        if (closeAt == CloseAt::ApplicationStart)
            QCOMPARE(startWait, 0); // the close ended the wait at once
        else
            QCOMPARE(yields, yieldsAtClose); // no command went on to another yield

        // Nothing was delivered, and nothing was said after the close.
        QVERIFY2(m_rec.messages.size() == messagesAtClose, qPrintable(m_rec.prompts().join(u'|')));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(mgtest::readFile(path), QByteArray("old content"));
        QCOMPARE(sheet->writes, writesAtClose);
    }
};

QTEST_MAIN(TestReentrancy)
#include "tst_Reentrancy.moc"
