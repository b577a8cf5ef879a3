// The browser launch: a test's handler takes the address in its place, the
// real launch starts the desktop's opener without waiting for it, and a
// desktop without one raises a failure.
#include "base/Failure.h"
#include "platform/Browser.h"
#include "support/FailureOf.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using mg::platform::Browser;

class TestBrowser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { m_path = qgetenv("PATH"); }
    void cleanup();

    void handlerTakesTheAddress();
    void opensWithTheDesktopOpener_data();
    void opensWithTheDesktopOpener();
    void noOpenerRaises();

private:
    QByteArray m_path;
};

void TestBrowser::cleanup() {
    Browser::setHandler({});
    qputenv("PATH", m_path);
}

void TestBrowser::handlerTakesTheAddress() {
    QList<QUrl> opened;
    Browser::setHandler([&](const QUrl& url) { opened.append(url); });
    Browser::open(QUrl(u"https://marrowgate.example.org/"_s));
    QCOMPARE(opened, QList<QUrl>{QUrl(u"https://marrowgate.example.org/"_s)});
}

void TestBrowser::opensWithTheDesktopOpener_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("passed");
    QTest::newRow("plain") << u"https://marrowgate.example.org/"_s
                           << u"https://marrowgate.example.org/"_s;
    QTest::newRow("query and spaces")
        << u"https://example.org/a b?x=1&y=2"_s << u"https://example.org/a%20b?x=1&y=2"_s;
}

void TestBrowser::opensWithTheDesktopOpener() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("the desktop opener is xdg-open on free desktops only");
#endif
    QFETCH(QString, address);
    QFETCH(QString, passed);
    // A stand-in opener on PATH writes down what it was given.
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const QString log = bin.filePath(u"opened.txt"_s);
    QFile opener(bin.filePath(u"xdg-open"_s));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.part\" && mv \"$0.part\" \"" +
                 QFile::encodeName(log) + "\"\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + m_path);

    Browser::open(QUrl(address));
    QTRY_VERIFY(QFile::exists(log));
    QFile written(log);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), passed);
}

void TestBrowser::noOpenerRaises() {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    QSKIP("the desktop opener is xdg-open on free desktops only");
#endif
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    qputenv("PATH", QFile::encodeName(empty.path()));
    const auto failure =
        mgtest::failureOf([] { Browser::open(QUrl(u"https://marrowgate.example.org/"_s)); });
    QVERIFY2(failure, "no failure raised");
    QCOMPARE(failure->number(), 53);
    QVERIFY(failure->description().contains(u"https://marrowgate.example.org/"_s));
}

QTEST_GUILESS_MAIN(TestBrowser)
#include "tst_Browser.moc"
