#include "SettingsStore.h"

#include "Failure.h"

#include <QFileInfo>
#include <QSettings>

namespace mg {
namespace {

constexpr qint32 kStoreFailure = 75; // path/file access error

Failure storeFailure(const QSettings& settings, const QString& what) {
    return {kStoreFailure, QStringLiteral("Marrowgate"),
            QStringLiteral("The settings store %1 could not be %2.")
                .arg(settings.fileName(), what)};
}

QString groupKey(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

} // namespace

QString SettingsStore::GetSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& defaultValue) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    const QFileInfo file(settings.fileName());
    if (settings.status() != QSettings::NoError || (file.exists() && !file.isReadable()))
        throw storeFailure(settings, QStringLiteral("read"));
    const QVariant value = settings.value(groupKey(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void SettingsStore::SaveSetting(const QString& application, const QString& section,
                                const QString& key, const QString& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    settings.setValue(groupKey(section, key), value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw storeFailure(settings, QStringLiteral("written"));
}

} // namespace mg
