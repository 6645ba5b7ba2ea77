#pragma once

#include "shell/text_fitting.h"

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

namespace tavelin {

// How a label built here shows its caption at its present size and font,
// and the area of the label its lines are set in (where they are drawn).
struct ShownCaption {
    TextFit fit;
    QRect area;
};

// A label shows the lines of its caption that fit its height, each whole,
// descenders included; a line cut off at the bottom edge would show as stray
// marks.
class WholeLineLabel : public QLabel {
public:
    using QLabel::QLabel;

    ShownCaption shown();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *) override;

private:
    QRect textArea() const;
    int pictureAtRight() const;
    int keepInkClear(const TextFit &fit, const QRect &area) const;
    const TextFit &laidOut(const QRect &area);
    void fit();
    void squeezeToFit();
    Fitting rowFitting() const;

    std::optional<QFont> unsqueezed_;
    bool squeezing_ = false;
    bool squeezeWaiting_ = false;
    TextFit fit_;
    Fitting fitFitting_ = Fitting::WrappedLines;
    QString fitText_;
    QFont fitFont_;
    QSize fitSize_;
};

// How `label` shows its caption, if it is a WholeLineLabel; nothing for
// other labels.
std::optional<ShownCaption> shownCaption(QLabel &label);

} // namespace tavelin
