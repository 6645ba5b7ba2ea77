#pragma once

#include <QtGlobal>

class QPlainTextEdit;

namespace tavelin::test {

// The bottom edge, in viewport pixels, of the last line of the box's text that
// shows any text, as the box has laid it out at its own width and font.
// Blank lines and wrapped runs of tabs after it show nothing, so they may
// fall below the box.
qreal lastTextLineBottom(const QPlainTextEdit &box);

} // namespace tavelin::test
