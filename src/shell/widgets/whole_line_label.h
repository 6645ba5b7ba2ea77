#pragma once

#include "shell/text_fitting.h"

#include <QFont>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace tavelin {

class WholeLineLabel;

// How a label built here shows its caption at its present size and font,
// and the area of the label its lines are set in (where they are drawn).
struct ShownCaption {
    TextFit fit;
    QRect area;
};

// The cells of one table row: labels side by side whose lines close up
// together where one of them needs it, and whose letters rise together to
// clear the rule the row stands on, so that the lines of the row stand level.
class TableRow {
public:
    void add(WholeLineLabel *cell) { cells_.emplace_back(cell); }
    std::vector<WholeLineLabel *> cells() const;
    // Fits every cell, each once.
    void refit();

private:
    std::vector<QPointer<WholeLineLabel>> cells_;
};

// A label shows the lines of its caption that fit its height, each whole,
// descenders included; a line cut off at the bottom edge would show as stray
// marks. What it shows is decided when its caption, font, size or place
// changes, never while it paints.
class WholeLineLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The caption as last fitted.
    ShownCaption shown() const;

    // Writes a caption and fits it, with the other cells of its row, at once.
    void setCaption(const QString &text);

    // Relations to the controls around it, stated once when the window is
    // built; positions in the container's coordinates.
    void setRuleBeneath(std::optional<int> top) { ruleTop_ = top; }
    void setPictureAtRight(const QWidget *picture) { picture_ = picture; }
    void joinRow(const std::shared_ptr<TableRow> &row);
    // A key whose marked units ("mg °²") each start a line of their own.
    void setMarkedUnitsStartLines(bool start) { markedUnitsStartLines_ = start; }

    // The top row of the rule the label stands on, in its own coordinates.
    std::optional<int> ruleBeneath() const;
    const TableRow *row() const { return row_.get(); }

    // From now on the label fits its caption whenever it changes; fits it
    // now, unless it is a cell of a row (the row fits its cells together).
    void startFitting();
    // Fits the caption again (with its row's other cells).
    void refit();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    friend class TableRow;

    QString laidText() const;
    QRect textArea() const;
    bool needsClosingUp() const;
    void fitCaption(Fitting fitting);
    InkRise riseOverRule() const;
    int shiftFor(int rowRise) const;
    void applyFont(const QFont &font);

    // Relations.
    std::optional<int> ruleTop_;
    QPointer<const QWidget> picture_;
    std::shared_ptr<TableRow> row_;
    bool markedUnitsStartLines_ = false;

    // The font the window gave the label, before any condensing.
    std::optional<QFont> designed_;
    bool fitting_ = false;
    bool applyingFont_ = false;

    // What was decided, and for which caption.
    TextFit fit_;
    QRect area_;
    int shift_ = 0; // pixels the lines move down (or up, negative) to keep their ink clear
    QString fittedText_;
    QRect fittedGeometry_;
};

// How `label` shows its caption, if it is a WholeLineLabel; nothing for
// other labels.
std::optional<ShownCaption> shownCaption(QLabel &label);

} // namespace tavelin
