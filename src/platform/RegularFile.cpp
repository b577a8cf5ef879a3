#include "platform/RegularFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mg::platform {
namespace {

using namespace Qt::StringLiterals;

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The kind of a file that is no regular one, for the log.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return u"a folder"_s;
    if (S_ISFIFO(mode))
        return u"a pipe"_s;
    if (S_ISSOCK(mode))
        return u"a socket"_s;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return u"a device"_s;
    return u"no regular file"_s;
}

std::optional<QString> problemOf(const struct stat& info, qint64 maxBytes) {
    if (!S_ISREG(info.st_mode))
        return kindOf(info.st_mode);
    if (info.st_size > maxBytes)
        return u"larger than %1 bytes"_s.arg(maxBytes);
    return std::nullopt;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

std::optional<QString> regularFileProblem(const QString& path, qint64 maxBytes) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return systemError(errno);
    return problemOf(info, maxBytes);
}

std::optional<QString> nonRegularKind(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return std::nullopt;
    return kindOf(info.st_mode);
}

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: opening some devices does something.
    if (const std::optional<QString> problem = regularFileProblem(path, maxBytes))
        return {std::nullopt, *problem};
    // A pipe put in its place meanwhile opens at once this way, and is refused below.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return {std::nullopt, systemError(errno)};
    struct stat info {};
    if (::fstat(file.get(), &info) != 0)
        return {std::nullopt, systemError(errno)};
    if (const std::optional<QString> problem = problemOf(info, maxBytes))
        return {std::nullopt, *problem};
    // Read to the end, never past the cap: the file may grow while it is read.
    QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes)
                return {std::nullopt, u"larger than %1 bytes"_s.arg(maxBytes)};
            bytes.resize(std::min<qsizetype>(maxBytes + 1, std::max<qsizetype>(4096, filled * 2)));
        }
        const ssize_t got =
            ::read(file.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return {std::nullopt, systemError(errno)};
        }
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return {std::nullopt, u"larger than %1 bytes"_s.arg(maxBytes)};
    bytes.resize(filled);
    return {std::move(bytes), {}};
}

} // namespace mg::platform
