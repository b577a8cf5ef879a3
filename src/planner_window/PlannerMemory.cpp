// What the planner window remembers between its lifetimes: the extras table,
// the keep rule, the solve and its instalment, in the settings store's
// section "Planner" of the program's application, each change at once. The
// main window's section is never touched. A store that cannot be read or
// written is reported once per window, which goes on working.
#include "base/Failure.h"
#include "planner_window/ExtrasModel.h"
#include "planner_window/PlannerWindow.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace mg::planner_window {
namespace {

using namespace Qt::StringLiterals;

// More rows than anybody types; a damaged count reads no further.
constexpr int kMostRemembered = 1000;

QString extraKey(int row) {
    return u"Extra%1"_s.arg(row + 1);
}

} // namespace

QString PlannerWindow::recalled(const QString& key, const QString& defaultValue) {
    try {
        return platform::SettingsStore::GetSetting(platform::SettingsStore::kProgramApplication,
                                                   kSection, key, defaultValue);
    } catch (const std::exception& failure) {
        reportStoreFailure(failure);
        return defaultValue;
    }
}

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

// Each row as its three cells separated by tabs, which no cell holds. An
// edit saves its own rows (each save rewrites the file, and the table saves
// on every keystroke); a row added or removed saves them all and the count.
void PlannerWindow::rememberExtras(int firstRow, int lastRow) {
    if (m_restoring)
        return;
    const QList<ExtraRow>& rows = m_extras->rows();
    const bool all = firstRow < 0;
    const int first = all ? 0 : firstRow;
    const int last =
        all ? static_cast<int>(rows.size()) - 1 : std::min(lastRow, int(rows.size()) - 1);
    try {
        for (int i = first; i <= last; ++i)
            platform::SettingsStore::SaveSetting(
                platform::SettingsStore::kProgramApplication, kSection, extraKey(i),
                QStringList{rows[i].amount, rows[i].first, rows[i].last}.join(u'\t'));
        if (all)
            platform::SettingsStore::SaveSetting(platform::SettingsStore::kProgramApplication,
                                                 kSection, u"Extras"_s,
                                                 QString::number(rows.size()));
    } catch (const std::exception& failure) {
        reportStoreFailure(failure);
    }
}

void PlannerWindow::restoreChoices() {
    m_restoring = true;
    bool ok = false;
    const int count = std::clamp(recalled(u"Extras"_s, u"0"_s).toInt(&ok), 0, kMostRemembered);
    QList<ExtraRow> rows;
    for (int i = 0; ok && i < count; ++i) {
        const QStringList cells = recalled(extraKey(i), QString()).split(u'\t');
        rows.append({cells.value(0), cells.value(1), cells.value(2)});
    }
    m_extras->setRows(rows);
    const planner::Keep keep =
        planner::keepNamed(recalled(u"Keep"_s, planner::keepName(planner::Keep::Emi)))
            .value_or(planner::Keep::Emi);
    (keep == planner::Keep::Term ? m_keepTerm : m_keepEmi)->setChecked(true);
    const SolveFor solve = solveForNamed(recalled(u"SolveFor"_s, solveForName(SolveFor::None)))
                               .value_or(SolveFor::None);
    m_solveFor->setCurrentIndex(std::max(0, m_solveFor->findData(solveForName(solve))));
    m_instalment->setText(recalled(u"Instalment"_s, QString()));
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
