// The hardening tests' helper: runs one thing the window does, in a process
// of its own that the test runs under a time and a memory limit
// (BoundedChild.h), and writes what it saw on standard output, one line each.
//
//   hardening_child start FOLDER        the program's start-up with FOLDER as
//                                       the program folder: "skin=" and the
//                                       skin's first line, or "skin=none";
//                                       "pointer=custom X,Y" (the hotspot) or
//                                       "pointer=default"; "splash=WxH" for
//                                       each time it was shown, or "splash=none"
//   hardening_child planner             the main window with the worked example
//                                       and its planner opened, shown and
//                                       painted: "planner=WxH"
//   hardening_child save text|pdf PATH  the worked example saved as text (the
//                                       Save button) or as a PDF (the grid's
//                                       menu) to PATH, answering Yes to
//                                       replacing: "message=..." for each box
//   hardening_child type TEXT           the main window started, TEXT typed
//                                       into its principal box: "typed"
//   hardening_child write-keys P N      writes the keys P1 to PN (values 1 to
//                                       N) into the section "Concurrent" of the
//                                       store, one write each: "failed=P7" for
//                                       each write that failed
//   hardening_child hold-lock FILE      takes the lock file FILE as the
//                                       settings store does, writes "locked"
//                                       and keeps it until ended
//
// The settings store is the one of XDG_CONFIG_HOME. Every message box is
// answered without a person: Yes to a question, OK otherwise.
#include "app/Startup.h"
#include "base/Clock.h"
#include "base/Conversions.h"
#include "controls/DateTimePicker.h"
#include "main_window/Form1.h"
#include "main_window/ResultsMenu.h"
#include "planner_window/PlannerWindow.h"
#include "platform/Browser.h"
#include "platform/MessageBox.h"
#include "platform/RandomDraw.h"
#include "platform/SaveDialog.h"
#include "platform/SettingsStore.h"
#include "shell/Main0.h"
#include "shell/Splash.h"

#include <QApplication>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QTextStream>
#include <QThread>
#include <cstdio>

namespace {

using namespace Qt::StringLiterals;

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

void say(const QString& line) {
    out() << line << '\n';
    out().flush();
}

void answerBoxes() {
    mg::platform::MessageBox::setHandler([](const mg::platform::MessageRequest& request) {
        QString prompt = request.prompt;
        say(u"message="_s + prompt.replace(u'\r', u"\\r"_s).replace(u'\n', u"\\n"_s));
        return (request.style & 0x0F) == mg::platform::MessageBox::kYesNo
                   ? mg::platform::MessageBox::kYes
                   : mg::platform::MessageBox::kOk;
    });
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// Notes the splash coming up, with its size.
class SplashSizes : public QObject {
public:
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* splash = qobject_cast<mg::shell::Splash*>(watched))
                shown << u"%1x%2"_s.arg(splash->width()).arg(splash->height());
        return false;
    }
};

int start(const QString& folder) {
    mg::shell::Main0::setProgramFolder(folder);
    mg::shell::Main0::setDevelopmentRun(true);                 // the short splash
    mg::platform::RandomDraw::setOverride([] { return 0.5; }); // no home-page visit
    mg::platform::Browser::setHandler([](const QUrl&) {});
    SplashSizes splash;
    qApp->installEventFilter(&splash);
    mg::main_window::Form1 form;
    form.Form_Load(mg::app::startupProcedures());
    form.show();
    settle();
    form.grab(); // painted in full: the skin's pictures are read
    form.setMousePointer(mg::main_window::Form1::kCustomPointer);
    const QString sheet = form.styleSheet();
    say(u"skin="_s + (sheet.isEmpty() ? u"none"_s : sheet.section(u'\n', 0, 0).trimmed()));
    const QCursor pointer = form.cursor();
    say(pointer.shape() == Qt::BitmapCursor
            ? u"pointer=custom %1,%2"_s.arg(pointer.hotSpot().x()).arg(pointer.hotSpot().y())
            : u"pointer=default"_s);
    if (splash.shown.isEmpty())
        say(u"splash=none"_s);
    for (const QString& size : std::as_const(splash.shown))
        say(u"splash="_s + size);
    return 0;
}

void workedExample(mg::main_window::Form1& form) {
    form.findChild<QLineEdit*>(u"Text1"_s)->setText(u"100000"_s);
    form.findChild<QLineEdit*>(u"Text2"_s)->setText(u"12"_s);
    form.findChild<QLineEdit*>(u"Text3"_s)->setText(u"12"_s);
    form.findChild<mg::controls::DateTimePicker*>(u"DateTimePicker1"_s)
        ->setDate(QDate(2024, 1, 31));
}

int planner() {
    mg::main_window::Form1 form;
    form.Form_Load();
    workedExample(form);
    form.show();
    form.findChild<mg::main_window::ResultsMenu*>()->mnuPlanExtraPayments_Click();
    auto* window = form.findChild<mg::planner_window::PlannerWindow*>();
    if (!window) {
        say(u"planner=none"_s);
        return 1;
    }
    settle();
    window->grab(); // laid out and painted in full, the extras' problems too
    settle();
    say(u"planner=%1x%2"_s.arg(window->width()).arg(window->height()));
    return 0;
}

int save(const QString& kind, const QString& path) {
    mg::platform::SaveDialog::setHandler(
        [path](const mg::platform::SaveDialog::Request&) { return path; });
    mg::main_window::Form1 form;
    form.Form_Load();
    workedExample(form);
    form.show();
    form.PushButton1_Click();
    if (kind == u"pdf")
        form.findChild<mg::main_window::ResultsMenu*>()->mnuSaveAsPdf_Click();
    else
        form.PushButton9_Click();
    say(u"saved"_s);
    return 0;
}

int type(const QString& text) {
    mg::main_window::Form1 form;
    form.Form_Load();
    form.show();
    settle();
    form.findChild<QLineEdit*>(u"Text1"_s)->setText(text);
    say(u"typed"_s);
    return 0;
}

int writeKeys(const QString& prefix, int count) {
    for (int i = 1; i <= count; ++i) {
        try {
            mg::platform::SettingsStore::SaveSetting(
                mg::platform::SettingsStore::kProgramApplication, u"Concurrent"_s,
                prefix + QString::number(i), QString::number(i));
        } catch (const std::exception&) {
            say(u"failed="_s + prefix + QString::number(i));
        }
    }
    return 0;
}

int holdLock(const QString& file) {
    QLockFile lock(file);
    lock.setStaleLockTime(0); // never given up as stale while this process lives
    if (!lock.lock())
        return 1;
    say(u"locked"_s);
    for (;;)
        QThread::sleep(1);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
    mg::Clock::setNow([] { return QDateTime(QDate(2026, 12, 10), QTime(9, 30)); });
    answerBoxes();
    const QStringList args = QCoreApplication::arguments();
    const QString what = args.value(1);
    if (what == u"start" && args.size() == 3)
        return start(args[2]);
    if (what == u"planner" && args.size() == 2)
        return planner();
    if (what == u"save" && args.size() == 4)
        return save(args[2], args[3]);
    if (what == u"type" && args.size() == 3)
        return type(args[2]);
    if (what == u"write-keys" && args.size() == 4)
        return writeKeys(args[2], args[3].toInt());
    if (what == u"hold-lock" && args.size() == 3)
        return holdLock(args[2]);
    std::fprintf(stderr, "usage: hardening_child start FOLDER | planner | save text|pdf PATH | "
                         "type TEXT | write-keys P N | hold-lock FILE\n");
    return 2;
}
