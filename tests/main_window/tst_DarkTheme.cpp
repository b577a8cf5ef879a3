// Both windows under a dark Fusion palette, as a dark desktop theme gives
// them: every caption and figure drawn on a window's background must stand
// out from the colour actually painted behind it (WCAG's 4.5:1 for text),
// in the main window (plain and skinned), its splash, and the planner, whose
// chart must draw its axes in the palette's ink. The background is read from
// the rendered pixels, so a fixed background under a theme's text shows.
#include "PlannerDriver.h"
#include "planner_window/ChartView.h"
#include "platform/SkinFramework.h"
#include "shell/Main0.h"

#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <cmath>
#include <map>

using namespace mgtest;

namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the area have: what is painted behind the text.
QColor dominant(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    auto most = std::max_element(counts.begin(), counts.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? QColor() : QColor(most->first);
}

// The strongest contrast any pixel of the area has with its background.
double strongestContrast(const QImage& image, const QRect& area) {
    const QColor background = dominant(image, area);
    double strongest = 1.0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = std::max(strongest, contrast(QColor(image.pixel(x, y)), background));
    return strongest;
}

QPalette darkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, window);
    dark.setColor(QPalette::ToolTipText, Qt::white);
    dark.setColor(QPalette::Mid, QColor(0x50, 0x50, 0x50));
    return dark;
}

// Every visible label with text, and every group box's title, against what
// is painted behind it.
void checkTexts(QWidget& window) {
    const QImage image = window.grab().toImage();
    int checked = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->window() != &window)
            continue;
        const QRect area(label->mapTo(&window, QPoint(0, 0)), label->size());
        const QColor text = label->palette().color(label->foregroundRole());
        const double ratio = contrast(text, dominant(image, area));
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 '%2': %3:1")
                                              .arg(label->objectName(), label->text())
                                              .arg(ratio, 0, 'f', 2)));
        ++checked;
    }
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        if (!box->isVisibleTo(&window) || box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        const QRect area(box->mapTo(&window, title.topLeft()), title.size());
        const double ratio = strongestContrast(image, area);
        QVERIFY2(
            ratio >= 4.5,
            qPrintable(
                QStringLiteral("group box '%1': %2:1").arg(box->title()).arg(ratio, 0, 'f', 2)));
        ++checked;
    }
    QVERIFY(checked > 0);
}

} // namespace

class TestDarkTheme : public QObject, WindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        startConventions();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    void init() { startEach(); }
    void cleanup() { mg::shell::Main0::setProgramFolder({}); }

    // The fixed white window keeps black captions, results and frame title;
    // skinned, the desktop's face colour gets the desktop's text for faces.
    void mainWindow_data() {
        QTest::addColumn<bool>("skinned");
        QTest::newRow("plain") << false;
        QTest::newRow("skinned") << true;
    }
    void mainWindow() {
        QFETCH(bool, skinned);
        auto form = workedExampleWindow();
        if (skinned) {
            mg::shell::Main0::setProgramFolder(QStringLiteral(MG_EXAMPLES_DIR));
            auto* skin = new mg::platform::SkinFramework(form.get());
            mg::shell::Main0::ApplySkin(*form, *skin);
        }
        click(*form, "PushButton1");
        QCOMPARE(child<QLabel>(*form, "Label2")->text(), QStringLiteral("8884.88"));
        checkTexts(*form);
    }

    // The planner follows the palette: its captions, figures, status and a
    // problem's message, and the chart's axes in the palette's ink.
    void planner() {
        auto form = workedExampleWindow();
        mg::planner_window::PlannerWindow* planner = openPlanner(*form);
        enterExtra(*planner, "20000", "3");
        typeInto(*planner, "Rate", "twelve");
        QVERIFY(child<QLabel>(*planner, "RateProblem")->isVisible());
        checkTexts(*planner);

        auto* chart = child<mg::planner_window::ChartView>(*planner, "Chart");
        const QImage image = chart->grab().toImage();
        // The amounts beside the vertical axis.
        const QRect axis(0, 0, chart->width() / 10, chart->height());
        const double ratio = strongestContrast(image, axis);
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        QCOMPARE(dominant(image, chart->rect()), chart->palette().color(QPalette::Base));
    }
};

QTEST_MAIN(TestDarkTheme)
#include "tst_DarkTheme.moc"
