// The terms panel's entries read as the command line reads its terms (the
// same number rules and the same words), each field or table cell marked
// with its own problem; and the terms put back into the fields.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "controls/DateTimePicker.h"
#include "planner/TermsError.h"
#include "planner/TermsReader.h"
#include "planner_window/FieldMarks.h"
#include "planner_window/TermsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <algorithm>
#include <functional>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

constexpr QLatin1String kAccelerated{"+accelerated"};

QString isoDay(double dateValue) {
    return date::toQDate(dateValue).toString(u"yyyy-MM-dd"_s);
}

bool isWholeNumber(const QString& text) {
    const QString digits = text.trimmed();
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The words a sentence of their own: the first letter capitalised.
QString sentence(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

std::optional<QString> given(const QLineEdit* edit) {
    const QString text = edit->text().trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

QString count(int value) {
    return value == 0 ? QString() : QString::number(value);
}

QString amount(const std::optional<double>& value) {
    return value ? numberToText(*value) : QString();
}

} // namespace

QString TermsPanel::withoutOption(const QString& option, const QString& message) {
    QString words = message;
    if (!option.isEmpty() && message.startsWith(option)) {
        const qsizetype colon = message.indexOf(u": "_s, option.size());
        words = sentence(colon < 0 ? message.mid(option.size()).trimmed() : message.mid(colon + 2));
    }
    // Another term it names is named as its field is captioned.
    static const QMap<QString, const char*> captions{
        {u"--frequency"_s, QT_TR_NOOP("Instalments")},
        {u"--accelerated"_s, QT_TR_NOOP("Instalments")},
        {u"--compounding"_s, QT_TR_NOOP("Compounding")},
        {u"--first-payment"_s, QT_TR_NOOP("First instalment date")},
        {u"--day-count"_s, QT_TR_NOOP("Day count")},
        {u"--daily-interest"_s, QT_TR_NOOP("Daily interest")},
        {u"--interest-only"_s, QT_TR_NOOP("Interest-only instalments")},
        {u"--amortize-over"_s, QT_TR_NOOP("Amortize over")},
        {u"--balloon"_s, QT_TR_NOOP("Balloon")},
        {u"--repayment"_s, QT_TR_NOOP("Repayment")},
        {u"--step"_s, QT_TR_NOOP("Step every year")},
        {u"--payment"_s, QT_TR_NOOP("Fixed payment")},
        {u"--round-up"_s, QT_TR_NOOP("Round up to")},
        {u"--adjust-last"_s, QT_TR_NOOP("Adjust the last instalment")},
        {u"--rate-change"_s, QT_TR_NOOP("Rate changes")},
        {u"--fee"_s, QT_TR_NOOP("Fees and charges")},
        {u"--charge"_s, QT_TR_NOOP("Fees and charges")},
        {u"--financed-fee"_s, QT_TR_NOOP("Fee added to the principal")},
    };
    static const QRegularExpression named(u"--[a-z-]+"_s);
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = named.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += words.mid(from, m.capturedStart() - from);
        const auto caption = captions.constFind(m.captured());
        out += caption == captions.cend() ? m.captured() : u"\u201C"_s + tr(*caption) + u"\u201D"_s;
        from = m.capturedEnd();
    }
    return out + words.mid(from);
}

QWidget* TermsPanel::fieldWidget(Field field) const {
    switch (field) {
    case Frequency:
        return m_frequency;
    case Compounding:
        return m_compounding;
    case FirstPayment:
        return m_firstPayment;
    case DayCount:
        return m_dayCount;
    case InterestOnly:
        return m_interestOnly;
    case AmortizeOver:
        return m_amortizeOver;
    case Balloon:
        return m_balloon;
    case FinancedFee:
        return m_financedFee;
    case Repayment:
        return m_repayment;
    case LinearAmount:
        return m_linearAmount;
    case Step:
        return m_step;
    case Payment:
        return m_payment;
    case RoundUp:
        return m_roundUp;
    case RateChanges:
        return m_rates.view;
    case Fees:
    case FieldCount:
        break;
    }
    return m_fees.view;
}

void TermsPanel::mark(Field field, const QString& problem) const {
    markField(fieldWidget(field), m_problems[field], problem);
}

std::optional<planner::LoanOptions> TermsPanel::read(bool show) const {
    const planner::TermsReader reader;
    planner::LoanOptions options;
    std::array<QString, FieldCount> problems;
    // Each term is read alone, so that each field gets its own problem.
    const auto term = [&](Field field, const planner::TermTexts& texts,
                          const std::function<void(const planner::LoanOptions&)>& take) {
        try {
            take(reader.read(texts));
        } catch (const planner::TermsError& error) {
            problems[field] = withoutOption(error.option(), error.message());
        }
    };
    planner::TermTexts texts;
    const QString frequency = m_frequency->currentData().toString();
    texts.frequency =
        frequency.endsWith(kAccelerated) ? frequency.chopped(kAccelerated.size()) : frequency;
    texts.accelerated = frequency.endsWith(kAccelerated);
    texts.compounding = m_compounding->currentData().toString();
    texts.dayCount = m_dayCount->currentData().toString();
    texts.dailyInterest = m_dailyInterest->isChecked();
    texts.adjustLast = m_adjustLast->isChecked();
    term(Frequency, texts, [&](const planner::LoanOptions& o) {
        options.frequency = o.frequency;
        options.accelerated = o.accelerated;
        options.compounding = o.compounding;
        options.dayCount = o.dayCount;
        options.dailyInterest = o.dailyInterest;
        options.adjustLast = o.adjustLast;
    });
    if (m_hasFirstPayment->isChecked()) {
        texts = {};
        texts.firstPayment = isoDay(m_firstPayment->Value());
        term(FirstPayment, texts,
             [&](const planner::LoanOptions& o) { options.firstPayment = o.firstPayment; });
    }
    const auto text = [&](Field field, QLineEdit* edit,
                          std::optional<QString> planner::TermTexts::*member,
                          const std::function<void(const planner::LoanOptions&)>& take) {
        texts = {};
        texts.*member = given(edit);
        if (texts.*member)
            term(field, texts, take);
    };
    using T = planner::TermTexts;
    using O = planner::LoanOptions;
    text(InterestOnly, m_interestOnly, &T::interestOnly,
         [&](const O& o) { options.interestOnly = o.interestOnly; });
    text(AmortizeOver, m_amortizeOver, &T::amortizeOver,
         [&](const O& o) { options.amortizeOver = o.amortizeOver; });
    text(Balloon, m_balloon, &T::balloon, [&](const O& o) { options.balloon = o.balloon; });
    text(Step, m_step, &T::step, [&](const O& o) { options.step = o.step; });
    text(Payment, m_payment, &T::payment, [&](const O& o) { options.payment = o.payment; });
    text(RoundUp, m_roundUp, &T::roundUp, [&](const O& o) { options.roundUp = o.roundUp; });
    text(FinancedFee, m_financedFee, &T::financedFee,
         [&](const O& o) { options.financedFee = o.financedFee; });
    if (m_repayment->currentData().toString() == u"linear") {
        texts = {};
        const std::optional<QString> linear = given(m_linearAmount);
        texts.repayment = linear ? u"linear:"_s + *linear : u"linear"_s;
        term(linear ? LinearAmount : Repayment, texts, [&](const O& o) {
            options.repayment = o.repayment;
            options.linearAmount = o.linearAmount;
        });
    }

    // The tables, row by row; the cell at fault is the first that does not read.
    const auto rows = [&](const Table& table, Field field,
                          const std::function<void(const QStringList&, T&)>& write,
                          const std::function<void(const O&)>& take) {
        QList<TermsRowProblem> marks;
        const QList<QStringList>& all = table.model->rows();
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QStringList& row = all[i];
            if (TermsRowsModel::isBlank(row))
                continue;
            int column = isNumeric(row.value(0).trimmed()) ? -1 : 0;
            for (int c = 1; column < 0 && c < row.size(); ++c)
                if (!row[c].trimmed().isEmpty() && !isWholeNumber(row[c]))
                    column = c;
            texts = {};
            write(row, texts);
            try {
                take(reader.read(texts));
            } catch (const planner::TermsError& error) {
                marks.append({static_cast<int>(i), std::max(column, 0),
                              withoutOption(error.option(), error.message())});
            }
        }
        if (show)
            table.model->markProblems(marks);
        QStringList messages;
        for (const TermsRowProblem& p : marks)
            messages << tr("Row %1: %2").arg(p.row + 1).arg(p.message);
        if (messages.size() > 3)
            messages = messages.mid(0, 3) << tr("… and %1 more.").arg(marks.size() - 3);
        problems[field] = messages.join(u'\n');
    };
    rows(
        m_rates, RateChanges,
        [](const QStringList& row, T& t) {
            t.rateChanges << row[0].trimmed() + u'@' + row[1].trimmed();
        },
        [&](const O& o) { options.rateChanges.push_back(o.rateChanges.front()); });
    std::stable_sort(
        options.rateChanges.begin(), options.rateChanges.end(),
        [](const planner::RateChange& a, const planner::RateChange& b) { return a.from < b.from; });
    rows(
        m_fees, Fees,
        [](const QStringList& row, T& t) {
            const QString amount = row[0].trimmed();
            const QString first = row[1].trimmed();
            const QString last = row[2].trimmed();
            const QString every = row[3].trimmed();
            if (first.isEmpty() && last.isEmpty())
                t.fees << amount;
            else if (last.isEmpty())
                t.fees << amount + u'@' + first;
            else
                t.charges << amount + u'@' + first + u'-' + last +
                                 (every.isEmpty() ? QString() : u'/' + every);
        },
        [&](const O& o) {
            options.fees.insert(options.fees.end(), o.fees.begin(), o.fees.end());
            options.charges.insert(options.charges.end(), o.charges.begin(), o.charges.end());
        });

    bool good = true;
    for (int field = 0; field < FieldCount; ++field) {
        if (show)
            mark(static_cast<Field>(field), problems[static_cast<std::size_t>(field)]);
        good = good && problems[static_cast<std::size_t>(field)].isEmpty();
    }
    // Unshown, the terms that read are given, a bad one left as the default.
    return good || !show ? std::optional<O>(options) : std::nullopt;
}

