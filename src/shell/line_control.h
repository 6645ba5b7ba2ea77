#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

namespace tavelin {

// A straight line between two points of its container, drawn by a
// transparent widget covering just the line.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(QLine line, QColor colour, int width, QWidget *container);
    QLine line() const { return line_; }
    QColor colour() const { return colour_; }
    int lineWidth() const { return width_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QLine line_;
    QColor colour_;
    int width_;
};

} // namespace tavelin
