/*
 * Condenses label fonts through QFont stretch, from 100 down to a floor of 60 per cent, without
 * changing their size. fitTableColumns measures each direct label of each group box against its
 * width, with dot leaders ignored, and then applies one shared stretch per frame and font.
 * condenseToHeight narrows a word-wrapped label one step at a time until the height from
 * wrappedTextHeight fits its contents rect.
 */
#include "library/label_fitting.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace tavelin {
namespace {

constexpr int kNarrowest = 60; // per cent of the normal width

// The words of each line must show; a dot leader may run out of the label.
qreal widestLine(const QLabel &label, const QFont &font) {
    // Strips a trailing run of two or more dots and the blanks around it, so "Fat  ......"
    // measures as "Fat".
    static const QRegularExpression leader(QStringLiteral("\\s*\\.{2,}\\s*$"));
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (QString line : label.text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line.remove(leader)));
    return widest;
}

int stretchToFitWidth(const QLabel &label) {
    QFont font = label.font();
    for (int stretch = 100; stretch > kNarrowest; --stretch) {
        font.setStretch(stretch);
        if (widestLine(label, font) <= label.width())
            return stretch;
    }
    // No stretch from 100 down to 61 fits, so the floor is used even though the line still
    // overflows.
    return kNarrowest;
}

void setStretch(QLabel *label, int stretch) {
    if (stretch >= 100)
        return;
    QFont font = label->font();
    font.setStretch(stretch);
    label->setFont(font);
}

} // namespace

void fitTableColumns(QWidget *client) {
    std::map<std::pair<QWidget *, QString>, int> narrowest;
    std::vector<QLabel *> labels;
    // Two passes are needed because every label of a group must be measured before the shared
    // minimum can be set on any of them.
    for (auto *frame : client->findChildren<QGroupBox *>())
        for (auto *label : frame->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            label->setWordWrap(false);
            labels.push_back(label);
            const auto key = std::pair(static_cast<QWidget *>(frame), label->font().key());
            const int stretch = stretchToFitWidth(*label);
            auto [it, added] = narrowest.emplace(key, stretch);
            if (!added)
                it->second = std::min(it->second, stretch);
        }
    for (QLabel *label : labels)
        setStretch(label, narrowest.at({label->parentWidget(), label->font().key()}));
}

int wrappedTextHeight(const QLabel &label) {
    const QFontMetricsF metrics(label.font());
    // A height of a million pixels leaves only the width to limit the wrap.
    const QRectF area(0, 0, label.contentsRect().width(), 1e6);
    return int(std::lround(
        metrics.boundingRect(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label.text())
            .height()));
}

void condenseToHeight(QLabel *label) {
    QFont font = label->font();
    // Each step sets the font on the label itself so that wrappedTextHeight measures it; if no
    // step fits, the label is left at stretch 61, the last one tried.
    for (int stretch = 100; stretch > kNarrowest; --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
        if (wrappedTextHeight(*label) <= label->contentsRect().height())
            return;
    }
}

} // namespace tavelin
