// The remembered inputs: every change of a box or the picker goes to the
// settings store at once, and the window restores all four when it loads.
// A store that another program holds locked at the start is noted in the
// log, and the window starts with what the store holds. The start date is
// remembered in forms every locale reads back (RememberedDate.h); one that
// cannot be read at all is reported, and the picker shows today's date.
#include "base/Clock.h"
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "controls/DateTimePicker.h"
#include "main_window/Form1.h"
#include "main_window/RememberedDate.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QLineEdit>
#include <QLoggingCategory>

namespace mg::main_window {
namespace {

Q_LOGGING_CATEGORY(lcSettings, "mg.settings")

} // namespace

QString Form1::readSetting(const char* key, const QString& defaultValue) {
    try {
        return platform::SettingsStore::GetSetting(platform::SettingsStore::kProgramApplication,
                                                   platform::SettingsStore::kProgramSection,
                                                   QLatin1String(key), defaultValue);
    } catch (const std::exception& failure) {
        reportStoreFailure(failure);
        return defaultValue;
    }
}

void Form1::saveSetting(const char* key, const QString& value) {
    saveSettings({{QLatin1String(key), value}});
}

// The start date in its short date text, and beside it the forms every
// locale reads back (RememberedDate.h), in one write.
void Form1::saveDate() {
    const RememberedDate date =
        rememberedDate(DateTimePicker1->Value(), RegionalSettings::current());
    saveSettings({{QLatin1String(RememberedDate::kTextKey), date.text},
                  {QLatin1String(RememberedDate::kIsoKey), date.iso},
                  {QLatin1String(RememberedDate::kLocaleKey), date.locale}});
}

void Form1::saveSettings(const platform::SettingsStore::Values& values) {
    try {
        platform::SettingsStore::SaveSettings(platform::SettingsStore::kProgramApplication,
                                              platform::SettingsStore::kProgramSection, values);
    } catch (const std::exception& failure) {
        if (m_restoring && platform::SettingsStore::isLockFailure(failure)) {
            if (!m_lockLogged)
                qCWarning(lcSettings).noquote()
                    << descriptionOf(failure) << "The window starts all the same.";
            m_lockLogged = true;
            return;
        }
        reportStoreFailure(failure);
    }
}

// A store that cannot be read or written is reported once per run; the boxes
// keep what the user typed, so nothing of this run is lost.
void Form1::reportStoreFailure(const std::exception& failure) {
    if (m_storeFailureReported)
        return;
    m_storeFailureReported = true;
    const QString reason = descriptionOf(failure);
    platform::MessageBox::show(this,
                               reason + QStringLiteral("\r\nYour entries will not be remembered."));
}

void Form1::restoreInputs() {
    m_restoring = true;
    const RememberedDate stored{readSetting(RememberedDate::kTextKey, QString()),
                                readSetting(RememberedDate::kIsoKey, QString()),
                                readSetting(RememberedDate::kLocaleKey, QString())};
    const std::optional<double> day = restoredDate(stored, RegionalSettings::current());
    if (day) {
        DateTimePicker1->setValue(*day);
    } else {
        DateTimePicker1->setDate(Clock::today()); // none, or unreadable: start on today's date
        if (!stored.text.isEmpty())
            platform::MessageBox::show(
                this, QStringLiteral("The remembered loan start date \"%1\" cannot be read under "
                                     "the present regional settings: today's date is shown.")
                          .arg(stored.text));
    }
    Text1->setText(readSetting("Text1", numberToText(100000)));
    Text2->setText(readSetting("Text2", numberToText(12)));
    Text3->setText(readSetting("Text3", numberToText(10.75)));
    m_restoring = false;
}

} // namespace mg::main_window
