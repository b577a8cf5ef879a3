// The per-user settings store: text values under an application, a section
// and a key. On Linux each application is one QSettings file in the user's
// configuration folder (XDG_CONFIG_HOME, else ~/.config), named after the
// application, with the section as its group: "Varnholt"/"Marrowgate"/"Text1"
// is the key Text1 of group [Marrowgate] in Varnholt.conf.
#pragma once

#include <QString>

namespace mg::platform {

class SettingsStore {
public:
    // Where the program keeps what it remembers.
    static constexpr QLatin1String kProgramApplication{"Varnholt"};
    static constexpr QLatin1String kProgramSection{"Marrowgate"};

    // The stored text, or defaultValue when the key is absent. Raises a
    // failure when the store cannot be read.
    static QString GetSetting(const QString& application, const QString& section,
                              const QString& key, const QString& defaultValue);
    // Stores the text at once. Raises a failure when the store cannot be written.
    static void SaveSetting(const QString& application, const QString& section, const QString& key,
                            const QString& value);
};

} // namespace mg::platform
