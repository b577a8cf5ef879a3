#include "platform/SettingsStore.h"

#include "base/Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

namespace mg::platform {
namespace {

constexpr qint32 kStoreFailure = 75; // path/file access error

Failure storeFailure(const QSettings& settings, const QString& what) {
    return {
        kStoreFailure, failures::runtimeSource(),
        QStringLiteral("The settings store %1 could not be %2.").arg(settings.fileName(), what)};
}

// A store the program cannot have written (binary junk, a mistyped or
// foreign file) is neither read nor written: Qt would keep what it can parse
// and replace the file with that at the next write.
bool isUsableStore(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return true; // missing, or refused: the status checks tell
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || bytes.contains('\0'))
        return false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') ? !line.endsWith(u']') : !line.contains(u'='))
            return false;
    }
    return true;
}

QString groupKey(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

} // namespace

QString SettingsStore::GetSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& defaultValue) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    const QFileInfo file(settings.fileName());
    // An access error alone can come from Qt retrying an earlier write that
    // failed; the values themselves are still readable then.
    if (settings.status() == QSettings::FormatError ||
        (file.exists() && (!file.isFile() || !file.isReadable())) ||
        !isUsableStore(settings.fileName()))
        throw storeFailure(settings, QStringLiteral("read"));
    const QVariant value = settings.value(groupKey(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void SettingsStore::SaveSetting(const QString& application, const QString& section,
                                const QString& key, const QString& value) {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    if (!isUsableStore(settings.fileName()))
        throw storeFailure(settings, QStringLiteral("written"));
    settings.setValue(groupKey(section, key), value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw storeFailure(settings, QStringLiteral("written"));
}

} // namespace mg::platform
