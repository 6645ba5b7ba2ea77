#pragma once

class QPlainTextEdit;
class QTextEdit;

namespace tavelin {

// A press inside the box's chosen text puts the caret there and starts a new
// choice, as a press anywhere else in the box does: the box starts no text
// drag. A press always means choosing, and text leaves a box by Copy (the
// keys or the pop-up menu). On a real display this also keeps a drag's own
// event loop from running under the box's mouse handler; the box's
// auto-scroll timer could start one even after the button is let go.
void refuseTextDrags(QPlainTextEdit *box);
void refuseTextDrags(QTextEdit *box);

// For tests only: with `refused` false, boxes built since and before let text
// drags start as Qt's boxes do, so that what a real drag does can be tried.
void setTextDragsRefused(bool refused);

} // namespace tavelin