bool TermsPanel::showModelProblem(const planner::TermsError& error) {
    static const std::array<std::pair<QLatin1String, Field>, 16> fields{{
        {QLatin1String("--frequency"), Frequency},
        {QLatin1String("--accelerated"), Frequency},
        {QLatin1String("--compounding"), Compounding},
        {QLatin1String("--first-payment"), FirstPayment},
        {QLatin1String("--day-count"), DayCount},
        {QLatin1String("--interest-only"), InterestOnly},
        {QLatin1String("--amortize-over"), AmortizeOver},
        {QLatin1String("--balloon"), Balloon},
        {QLatin1String("--repayment"), Repayment},
        {QLatin1String("--step"), Step},
        {QLatin1String("--payment"), Payment},
        {QLatin1String("--round-up"), RoundUp},
        {QLatin1String("--rate-change"), RateChanges},
        {QLatin1String("--fee"), Fees},
        {QLatin1String("--charge"), Fees},
        {QLatin1String("--financed-fee"), FinancedFee},
    }};
    for (const auto& [option, field] : fields) {
        if (error.option() != option)
            continue;
        const Field at = field == Repayment && given(m_linearAmount) && m_linearAmount->isEnabled()
                             ? LinearAmount
                             : field;
        mark(at, withoutOption(error.option(), error.message()));
        return true;
    }
    return false;
}

