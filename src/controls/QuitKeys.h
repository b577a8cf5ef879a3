// The keys that end the program from any of its windows: the desktop's own
// quit key and Ctrl+Q beside it, which not every desktop binds.
#pragma once

#include <QKeySequence>
#include <QList>

namespace mg::controls {

inline QList<QKeySequence> quitKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Quit);
    const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q);
    if (!keys.contains(ctrlQ))
        keys.append(ctrlQ); // one shortcut for both: two for one key would both go dead
    return keys;
}

} // namespace mg::controls
