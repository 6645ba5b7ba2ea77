#include "shell/widgets/no_text_drag.h"

#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tavelin {
namespace {

bool dragsRefused = true;

// Watches the box's viewport, where its mouse events arrive, and drops the
// choice before a plain left press reaches the box: with nothing chosen
// under the pointer, the press cannot become a drag.
template <class Box> class DragStopper : public QObject {
public:
    explicit DragStopper(Box *box) : QObject(box), box_(box) {
        box->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (!dragsRefused || event->type() != QEvent::MouseButtonPress)
            return false;
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && !(press->modifiers() & Qt::ShiftModifier) &&
            box_->textCursor().hasSelection())
            box_->setTextCursor(box_->cursorForPosition(press->position().toPoint()));
        return false;
    }

private:
    Box *box_;
};

} // namespace

void refuseTextDrags(QPlainTextEdit *box) {
    new DragStopper<QPlainTextEdit>(box);
}

void refuseTextDrags(QTextEdit *box) {
    new DragStopper<QTextEdit>(box);
}

void setTextDragsRefused(bool refused) {
    dragsRefused = refused;
}

} // namespace tavelin
