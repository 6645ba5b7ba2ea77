#pragma once

class QWidget;

namespace tavelin {

// A key pressed with Alt or Meta types nothing into the box: such a key is
// meant as a command, and where it is no shortcut of the window it is dropped
// rather than typed (Alt+C would otherwise type a "c"). Keys with Ctrl alone
// the box already refuses to type, while its own editing keys (Ctrl+C,
// Ctrl+V, Ctrl+Z, ...) keep working; AltGr, on X11 a level of the keyboard
// rather than Alt, still types its characters.
void typeOnlyPlainKeys(QWidget *box);

} // namespace tavelin
