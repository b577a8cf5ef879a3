// The per-user settings store: text values under an application, a section
// and a key. On Linux each application is one QSettings file in the user's
// configuration folder (XDG_CONFIG_HOME, else ~/.config), named after the
// application, with the section as its group: "Varnholt"/"Marrowgate"/"Text1"
// is the key Text1 of group [Marrowgate] in Varnholt.conf.
//
// The store never holds the window: only a regular file of at most
// kMostStoreBytes is read (a pipe or a device in its place is refused), and
// a write waits at most kLockWaitMs for any one taking of the lock that other
// programs writing the store take (Varnholt.conf.lock, as QSettings takes
// it), and kMostLockWaitMs in all while writers take it in turn, then fails.
// After such a failure the next writes do not wait at all while the same
// process holds the lock. A write replaces the file whole, as QSettings does, keeping every
// key it does not change, also those another program wrote meanwhile.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <exception>
#include <utility>

namespace mg::platform {

class SettingsStore {
public:
    // Where the program keeps what it remembers.
    static constexpr QLatin1String kProgramApplication{"Varnholt"};
    static constexpr QLatin1String kProgramSection{"Marrowgate"};

    // How long a write waits for another program's lock, in milliseconds:
    // for one taking of it, and in all.
    static constexpr int kLockWaitMs = 300;
    static constexpr int kMostLockWaitMs = 2000;
    // The largest store read, in bytes.
    static constexpr qint64 kMostStoreBytes = qint64{16} * 1024 * 1024;

    // The stored text, or defaultValue when the key is absent. Raises a
    // failure when the store cannot be read.
    static QString GetSetting(const QString& application, const QString& section,
                              const QString& key, const QString& defaultValue);
    // Every key of the section with its text, in one reading of the store.
    static QMap<QString, QString> GetAllSettings(const QString& application,
                                                 const QString& section);
    // Stores the text at once. Raises a failure when the store cannot be written.
    static void SaveSetting(const QString& application, const QString& section, const QString& key,
                            const QString& value);
    // Stores several texts and removes keys, in one write of the store.
    using Values = QList<std::pair<QString, QString>>;
    static void SaveSettings(const QString& application, const QString& section,
                             const Values& values, const QStringList& removedKeys = {});

    // Takes the store's lock and lets it go again, writing nothing: raises
    // the failure a write would raise there (a store that cannot be read or
    // is write-protected, a lock another program holds).
    static void ConfirmWritable(const QString& application);

    // True when the failure is a write that found the store locked by
    // another program for longer than kLockWaitMs.
    static bool isLockFailure(const std::exception& failure);
    // The store's file for the application.
    static QString storeFile(const QString& application);
};

} // namespace mg::platform
