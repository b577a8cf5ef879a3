#include "plugins/calc/OfficeProcess.h"

#include "plugins/calc/CalcLog.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace mg::calc {

Q_LOGGING_CATEGORY(lcCalc, "mg.automation.calc", QtInfoMsg)

OfficeProcess OfficeProcess::fromEnvironment() {
    OfficeProcess s;
    s.program = qEnvironmentVariable("MARROWGATE_OFFICE");
    if (s.program.isEmpty()) {
        s.program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (s.program.isEmpty())
            s.program = QStringLiteral(MG_LIBREOFFICE_PROGRAM_DIR "/soffice");
    }
    s.pipe = qEnvironmentVariable("MARROWGATE_OFFICE_PIPE", QStringLiteral("marrowgate"));
    s.profile = qEnvironmentVariable("MARROWGATE_OFFICE_PROFILE");
    return s;
}

QString OfficeProcess::connectionDescription() const {
    return QStringLiteral("pipe,name=") + pipe;
}

QStringList OfficeProcess::startArguments() const {
    // No --headless: the user is to see and keep the spreadsheet. No
    // default window either: the export opens its own document.
    QStringList args{QStringLiteral("--nologo"), QStringLiteral("--nodefault"),
                     QStringLiteral("--accept=") + connectionDescription() +
                         QStringLiteral(";urp;")};
    if (!profile.isEmpty()) // the office wants an absolute file URL
        args << QStringLiteral("-env:UserInstallation=") +
                    QUrl::fromLocalFile(QDir(profile).absolutePath()).toString(QUrl::FullyEncoded);
    return args;
}

const QStringList& OfficeProcess::localeVariables() {
    static const QStringList names{QStringLiteral("LANG"),
                                   QStringLiteral("LANGUAGE"),
                                   QStringLiteral("LC_ALL"),
                                   QStringLiteral("LC_CTYPE"),
                                   QStringLiteral("LC_NUMERIC"),
                                   QStringLiteral("LC_TIME"),
                                   QStringLiteral("LC_COLLATE"),
                                   QStringLiteral("LC_MONETARY"),
                                   QStringLiteral("LC_MESSAGES"),
                                   QStringLiteral("LC_PAPER"),
                                   QStringLiteral("LC_NAME"),
                                   QStringLiteral("LC_ADDRESS"),
                                   QStringLiteral("LC_TELEPHONE"),
                                   QStringLiteral("LC_MEASUREMENT"),
                                   QStringLiteral("LC_IDENTIFICATION")};
    return names;
}

QProcessEnvironment OfficeProcess::environment() {
    // The office would inherit them anyway; they are named here so that
    // none is lost or added on the way, whatever else of the environment
    // changes: the office takes its locale from the variables the program's
    // regional settings come from.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : localeVariables()) {
        if (qEnvironmentVariableIsSet(name.toLatin1().constData()))
            env.insert(name, qEnvironmentVariable(name.toLatin1().constData()));
        else
            env.remove(name);
    }
    return env;
}

bool OfficeProcess::start() const {
    QProcess office;
    office.setProgram(program);
    office.setArguments(startArguments());
    office.setProcessEnvironment(environment());
    // An office inheriting our output would keep whoever reads it waiting.
    office.setStandardInputFile(QProcess::nullDevice());
    office.setStandardOutputFile(QProcess::nullDevice());
    office.setStandardErrorFile(QProcess::nullDevice());
    if (!office.startDetached())
        return false;
    qCInfo(lcCalc).noquote() << "started" << program << office.arguments().join(u' ');
    return true;
}

} // namespace mg::calc
