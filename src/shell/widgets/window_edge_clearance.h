#pragma once

class QAbstractScrollArea;

namespace tavelin {

// A multi-line box designed to run up to or past its window's right edge
// keeps its text as clear of that edge as labels keep theirs: the box's text
// area stops short of the edge of the top-level window it is in (not of the
// frame or page that holds it), wherever the box, its containers and its
// window later move or change size. `textMargin` is the room the box's
// document keeps round its text.
void keepTextClearOfWindowEdge(QAbstractScrollArea *box, int textMargin);

} // namespace tavelin
