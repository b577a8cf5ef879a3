// Marrowgate: starts the main window and runs until it is closed.
#include "BuildConfig.h"
#include "app/Startup.h"
#include "base/Translations.h"
#include "main_window/Form1.h"
#include "platform/StartupWarmUp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Translated as one text, so that a translation can reflow it as a whole.
const char* const kDescription = QT_TRANSLATE_NOOP(
    "mg::app", "Opens the Marrowgate window. Type a loan's principal amount, the number of\n"
               "months to pay and the annual interest rate in percent, pick its start date and\n"
               "press \"Calculate EMI\": the window shows the monthly instalment (EMI), the date\n"
               "of the last instalment and the month-by-month repayment schedule, which can be\n"
               "copied, saved as text, opened in a spreadsheet or planned with extra payments.\n"
               "Numbers and dates follow the user's regional settings (LC_ALL, LC_NUMERIC,\n"
               "LC_TIME, LANG); the inputs are remembered between runs.\n"
               "\n"
               "The options every Qt program takes are accepted too (-platform, -display,\n"
               "-style, ...).\n"
               "\n"
               "A loan file given as FILE opens in the loan planner.\n"
               "\n"
               "Exit status: 0 the window was closed; 1 there was no display to open it on;\n"
               "2 an option was not understood.");

void describe(QCommandLineParser& parser) {
    QCoreApplication::setApplicationName(QStringLiteral("marrowgate"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(mg::build::kVersion));
    parser.setApplicationDescription(QCoreApplication::translate("mg::app", kDescription));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("mg::app",
                                    "A loan file (.mgloan) to open in the loan planner."),
        QStringLiteral("[FILE]"));
}

// Help and version need no display: they are answered before the window
// system is reached, so that they work on a terminal without one.
bool asksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    }
    return false;
}

// The arguments left once Qt has taken its own: at most a loan file's path.
struct Arguments {
    std::optional<int> refused; // the exit status when they are not understood
    std::optional<QString> loanFile;
};

Arguments readArguments() {
    QCommandLineParser parser;
    describe(parser);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    const QStringList files = parser.positionalArguments();
    if (parsed && files.size() <= 1)
        return {std::nullopt, files.isEmpty() ? std::nullopt : std::optional(files.constFirst())};
    QTextStream err(stderr);
    err << (parser.errorText().isEmpty()
                ? QCoreApplication::translate("mg::app", "Unexpected argument: %1")
                      .arg(files.mid(1).join(u' '))
                : parser.errorText())
        << '\n'
        << QCoreApplication::translate("mg::app", "Try 'marrowgate --help' for more information.")
        << '\n';
    return {2, std::nullopt};
}

// Whether the window has nowhere to go: Qt picks the desktop's platform
// itself, and finding neither an X nor a Wayland display it aborts. A
// platform the user chose (-platform, QT_QPA_PLATFORM) or an X display named
// with -display is left to Qt.
bool noDisplay(int argc, char* argv[]) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-platform", "--platform", "-display", "--display"})
            if (std::strncmp(argv[i], option, std::strlen(option)) == 0)
                return false;
    }
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

} // namespace

int main(int argc, char* argv[]) {
    if (asksForHelpOrVersion(argc, argv)) {
        QCoreApplication app(argc, argv);
        mg::installTranslations();
        QCommandLineParser parser;
        describe(parser);
        parser.process(app); // prints and exits
        return 0;
    }

    if (noDisplay(argc, argv)) {
        QCoreApplication app(argc, argv);
        mg::installTranslations();
        QTextStream(stderr)
            << QCoreApplication::translate(
                   "mg::app", "marrowgate: no display to open the window on (DISPLAY is not "
                              "set); marrowgate-schedule prints a loan's schedule without one.")
            << '\n';
        return 1;
    }

    // The desktop matches the windows to the menu entry by the application
    // id: on Wayland the app id (the desktop file's name), on X11 the window
    // class, whose instance part Qt takes from RESOURCE_NAME (a user's own
    // value wins, as X has it). Only the window class needs it, so the
    // programs this one starts (the office, the browser) never see it.
    const bool ownResourceName = !qEnvironmentVariableIsSet("RESOURCE_NAME");
    if (ownResourceName)
        qputenv("RESOURCE_NAME", mg::build::kApplicationId);
    mg::platform::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    fontConfig.wait();
    const mg::platform::ImageFormatsWarmUp imageFormats;
    mg::installTranslations();
    const Arguments arguments = readArguments();
    if (arguments.refused)
        return *arguments.refused;
    QApplication::setApplicationName(QStringLiteral("Marrowgate"));
    QApplication::setApplicationVersion(QString::fromLatin1(mg::build::kVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(mg::build::kApplicationId));

    mg::main_window::Form1 form;
    form.Form_Load(mg::app::startupProcedures());
    // The window's icon is the application's too, for the windows that have
    // no parent to take it from (the About box shows it); read once.
    QApplication::setWindowIcon(form.windowIcon());
    form.show();
    if (ownResourceName)
        qunsetenv("RESOURCE_NAME");
    // The planner opens over the main window, once that is on the screen.
    if (arguments.loanFile)
        QMetaObject::invokeMethod(
            &form, [&form, path = *arguments.loanFile] { form.openLoanFile(path); },
            Qt::QueuedConnection);
    return QApplication::exec();
}
