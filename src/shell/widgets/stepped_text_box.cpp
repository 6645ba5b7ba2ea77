#include "shell/widgets/stepped_text_box.h"

#include <QEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextLayout>

namespace tavelin {
namespace {

// The height a line of `font` takes in a document of its own.
qreal naturalLineHeight(const QFont &font) {
    QTextLayout layout(QStringLiteral("x"), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.height();
}

// Each line stands at the top of its step, where a label's line stands, so
// that it shares its baseline with the label beside it: the step is the
// font's own line height plus the distance down to the next line (a fixed
// line height would add the spare room above the letters).
void applyStep(QTextEdit *box) {
    QTextDocument *document = box->document();
    // Not an edit the user could undo.
    const bool undoing = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextFrameFormat root = document->rootFrame()->frameFormat();
    root.setTopMargin(0);
    document->rootFrame()->setFrameFormat(root);
    QTextBlockFormat step;
    step.setLineHeight(box->property(kLineStep).toInt() - naturalLineHeight(box->font()),
                       QTextBlockFormat::LineDistanceHeight);
    QTextCursor all(document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(step);
    document->setUndoRedoEnabled(undoing);
}

// The distance depends on the font, which may be set after the text.
class StepKeeper : public QObject {
public:
    explicit StepKeeper(QTextEdit *box) : QObject(box) {
        box->setProperty(kKept, true);
        box->installEventFilter(this);
    }
    static constexpr const char *kKept = "stepKept";

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FontChange)
            applyStep(static_cast<QTextEdit *>(watched));
        return false;
    }
};

} // namespace

void setSteppedText(QTextEdit *box, const QString &text) {
    box->setPlainText(text);
    if (!box->property(StepKeeper::kKept).toBool())
        new StepKeeper(box);
    applyStep(box);
}

} // namespace tavelin
