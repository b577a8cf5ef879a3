// The remembered inputs: every change of a box or the picker goes to the
// settings store at once, and the window restores all four when it loads.
// A store that another program holds locked at the start is noted in the
// log, and the window starts with what the store holds.
#include "base/Clock.h"
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "base/Failure.h"
#include "controls/DateTimePicker.h"
#include "main_window/Form1.h"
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
    try {
        platform::SettingsStore::SaveSetting(platform::SettingsStore::kProgramApplication,
                                             platform::SettingsStore::kProgramSection,
                                             QLatin1String(key), value);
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
    const QString today = dateToText(date::fromQDate(Clock::today()));
    if (!DateTimePicker1->setValueFromText(readSetting("DateTimePicker1", today)))
        DateTimePicker1->setDate(Clock::today()); // unreadable text: start on today's date
    Text1->setText(readSetting("Text1", numberToText(100000)));
    Text2->setText(readSetting("Text2", numberToText(12)));
    Text3->setText(readSetting("Text3", numberToText(10.75)));
    m_restoring = false;
}

} // namespace mg::main_window
