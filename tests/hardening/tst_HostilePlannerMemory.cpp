// The planner's remembered extra payments at their limits: 5000 rows go
// through the window and come back whole; rows past the old limit of 1000
// are shown and a new row never takes one's place; past the documented cap
// the rows are reported, and an Add is refused; an Add writes only the keys
// it changes, so another program's change to a row stays; a write the store
// refused (locked by another process) is made good by the next that works.
#include "BoundedChild.h"
#include "planner_window/PlannerDriver.h"

#include <QSettings>

using namespace mgtest;
using namespace Qt::StringLiterals;
using mg::planner_window::PlannerWindow;

namespace {

QString rowText(int i) {
    return u"%1\t%2\t%3"_s.arg(100 + i).arg(i % 12 + 1).arg(i % 3 == 0 ? QString() : u"12"_s);
}

void storeRows(const QStringList& rows, int count) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s);
    s.remove(u"Planner"_s);
    s.setValue(u"Planner/Extras"_s, QString::number(count));
    for (qsizetype i = 0; i < rows.size(); ++i)
        s.setValue(u"Planner/Extra%1"_s.arg(i + 1), rows[i]);
    s.sync();
}

QStringList storedRows() {
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s);
    const int count = s.value(u"Planner/Extras"_s).toInt();
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << s.value(u"Planner/Extra%1"_s.arg(i)).toString();
    return rows;
}

QString storedValue(const QString& key) {
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s);
    return s.value(u"Planner/"_s + key).toString();
}

QStringList shownRows(PlannerWindow& planner) {
    const QAbstractItemModel* model = child<QTableView>(planner, "Extras")->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows << QStringList{model->index(r, 0).data().toString(),
                            model->index(r, 1).data().toString(),
                            model->index(r, 2).data().toString()}
                    .join(u'\t');
    return rows;
}

} // namespace

class TestHostilePlannerMemory : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { startConventions(); }
    void init() { startEach(); }

    void fiveThousandRowsRoundTrip() {
        QStringList rows;
        for (int i = 0; i < 4998; ++i)
            rows << rowText(i);
        storeRows(rows, static_cast<int>(rows.size()));
        auto form = workedExampleWindow();
        {
            PlannerWindow* planner = openPlanner(*form);
            QCOMPARE(shownRows(*planner), rows);
            enterExtra(*planner, u"7"_s, u"2"_s);
            enterExtra(*planner, u"8"_s, u"3"_s, u"4"_s);
            retypeCell(*planner, 2499, 0, u"2500.5"_s);
            rows << u"7\t2\t"_s << u"8\t3\t4"_s;
            rows[2499] = u"2500.5\t"_s + rows[2499].section(u'\t', 1);
            QCOMPARE(storedRows(), rows);
            QPointer<PlannerWindow> closed = planner;
            planner->close();
            QTRY_VERIFY(!closed);
        }
        QCOMPARE(rows.size(), 5000);
        QCOMPARE(storedRows(), rows);
        PlannerWindow* planner = openPlanner(*form);
        QCOMPARE(shownRows(*planner), rows);
        QVERIFY(m_rec.messages.isEmpty());
    }

    // The old limit dropped rows past 1000, and the next Add overwrote the 1001st.
    void rowsPastTheOldLimit() {
        QStringList rows;
        for (int i = 0; i < 1200; ++i)
            rows << rowText(i);
        storeRows(rows, 1200);
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        QCOMPARE(shownRows(*planner).size(), 1200);
        enterExtra(*planner, u"9"_s, u"5"_s);
        QCOMPARE(storedValue(u"Extra1001"_s), rowText(1000));
        QCOMPARE(storedValue(u"Extra1201"_s), u"9\t5\t"_s);
        QCOMPARE(storedValue(u"Extras"_s), u"1201"_s);
        QVERIFY(m_rec.messages.isEmpty());
    }

    // Past the cap: told once, the first rows shown, an Add refused, and the
    // rows past the cap left in the store.
    void pastTheCap() {
        const int cap = PlannerWindow::kMostExtras;
        QStringList rows;
        for (int i = 0; i < cap + 5; ++i)
            rows << rowText(i);
        storeRows(rows, cap + 5);
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        QCOMPARE(m_rec.prompts(),
                 QStringList{u"The planner has %1 extra payments remembered and shows the first "
                             u"%2, as many as it keeps."_s.arg(cap + 5)
                                 .arg(cap)});
        QCOMPARE(shownRows(*planner), rows.mid(0, cap));
        QTest::mouseClick(child<QPushButton>(*planner, "AddExtra"), Qt::LeftButton);
        settle();
        QCOMPARE(m_rec.prompts().size(), 2);
        QCOMPARE(
            m_rec.prompts().last(),
            u"The planner keeps at most %1 extra payments: remove one to add another."_s.arg(cap));
        QCOMPARE(shownRows(*planner).size(), cap);
        QCOMPARE(storedValue(u"Extras"_s), QString::number(cap + 5));
        QCOMPARE(storedValue(u"Extra%1"_s.arg(cap + 1)), rowText(cap));
    }

    // An Add writes its row and the count, nothing else: a row another
    // program changed meanwhile keeps that change.
    void anAddWritesOnlyWhatChanged() {
        storeRows({rowText(0), rowText(1), rowText(2)}, 3);
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        {
            QSettings other(QSettings::NativeFormat, QSettings::UserScope, u"Varnholt"_s);
            other.setValue(u"Planner/Extra2"_s, u"555\t6\t"_s);
        }
        enterExtra(*planner, u"9"_s, u"5"_s);
        QCOMPARE(storedRows(), (QStringList{rowText(0), u"555\t6\t"_s, rowText(2), u"9\t5\t"_s}));
    }

    // A write refused while another process holds the store is made good by
    // the next one, once it is free: nothing typed is lost.
    void aRefusedWriteIsMadeGood() {
        storeRows({rowText(0)}, 1);
        auto form = workedExampleWindow();
        PlannerWindow* planner = openPlanner(*form);
        QProcess holder;
        holder.start(QStringLiteral(MG_HARDENING_CHILD),
                     {u"hold-lock"_s, storeFile(m_settings.path()) + u".lock"_s});
        QVERIFY(holder.waitForReadyRead(30000));
        enterExtra(*planner, u"9"_s, u"5"_s);
        QCOMPARE(m_rec.messages.size(), 1);
        QVERIFY2(m_rec.prompts().first().contains(u"holds it locked"_s),
                 qPrintable(m_rec.prompts().first()));
        QCOMPARE(storedRows(), QStringList{rowText(0)});
        holder.kill();
        holder.waitForFinished();
        retypeCell(*planner, 0, 0, u"101"_s);
        QCOMPARE(storedRows(),
                 (QStringList{u"101\t"_s + rowText(0).section(u'\t', 1), u"9\t5\t"_s}));
        QCOMPARE(m_rec.messages.size(), 1); // reported once
    }
};

QTEST_MAIN(TestHostilePlannerMemory)
#include "tst_HostilePlannerMemory.moc"
