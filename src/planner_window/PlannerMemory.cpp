// What the planner window remembers between its lifetimes: the extras table,
// the keep rule, the solve and its instalment, in the settings store's
// section "Planner" of the program's application, each change at once. The
// main window's section is never touched. A store that cannot be read or
// written is reported once per window, which goes on working.
//
// The extras are the key "Extras" (their count) and one key a row, "Extra1"
// on. The window keeps what it last stored of them, so that an edit writes
// only the keys it changed, in one write of the store; a write that failed
// is made good by the next one that works. Up to kMostExtras rows are
// remembered; more found in the store are reported, and a row past the cap
// is refused when added.
#include "base/Failure.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/PlannerWindow.h"
#include "planner_window/TermsPanel.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

QString extraKey(int row) {
    return u"Extra%1"_s.arg(row + 1);
}

// A row as stored: its three cells separated by tabs, which no cell holds.
QString storedRow(const ExtraRow& row) {
    return QStringList{row.amount, row.first, row.last}.join(u'\t');
}

} // namespace

void PlannerWindow::rememberChoice(const char* key, const QString& value) {
    if (m_restoring)
        return;
    try {
        platform::SettingsStore::SaveSetting(platform::SettingsStore::kProgramApplication, kSection,
                                             QLatin1String(key), value);
    } catch (const std::exception& failure) {
        reportStoreFailure(failure);
    }
}

void PlannerWindow::rememberExtras() {
    if (m_restoring)
        return;
    const QList<ExtraRow>& rows = m_extras->rows();
    platform::SettingsStore::Values changed;
    QStringList removed;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString row = storedRow(rows[i]);
        if (i >= m_storedRows.size() || m_storedRows[i] != row)
            changed.append({extraKey(static_cast<int>(i)), row});
    }
    for (qsizetype i = rows.size(); i < m_storedRows.size(); ++i)
        removed << extraKey(static_cast<int>(i));
    if (rows.size() != m_storedRows.size())
        changed.append({u"Extras"_s, QString::number(rows.size())});
    if (changed.isEmpty() && removed.isEmpty())
        return;
    try {
        platform::SettingsStore::SaveSettings(platform::SettingsStore::kProgramApplication,
                                              kSection, changed, removed);
    } catch (const std::exception& failure) {
        reportStoreFailure(failure);
        return; // what is stored stays as it was; the next write that works brings it up to date
    }
    m_storedRows.resize(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        m_storedRows[i] = storedRow(rows[i]);
}

// The terms are keys of their own ("TermBalloon", "RateChange1", "Fee1" ...),
// written as the extras are: only those that changed, in one write.
void PlannerWindow::rememberTerms() {
    if (m_restoring)
        return;
    const QMap<QString, QString> terms = m_terms->remembered();
    platform::SettingsStore::Values changed;
    QStringList removed;
    for (auto it = terms.begin(); it != terms.end(); ++it)
        if (!m_storedTerms.contains(it.key()) || m_storedTerms.value(it.key()) != it.value())
            changed.append({it.key(), it.value()});
    for (auto it = m_storedTerms.begin(); it != m_storedTerms.end(); ++it)
        if (!terms.contains(it.key()))
            removed << it.key();
    if (changed.isEmpty() && removed.isEmpty())
        return;
    try {
        platform::SettingsStore::SaveSettings(platform::SettingsStore::kProgramApplication,
                                              kSection, changed, removed);
    } catch (const std::exception& failure) {
        reportStoreFailure(failure);
        return; // the next write that works brings the store up to date
    }
    m_storedTerms = terms;
}

void PlannerWindow::restoreChoices() {
    m_restoring = true;
    QMap<QString, QString> stored;
    try {
        stored = platform::SettingsStore::GetAllSettings(
            platform::SettingsStore::kProgramApplication, kSection);
    } catch (const std::exception& failure) {
        reportStoreFailure(failure);
    }
    const auto recall = [&](const QString& key, const QString& defaultValue) {
        return stored.value(key, defaultValue);
    };
    bool ok = false;
    const int count = std::max(0, recall(u"Extras"_s, u"0"_s).toInt(&ok));
    QList<ExtraRow> rows;
    m_storedRows.clear();
    for (int i = 0; ok && i < std::min(count, kMostExtras); ++i) {
        const QString row = recall(extraKey(i), QString());
        const QStringList cells = row.split(u'\t');
        rows.append({cells.value(0), cells.value(1), cells.value(2)});
        m_storedRows.append(row);
    }
    m_extras->setRows(rows);
    if (ok && count > kMostExtras)
        platform::MessageBox::show(
            this, u"The planner has %1 extra payments remembered and shows the first %2, as many "
                  u"as it keeps."_s.arg(count)
                      .arg(kMostExtras));
    const planner::Keep keep =
        planner::keepNamed(recall(u"Keep"_s, planner::keepName(planner::Keep::Emi)))
            .value_or(planner::Keep::Emi);
    (keep == planner::Keep::Term ? m_keepTerm : m_keepEmi)->setChecked(true);
    const SolveFor solve =
        solveForNamed(recall(u"SolveFor"_s, solveForName(SolveFor::None))).value_or(SolveFor::None);
    m_solveFor->setCurrentIndex(std::max(0, m_solveFor->findData(solveForName(solve))));
    m_instalment->setText(recall(u"Instalment"_s, QString()));
    m_storedTerms.clear();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        if (TermsPanel::isTermsKey(it.key()))
            m_storedTerms.insert(it.key(), it.value());
    m_terms->restore(m_storedTerms);
    m_restoring = false;
}

void PlannerWindow::reportStoreFailure(const std::exception& failure) {
    if (m_storeFailureReported)
        return;
    m_storeFailureReported = true;
    const QString reason = descriptionOf(failure);
    platform::MessageBox::show(this, reason + u"\r\n"_s +
                                         tr("The planner's choices will not be remembered."));
}

} // namespace mg::planner_window
