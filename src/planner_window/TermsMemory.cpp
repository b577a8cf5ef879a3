// What the planner window remembers of the terms: each field as typed (a
// combo box by its value, a date as YYYY-MM-DD), each table as a count and a
// row a key, its cells separated by tabs, which no cell holds.
#include "base/DateValue.h"
#include "controls/DateTimePicker.h"
#include "planner/TermsReader.h"
#include "planner_window/TermsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

// Formats a stored day number as YYYY-MM-DD, the text that restore reads back through
// planner::TermsReader::isoDay.
QString isoDay(double dateValue) {
    return date::toQDate(dateValue).toString(u"yyyy-MM-dd"_s);
}

} // namespace

// A key belongs to the terms when it starts with one of the three prefixes that remembered writes.
// "Term" marks a single field, while "RateChange" and "Fee" mark a table's count ("RateChanges",
// "Fees") or one of its rows ("Fee3"). Keys such as "TermBalloon" and "RateChange1" match.
bool TermsPanel::isTermsKey(const QString& key) {
    return key.startsWith(u"Term") || key.startsWith(u"RateChange") || key.startsWith(u"Fee");
}

// Combo boxes are stored by their item data rather than their shown text. A cleared first-payment
// box stores an empty value, and each check box stores "1" or "0".
QMap<QString, QString> TermsPanel::remembered() const {
    QMap<QString, QString> values{
        {u"TermFrequency"_s, m_frequency->currentData().toString()},
        {u"TermCompounding"_s, m_compounding->currentData().toString()},
        {u"TermFirstPayment"_s,
         m_hasFirstPayment->isChecked() ? isoDay(m_firstPayment->Value()) : QString()},
        {u"TermDayCount"_s, m_dayCount->currentData().toString()},
        {u"TermDailyInterest"_s, m_dailyInterest->isChecked() ? u"1"_s : u"0"_s},
        {u"TermInterestOnly"_s, m_interestOnly->text()},
        {u"TermAmortizeOver"_s, m_amortizeOver->text()},
        {u"TermBalloon"_s, m_balloon->text()},
        {u"TermRepayment"_s, m_repayment->currentData().toString()},
        {u"TermLinearAmount"_s, m_linearAmount->text()},
        {u"TermStep"_s, m_step->text()},
        {u"TermPayment"_s, m_payment->text()},
        {u"TermRoundUp"_s, m_roundUp->text()},
        {u"TermAdjustLast"_s, m_adjustLast->isChecked() ? u"1"_s : u"0"_s},
        {u"TermFinancedFee"_s, m_financedFee->text()},
    };
    // Each table writes its row count under the name plus "s" and its rows under the name plus a
    // 1-based number. For example, two fee rows give "Fees"="2", "Fee1" and "Fee2".
    for (const auto& [name, table] :
         {std::pair{u"RateChange"_s, &m_rates}, std::pair{u"Fee"_s, &m_fees}}) {
        const QList<QStringList>& rows = table->model->rows();
        values.insert(name + u's', QString::number(rows.size()));
        for (qsizetype i = 0; i < rows.size(); ++i)
            values.insert(name + QString::number(i + 1), rows[i].join(u'\t'));
    }
    return values;
}

// m_filling is set for the whole restore, so the panel's change handler neither runs enableFields
// nor emits edited for values set here. enableFields runs once at the end instead.
void TermsPanel::restore(const QMap<QString, QString>& stored) {
    m_filling = true;
    // A missing key, or a value that no entry holds, leaves the combo box at its current choice.
    const auto choose = [&](QComboBox* combo, const QString& key) {
        if (const int at = combo->findData(stored.value(key)); at >= 0)
            combo->setCurrentIndex(at);
    };
    choose(m_frequency, u"TermFrequency"_s);
    choose(m_compounding, u"TermCompounding"_s);
    choose(m_dayCount, u"TermDayCount"_s);
    choose(m_repayment, u"TermRepayment"_s);
    // The first-payment box is checked only when the stored text reads as a day, and the date is
    // set only then.
    const std::optional<double> first =
        planner::TermsReader::isoDay(stored.value(u"TermFirstPayment"_s));
    m_hasFirstPayment->setChecked(first.has_value());
    if (first)
        m_firstPayment->setValue(*first);
    // Any stored text other than "1" unchecks the box, including a missing key.
    m_dailyInterest->setChecked(stored.value(u"TermDailyInterest"_s) == u"1");
    m_adjustLast->setChecked(stored.value(u"TermAdjustLast"_s) == u"1");
    for (const auto& [key, edit] :
         {std::pair{u"TermInterestOnly"_s, m_interestOnly},
          std::pair{u"TermAmortizeOver"_s, m_amortizeOver}, std::pair{u"TermBalloon"_s, m_balloon},
          std::pair{u"TermLinearAmount"_s, m_linearAmount}, std::pair{u"TermStep"_s, m_step},
          std::pair{u"TermPayment"_s, m_payment}, std::pair{u"TermRoundUp"_s, m_roundUp},
          std::pair{u"TermFinancedFee"_s, m_financedFee}})
        edit->setText(stored.value(key));
    for (const auto& [name, table] :
         {std::pair{u"RateChange"_s, &m_rates}, std::pair{u"Fee"_s, &m_fees}}) {
        bool ok = false;
        // A count that is not a number leaves ok false, so the loop reads no rows and the table is
        // emptied. A count above 10000 is cut to 10000, and "Fees"="3" reads Fee1 to Fee3.
        const int count = std::min(stored.value(name + u's').toInt(&ok), 10000);
        QList<QStringList> rows;
        for (int i = 0; ok && i < count; ++i)
            rows.append(stored.value(name + QString::number(i + 1)).split(u'\t'));
        // The read rows replace all of the table's rows, even when none were read.
        table->model->setRows(rows);
    }
    // m_filling is cleared before enableFields, which sets the enabled state that the handler
    // skipped during the restore.
    m_filling = false;
    enableFields();
}

} // namespace mg::planner_window
