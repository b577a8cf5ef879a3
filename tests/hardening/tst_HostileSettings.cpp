// A settings store the program cannot use as it wishes: a file full of
// garbage, one it may not read or write, a folder where the file should be, a
// folder it may not write. Whatever the case, the window starts, reports the
// store's trouble at most once, keeps working, and leaves the files it found
// as they were. Runs as an unprivileged user, since root ignores file modes.
#include "FileSnapshot.h"
#include "Unprivileged.h"
#include "support/Fixture.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QRegularExpression>

using namespace mgtest;

namespace {

enum class Store {
    Garbage,
    BinaryGarbage,
    Unreadable,
    ReadOnlyFile,
    FileIsFolder,
    ReadOnlyFolder,
    ReadOnlyFolderWithFile,
};

const QByteArray kRemembered = "[Marrowgate]\nText1=2500\nText2=24\nText3=7.5\n";

QByteArray binaryGarbage() {
    QByteArray bytes;
    quint32 state = 20240131;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1664525u + 1013904223u; // a fixed sequence: the same garbage every run
        bytes.append(static_cast<char>(state >> 24));
    }
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Store)

class TestHostileSettings : public QObject {
    Q_OBJECT
    QTemporaryDir m_settings;
    QTemporaryDir m_work;
    Recorder m_rec;
    QString m_folder;

    void prepare(Store store) {
        const QString file = storeFile(m_folder);
        switch (store) {
        case Store::Garbage:
            mgtest::writeFile(
                file, "[Marrowgate\nText1\n=\n[[]]]\n\\\\\\=\"\n[Marrowgate]\nText1=\"unclosed\n"
                      "Text2=@Variant(\\0\\0\\0\\x7f\\0\\0)\nText3=@ByteArray(\n");
            break;
        case Store::BinaryGarbage:
            mgtest::writeFile(file, binaryGarbage());
            break;
        case Store::Unreadable:
            mgtest::writeFile(file, kRemembered);
            QVERIFY(QFile::setPermissions(file, {}));
            break;
        case Store::ReadOnlyFile:
            mgtest::writeFile(file, kRemembered);
            QVERIFY(QFile::setPermissions(file,
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            break;
        case Store::FileIsFolder:
            QVERIFY(QDir().mkpath(file));
            break;
        case Store::ReadOnlyFolderWithFile:
            mgtest::writeFile(file, kRemembered);
            [[fallthrough]];
        case Store::ReadOnlyFolder:
            QVERIFY(QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner));
            break;
        }
    }

    // Gives every entry back to its owner, so the temporary folder can go.
    void releaseModes() {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(storeFile(m_folder), QFile::ReadOwner | QFile::WriteOwner);
    }

private Q_SLOTS:
    void initTestCase() { useTestConventions(m_settings.path()); }
    void init() {
        m_rec = Recorder();
        m_rec.install();
        m_folder =
            m_work.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        QVERIFY(QDir().mkpath(m_folder));
    }
    void cleanup() {
        releaseModes();
        useSettingsFolder(m_settings.path());
    }

    void hostileStore_data() {
        QTest::addColumn<Store>("store");
        QTest::addColumn<bool>("needsModes");
        QTest::addColumn<QString>("report");    // matches the store's one report; empty for none
        QTest::addColumn<QStringList>("shown"); // the three boxes at start-up

        const QStringList defaults{"100000", "12", "10.75"};
        const QStringList remembered{"2500", "24", "7.5"};
        const QString cannotRead = QStringLiteral("could not be read");
        const QString cannotWrite = QStringLiteral("could not be written");
        const QString cannotUse = QStringLiteral("could not be (read|written)");
        // A store Qt cannot parse is refused, not rewritten: it may be the
        // user's own file, mistyped, or another program's.
        QTest::newRow("garbage text") << Store::Garbage << false << cannotUse << defaults;
        QTest::newRow("binary garbage") << Store::BinaryGarbage << false << cannotUse << defaults;
        QTest::newRow("unreadable file") << Store::Unreadable << true << cannotRead << defaults;
        // A store that can be read but not written still gives back every value.
        QTest::newRow("read-only file") << Store::ReadOnlyFile << true << cannotWrite << remembered;
        QTest::newRow("folder in the file's place")
            << Store::FileIsFolder << false << cannotRead << defaults;
        QTest::newRow("read-only folder")
            << Store::ReadOnlyFolder << true << cannotWrite << defaults;
        QTest::newRow("read-only folder with a file")
            << Store::ReadOnlyFolderWithFile << true << cannotWrite << remembered;
    }
    void hostileStore() {
        QFETCH(Store, store);
        QFETCH(bool, needsModes);
        QFETCH(QString, report);
        QFETCH(QStringList, shown);
        if (needsModes && !modesApply())
            QSKIP("file modes do not apply to root and no unprivileged user is available");

        prepare(store);
        useSettingsFolder(m_folder);
        const FileSnapshot before = snapshot(m_folder);
        {
            auto form = startWindow();
            QCOMPARE((QStringList{child<QLineEdit>(*form, "Text1")->text(),
                                  child<QLineEdit>(*form, "Text2")->text(),
                                  child<QLineEdit>(*form, "Text3")->text()}),
                     shown);
            auto* text1 = child<QLineEdit>(*form, "Text1");
            text1->setFocus();
            QTest::keyClicks(text1, QStringLiteral("9"));
            QCOMPARE(text1->text(), QStringLiteral("9"));

            // The program carries on: a calculation still works.
            enterLoan(*form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
                      QDate(2024, 1, 31));
            click(*form, "PushButton1");
            QCOMPARE(form->results().itemCount(), 13);
        }
        const FileSnapshot after = snapshot(m_folder);

        if (report.isEmpty()) {
            QVERIFY2(m_rec.messages.isEmpty(), qPrintable(m_rec.prompts().join(u'|')));
        } else {
            QCOMPARE(m_rec.messages.size(), 1);
            QVERIFY2(m_rec.messages.first().prompt.contains(QRegularExpression(report)),
                     qPrintable(m_rec.prompts().first()));
            QVERIFY(m_rec.messages.first().prompt.endsWith(
                QStringLiteral("\r\nYour entries will not be remembered.")));
        }
        QVERIFY2(changedEntries(before, after).isEmpty(),
                 qPrintable(changedEntries(before, after).join(u',')));
    }
};

MG_HARDENING_MAIN(TestHostileSettings)
#include "tst_HostileSettings.moc"
