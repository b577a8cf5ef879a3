// The settings restore: the input is the settings file (Varnholt.conf), read
// by the main window as it loads (section [Marrowgate]: the three boxes and
// the start date in its forms) and by the planner as it opens (section
// [Planner]: the extra payments, the keep rule, the solve and its
// instalment). Checked beyond "no crash, no hang, no sanitizer report": the
// planner opens for inputs the window accepts, or the window says why it
// does not; it holds no more extra payments than it keeps; a Calculate after
// the restore fills the grid or reports.
//
// Seeds in corpus/settings_restore/ are settings files as the program writes
// them.
#include "FuzzApplication.h"
#include "main_window/Form1.h"
#include "planner_window/PlannerWindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

using mg::planner_window::PlannerWindow;

QTemporaryDir& settingsFolder() {
    static QTemporaryDir folder;
    return folder;
}

QAction* planCommand(mg::main_window::Form1& form) {
    for (QAction* action : form.findChild<QMenu*>(QStringLiteral("ResultsContextMenu"))->actions())
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_L))
            return action;
    std::abort(); // the window lost its planner command
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mgfuzz::startApplication("settings_restore");
    if (!settingsFolder().isValid())
        std::abort();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder().path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        QFile store(settingsFolder().filePath(QStringLiteral("Varnholt.conf")));
        if (!store.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        store.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    {
        mg::main_window::Form1 form;
        form.Form_Load();
        form.show();

        const int before = mgfuzz::messagesShown();
        planCommand(form)->trigger();
        auto* planner = form.findChild<PlannerWindow*>();
        if (!planner && mgfuzz::messagesShown() == before)
            std::abort(); // no planner, and not a word why
        if (planner) {
            const auto* extras = planner->findChild<QTableView*>(QStringLiteral("Extras"));
            if (!extras || extras->model()->rowCount() > PlannerWindow::kMostExtras + 1)
                std::abort(); // the cap, and the row a new extra is typed into
            planner->close();
        }

        const int beforeCalculate = mgfuzz::messagesShown();
        form.findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
        if (form.results().itemCount() == 0 && mgfuzz::messagesShown() == beforeCalculate)
            std::abort(); // an empty grid, and not a word why
        form.close();
    }
    mgfuzz::settle();
    return 0;
}
