#include "shell/widgets/plain_typing.h"

#include <QKeyEvent>
#include <QWidget>

namespace tavelin {
namespace {

constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::AltModifier | Qt::MetaModifier;

// Drops a key press that would type a character while Alt or Meta is held.
// Shortcuts were offered the key before the box receives it, so what arrives
// here is no shortcut.
class PlainTypingFilter : public QObject {
public:
    explicit PlainTypingFilter(QWidget *box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        return (key->modifiers() & kCommandModifiers) && !text.isEmpty() && text.front().isPrint();
    }
};

} // namespace

void typeOnlyPlainKeys(QWidget *box) {
    new PlainTypingFilter(box);
}

} // namespace tavelin
