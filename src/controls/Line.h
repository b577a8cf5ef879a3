// A line control: a one-pixel line between two end points given in twips,
// (X1, Y1) and (X2, Y2), in its parent's coordinates. Its parent clips it, so
// an end point may lie past the parent's far edge. It takes no mouse input.
#pragma once

#include <QWidget>

namespace mg::controls {

class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);

    int X1() const { return m_x1; }
    int Y1() const { return m_y1; }
    int X2() const { return m_x2; }
    int Y2() const { return m_y2; }
    void setX1(int twips);
    void setY1(int twips);
    void setX2(int twips);
    void setY2(int twips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    int m_x1 = 0;
    int m_y1 = 0;
    int m_x2 = 0;
    int m_y2 = 0;
};

} // namespace mg::controls
