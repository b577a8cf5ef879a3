// The aligned-text layout of a list, in both its forms (clipboard and file):
// column widths, padding, the trimmed line ends of the clipboard form, the
// checked rows, a list that changes while its text is being built, and widths
// beyond 16 bits.
#include "base/Failure.h"
#include "results/ListText.h"
#include "results/ListViewData.h"
#include "support/FailureOf.h"

#include <QList>
#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>

using mg::results::ListTextLayout;
using mg::results::ListViewData;

using ListChange = std::function<void(ListViewData&)>;

Q_DECLARE_METATYPE(mg::results::ListTextLayout)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(ListChange)

using mgtest::failureOf;

namespace {

// Texts are written the readable way: '·' a space, '→' a tab, '¶' CR LF.
QString shown(QStringView readable) {
    QString text;
    for (const QChar c : readable) {
        if (c == u'·')
            text += u' ';
        else if (c == u'→')
            text += u'\t';
        else if (c == u'¶')
            text += QStringLiteral("\r\n");
        else
            text += c;
    }
    return text;
}

// Rows are given as their cells; an item number in `unchecked` is added with
// its flag clear.
void fill(ListViewData& list, const QStringList& headers, const QList<QStringList>& rows,
          const QList<int>& unchecked = {}) {
    for (const QString& header : headers)
        list.addColumnHeader(header);
    for (const QStringList& cells : rows) {
        const int item = list.addItem(cells.value(0), true);
        for (int k = 1; k < cells.size(); ++k)
            list.setSubItem(item, k, cells.at(k));
        if (unchecked.contains(item))
            list.setChecked(item, false);
    }
}

QList<int> widthsOf(const std::vector<qint16>& widths) {
    return QList<int>(widths.begin(), widths.end());
}

const QStringList kHeaders{QStringLiteral("N"), QStringLiteral("Name"), QStringLiteral("V")};
const QList<QStringList> kTwoItems{
    {QStringLiteral("1"), QStringLiteral("ab"), QStringLiteral("x")},
    {QStringLiteral("10"), QStringLiteral("a"), QStringLiteral("xyz")}};

} // namespace

class TestListText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
    void yieldsOncePerCellAndRow_data();
    void yieldsOncePerCellAndRow();
    void listChangingDuringYield_data();
    void listChangingDuringYield();
    void widthOverflow_data();
    void widthOverflow();
};

