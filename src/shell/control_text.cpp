/*
 * Reads and writes a control's visible text, choosing the widget kind by qobject_cast; in each
 * function the first cast that matches wins, so the named widget classes are tried before QLabel
 * and QAbstractButton.
 */
#include "shell/control_text.h"

#include "data/design_fault.h"
#include "shell/widgets/stepped_text_box.h"
#include "shell/widgets/whole_line_label.h"
#include "shell/widgets/wrapping_option_button.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace tavelin {

// A frame gives its title, and a kind not listed gives an empty string.
QString controlText(const QWidget *control) {
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(control))
        return box->toPlainText();
    if (auto *box = qobject_cast<const QTextEdit *>(control))
        return box->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

void setControlText(QWidget *control, const QString &text) {
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        line->setText(text);
        // Back to the start, so a long text shows from its first character.
        line->setCursorPosition(0);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
        box->setPlainText(text);
    } else if (auto *box = qobject_cast<QTextEdit *>(control)) {
        // A QTextEdit is laid out by setSteppedText, as the builder does for boxes with a line
        // step.
        setSteppedText(box, text);
    } else if (auto *caption = qobject_cast<WholeLineLabel *>(control)) {
        // WholeLineLabel takes its text through setCaption, not QLabel::setText.
        caption->setCaption(text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *option = qobject_cast<WrappingOptionButton *>(control)) {
        // WrappingOptionButton likewise takes its text through setCaption.
        option->setCaption(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    } else {
        // A text given to a control that shows none would be lost unseen.
        designFault(
            control->window()->objectName(),
            QStringLiteral("%1, a %2, takes no text")
                .arg(control->objectName(), QLatin1String(control->metaObject()->className())));
    }
}

} // namespace tavelin
