#include "shell/widgets/window_edge_clearance.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>

namespace tavelin {
namespace {

// How far text keeps from a window's edge, as labels keep it.
constexpr int kWindowEdgeClearance = 2;

// The text area's margins are the box's own business; this reaches them.
struct ViewportMargins : QAbstractScrollArea {
    static void set(QAbstractScrollArea *box, const QMargins &margins) {
        using Setter = void (QAbstractScrollArea::*)(const QMargins &);
        (box->*static_cast<Setter>(&ViewportMargins::setViewportMargins))(margins);
    }
};

class WindowEdgeClearance : public QObject {
public:
    WindowEdgeClearance(QAbstractScrollArea *box, int textMargin)
        : QObject(box), box_(box), textMargin_(textMargin) {
        // The box's place in its window changes when it or a container
        // round it moves or changes size, the window included.
        for (QWidget *w = box; w; w = w->isWindow() ? nullptr : w->parentWidget())
            w->installEventFilter(this);
        update();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            update();
        return false;
    }

private:
    // How far the text could reach past the point `kWindowEdgeClearance`
    // inside an edge that lies `room` pixels from the box's origin.
    int overrun(int extent, int room) const {
        const int reach = extent - box_->frameWidth() - textMargin_;
        return std::max(0, reach - (room - kWindowEdgeClearance));
    }

    void update() {
        const QWidget *window = box_->window();
        if (window == box_)
            return;
        // A scroll bar at the side stands between the text and the edge.
        const QScrollBar *bar = box_->verticalScrollBar();
        const int barWidth = bar && bar->isVisibleTo(box_) ? bar->width() : 0;
        const QMargins margins(
            0, 0,
            overrun(box_->width() - barWidth, window->width() - box_->mapTo(window, QPoint()).x()),
            0);
        // The strip the text area leaves shows the box's own colour.
        if (margins.right() > 0) {
            box_->setBackgroundRole(QPalette::Base);
            box_->setAutoFillBackground(true);
        }
        if (margins != std::exchange(margins_, margins))
            ViewportMargins::set(box_, margins);
    }

    QAbstractScrollArea *box_;
    int textMargin_;
    QMargins margins_;
};

} // namespace

void keepTextClearOfWindowEdge(QAbstractScrollArea *box, int textMargin) {
    new WindowEdgeClearance(box, textMargin);
}

} // namespace tavelin
