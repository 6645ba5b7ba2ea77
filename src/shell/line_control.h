#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>
#include <optional>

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

// The top row, in `widget`'s own coordinates, of the highest level line of its
// container that runs beneath it, within its height or just below it: text
// set there keeps a pixel clear of it. Nothing where there is none.
std::optional<int> ruleBeneath(const QWidget &widget);

} // namespace tavelin
