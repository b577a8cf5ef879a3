// Makes the README's pictures of the planner window: a loan with two extra
// payments, the chart read at the fifth year, in the given locale.
//   planner_screenshot LOCALE FILE.png      (e.g. en_US docs/planner-en.png)
// Runs on any Qt platform; on "offscreen" it needs no display. Its settings
// go to a temporary folder, never the user's.
#include "base/Conversions.h"
#include "base/DateValue.h"
#include "planner_window/ChartView.h"
#include "planner_window/PlannerWindow.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDate>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3) {
        qWarning("usage: planner_screenshot LOCALE FILE.png");
        return 2;
    }
    const QLocale locale(args.at(1));
    QLocale::setDefault(locale);
    mg::RegionalSettings::setCurrent(locale);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    using mg::platform::SettingsStore;
    const auto remember = [](const char* key, const QString& value) {
        SettingsStore::SaveSetting(SettingsStore::kProgramApplication,
                                   mg::planner_window::PlannerWindow::kSection, QLatin1String(key),
                                   value);
    };
    remember("Extras", QStringLiteral("2"));
    remember("Extra1", QStringLiteral("100\t1\t60"));
    remember("Extra2", mg::numberToText(5000) + QStringLiteral("\t12\t"));

    mg::planner_window::PlannerWindow window;
    window.setLoan(mg::planner_window::PlannerLoan{mg::numberToText(200000), QStringLiteral("180"),
                                                   mg::numberToText(7.5),
                                                   mg::date::fromQDate(QDate(2024, 1, 31))});
    window.resize(1200, 700);
    window.show();
    QApplication::processEvents();
    auto* chart = window.findChild<mg::planner_window::ChartView*>(QStringLiteral("Chart"));
    const QPointF at = chart->positionOf(QPointF(60.0, window.shownPlan()->rows[59].closing));
    QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QApplication::processEvents();
    return window.grab().save(args.at(2)) ? 0 : 1;
}
