#include "shell/widgets/stepped_text_box.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace tavelin {

void setSteppedText(QTextEdit *box, const QString &text) {
    box->setPlainText(text);
    QTextBlockFormat step;
    step.setLineHeight(box->property(kLineStep).toInt(), QTextBlockFormat::FixedHeight);
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    // Not an edit the user could undo.
    box->document()->setUndoRedoEnabled(false);
    all.mergeBlockFormat(step);
    box->document()->setUndoRedoEnabled(true);
}

} // namespace tavelin
