// How the office is asked for: its pipe and profile as the office wants
// them, and the user's locale variables handed on as the program has them.
#include "plugins/calc/OfficeProcess.h"

#include <QTemporaryDir>
#include <QTest>

using mg::calc::OfficeProcess;

class TestOfficeProcess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void asksToAcceptOnThePipeWithTheProfile() {
        QTemporaryDir dir;
        qputenv("MARROWGATE_OFFICE", "/opt/office/soffice");
        qputenv("MARROWGATE_OFFICE_PIPE", "mg-pipe");
        // A relative folder, with a space and a letter outside ASCII.
        const QString profile = QStringLiteral("Profil Zürich");
        QDir::setCurrent(dir.path());
        qputenv("MARROWGATE_OFFICE_PROFILE", profile.toUtf8());
        const OfficeProcess office = OfficeProcess::fromEnvironment();
        qunsetenv("MARROWGATE_OFFICE");
        qunsetenv("MARROWGATE_OFFICE_PIPE");
        qunsetenv("MARROWGATE_OFFICE_PROFILE");

        QCOMPARE(office.program, "/opt/office/soffice");
        QCOMPARE(office.connectionDescription(), "pipe,name=mg-pipe");
        const QStringList args = office.startArguments();
        QVERIFY(args.contains("--accept=pipe,name=mg-pipe;urp;"));
        QVERIFY(!args.contains("--headless")); // the user is to see the sheet
        const QString url =
            QUrl::fromLocalFile(QDir(dir.path()).filePath(profile)).toString(QUrl::FullyEncoded);
        QVERIFY(url.contains("Profil%20Z%C3%BCrich"));
        QVERIFY2(args.contains("-env:UserInstallation=" + url), qPrintable(args.join(' ')));
    }

    void theDefaultsReachTheUsersOffice() {
        const OfficeProcess office = OfficeProcess::fromEnvironment();
        QCOMPARE(office.pipe, "marrowgate");
        QVERIFY(office.profile.isEmpty()); // the user's own profile
        QVERIFY(office.program.endsWith("soffice"));
        for (const QString& arg : office.startArguments())
            QVERIFY(!arg.startsWith("-env:UserInstallation"));
    }

    // The office takes its locale from the same variables as the program,
    // also when they changed since the program started.
    void handsOnTheLocaleVariables() {
        qputenv("LANG", "de_DE.UTF-8");
        qputenv("LC_TIME", "de_AT.UTF-8");
        qunsetenv("LC_ALL");
        qunsetenv("LC_NUMERIC");
        const QProcessEnvironment env = OfficeProcess::environment();
        QCOMPARE(env.value("LANG"), "de_DE.UTF-8");
        QCOMPARE(env.value("LC_TIME"), "de_AT.UTF-8");
        QVERIFY(!env.contains("LC_ALL"));
        QVERIFY(!env.contains("LC_NUMERIC"));
        QCOMPARE(env.value("PATH"), qEnvironmentVariable("PATH")); // the rest as it is
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME",
                                 "LC_MONETARY", "LC_MESSAGES"})
            QVERIFY2(OfficeProcess::localeVariables().contains(name), name);
    }
};

QTEST_GUILESS_MAIN(TestOfficeProcess)
#include "tst_OfficeProcess.moc"
