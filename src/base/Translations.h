// The program's own translation and Qt's, for the user's language (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG). The texts the main window carries from the
// program's original design are never passed through tr(), so they stay as
// they are in every language.
#pragma once

#include <QStringList>

namespace mg {

// Installs, on the running application, the program's translation and Qt's
// own (qtbase: the standard dialogs and buttons) for the user's language.
// Returns the files installed, none for English or a language without one.
QStringList installTranslations();

} // namespace mg
