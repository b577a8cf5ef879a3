// The random draw: a seed fixes the sequence, every bit of the seed counts,
// values stay in [0, 1) and give the numbers 1 to 100 evenly, and a test's
// own draws replace the generator without losing the seed.
#include "platform/RandomDraw.h"

#include <QTest>
#include <array>
#include <cmath>

using mg::platform::RandomDraw;

class TestRandomDraw : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { RandomDraw::setOverride({}); }

    void seedFixesTheSequence_data();
    void seedFixesTheSequence();
    void nearbySeedsDiffer_data();
    void nearbySeedsDiffer();
    void drawsAreUniformOverOneToHundred_data();
    void drawsAreUniformOverOneToHundred();
    void overrideReplacesTheDraws();
};

void TestRandomDraw::seedFixesTheSequence_data() {
    QTest::addColumn<float>("seed");
    QTest::newRow("midnight") << 0.0f;
    QTest::newRow("noon") << 43200.0f;
    QTest::newRow("last second of the day") << 86399.99f;
}

void TestRandomDraw::seedFixesTheSequence() {
    QFETCH(float, seed);
    RandomDraw::Randomize(seed);
    QCOMPARE(RandomDraw::seed(), seed);
    std::array<double, 8> first{};
    for (double& r : first)
        r = RandomDraw::Rnd();
    RandomDraw::Randomize(seed);
    for (const double r : first)
        QCOMPARE(RandomDraw::Rnd(), r);
}

void TestRandomDraw::nearbySeedsDiffer_data() {
    QTest::addColumn<float>("seed");
    QTest::addColumn<float>("other");
    QTest::newRow("a hundredth of a second apart") << 45296.78f << 45296.79f;
    QTest::newRow("one float step apart") << 1000.0f << std::nextafter(1000.0f, 2000.0f);
    QTest::newRow("zero and its negative") << 0.0f << -0.0f;
}

void TestRandomDraw::nearbySeedsDiffer() {
    QFETCH(float, seed);
    QFETCH(float, other);
    RandomDraw::Randomize(seed);
    const double a = RandomDraw::Rnd();
    RandomDraw::Randomize(other);
    QVERIFY(RandomDraw::Rnd() != a);
}

void TestRandomDraw::drawsAreUniformOverOneToHundred_data() {
    QTest::addColumn<float>("seed");
    QTest::newRow("seed 0") << 0.0f;
    QTest::newRow("seed 12345.5") << 12345.5f;
    QTest::newRow("seed 86399.99") << 86399.99f;
}

void TestRandomDraw::drawsAreUniformOverOneToHundred() {
    QFETCH(float, seed);
    constexpr int kDraws = 100000;
    std::array<int, 100> counts{};
    RandomDraw::Randomize(seed);
    for (int i = 0; i < kDraws; ++i) {
        const double r = RandomDraw::Rnd();
        QVERIFY2(r >= 0.0 && r < 1.0, qPrintable(QString::number(r, 'g', 17)));
        ++counts[static_cast<std::size_t>(std::floor(r * 100))];
    }
    // Chi-square with 99 degrees of freedom; 148.2 is its 0.1 % critical
    // value. The seeds are fixed, so the figure is the same on every run.
    const double expected = kDraws / 100.0;
    double chiSquare = 0;
    for (const int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < 148.2, qPrintable(QString::number(chiSquare)));
}

void TestRandomDraw::overrideReplacesTheDraws() {
    RandomDraw::setOverride([] { return 0.065; });
    RandomDraw::Randomize(300.5f);
    QCOMPARE(RandomDraw::Rnd(), 0.065);
    QCOMPARE(RandomDraw::Rnd(), 0.065);
    QCOMPARE(RandomDraw::seed(), 300.5f);

    RandomDraw::setOverride({});
    RandomDraw::Randomize(300.5f);
    const double generated = RandomDraw::Rnd();
    QVERIFY(generated != 0.065);
    RandomDraw::Randomize(300.5f);
    QCOMPARE(RandomDraw::Rnd(), generated);
}

QTEST_APPLESS_MAIN(TestRandomDraw)
#include "tst_RandomDraw.moc"
