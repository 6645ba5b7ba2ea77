#include "shell/label_fitting.h"

#include "shell/text_fitting.h"
#include "shell/widgets/whole_line_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace tavelin {
namespace {

// The entries of a column, without the dot leaders that may run out of it.
QString entries(const QLabel &label) {
    static const QRegularExpression leader(QStringLiteral("\\s*\\.{2,}\\s*$"));
    QStringList lines = label.text().split(QLatin1Char('\n'));
    for (QString &line : lines)
        line.remove(leader);
    return lines.join(QLatin1Char('\n'));
}

int stretchToFitWidth(const QLabel &label) {
    return fitText(label.font(), entries(label), label.size(), Fitting::EachLine).stretch();
}

// How far each line of a column rises to keep its letters a pixel clear of
// the rule the column stands on, judged alone; nothing where there is none.
std::vector<InkRise> lineRises(const WholeLineLabel &label, int pitch) {
    std::vector<InkRise> rises;
    const std::optional<int> rule = label.ruleBeneath();
    if (!rule)
        return rises;
    const qreal ascent = QFontMetricsF(label.font()).ascent();
    const QStringList lines = label.text().split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        rises.push_back(lineRise(label.font(), lines[i], ascent, *rule - 1 - int(i) * pitch));
    return rises;
}

// Paints a label's lines a fixed pitch apart, as the design's face set them,
// whatever the line spacing of the face that stands in for it. Each line
// rises as far as was decided when the column was fitted.
class LinePitch : public QObject {
public:
    LinePitch(QLabel *label, int pitch, std::vector<int> rises)
        : QObject(label), pitch_(pitch), rises_(std::move(rises)) {
        label->installEventFilter(this);
        label->setProperty("tableColumn", true); // painted here, not by the label
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Paint)
            return false;
        auto *label = static_cast<QLabel *>(watched);
        QPainter painter(label);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(label->foregroundRole()));
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const int top = int(i) * pitch_;
            const int rise = std::size_t(i) < rises_.size() ? rises_[std::size_t(i)] : 0;
            painter.drawText(QRect(0, top - rise, label->width(), pitch_ + pitch_ / 2),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines[i]);
        }
        return true;
    }

private:
    int pitch_;
    std::vector<int> rises_;
};

// The columns of one table row rise line by line together, so that their
// lines stand level: each as far as the one that needs most, where its own
// room above allows.
std::vector<int> sharedRises(const WholeLineLabel &label, int pitch) {
    const std::vector<InkRise> own = lineRises(label, pitch);
    std::vector<int> needed;
    for (const InkRise &rise : own)
        needed.push_back(rise.needed);
    if (const TableRow *row = label.row())
        for (const WholeLineLabel *cell : row->cells()) {
            const std::vector<InkRise> theirs = lineRises(*cell, pitch);
            for (std::size_t i = 0; i < std::min(theirs.size(), needed.size()); ++i)
                needed[i] = std::max(needed[i], theirs[i].needed);
        }
    std::vector<int> rises;
    for (std::size_t i = 0; i < own.size(); ++i)
        rises.push_back(own[i].with(needed[i]));
    return rises;
}

void setStretch(QLabel *label, int stretch) {
    if (stretch >= 100)
        return;
    QFont font = label->font();
    font.setStretch(stretch);
    label->setFont(font);
}

} // namespace

void fitTableColumns(QWidget *client, int linePitch) {
    std::map<std::pair<QWidget *, QString>, int> narrowest;
    std::vector<QLabel *> labels;
    for (auto *frame : client->findChildren<QGroupBox *>())
        for (auto *label : frame->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            label->setWordWrap(false);
            if (auto *whole = qobject_cast<WholeLineLabel *>(label))
                whole->refit(); // its designed font back, set as it stands
            labels.push_back(label);
            const auto key = std::pair(static_cast<QWidget *>(frame), label->font().key());
            const int stretch = stretchToFitWidth(*label);
            auto [it, added] = narrowest.emplace(key, stretch);
            if (!added)
                it->second = std::min(it->second, stretch);
        }
    for (QLabel *label : labels)
        setStretch(label, narrowest.at({label->parentWidget(), label->font().key()}));
    // Every column condensed first: a row's columns rise by what each needs.
    for (QLabel *label : labels) {
        const auto *whole = qobject_cast<const WholeLineLabel *>(label);
        new LinePitch(label, linePitch,
                      whole ? sharedRises(*whole, linePitch) : std::vector<int>{});
    }
}

} // namespace tavelin
