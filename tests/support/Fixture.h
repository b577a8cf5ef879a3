// What every window test needs: United States conventions, a settings store in
// a temporary folder, a fixed "today", and recorders in place of the message
// box, the save dialog and the About box, so that no test ever waits on a
// person.
#pragma once

#include "BuildConfig.h"
#include "base/Clock.h"
#include "base/Conversions.h"
#include "main_window/Form1.h"
#include "platform/AboutBox.h"
#include "platform/MessageBox.h"
#include "platform/SaveDialog.h"
#include "results/ListViewData.h"
#include "support/StoredSettings.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>

namespace mgtest {

struct Recorder {
    QList<mg::platform::MessageRequest> messages;
    std::deque<int> answers;       // for question boxes; OK otherwise
    std::deque<QString> savePaths; // the dialog's answers; empty = cancel
    QList<mg::platform::SaveDialog::Request> dialogs;
    QList<mg::platform::AboutRequest> abouts;

    void install() {
        mg::platform::AboutBox::setHandler(
            [this](const mg::platform::AboutRequest& r) { abouts.append(r); });
        mg::platform::MessageBox::setHandler([this](const mg::platform::MessageRequest& r) {
            messages.append(r);
            if (answers.empty())
                return mg::platform::MessageBox::kOk;
            const int a = answers.front();
            answers.pop_front();
            return a;
        });
        mg::platform::SaveDialog::setHandler([this](const mg::platform::SaveDialog::Request& r) {
            dialogs.append(r);
            if (savePaths.empty())
                return QString();
            QString p = savePaths.front();
            savePaths.pop_front();
            return p;
        });
    }
    QStringList prompts() const {
        QStringList list;
        for (const auto& m : messages)
            list << m.prompt;
        return list;
    }
};

// The command error report as the user reads it.
inline QString expectedReport(const char* handler, const QString& description, int line) {
    return description + QStringLiteral("\r\nin Quillstone11/7/2013.Form1.") +
           QLatin1String(handler) + QStringLiteral(" at line ") + QString::number(line) +
           QStringLiteral("\r\rPlease email screenshot of this message to ") +
           QString::fromUtf8(mg::build::kSupportAddress);
}

inline void setUnitedStates() {
    mg::RegionalSettings::setCurrent(QLocale(QLocale::English, QLocale::UnitedStates));
}

inline void fixToday(QDate day) {
    mg::Clock::setNow([day] { return QDateTime(day, QTime(9, 30)); });
}

// Settings in the given folder, United States conventions, a fixed "today".
inline void useTestConventions(const QString& settingsFolder) {
    useSettingsFolder(settingsFolder);
    setUnitedStates();
    fixToday(QDate(2026, 12, 10));
}

// What a window test keeps from one test function to the next: its settings
// folder, a folder for the files it writes, and the recorder. A test class
// derives from it beside QObject and calls the two from its initTestCase()
// and init().
struct WindowFixture {
    QTemporaryDir m_settings;
    QTemporaryDir m_files;
    Recorder m_rec;

    void startConventions() { useTestConventions(m_settings.path()); }
    // The settings in their folder with nothing stored, and a fresh recorder.
    void startEach() {
        useSettingsFolder(m_settings.path());
        QFile::remove(storeFile(m_settings.path()));
        m_rec = Recorder();
        m_rec.install();
    }
};

template <typename T> T* child(QWidget& form, const char* name) {
    auto* w = form.findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// A window after its start-up, shown and active so focus can be checked.
inline std::unique_ptr<mg::main_window::Form1> startWindow() {
    auto form = std::make_unique<mg::main_window::Form1>();
    form->Form_Load();
    form->show();
    QApplication::setActiveWindow(form.get());
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("window not active");
    return form;
}

inline void enterLoan(mg::main_window::Form1& form, const QString& principal, const QString& months,
                      const QString& rate, QDate start) {
    child<QLineEdit>(form, "Text1")->setText(principal);
    child<QLineEdit>(form, "Text2")->setText(months);
    child<QLineEdit>(form, "Text3")->setText(rate);
    form.findChild<QDateEdit*>(QStringLiteral("DateTimePicker1"))->setDate(start);
}

// A started window with the worked example typed in: 100,000 over 12 months
// at 12 %, from 31 January 2024.
inline std::unique_ptr<mg::main_window::Form1> workedExampleWindow() {
    auto form = startWindow();
    enterLoan(*form, QStringLiteral("100000"), QStringLiteral("12"), QStringLiteral("12"),
              QDate(2024, 1, 31));
    return form;
}

inline void click(mg::main_window::Form1& form, const char* button) {
    QTest::mouseClick(child<QPushButton>(form, button), Qt::LeftButton);
}

inline QStringList row(const mg::results::ListViewData& grid, int item) {
    QStringList cells{grid.itemText(item)};
    for (int k = 1; k < grid.columnHeaderCount(); ++k)
        cells << grid.subItemText(item, k);
    return cells;
}

} // namespace mgtest
