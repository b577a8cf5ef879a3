#include "platform/AboutBox.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStringList>
#include <QtGlobal>

namespace mg::platform {
namespace {

AboutBox::Handler& handler() {
    static AboutBox::Handler h;
    return h;
}

using namespace Qt::StringLiterals;

} // namespace

AboutRequest AboutBox::request() {
    const QString home = QString::fromUtf8(build::kHomePage).toHtmlEscaped();
    const QStringList paragraphs{
        u"<b>Marrowgate %1</b>"_s.arg(QString::fromLatin1(build::kVersion)),
        QCoreApplication::translate(
            "mg::platform::AboutBox",
            "A loan repayment calculator: the monthly instalment, the end date and the "
            "schedule of a loan, and what extra payments save."),
        QString::fromUtf8(build::kCopyright).toHtmlEscaped(),
        QCoreApplication::translate(
            "mg::platform::AboutBox",
            "Marrowgate is free software under the GNU General Public License, version 3 or "
            "later (%1). It comes with ABSOLUTELY NO WARRANTY.")
            .arg(QString::fromLatin1(build::kLicence)),
        u"<a href=\"%1\">%1</a>"_s.arg(home),
        QCoreApplication::translate("mg::platform::AboutBox", "Built with Qt %1, running on Qt %2.")
            .arg(QString::fromLatin1(QT_VERSION_STR), QString::fromLatin1(qVersion())),
    };
    return {QCoreApplication::translate("mg::platform::AboutBox", "About Marrowgate"),
            u"<p>"_s + paragraphs.join(u"</p><p>"_s) + u"</p>"_s};
}

void AboutBox::show(QWidget* parent) {
    const AboutRequest about = request();
    if (handler()) {
        handler()(about);
        return;
    }
    QMessageBox box(parent);
    box.setObjectName(u"AboutBox"_s);
    box.setWindowTitle(about.title);
    box.setTextFormat(Qt::RichText);
    box.setText(about.text);
    box.setTextInteractionFlags(Qt::TextBrowserInteraction);
    box.setIconPixmap(QGuiApplication::windowIcon().pixmap(64, 64));
    box.setStandardButtons(QMessageBox::Close);
    box.exec();
}

void AboutBox::setHandler(Handler h) {
    handler() = std::move(h);
}

} // namespace mg::platform
