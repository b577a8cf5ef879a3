// The main window as the window benchmarks use it: started like the program
// starts it (Form_Load without the shared start-up procedures, then shown),
// its settings in a temporary folder, and every message box recorded instead
// of shown, so a benchmark can tell that a command failed.
#pragma once

#include "BenchSupport.h"
#include "FirstFrame.h"
#include "main_window/Form1.h"
#include "platform/MessageBox.h"
#include "results/ListViewData.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>

namespace mgbench {

// The prompts of the message boxes since the last call.
inline QStringList takeMessages() {
    static QStringList* prompts = [] {
        auto* list = new QStringList;
        mg::platform::MessageBox::setHandler([list](const mg::platform::MessageRequest& request) {
            list->append(request.prompt);
            return mg::platform::MessageBox::kOk;
        });
        return list;
    }();
    return std::exchange(*prompts, {});
}

// Keeps the window's remembered inputs away from the user's own.
inline void useTemporarySettings() {
    static QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}

inline void enterLoan(mg::main_window::Form1& form, int months) {
    const auto box = [&](const char* name) {
        return form.findChild<QLineEdit*>(QLatin1String(name));
    };
    box("Text1")->setText(mg::numberToText(kPrincipal));
    box("Text2")->setText(QString::number(months));
    box("Text3")->setText(mg::numberToText(kRatePercent));
    form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(startDay());
}

// One window for the whole process, shown on the current platform.
inline mg::main_window::Form1& benchWindow() {
    static mg::main_window::Form1* form = [] {
        useTemporarySettings();
        takeMessages();
        auto* f = new mg::main_window::Form1;
        f->Form_Load();
        f->show();
        waitExposed(*f);
        return f;
    }();
    return *form;
}

// Runs the Calculate command for a loan of that many months and lets the
// window finish its layout and paint; false when a message box came up.
inline bool calculate(mg::main_window::Form1& form, int months) {
    enterLoan(form, months);
    takeMessages();
    form.PushButton1_Click();
    QCoreApplication::processEvents();
    return takeMessages().isEmpty();
}

// The main of a window benchmark: Qt's offscreen platform unless another is
// asked for, United States conventions, then the benchmarks registerAll adds.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& registerAll) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    useUnitedStates();
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace mgbench