void TermsPanel::setOptions(const planner::LoanOptions& o) {
    m_filling = true;
    const auto choose = [](QComboBox* combo, const QString& data) {
        combo->setCurrentIndex(std::max(0, combo->findData(data)));
    };
    choose(m_frequency, planner::frequencyName(o.frequency) +
                            (o.accelerated ? QString(kAccelerated) : QString()));
    choose(m_compounding, planner::compoundingName(o.compounding));
    m_hasFirstPayment->setChecked(o.firstPayment.has_value());
    if (o.firstPayment)
        m_firstPayment->setValue(*o.firstPayment);
    choose(m_dayCount, planner::dayCountName(o.dayCount));
    m_dailyInterest->setChecked(o.dailyInterest);
    m_interestOnly->setText(count(o.interestOnly));
    m_amortizeOver->setText(count(o.amortizeOver));
    m_balloon->setText(amount(o.balloon));
    choose(m_repayment, o.repayment == planner::Repayment::Linear ? u"linear"_s : u"annuity"_s);
    m_linearAmount->setText(amount(o.linearAmount));
    m_step->setText(amount(o.step));
    m_payment->setText(amount(o.payment));
    m_roundUp->setText(o.roundUp > 0.0 ? numberToText(o.roundUp) : QString());
    m_adjustLast->setChecked(o.adjustLast);
    m_financedFee->setText(o.financedFee != 0.0 ? numberToText(o.financedFee) : QString());
    QList<QStringList> rates;
    for (const planner::RateChange& change : o.rateChanges)
        rates.append({numberToText(change.rate), QString::number(change.from)});
    m_rates.model->setRows(rates);
    QList<QStringList> fees;
    for (const planner::Fee& fee : o.fees)
        fees.append({numberToText(fee.amount), count(fee.at), QString(), QString()});
    for (const planner::Charge& charge : o.charges)
        fees.append({numberToText(charge.amount), QString::number(charge.first),
                     QString::number(charge.last),
                     charge.every == 1 ? QString() : QString::number(charge.every)});
    m_fees.model->setRows(fees);
    m_filling = false;
    enableFields();
}

} // namespace mg::planner_window