void TestListText::layout_data() {
    QTest::addColumn<ListTextLayout>("layout");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QList<int>>("unchecked");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<std::optional<QString>>("text"); // nothing: no text at all

    const auto clip = ListTextLayout::Clipboard;
    const auto file = ListTextLayout::File;
    const QList<int> none;

    // The four worked cases.
    QTest::newRow("clipboard") << clip << kHeaders << kTwoItems << none << QList<int>{2, 2, 3}
                               << std::optional(shown(u"1·→ab→x¶10→a·→xyz¶"));
    QTest::newRow("file") << file << kHeaders << kTwoItems << none << QList<int>{2, 4, 3}
                          << std::optional(shown(u"N·→Name→V··→¶1·→ab··→x··→¶10→a···→xyz→¶"));
    QTest::newRow("clipboard, first unchecked")
        << clip << kHeaders << kTwoItems << QList<int>{1} << QList<int>{2, 2, 3}
        << std::optional(shown(u"10→a·→xyz¶"));
    QTest::newRow("file, first unchecked")
        << file << kHeaders << kTwoItems << QList<int>{1} << QList<int>{2, 4, 3}
        << std::optional(shown(u"N·→Name→V··→¶10→a···→xyz→¶"));

    // Unchecked rows still count for the widths, but give no line.
    QTest::newRow("clipboard, none checked") << clip << kHeaders << kTwoItems << QList<int>{1, 2}
                                             << QList<int>{2, 2, 3} << std::optional(QString());
    QTest::newRow("file, none checked")
        << file << kHeaders << kTwoItems << QList<int>{1, 2} << QList<int>{2, 4, 3}
        << std::optional(shown(u"N·→Name→V··→¶"));

    // No items: the clipboard form has nothing to deliver, the file form the
    // bare header line.
    QTest::newRow("clipboard, no items") << clip << kHeaders << QList<QStringList>{} << none
                                         << QList<int>{0, 0, 0} << std::optional<QString>();
    QTest::newRow("file, no items") << file << kHeaders << QList<QStringList>{} << none
                                    << QList<int>{1, 4, 1} << std::optional(shown(u"N→Name→V→¶"));

    // A totals-like row: its blank first cells become spaces of their columns' widths.
    const QList<QStringList> withTotals{
        {QStringLiteral("10"), QStringLiteral("ab"), QStringLiteral("x")},
        {QString(), QString(), QStringLiteral("xyz")}};
    QTest::newRow("clipboard, blank leading cells")
        << clip << kHeaders << withTotals << none << QList<int>{2, 2, 3}
        << std::optional(shown(u"10→ab→x¶··→··→xyz¶"));
    QTest::newRow("file, blank leading cells")
        << file << kHeaders << withTotals << none << QList<int>{2, 4, 3}
        << std::optional(shown(u"N·→Name→V··→¶10→ab··→x··→¶··→····→xyz→¶"));

    // Trimming the clipboard line stops at the tab before an empty last cell.
    const QList<QStringList> emptyLast{
        {QStringLiteral("1"), QStringLiteral("ab"), QString()},
        {QStringLiteral("10"), QString(), QString()},
        {QStringLiteral("7"), QStringLiteral("a"), QStringLiteral("xyz")}};
    QTest::newRow("clipboard, empty last cells")
        << clip << kHeaders << emptyLast << none << QList<int>{2, 2, 3}
        << std::optional(shown(u"1·→ab→¶10→··→¶7·→a·→xyz¶"));
    QTest::newRow("file, empty last cells")
        << file << kHeaders << emptyLast << none << QList<int>{2, 4, 3}
        << std::optional(shown(u"N·→Name→V··→¶1·→ab··→···→¶10→····→···→¶7·→a···→xyz→¶"));

    // Cells exactly as long as their columns: the tab follows at once.
    const QList<QStringList> exact{
        {QStringLiteral("12"), QStringLiteral("abcd"), QStringLiteral("xyz")},
        {QStringLiteral("34"), QStringLiteral("efgh"), QStringLiteral("uvw")}};
    QTest::newRow("clipboard, cells as wide as columns")
        << clip << kHeaders << exact << none << QList<int>{2, 4, 3}
        << std::optional(shown(u"12→abcd→xyz¶34→efgh→uvw¶"));
    QTest::newRow("file, cells as wide as columns")
        << file << kHeaders << exact << none << QList<int>{2, 4, 3}
        << std::optional(shown(u"N·→Name→V··→¶12→abcd→xyz→¶34→efgh→uvw→¶"));

    // Only spaces are trimmed from a clipboard line: other white space stays.
    const QList<QStringList> innerSpaces{
        {QStringLiteral("1"), QStringLiteral("a b"), QStringLiteral("x \u00a0")},
        {QStringLiteral("2"), QStringLiteral("c"), QStringLiteral("y  ")}};
    QTest::newRow("clipboard, only spaces trimmed")
        << clip << kHeaders << innerSpaces << none << QList<int>{1, 3, 3}
        << std::optional(shown(u"1→a·b→x·\u00a0¶2→c··→y¶"));
}

void TestListText::layout() {
    QFETCH(ListTextLayout, layout);
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QList<int>, unchecked);
    QFETCH(QList<int>, widths);
    QFETCH(std::optional<QString>, text);

    ListViewData list;
    fill(list, headers, rows, unchecked);

    QCOMPARE(widthsOf(mg::results::listTextWidths(list, layout)), widths);
    const std::optional<QString> actual = mg::results::listText(list, layout);
    QCOMPARE(actual.has_value(), text.has_value());
    if (text)
        QCOMPARE(*actual, *text);

    // Yielding between cells changes nothing as long as the list stays as it is.
    const std::optional<QString> yielded = mg::results::listText(list, layout, [] {});
    QCOMPARE(yielded, actual);
}

void TestListText::yieldsOncePerCellAndRow_data() {
    QTest::addColumn<ListTextLayout>("layout");
    QTest::addColumn<QList<int>>("unchecked");
    QTest::addColumn<int>("expected");

    // Two items of three cells: 6 in the width pass, then one per item and one
    // per cell of each checked item; the file form adds one per header.
    QTest::newRow("clipboard") << ListTextLayout::Clipboard << QList<int>{} << 6 + 2 + 6;
    QTest::newRow("file") << ListTextLayout::File << QList<int>{} << 6 + 3 + 2 + 6;
    QTest::newRow("clipboard, first unchecked")
        << ListTextLayout::Clipboard << QList<int>{1} << 6 + 2 + 3;
    QTest::newRow("file, first unchecked")
        << ListTextLayout::File << QList<int>{1} << 6 + 3 + 2 + 3;
}

// A long list keeps the window responsive only if the builder hands control
// back this often.
void TestListText::yieldsOncePerCellAndRow() {
    QFETCH(ListTextLayout, layout);
    QFETCH(QList<int>, unchecked);
    QFETCH(int, expected);

    ListViewData list;
    fill(list, kHeaders, kTwoItems, unchecked);
    int yields = 0;
    QVERIFY(mg::results::listText(list, layout, [&] { ++yields; }).has_value());
    QCOMPARE(yields, expected);
}

