#pragma once

#include <QGroupBox>
#include <QRect>

namespace tavelin {

// A frame drawn the classic way: an etched rectangle whose top edge runs
// through the middle of the caption's line, the caption set into a gap of that
// edge near its left end. Nothing here moves the controls it holds: they stay
// where their designs place them, measured from the frame's outer top-left.
class FrameBox : public QGroupBox {
    Q_OBJECT
public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

    // The row of the top edge's grey line; its white line lies one row below.
    // The same with or without a caption.
    int topEdgeY() const;
    // Where the caption is drawn, the gap it leaves in the top edge included;
    // empty when there is no caption.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tavelin
