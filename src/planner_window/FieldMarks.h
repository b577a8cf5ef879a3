// How a field of the planner window shows a bad entry: a red line below it
// with the reason, the field in warning colours and the reason as its tooltip.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace mg::planner_window {

// The red line that tells why an entry cannot be used; hidden until then.
QLabel* problemLabel(QWidget* parent, const char* name);

// Shows the problem at the field and its label, or clears both when empty.
void markField(QWidget* field, QLabel* label, const QString& problem);

} // namespace mg::planner_window
