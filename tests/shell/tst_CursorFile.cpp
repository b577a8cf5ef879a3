// The cursor file: the hotspot read from the header, the example hand cursor
// loaded with its picture and hotspot, and files that are no readable cursor
// giving nothing instead of a failure.
#include "shell/CursorFile.h"
#include "support/ShellTestSupport.h"

#include <QBitmap>
#include <QBuffer>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;
using mg::shell::CursorFile;
using mg::test::ProgramFolder;

namespace {

QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A directory of one 16-byte entry: reserved, type, count, then the entry.
QByteArray header(quint16 reserved, quint16 type, quint16 count, quint16 x, quint16 y) {
    return le16(reserved) + le16(type) + le16(count) + QByteArray("\x20\x20\x00\x00", 4) + le16(x) +
           le16(y) + QByteArray(8, '\0');
}

QByteArray exampleCursor() {
    return mg::test::exampleBytes(u"/HAND-M.CUR"_s);
}

// The example cursor with another hotspot written into its header.
QByteArray withHotSpot(QByteArray cursor, quint16 x, quint16 y) {
    qToLittleEndian(x, cursor.data() + 10);
    qToLittleEndian(y, cursor.data() + 12);
    return cursor;
}

} // namespace

class TestCursorFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hotSpot_data();
    void hotSpot();
    void loadsTheExampleHand();
    void hotSpotIsKeptOnThePicture_data();
    void hotSpotIsKeptOnThePicture();
    void unreadableFilesGiveNothing_data();
    void unreadableFilesGiveNothing();
};

void TestCursorFile::hotSpot_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QPoint>("spot");
    QTest::newRow("cursor, 5/0") << header(0, 2, 1, 5, 0) << true << QPoint(5, 0);
    QTest::newRow("cursor, 31/17") << header(0, 2, 1, 31, 17) << true << QPoint(31, 17);
    QTest::newRow("two pictures, the first counts")
        << header(0, 2, 2, 9, 4) << true << QPoint(9, 4);
    QTest::newRow("little-endian words")
        << header(0, 2, 1, 0x0102, 0x0201) << true << QPoint(0x0102, 0x0201);
    QTest::newRow("an icon, type 1") << header(0, 1, 1, 1, 32) << false << QPoint();
    QTest::newRow("reserved word set") << header(1, 2, 1, 5, 0) << false << QPoint();
    QTest::newRow("no pictures") << header(0, 2, 0, 5, 0) << false << QPoint();
    QTest::newRow("entry cut short") << header(0, 2, 1, 5, 0).left(21) << false << QPoint();
    QTest::newRow("PNG signature")
        << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(20, 'x') << false << QPoint();
}

void TestCursorFile::hotSpot() {
    QFETCH(QByteArray, data);
    QFETCH(bool, valid);
    QFETCH(QPoint, spot);
    const std::optional<QPoint> read = CursorFile::hotSpot(data);
    QCOMPARE(read.has_value(), valid);
    if (valid)
        QCOMPARE(*read, spot);
}

void TestCursorFile::loadsTheExampleHand() {
    const std::optional<QCursor> cursor = CursorFile::load(mg::test::exampleFile(u"/HAND-M.CUR"_s));
    QVERIFY(cursor.has_value());
    QCOMPARE(cursor->shape(), Qt::BitmapCursor);
    QCOMPARE(cursor->hotSpot(), QPoint(5, 0)); // the fingertip
    const QImage picture = cursor->pixmap().toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    // The fingertip's outline is opaque black; the corner beside it clear.
    QCOMPARE(picture.pixelColor(5, 0), QColor(Qt::black));
    QCOMPARE(picture.pixelColor(6, 2), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(picture.pixelColor(31, 31).alpha(), 0);
}

void TestCursorFile::hotSpotIsKeptOnThePicture_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("spot");
    QTest::newRow("centre") << 16 << 16 << QPoint(16, 16);
    QTest::newRow("last pixel") << 31 << 31 << QPoint(31, 31);
    QTest::newRow("past the right edge") << 40 << 3 << QPoint(31, 3);
    QTest::newRow("past both edges") << 65535 << 32 << QPoint(31, 31);
}

void TestCursorFile::hotSpotIsKeptOnThePicture() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QPoint, spot);
    const ProgramFolder folder;
    const QString path =
        folder.write(u"/HAND-M.CUR"_s, withHotSpot(exampleCursor(), static_cast<quint16>(x),
                                                   static_cast<quint16>(y)));
    const std::optional<QCursor> cursor = CursorFile::load(path);
    QVERIFY(cursor.has_value());
    QCOMPARE(cursor->hotSpot(), spot);
}

void TestCursorFile::unreadableFilesGiveNothing_data() {
    QTest::addColumn<QByteArray>("contents"); // null: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("text") << QByteArray("not a cursor at all, just some words");
    QTest::newRow("header without picture") << header(0, 2, 1, 5, 0);
    QTest::newRow("picture cut short") << exampleCursor().left(200);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(32, 32, QImage::Format_ARGB32).save(&buffer, "PNG");
    QTest::newRow("a PNG named .CUR") << png;
    QByteArray icon = exampleCursor();
    qToLittleEndian(quint16(1), icon.data() + 2);
    QTest::newRow("an icon named .CUR") << icon;
}

void TestCursorFile::unreadableFilesGiveNothing() {
    QFETCH(QByteArray, contents);
    const ProgramFolder folder;
    const QString path = folder.path(u"/HAND-M.CUR"_s);
    if (!contents.isNull())
        folder.write(u"/HAND-M.CUR"_s, contents);
    QVERIFY(!CursorFile::load(path).has_value());
}

QTEST_MAIN(TestCursorFile)
#include "tst_CursorFile.moc"
