// Makes the README's pictures of the loan terms and of a comparison, from the
// example loan files, in the given locale:
//   loans_screenshot LOCALE terms|compare EXAMPLES_DIR FILE.png
//   (e.g. de_DE compare examples docs/compare-de.png)
// "terms" is the planner with the 5/1 adjustable loan on its rate changes and
// fees; "compare" sets it beside the 30-year fixed loan. Runs on any Qt
// platform; on "offscreen" it needs no display. Its settings go to a
// temporary folder, never the user's.
#include "base/Translations.h"
#include "planner/LoanFile.h"
#include "planner_window/CompareWindow.h"
#include "planner_window/PlannerWindow.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 5 || (args.at(2) != u"terms" && args.at(2) != u"compare")) {
        qWarning("usage: loans_screenshot LOCALE terms|compare EXAMPLES_DIR FILE.png");
        return 2;
    }
    const QLocale locale(args.at(1));
    QLocale::setDefault(locale);
    mg::RegionalSettings::setCurrent(locale);
    qputenv("LANGUAGE", locale.name().section(u'_', 0, 0).toLatin1());
    mg::installTranslations();
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QDir examples(args.at(3));
    const auto example = [&](const char* file, const QString& name) {
        mg::planner::LoanDocument document =
            mg::planner::readLoanFileAt(examples.filePath(QLatin1String(file)));
        document.name = name;
        return document;
    };
    const mg::planner::LoanDocument adjustable =
        example("adjustable-5-1.mgloan", QApplication::translate("loans_screenshot", "5/1 ARM"));

    QWidget* shown = nullptr;
    mg::planner_window::PlannerWindow planner;
    mg::planner_window::CompareWindow compare;
    if (args.at(2) == u"terms") {
        planner.setDocument(adjustable);
        planner.findChild<QTabWidget*>(QStringLiteral("LoanTabs"))->setCurrentIndex(2);
        planner.resize(1200, 720);
        shown = &planner;
    } else {
        compare.setScenarios(
            {example("fixed-30-year.mgloan", QStringLiteral("30-year fixed")), adjustable});
        compare.resize(1000, 720);
        shown = &compare;
    }
    shown->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    return shown->grab().save(args.at(4)) ? 0 : 1;
}
