// Saving the results, as text or as a PDF, onto something that is no file: a
// pipe no program reads, a link to one, a device, a socket. Each save runs in a
// helper process under a time and a memory limit (BoundedChild.h): it must end
// with one report naming what the target is, without asking to replace it,
// and write nothing there.
#include "BoundedChild.h"

#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace mgtest;
using namespace Qt::StringLiterals;

namespace {

// A socket bound at path, listening, for as long as it lives.
class BoundSocket {
public:
    explicit BoundSocket(const QString& path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
        m_bound = m_fd >= 0 &&
                  ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                  ::listen(m_fd, 1) == 0;
    }
    ~BoundSocket() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;
    bool bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

} // namespace

class TestHostileSaveTargets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void notAFile_data() {
        QTest::addColumn<QString>("kind");   // text or pdf
        QTest::addColumn<QString>("target"); // pipe, link, device, socket
        QTest::addColumn<QString>("what");   // as the report names it
        for (const QString& kind : {u"text"_s, u"pdf"_s}) {
            const QByteArray k = kind.toLatin1();
            QTest::newRow(k + ", a pipe") << kind << u"pipe"_s << u"a pipe"_s;
            QTest::newRow(k + ", a link to a pipe") << kind << u"link"_s << u"a pipe"_s;
            QTest::newRow(k + ", a device") << kind << u"device"_s << u"a device"_s;
            QTest::newRow(k + ", a socket") << kind << u"socket"_s << u"a socket"_s;
        }
    }
    void notAFile() {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QFETCH(QString, what);
        QTemporaryDir work;
        QString path = work.filePath(u"schedule"_s);
        std::optional<BoundSocket> socket;
        if (target == u"pipe" || target == u"link") {
            const QString pipe = work.filePath(u"pipe"_s);
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (target == u"link")
                QVERIFY(QFile::link(pipe, path));
            else
                path = pipe;
        } else if (target == u"device") {
            path = u"/dev/null"_s;
        } else {
            QVERIFY(socket.emplace(path).bound());
        }

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"XDG_CONFIG_HOME"_s, work.filePath(u"config"_s));
        const ChildRun run =
            runBounded(QStringLiteral(MG_HARDENING_CHILD), {u"save"_s, kind, path}, env);
        QVERIFY2(run.succeeded(), run.describe().constData());
        const QStringList said = run.lines();
        QCOMPARE(said.size(), 2); // one report, then the end of the command
        QVERIFY2(said[0].startsWith(u"message=Path/File access error ("_s + path + u" is "_s +
                                    what + u", not a file)\\r\\nin "_s),
                 qPrintable(said[0]));
        QVERIFY2(said[0].contains(kind == u"pdf" ? u"mnuSaveAsPdf_Click at line 106"_s
                                                 : u"PushButton9_Click at line 120"_s),
                 qPrintable(said[0]));
        QCOMPARE(said[1], u"saved"_s);

        if (target == u"pipe" || target == u"link") {
            // Nothing waits in the pipe: a reader finds it empty.
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
            QVERIFY(fd >= 0);
            char byte = 0;
            QCOMPARE(::read(fd, &byte, 1), ssize_t(0));
            ::close(fd);
        }
    }
};

QTEST_MAIN(TestHostileSaveTargets)
#include "tst_HostileSaveTargets.moc"
