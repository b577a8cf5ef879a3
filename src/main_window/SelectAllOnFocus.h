// Entering a text box selects its whole text, so that typing replaces it.
// One filter serves every box it watches.
#pragma once

#include <QObject>

class QLineEdit;

namespace mg {

class SelectAllOnFocus : public QObject {
    Q_OBJECT
public:
    explicit SelectAllOnFocus(QObject* parent) : QObject(parent) {}

    void watch(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace mg
