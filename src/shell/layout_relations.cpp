/*
 * Works out, once the controls are built, how labels relate to the level lines and pictures around
 * them. relateControls gathers every WholeLineLabel among `built` and groups them by parent
 * container. For each container, relateIn finds its level lines and gives each label the rule
 * beneath it and the picture set into it. It also gathers labels with one top and one closing line
 * into shared TableRows. Only once every container is related does each label start fitting, and
 * only then does each row refit, so rows see all their cells' relations.
 */
#include "shell/layout_relations.h"

#include "shell/line_control.h"
#include "shell/widgets/whole_line_label.h"

#include <QLabel>
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavelin {
namespace {

// The level lines of one container, each as the top row its fill starts on.
struct LevelLine {
    const LineControl *line;
    int top;
    int left;
    int right;
};

std::vector<LevelLine> levelLines(const QWidget &container) {
    std::vector<LevelLine> lines;
    for (const auto *line : container.findChildren<LineControl *>(Qt::FindDirectChildrenOnly)) {
        const QLine at = line->line();
        // Sloping and upright lines are neither rules nor row closers.
        if (at.dy() != 0)
            continue;
        // The top matches LineControl's fill: a line at y 40 of width 3 fills from row 39, so 39
        // is kept.
        lines.push_back({.line = line,
                         .top = at.y1() - line->lineWidth() / 2, // as the fill sets it
                         .left = std::min(at.x1(), at.x2()),
                         .right = std::max(at.x1(), at.x2())});
    }
    return lines;
}

// Horizontal overlap counts inclusive ends, so a line ending exactly at the label's left edge runs
// under it; the line must start strictly below the label's top.
bool runsUnder(const LevelLine &line, const QRect &place) {
    return line.right >= place.left() && line.left <= place.right() && line.top > place.top();
}

// The highest of the lines that run under `place` and pass `accept`.
template <class Accept>
const LevelLine *highestUnder(const std::vector<LevelLine> &lines, const QRect &place,
                              Accept accept) {
    // Highest means smallest top; on a tie the first line found is kept.
    const LevelLine *highest = nullptr;
    for (const LevelLine &line : lines)
        if (runsUnder(line, place) && accept(line) && (!highest || line.top < highest->top))
            highest = &line;
    return highest;
}

// Among visible sibling pictures that start right of the label's left and overlap it, the leftmost
// wins.
const QWidget *pictureSetInto(const QLabel &label) {
    const QRect own = label.geometry();
    const QWidget *chosen = nullptr;
    for (const auto *picture :
         label.parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (picture == &label || picture->pixmap().isNull() ||
            !picture->isVisibleTo(label.parentWidget()))
            continue;
        const QRect place = picture->geometry();
        if (place.left() > own.left() && place.intersects(own) &&
            (!chosen || place.left() < chosen->x()))
            chosen = picture;
    }
    return chosen;
}

// Relates the labels of one container; returns the rows they form.
std::vector<std::shared_ptr<TableRow>> relateIn(QWidget &container,
                                                const std::vector<WholeLineLabel *> &labels) {
    const std::vector<LevelLine> lines = levelLines(container);
    std::map<std::pair<int, const LineControl *>, std::vector<WholeLineLabel *>> rows;
    for (WholeLineLabel *label : labels) {
        const QRect own = label->geometry();
        // QRect's bottom is top + height - 1, so a label at top 0, height 20 accepts rules up to
        // top 20: within it or on the row just below.
        const LevelLine *rule = highestUnder(
            lines, own, [&](const LevelLine &line) { return line.top <= own.bottom() + 1; });
        label->setRuleBeneath(rule ? std::optional(rule->top) : std::nullopt);
        label->setPictureAtRight(pictureSetInto(*label));
        // Unlike the rule, the closing line has no distance limit, so labels far above a line
        // still share it.
        const LevelLine *closing = highestUnder(lines, own, [](const LevelLine &) { return true; });
        // Labels with no line beneath them join no row.
        if (closing)
            rows[{own.top(), closing->line}].push_back(label);
    }
    std::vector<std::shared_ptr<TableRow>> made;
    for (const auto &[where, cells] : rows) {
        // A lone label with its key forms no row.
        if (cells.size() < 2)
            continue;
        // Each cell holds the shared row, so it lives as long as any of its cells.
        made.push_back(std::make_shared<TableRow>());
        for (WholeLineLabel *cell : cells)
            cell->joinRow(made.back());
    }
    return made;
}

} // namespace

void relateControls(const std::vector<QWidget *> &built) {
    std::map<QWidget *, std::vector<WholeLineLabel *>> byContainer;
    std::vector<WholeLineLabel *> labels;
    for (QWidget *control : built)
        if (auto *label = qobject_cast<WholeLineLabel *>(control)) {
            labels.push_back(label);
            byContainer[label->parentWidget()].push_back(label);
        }
    std::vector<std::shared_ptr<TableRow>> rows;
    for (const auto &[container, held] : byContainer)
        std::ranges::move(relateIn(*container, held), std::back_inserter(rows));
    for (WholeLineLabel *label : labels)
        label->startFitting();
    for (const auto &row : rows)
        row->refit();
}

} // namespace tavelin
