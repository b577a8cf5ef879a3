#include "platform/SettingsStore.h"

#include "base/Failure.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>
#include <QThread>
#include <optional>
#include <sys/stat.h>

namespace mg::platform {
namespace {

constexpr qint32 kStoreFailure = 75;  // path/file access error
constexpr qint32 kLockedFailure = 70; // permission denied: another program holds it

Failure storeFailure(const QString& fileName, const QString& what) {
    return {kStoreFailure, failures::runtimeSource(),
            QStringLiteral("The settings store %1 could not be %2.").arg(fileName, what)};
}

Failure lockedFailure(const QString& fileName) {
    return {kLockedFailure, failures::runtimeSource(),
            QStringLiteral("The settings store %1 could not be written: another program holds "
                           "it locked (%1.lock).")
                .arg(fileName)};
}

// A store the program cannot have written (binary junk, a mistyped or
// foreign file) is neither read nor written: Qt would keep what it can parse
// and replace the file with that at the next write.
bool isUsableStore(const QByteArray& bytes) {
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

// The store's bytes, empty when there is no store yet; nothing when what is
// there cannot be read as a store: no regular file, too large, unreadable,
// or not what the program writes.
std::optional<QByteArray> storeBytes(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.exists() && !file.isSymLink())
        return QByteArray();
    const RegularFileRead read = readRegularFile(fileName, SettingsStore::kMostStoreBytes);
    if (!read.bytes || !isUsableStore(*read.bytes))
        return std::nullopt;
    return read.bytes;
}

QString groupKey(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

// Reads the store with QSettings, once it is known to be a regular file
// that holds a store: QSettings itself would wait on a pipe.
template <typename Read> auto readStore(const QString& application, Read read) {
    const QString fileName = SettingsStore::storeFile(application);
    if (!storeBytes(fileName))
        throw storeFailure(fileName, QStringLiteral("read"));
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, application);
    // An access error alone can come from Qt retrying an earlier write that
    // failed; the values themselves are still readable then.
    if (settings.status() == QSettings::FormatError)
        throw storeFailure(fileName, QStringLiteral("read"));
    return read(settings);
}

// The store's text with the changes made, as QSettings writes it: the
// changes are made to a copy in a temporary file, which QSettings reads and
// writes as it would the store.
std::optional<QByteArray> changedStore(const QByteArray& before, const QString& section,
                                       const SettingsStore::Values& values,
                                       const QStringList& removedKeys) {
    // A name this process never used before: QSettings keeps what it read of
    // a file under its name, and would take a file of the same size and
    // time for the one it knows.
    static int copies = 0;
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/marrowgate-settings-%1-%2-XXXXXX.conf")
                                               .arg(QCoreApplication::applicationPid())
                                               .arg(++copies));
    if (!copy.open() || copy.write(before) != before.size() || !copy.flush())
        return std::nullopt;
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        for (const QString& key : removedKeys)
            settings.remove(groupKey(section, key));
        for (const auto& [key, value] : values)
            settings.setValue(groupKey(section, key), value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return std::nullopt;
    }
    QFile written(copy.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return std::nullopt;
    return written.readAll();
}

// One taking of the lock: the lock file, which each taking makes anew.
struct LockTaking {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 modifiedNs = 0;
    bool operator==(const LockTaking&) const = default;
};

std::optional<LockTaking> takingOf(const QString& lockFile) {
    struct stat info {};
    if (::stat(QFile::encodeName(lockFile).constData(), &info) != 0)
        return std::nullopt;
    return LockTaking{info.st_dev, info.st_ino,
                      qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

// The taking of the lock that outlasted a write's wait: while it lasts, the
// writes after that only try, so that typing never waits on it again. Other
// writers taking the lock in turn are waited for as usual.
std::optional<LockTaking>& stuckTaking() {
    static std::optional<LockTaking> taking;
    return taking;
}

enum class Locking { Taken, Held, Refused };

// Tries the lock often, waiting at most kLockWaitMs for any one taking of it
// and kMostLockWaitMs in all: QLockFile's own waiting sleeps a tenth of a
// second and more between tries, and would lose the lock time and again to
// writers that take it for a few milliseconds each.
Locking takeLock(QLockFile& lock, const QString& lockFile) {
    QElapsedTimer waited;
    waited.start();
    qint64 takingSince = 0;
    std::optional<LockTaking> seen;
    for (;;) {
        if (lock.tryLock(0)) {
            stuckTaking().reset();
            return Locking::Taken;
        }
        if (lock.error() != QLockFile::LockFailedError)
            return Locking::Refused; // a folder that takes no lock file takes no store either
        const std::optional<LockTaking> taking = takingOf(lockFile);
        if (taking != seen) {
            seen = taking; // another writer's turn: it gets a wait of its own
            takingSince = waited.elapsed();
        }
        const bool stuck = taking && taking == stuckTaking();
        if (stuck || waited.elapsed() - takingSince >= SettingsStore::kLockWaitMs ||
            waited.elapsed() >= SettingsStore::kMostLockWaitMs) {
            stuckTaking() = taking;
            return Locking::Held;
        }
        QThread::msleep(1);
    }
}

} // namespace

QString SettingsStore::storeFile(const QString& application) {
    // The folder is the one QSettings uses (QSettings::setPath may have moved
    // it), asked of a name no store has: asked for the application itself,
    // QSettings would read the store on the spot.
    const QSettings probe(QSettings::NativeFormat, QSettings::UserScope,
                          application + QStringLiteral(".folder-probe"));
    return QFileInfo(probe.fileName()).path() + QLatin1Char('/') + application +
           QStringLiteral(".conf");
}

QString SettingsStore::GetSetting(const QString& application, const QString& section,
                                  const QString& key, const QString& defaultValue) {
    return readStore(application, [&](const QSettings& settings) {
        const QVariant value = settings.value(groupKey(section, key));
        return value.isValid() ? value.toString() : defaultValue;
    });
}

QMap<QString, QString> SettingsStore::GetAllSettings(const QString& application,
                                                     const QString& section) {
    return readStore(application, [&](const QSettings& settings) {
        QMap<QString, QString> values;
        const QString prefix = section + QLatin1Char('/');
        for (const QString& key : settings.allKeys())
            if (key.startsWith(prefix) && !key.mid(prefix.size()).contains(QLatin1Char('/')))
                values.insert(key.mid(prefix.size()), settings.value(key).toString());
        return values;
    });
}

void SettingsStore::SaveSetting(const QString& application, const QString& section,
                                const QString& key, const QString& value) {
    SaveSettings(application, section, {{key, value}});
}

namespace {

// Takes the store's lock as a write does, or raises what the write raises.
void lockStore(const QString& fileName, QLockFile& lock) {
    const auto notWritten = [&] { return storeFailure(fileName, QStringLiteral("written")); };
    const QFileInfo file(fileName);
    // A store that cannot be read is not written either (see isUsableStore),
    // nor is a write-protected one replaced.
    if (!storeBytes(fileName) || (file.exists() && !file.isWritable()))
        throw notWritten();
    if (!QDir().mkpath(file.path()))
        throw notWritten();

    switch (takeLock(lock, fileName + QStringLiteral(".lock"))) {
    case Locking::Taken:
        return;
    case Locking::Held:
        throw lockedFailure(fileName);
    case Locking::Refused:
        throw notWritten();
    }
}

} // namespace

void SettingsStore::ConfirmWritable(const QString& application) {
    const QString fileName = storeFile(application);
    QLockFile lock(fileName + QStringLiteral(".lock"));
    lockStore(fileName, lock);
}

void SettingsStore::SaveSettings(const QString& application, const QString& section,
                                 const Values& values, const QStringList& removedKeys) {
    const QString fileName = storeFile(application);
    const auto notWritten = [&] { return storeFailure(fileName, QStringLiteral("written")); };
    QLockFile lock(fileName + QStringLiteral(".lock"));
    lockStore(fileName, lock);

    // Read again under the lock: another program may have written meanwhile.
    const std::optional<QByteArray> before = storeBytes(fileName);
    if (!before)
        throw notWritten();
    const std::optional<QByteArray> after = changedStore(*before, section, values, removedKeys);
    if (!after)
        throw notWritten();
    const QDateTime previous = QFileInfo(fileName).lastModified().toUTC();
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(*after) != after->size() || !out.commit())
        throw notWritten();
    // QSettings takes a file of the same size and time as the one it read
    // last as unchanged: every write gets a later time than the one it replaced.
    QFile written(fileName);
    if (previous.isValid() && QFileInfo(fileName).lastModified().toUTC() <= previous &&
        written.open(QIODevice::ReadWrite))
        written.setFileTime(previous.addMSecs(1), QFileDevice::FileModificationTime);
}

bool SettingsStore::isLockFailure(const std::exception& failure) {
    const auto* f = dynamic_cast<const Failure*>(&failure);
    return f && f->number() == kLockedFailure;
}

} // namespace mg::platform
