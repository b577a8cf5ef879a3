// Where the office is and how it is started: the program run when no office
// answers on our pipe, the arguments that ask it to accept there, and the
// environment it runs under, which carries the user's locale variables, so
// that the office the program starts shows the user's formats.
//
// Environment (tests use these to drive an office of their own):
//   MARROWGATE_OFFICE          program run when no office answers
//                              (default: soffice, from PATH or LibreOffice's folder)
//   MARROWGATE_OFFICE_PIPE     name of the pipe the office accepts on (default: marrowgate)
//   MARROWGATE_OFFICE_PROFILE  profile folder of the office (default: the user's own)
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace mg::calc {

struct OfficeProcess {
    QString program;
    QString pipe;
    QString profile;

    static OfficeProcess fromEnvironment();

    // The UNO connection description of the pipe: "pipe,name=...".
    QString connectionDescription() const;
    QStringList startArguments() const;

    // The locale variables the office is given, as the program has them.
    static const QStringList& localeVariables();
    // The program's environment, with its locale variables set explicitly:
    // whatever settings the program reads its regional settings from, the
    // office reads the same.
    static QProcessEnvironment environment();

    // Runs the office program detached, its output sent nowhere; false when
    // it cannot be started.
    bool start() const;
};

} // namespace mg::calc
