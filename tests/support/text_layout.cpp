/*
 * Measures how far down a plain text box's content reaches: the bottom of its last line that holds
 * non-blank text, in document coordinates.
 */
#include "support/text_layout.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace tavelin::test {

// Returns the top margin when every line is blank; for the text "a\n\n " it returns the bottom of
// the first line.
qreal lastTextLineBottom(const QPlainTextEdit &box) {
    const QTextDocument &document = *box.document();
    const QAbstractTextDocumentLayout &layout = *document.documentLayout();
    qreal blockTop = document.documentMargin(); // the first line starts below the margin
    qreal bottom = blockTop;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = layout.blockBoundingRect(block); // lays the block out
        const QTextLayout &lines = *block.layout();
        for (int i = 0; i < lines.lineCount(); ++i) {
            const QTextLine line = lines.lineAt(i);
            // Empty lines and lines of spaces only do not move the result.
            if (!block.text().mid(line.textStart(), line.textLength()).trimmed().isEmpty())
                bottom = blockTop + line.y() + line.height();
        }
        // Line positions are relative to their own block, so the block heights are summed to place
        // the next block.
        blockTop += bounds.height();
    }
    return bottom;
}

} // namespace tavelin::test
