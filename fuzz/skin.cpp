// A skin (the style sheet "x/o.cjs" beside the program): any bytes as the
// skin file, loaded by the skin component and drawn onto a window holding
// the kinds of control the program's windows show. Checked beyond "no
// crash, no hang, no sanitizer report": loading fails only with the
// component's own failure, and the skinned window paints at its size.
#include "FuzzApplication.h"
#include "base/Failure.h"
#include "platform/SkinFramework.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir& skinFolder() {
    static QTemporaryDir folder;
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mgfuzz::startApplication("skin");
    if (!skinFolder().isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = skinFolder().filePath(QStringLiteral("o.cjs"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Loan Amount")));
    layout->addWidget(new QLineEdit(QStringLiteral("100000")));
    layout->addWidget(new QDateEdit(QDate(2024, 1, 31)));
    layout->addWidget(new QPushButton(QStringLiteral("Calculate EMI")));
    layout->addWidget(new QCheckBox(QStringLiteral("Show again")));
    auto* grid = new QTreeWidget;
    grid->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Date")});
    grid->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("1"), QStringLiteral("2/29/2024")}));
    layout->addWidget(grid);
    window.resize(400, 300);

    mg::platform::SkinFramework skin;
    skin.setKeepFonts(size % 2 == 0); // both ways, as the start-up may set it
    skin.setApplyOptions(mg::platform::SkinFramework::kApplyWindows);
    try {
        skin.LoadSkin(path, QString());
        skin.ApplyWindow(static_cast<qint32>(window.winId()));
    } catch (const mg::Failure&) {
        return 0; // the component's own report
    }
    if (window.grab().size() != window.size())
        std::abort();
    return 0;
}
