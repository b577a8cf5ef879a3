// The program's section of the settings store as the tests see it: read and
// written directly, beside the program, in a folder the test chooses.
#pragma once

#include <QSettings>
#include <QString>

namespace mgtest {

// Every QSettings made after this keeps its files in folder.
inline void useSettingsFolder(const QString& folder) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
}

inline QString storeFile(const QString& folder) {
    return folder + QStringLiteral("/Varnholt.conf");
}

inline QString stored(const QString& key) {
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"));
    return s.value(QStringLiteral("Marrowgate/") + key).toString();
}

inline bool hasSetting(const QString& key) {
    const QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"));
    return s.contains(QStringLiteral("Marrowgate/") + key);
}

inline void store(const QString& key, const QString& value) {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"));
    s.setValue(QStringLiteral("Marrowgate/") + key, value);
}

inline void clearSettings() {
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Varnholt"));
    s.clear();
    s.sync();
}

} // namespace mgtest
