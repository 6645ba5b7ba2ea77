#include "shell/label_fitting.h"

#include "shell/line_control.h"
#include "shell/text_fitting.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <utility>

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

// Paints a label's lines a fixed pitch apart, as the design's face set them,
// whatever the line spacing of the face that stands in for it.
class LinePitch : public QObject {
public:
    LinePitch(QLabel *label, int pitch) : QObject(label), pitch_(pitch) {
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
        const auto rule = ruleBeneath(*label);
        const qreal ascent = QFontMetricsF(label->font()).ascent();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Letters keep a pixel clear of a rule beneath the label.
            const int top = int(i) * pitch_;
            const int rise = rule ? riseIntoRoom(label->font(), lines[i], ascent, *rule - 1 - top) : 0;
            painter.drawText(QRect(0, top - rise, label->width(), pitch_ + pitch_ / 2),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines[i]);
        }
        return true;
    }

private:
    int pitch_;
};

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
            labels.push_back(label);
            const auto key = std::pair(static_cast<QWidget *>(frame), label->font().key());
            const int stretch = stretchToFitWidth(*label);
            auto [it, added] = narrowest.emplace(key, stretch);
            if (!added)
                it->second = std::min(it->second, stretch);
        }
    for (QLabel *label : labels) {
        setStretch(label, narrowest.at({label->parentWidget(), label->font().key()}));
        new LinePitch(label, linePitch);
    }
}

} // namespace tavelin
