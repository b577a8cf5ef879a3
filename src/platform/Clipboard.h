// The clipboard, plain text only.
#pragma once

#include <QString>

namespace mg::platform {

class Clipboard {
public:
    static void Clear();
    static void SetText(const QString& text);
    static QString GetText();
};

} // namespace mg::platform
