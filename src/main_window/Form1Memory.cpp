// The remembered inputs: every change of a box or the picker goes to the
// settings store at once, and the window restores all four when it loads,
// writing back only what the store did not hold.
// A store that another program holds locked at the start is noted in the
// log (once the window is shown, when there was nothing to write back), and
// the window starts with what the store holds. The start date is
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

#include <QEvent>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMap>
#include <QTimer>
#include <functional>
#include <utility>

namespace mg::main_window {
namespace {

Q_LOGGING_CATEGORY(lcSettings, "mg.settings")

// Runs a function once, when the window's first frame has been painted.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> run)
        : QObject(&window), m_run(std::move(run)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_run) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, std::exchange(m_run, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_run;
};

} // namespace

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
    if (m_restoring) { // gathered, and written once the restore is done
        for (const auto& [key, value] : values)
            m_restored.insert(key, value);
        return;
    }
    writeSettings(values);
}

void Form1::writeSettings(const platform::SettingsStore::Values& values, bool starting) {
    try {
        platform::SettingsStore::SaveSettings(platform::SettingsStore::kProgramApplication,
                                              platform::SettingsStore::kProgramSection, values);
    } catch (const std::exception& failure) {
        storeFailed(failure, starting);
    }
}

void Form1::storeFailed(const std::exception& failure, bool starting) {
    if (starting && platform::SettingsStore::isLockFailure(failure)) {
        if (!m_lockLogged)
            qCWarning(lcSettings).noquote()
                << descriptionOf(failure) << "The window starts all the same.";
        m_lockLogged = true;
        return;
    }
    reportStoreFailure(failure);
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

// The store is read once, and what the boxes and the picker then hold is
// written back in one write, and only where the store does not hold it
// already: a first start leaves the defaults in the store, and a later one,
// finding them there, writes nothing before the first frame (each write takes
// the lock and syncs a new file).
void Form1::restoreInputs() {
    QMap<QString, QString> stored;
    try {
        stored = platform::SettingsStore::GetAllSettings(
            platform::SettingsStore::kProgramApplication, platform::SettingsStore::kProgramSection);
    } catch (const std::exception& failure) {
        reportStoreFailure(failure); // the window starts with the defaults
    }
    const auto setting = [&stored](const char* key, const QString& defaultValue) {
        return stored.value(QLatin1String(key), defaultValue);
    };

    m_restoring = true;
    const RememberedDate remembered{setting(RememberedDate::kTextKey, QString()),
                                    setting(RememberedDate::kIsoKey, QString()),
                                    setting(RememberedDate::kLocaleKey, QString())};
    const std::optional<double> day = restoredDate(remembered, RegionalSettings::current());
    if (day) {
        DateTimePicker1->setValue(*day);
    } else {
        DateTimePicker1->setDate(Clock::today()); // none, or unreadable: start on today's date
        if (!remembered.text.isEmpty())
            platform::MessageBox::show(
                this, QStringLiteral("The remembered loan start date \"%1\" cannot be read under "
                                     "the present regional settings: today's date is shown.")
                          .arg(remembered.text));
    }
    Text1->setText(setting("Text1", numberToText(100000)));
    Text2->setText(setting("Text2", numberToText(12)));
    Text3->setText(setting("Text3", numberToText(10.75)));
    m_restoring = false;

    const QMap<QString, QString> restored = std::exchange(m_restored, {});
    platform::SettingsStore::Values changed;
    for (const auto& [key, value] : restored.asKeyValueRange())
        if (!stored.contains(key) || stored.value(key) != value)
            changed.append({key, value});
    if (!changed.isEmpty()) {
        writeSettings(changed, true);
        return;
    }
    // Nothing to write: whether the store could be written is found out once
    // the window has painted its first frame, as a write would find it.
    new AfterFirstPaint(*this, [this] {
        try {
            platform::SettingsStore::ConfirmWritable(platform::SettingsStore::kProgramApplication);
        } catch (const std::exception& failure) {
            storeFailed(failure, true);
        }
    });
}

} // namespace mg::main_window