void TestListText::listChangingDuringYield_data() {
    QTest::addColumn<ListTextLayout>("layout");
    QTest::addColumn<ListChange>("change");

    const QList<std::pair<const char*, ListChange>> changes{
        {"cleared", [](ListViewData& list) { list.clear(); }},
        {"shrunk to one row",
         [](ListViewData& list) {
             list.clear();
             list.addItem(QStringLiteral("1"));
         }},
        {"rows added", [](ListViewData& list) { list.addItem(QStringLiteral("99")); }},
        {"cell changed",
         [](ListViewData& list) { list.setSubItem(2, 2, QStringLiteral("a much longer text")); }},
        {"row unchecked", [](ListViewData& list) { list.setChecked(2, false); }},
        {"same rows filled again",
         [](ListViewData& list) {
             list.clear();
             mg::results::ListRows rows(3);
             for (const QStringList& cells : kTwoItems)
                 rows.addRow({cells[0], cells[1], cells[2]});
             list.appendRows(std::move(rows));
         }},
    };
    for (const auto& [name, change] : changes) {
        QTest::addRow("clipboard, %s", name) << ListTextLayout::Clipboard << change;
        QTest::addRow("file, %s", name) << ListTextLayout::File << change;
    }
}

// Whatever the change and wherever it happens (width pass, header line, row
// lines), the text is abandoned with the list-changed failure: never a text
// built from two lists, never a read of a row that is gone.
void TestListText::listChangingDuringYield() {
    QFETCH(ListTextLayout, layout);
    QFETCH(ListChange, change);

    int total = 0;
    {
        ListViewData list;
        fill(list, kHeaders, kTwoItems);
        QVERIFY(mg::results::listText(list, layout, [&] { ++total; }).has_value());
    }
    QVERIFY(total > 0);

    for (int at = 1; at <= total; ++at) {
        ListViewData list;
        fill(list, kHeaders, kTwoItems);
        int yields = 0;
        const auto failure = failureOf([&] {
            mg::results::listText(list, layout, [&] {
                if (++yields == at)
                    change(list);
            });
        });
        QVERIFY2(failure.has_value(), qPrintable(QStringLiteral("change at yield %1").arg(at)));
        QCOMPARE(failure->number(), mg::results::listChangedFailure().number());
        QCOMPARE(failure->description(), mg::results::listChangedFailure().description());
        QCOMPARE(yields, at); // abandoned at once, not after reading on
    }
}

void TestListText::widthOverflow_data() {
    QTest::addColumn<ListTextLayout>("layout");
    QTest::addColumn<bool>("inHeader");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("overflows");

    // Widths are 16-bit counts: 32767 characters is the widest column.
    QTest::newRow("clipboard, cell of 32767")
        << ListTextLayout::Clipboard << false << 32767 << false;
    QTest::newRow("clipboard, cell of 32768")
        << ListTextLayout::Clipboard << false << 32768 << true;
    QTest::newRow("file, cell of 32767") << ListTextLayout::File << false << 32767 << false;
    QTest::newRow("file, cell of 32768") << ListTextLayout::File << false << 32768 << true;
    QTest::newRow("file, header of 32768") << ListTextLayout::File << true << 32768 << true;
    // The clipboard form never measures the headers.
    QTest::newRow("clipboard, header of 32768")
        << ListTextLayout::Clipboard << true << 32768 << false;
}

void TestListText::widthOverflow() {
    QFETCH(ListTextLayout, layout);
    QFETCH(bool, inHeader);
    QFETCH(int, length);
    QFETCH(bool, overflows);

    const QString longText(length, u'x');
    ListViewData list;
    list.addColumnHeader(QStringLiteral("A"));
    list.addColumnHeader(inHeader ? longText : QStringLiteral("B"));
    const int item = list.addItem(QStringLiteral("1"));
    list.setSubItem(item, 1, inHeader ? QStringLiteral("b") : longText);

    const auto widthsFailure = failureOf([&] { mg::results::listTextWidths(list, layout); });
    const auto textFailure = failureOf([&] { mg::results::listText(list, layout); });
    if (overflows) {
        QVERIFY(widthsFailure.has_value());
        QCOMPARE(widthsFailure->number(), mg::failures::kOverflow);
        QVERIFY(textFailure.has_value());
        QCOMPARE(textFailure->number(), mg::failures::kOverflow);
        return;
    }
    QVERIFY(!widthsFailure.has_value());
    QVERIFY(!textFailure.has_value());
    const int expectedWidth = inHeader ? 1 : length;
    QCOMPARE(int(mg::results::listTextWidths(list, layout).at(1)), expectedWidth);
}

QTEST_GUILESS_MAIN(TestListText)
#include "tst_ListText.moc"
