#include "base/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mg {

QStringList installTranslations() {
    // The system locale's languages are those of LANGUAGE, then LC_ALL,
    // LC_MESSAGES and LANG, as gettext programs have them.
    const QLocale locale;
    QStringList installed;
    const auto install = [&](const QString& name, const QString& folder) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(locale, name, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            installed << translator->filePath();
            return;
        }
        delete translator;
    };
    // Ours is built into the program; Qt's come with Qt (qt6-translations-l10n).
    install(QStringLiteral("marrowgate"), QStringLiteral(":/i18n"));
    install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installed;
}

} // namespace mg
