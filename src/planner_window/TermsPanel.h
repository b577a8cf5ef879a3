// The loan's terms in the planner window, on two pages of its tabs: how
// often it is paid and how its rate compounds, the first instalment's date,
// the day count, interest-only, amortisation, balloon, linear repayment,
// a yearly step, a fixed payment and rounding on the first; the rate changes
// and the fees and charges as tables on the second. Every entry is read as
// the command line reads its terms, under the user's regional settings; a bad
// one is marked at its field with its reason, as the loan's own fields are.
#pragma once

#include "planner/LoanOptions.h"
#include "planner_window/TermsRowsModel.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace mg::controls {
class DateTimePicker;
} // namespace mg::controls

namespace mg::planner {
class TermsError;
} // namespace mg::planner

namespace mg::planner_window {

class TermsPanel : public QObject {
    Q_OBJECT
public:
    // Builds both pages as children of window.
    explicit TermsPanel(QWidget* window);

    QWidget* termsPage() const { return m_termsPage; }
    QWidget* ratesPage() const { return m_ratesPage; }

    // The terms the fields hold, each bad entry marked (and the others
    // unmarked), none when one is bad; without show, nothing is marked and
    // a bad entry is left as the default. The keep rule and the extras are
    // the window's to add.
    std::optional<planner::LoanOptions> read(bool show = true) const;
    // Marks the field a term of the loan model names (its option, say
    // "--balloon"); false when the panel has no such field.
    bool showModelProblem(const planner::TermsError& error);

    // Puts every term back into the fields, under the regional settings.
    void setOptions(const planner::LoanOptions& options);

    // What the window remembers of the terms: a value a key, the tables a
    // count and a key a row; and their return.
    QMap<QString, QString> remembered() const;
    void restore(const QMap<QString, QString>& stored);
    static bool isTermsKey(const QString& key);

    // The controls in the order Tab visits them.
    QList<QWidget*> tabOrder() const;

    // A term's words without the option's name that starts them.
    static QString withoutOption(const QString& option, const QString& message);

Q_SIGNALS:
    // The user changed a term.
    void edited();

private:
    enum Field {
        Frequency,
        Compounding,
        FirstPayment,
        DayCount,
        InterestOnly,
        AmortizeOver,
        Balloon,
        Repayment,
        LinearAmount,
        Step,
        Payment,
        RoundUp,
        RateChanges,
        Fees,
        FinancedFee,
        FieldCount
    };
    struct Table {
        TermsRowsModel* model = nullptr;
        QTableView* view = nullptr;
        QPushButton* add = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* remove = nullptr;
    };

    // Layout (TermsPanel.cpp).
    void buildTermsPage(QWidget* window);
    void buildRatesPage(QWidget* window);
    Table buildTable(QWidget* page, TermsRowsModel* model, const char* name);
    void describe();
    void connectEdits();
    void addRow(Table& table);
    void editRow(Table& table);
    void removeRow(Table& table);
    void enableFields();

    // Reading (TermsReading.cpp).
    QWidget* fieldWidget(Field field) const;
    void mark(Field field, const QString& problem) const;

    QWidget* m_termsPage = nullptr;
    QWidget* m_ratesPage = nullptr;
    QComboBox* m_frequency = nullptr;
    QComboBox* m_compounding = nullptr;
    QCheckBox* m_hasFirstPayment = nullptr;
    controls::DateTimePicker* m_firstPayment = nullptr;
    QComboBox* m_dayCount = nullptr;
    QCheckBox* m_dailyInterest = nullptr;
    QLineEdit* m_interestOnly = nullptr;
    QLineEdit* m_amortizeOver = nullptr;
    QLineEdit* m_balloon = nullptr;
    QComboBox* m_repayment = nullptr;
    QLineEdit* m_linearAmount = nullptr;
    QLineEdit* m_step = nullptr;
    QLineEdit* m_payment = nullptr;
    QLineEdit* m_roundUp = nullptr;
    QCheckBox* m_adjustLast = nullptr;
    QLineEdit* m_financedFee = nullptr; // a fee added to what is owed
    Table m_rates;
    Table m_fees;
    std::array<QLabel*, FieldCount> m_problems{};
    bool m_filling = false;
};

} // namespace mg::planner_window
