// The main window's pointer feedback with a real mouse moving over a shown
// window: the five buttons set the custom pointer, the window's surface, the
// frame and the grid the default one, and while the busy pointer is up no
// movement changes it.
#include "main_window/Form1.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using mg::main_window::Form1;

namespace {

// A point of the named control, in the window's coordinates: a corner of
// the frame or the window away from any control, the middle of the others.
QPoint pointOf(Form1& form, const QString& target) {
    if (target == u"Form1 surface"_s)
        return {4, form.height() - 3};
    if (target == u"Frame1"_s) {
        const auto* frame = form.findChild<QGroupBox*>(u"Frame1"_s);
        return frame->mapTo(&form, QPoint(5, frame->height() - 4));
    }
    if (target == u"ListView2"_s) {
        const auto* grid = form.findChild<QAbstractItemView*>(u"ListView2"_s);
        return grid->viewport()->mapTo(&form, grid->viewport()->rect().center());
    }
    if (target == u"ListView2 header"_s) {
        const auto* grid = form.findChild<QAbstractItemView*>(u"ListView2"_s);
        const QWidget* header = grid->findChild<QHeaderView*>();
        return header->mapTo(&form, header->rect().center());
    }
    const auto* control = form.findChild<QWidget*>(target);
    return control->mapTo(&form, control->rect().center());
}

} // namespace

class TestPointer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void mouseMoves_data();
    void mouseMoves();
    void fromAButtonOntoTheGrid();
};

void TestPointer::mouseMoves_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("after");
    for (const QString& button : {u"PushButton1"_s, u"PushButton9"_s, u"PushButton10"_s,
                                  u"PushButton11"_s, u"PushButton13"_s}) {
        QTest::addRow("default, over %s", qPrintable(button))
            << Form1::kDefaultPointer << button << Form1::kCustomPointer;
        QTest::addRow("busy, over %s", qPrintable(button))
            << Form1::kBusyPointer << button << Form1::kBusyPointer;
    }
    for (const QString& place : {u"Form1 surface"_s, u"Frame1"_s, u"ListView2"_s}) {
        QTest::addRow("custom, over %s", qPrintable(place))
            << Form1::kCustomPointer << place << Form1::kDefaultPointer;
        QTest::addRow("busy, over %s", qPrintable(place))
            << Form1::kBusyPointer << place << Form1::kBusyPointer;
    }
    QTest::newRow("custom, over the grid's header")
        << Form1::kCustomPointer << u"ListView2 header"_s << Form1::kDefaultPointer;
    // Labels, text boxes and the picker have no handler: the pointer stays.
    for (const QString& control :
         {u"Label1"_s, u"Label2"_s, u"DateTimePicker1"_s, u"Text1"_s, u"Text3"_s}) {
        QTest::addRow("custom, over %s", qPrintable(control))
            << Form1::kCustomPointer << control << Form1::kCustomPointer;
    }
}

void TestPointer::mouseMoves() {
    QFETCH(int, before);
    QFETCH(QString, target);
    QFETCH(int, after);
    Form1 form;
    form.Form_Load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(form.windowHandle(), QPoint(1, 1));
    form.setMousePointer(before);
    QCOMPARE(form.MousePointer(), before);

    QTest::mouseMove(form.windowHandle(), pointOf(form, target));
    QCOMPARE(form.MousePointer(), after);
    QCOMPARE(form.cursor().shape(), after == Form1::kBusyPointer     ? Qt::WaitCursor
                                    : after == Form1::kCustomPointer ? Qt::PointingHandCursor
                                                                     : Qt::ArrowCursor);
}

void TestPointer::fromAButtonOntoTheGrid() {
    Form1 form;
    form.Form_Load();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(form.windowHandle(), pointOf(form, u"Form1 surface"_s));
    QCOMPARE(form.MousePointer(), Form1::kDefaultPointer);
    QTest::mouseMove(form.windowHandle(), pointOf(form, u"PushButton11"_s));
    QCOMPARE(form.MousePointer(), Form1::kCustomPointer);
    QTest::mouseMove(form.windowHandle(), pointOf(form, u"ListView2"_s));
    QCOMPARE(form.MousePointer(), Form1::kDefaultPointer);
}

QTEST_MAIN(TestPointer)
#include "tst_Pointer.moc"
