#include "controls/Line.h"

#include "controls/Twips.h"

#include <QPainter>
#include <algorithm>

namespace mg::controls {

Line::Line(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    place();
}

void Line::setX1(int twips) {
    m_x1 = twips;
    place();
}

void Line::setY1(int twips) {
    m_y1 = twips;
    place();
}

void Line::setX2(int twips) {
    m_x2 = twips;
    place();
}

void Line::setY2(int twips) {
    m_y2 = twips;
    place();
}

// The widget is the line's bounding box, one pixel wider and taller than the
// distance between the end points' pixels.
void Line::place() {
    const int left = twipsToPixels(std::min(m_x1, m_x2));
    const int top = twipsToPixels(std::min(m_y1, m_y2));
    setGeometry(left, top, twipsToPixels(std::max(m_x1, m_x2)) - left + 1,
                twipsToPixels(std::max(m_y1, m_y2)) - top + 1);
}

void Line::paintEvent(QPaintEvent*) {
    // No colour of its own: the platform's colour for lines and text.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    const QPoint origin = geometry().topLeft();
    painter.drawLine(QPoint(twipsToPixels(m_x1), twipsToPixels(m_y1)) - origin,
                     QPoint(twipsToPixels(m_x2), twipsToPixels(m_y2)) - origin);
}

} // namespace mg::controls
