// Marrowgate: starts the main window and runs until it is closed.
#include "Form1.h"
#include "Startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marrowgate"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/marrowgate/icon.png")));

    mg::Form1 form;
    form.Form_Load(mg::startupProcedures());
    form.show();
    return QApplication::exec();
}
