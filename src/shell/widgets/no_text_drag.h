#pragma once

class QPlainTextEdit;
class QTextEdit;

namespace tavelin {

// The box starts no text drag, as the original program's boxes did not: a
// press inside the chosen text puts the caret there and starts a new choice.
// (On a real display a text drag runs an event loop of its own under the
// box's mouse handler, and the box's auto-scroll timer can start another
// after the button has been let go.)
void startNoTextDrags(QPlainTextEdit *box);
void startNoTextDrags(QTextEdit *box);

} // namespace tavelin
