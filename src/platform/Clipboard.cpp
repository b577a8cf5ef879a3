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
    QClipboard& c = clipboard();
    c.setText(text);
    // A desktop may refuse the text: a Wayland compositor without a seat
    // (a headless one) has no clipboard at all, and Qt only logs that. The
    // program's own text reads back at once wherever it was taken.
    if (c.text() != text)
        throw Failure(521, failures::runtimeSource(), QStringLiteral("Can't open Clipboard"));
}
QString Clipboard::GetText() {
    return clipboard().text();
}

} // namespace mg::platform
