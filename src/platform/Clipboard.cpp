#include "platform/Clipboard.h"

#include "base/Failure.h"

#include <QClipboard>
#include <QGuiApplication>

namespace mg::platform {
namespace {
QClipboard& clipboard() {
    QClipboard* c = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                        ? QGuiApplication::clipboard()
                        : nullptr;
    if (!c)
        throw Failure(521, failures::runtimeSource(), QStringLiteral("Can't open Clipboard"));
    return *c;
}
} // namespace

void Clipboard::Clear() {
    clipboard().clear();
}
void Clipboard::SetText(const QString& text) {
    clipboard().setText(text);
}
QString Clipboard::GetText() {
    return clipboard().text();
}

} // namespace mg::platform
