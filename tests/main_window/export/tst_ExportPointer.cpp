// The busy pointer while the export creates the application (the office may
// take a while to start), and the usual one again afterwards, also before a
// report of a failed creation is shown.
#include "main_window/export/SpreadsheetExport.h"
#include "platform/MessageBox.h"
#include "platform/automation/AutomationFactory.h"
#include "platform/automation/AutomationFailures.h"
#include "support/WorkedExample.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// An application that answers every member with itself.
class Anything final : public mg::automation::AutomationObject,
                       public std::enable_shared_from_this<Anything> {
public:
    QVariant get(const QString&, const QVariantList&) override {
        return toVariant(shared_from_this());
    }
    void set(const QString&, const QVariant&, const QVariantList&) override {}
    QVariant call(const QString& member, const QVariantList& args) override {
        return get(member, args);
    }
};

// The shape of the pointer the whole program shows, -1 for none of its own.
int overridePointer() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? int(cursor->shape()) : -1;
}

} // namespace

class TestExportPointer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void busyWhileTheApplicationIsCreated_data() {
        QTest::addColumn<bool>("created");
        QTest::newRow("created") << true;
        QTest::newRow("cannot be created") << false;
    }
    void busyWhileTheApplicationIsCreated() {
        QFETCH(bool, created);
        int whileCreating = -2;
        QList<int> whileReporting;
        mg::automation::AutomationFactory::setCreator(
            [&](const QString&) -> mg::automation::AutomationRef {
                whileCreating = overridePointer();
                if (!created)
                    throw mg::failures::cannotCreateObject();
                return std::make_shared<Anything>();
            });
        mg::platform::MessageBox::setHandler([&](const mg::platform::MessageRequest&) {
            whileReporting << overridePointer();
            return mg::platform::MessageBox::kOk;
        });
        mg::results::ListViewData grid;
        mgtest::fillScheduleGrid(grid);

        mg::main_window::exportToSpreadsheet(nullptr, grid, {});

        mg::automation::AutomationFactory::setCreator({});
        mg::platform::MessageBox::setHandler({});
        QCOMPARE(whileCreating, int(Qt::WaitCursor));
        QCOMPARE(whileReporting, created ? QList<int>{} : QList<int>{-1});
        QCOMPARE(overridePointer(), -1);
    }
};

QTEST_MAIN(TestExportPointer)
#include "tst_ExportPointer.moc"
