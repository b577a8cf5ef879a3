// Reading a text as a user typing it into a cell would have it, under the
// program's regional settings: the results grid's own texts under United
// States and German conventions, the office's day serials (Julian before the
// Gregorian reform), and the texts that stay text; the grid's date forms as
// the office's format codes.
#include "plugins/calc/CellInput.h"

#include <QTest>

using Input = mg::calc::CellInput;
using Kind = Input::Kind;
using Format = Input::Format;

Q_DECLARE_METATYPE(Input::Kind)
Q_DECLARE_METATYPE(Input::Format)

class TestCellInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsAsTyped_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<double>("number");
        QTest::addColumn<Format>("format");
        const auto row = [](const char* name, const char* locale, const QString& text, Kind kind,
                            double number = 0.0, Format format = Format::General) {
            QTest::newRow(name) << locale << text << kind << number << format;
        };
        // What the grid holds: amounts, dates, the row numbers, titles, blanks.
        row("us amount", "en_US", "7884.88", Kind::Number, 7884.88);
        row("us whole amount", "en_US", "100000", Kind::Number, 100000);
        row("us zero", "en_US", "0", Kind::Number, 0);
        row("us negative", "en_US", "-0.01", Kind::Number, -0.01);
        row("us date", "en_US", "2/29/2024", Kind::Number, 45351, Format::Date);
        row("us title", "en_US", "Opening Bal.", Kind::Text);
        row("us hash", "en_US", "#", Kind::Text);
        row("us blank", "en_US", "", Kind::Empty);
        row("de amount", "de_DE", "7884,88", Kind::Number, 7884.88);
        row("de date", "de_DE", "29.02.2024", Kind::Number, 45351, Format::Date);
        row("de date before 1900", "de_DE", "01.01.1601", Kind::Number, -109205, Format::Date);
        // Other texts as the office reads them typed.
        row("us thousands", "en_US", "1,234", Kind::Number, 1234);
        row("us parentheses", "en_US", "(500)", Kind::Number, -500);
        row("us spaces around", "en_US", " 5 ", Kind::Number, 5);
        row("us exponent", "en_US", "1E+16", Kind::Number, 1e16, Format::Scientific);
        row("us currency", "en_US", "$5", Kind::Number, 5, Format::Currency);
        row("us date and time", "en_US", "2/29/2024 6:30:00 AM", Kind::Number, 45351.0 + 0.2708333,
            Format::DateTime);
        row("us time alone", "en_US", "6:30:00 AM", Kind::Number, 0.2708333, Format::Time);
        row("us midnight of date zero", "en_US", "12:00:00 AM", Kind::Number, 0, Format::Time);
        row("us date zero", "en_US", "12/30/1899", Kind::Number, 0, Format::Date);
        row("us Julian date", "en_US", "1/1/1500", Kind::Number, -146086, Format::Date);
        row("us last Julian day", "en_US", "10/4/1582", Kind::Number, -115859, Format::Date);
        row("us first Gregorian day", "en_US", "10/15/1582", Kind::Number, -115858, Format::Date);
        row("us Julian year 150", "en_US", "1/1/0150", Kind::Number, -639173, Format::Date);
        row("de thousands", "de_DE", "1.234,5", Kind::Number, 1234.5);
        row("de exponent", "de_DE", "1,5E3", Kind::Number, 1500, Format::Scientific);
        row("de currency", "de_DE", "5 €", Kind::Number, 5, Format::Currency);
        row("de date and time", "de_DE", "29.02.2024 06:30:00", Kind::Number, 45351.0 + 0.2708333,
            Format::DateTime);
        // Text stays text: the other convention's numbers and dates, numbers
        // grouped wrongly, forms only the program itself reads, formulas.
        row("us German amount", "en_US", "7884,88", Kind::Text);
        row("us German date", "en_US", "29.02.2024", Kind::Text);
        row("us grouped wrongly", "en_US", "1,23", Kind::Text);
        row("de US amount", "de_DE", "7884.88", Kind::Text);
        row("de US date", "de_DE", "2/29/2024", Kind::Text);
        row("us hexadecimal", "en_US", "&H10", Kind::Text);
        row("us formula", "en_US", "=1+1", Kind::Text);
        row("us non-Latin", "en_US", QStringLiteral("Zürich € Привет 日本 \U0001F600"), Kind::Text);
    }
    void readsAsTyped() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QFETCH(double, number);
        QFETCH(Format, format);
        const Input input = Input::typed(text, mg::RegionalSettings(QLocale(locale)));
        QCOMPARE(input.kind, kind);
        QCOMPARE(input.format, format);
        if (kind == Kind::Number)
            QVERIFY2(std::abs(input.number - number) < 1e-6,
                     qPrintable(QString::number(input.number, 'g', 17)));
        QCOMPARE(input.text, kind == Kind::Text ? text : QString());
    }

    // The grid's date and time forms as the office's format codes: fields
    // by their width, the rest quoted so the office keeps it as it is.
    void officeFormatCodes_data() {
        QTest::addColumn<QString>("locale"); // its short date form and time, as the grid has them
        QTest::addColumn<QString>("code");
        QTest::newRow("en_US") << "en_US"
                               << R"(M"/"D"/"YYYY" "H":"MM":"SS" "AM/PM)";
        QTest::newRow("de_DE") << "de_DE"
                               << R"(DD"."MM"."YYYY" "HH":"MM":"SS)";
        QTest::newRow("ja_JP") << "ja_JP"
                               << R"(YYYY"/"MM"/"DD" "H"時"MM"分"SS"秒")";
    }
    void officeFormatCodes() {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        const mg::RegionalSettings rs{QLocale(locale)};
        QCOMPARE(mg::calc::officeFormatCode(rs.shortDateFormat() + u' ' + rs.timeFormat()), code);
    }
    void officeFormatCodeLiterals_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("code");
        QTest::newRow("two-digit year") << "dd.MM.yy"
                                        << R"(DD"."MM"."YY)";
        QTest::newRow("day names") << "ddd dddd"
                                   << R"(NN" "NNN)";
        QTest::newRow("quoted text") << "d 'de' MMMM 'de' yyyy"
                                     << R"(D" de "MMMM" de "YYYY)";
        QTest::newRow("a double quote") << "d\"M"
                                        << R"(D""\"""M)";
        QTest::newRow("milliseconds left out") << "HH:mm:ss.zzz"
                                               << R"(HH":"MM":"SS".")";
    }
    void officeFormatCodeLiterals() {
        QFETCH(QString, format);
        QFETCH(QString, code);
        QCOMPARE(mg::calc::officeFormatCode(format), code);
    }
};

QTEST_GUILESS_MAIN(TestCellInput)
#include "tst_CellInput.moc"
