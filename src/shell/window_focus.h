#pragma once

class QWidget;

namespace tavelin {

// Brings the window to the front as the active one: back from minimised
// (a minimised window has no other way back where there is no task bar),
// raised and activated.
void bringToFront(QWidget *window);

// Called as `window` closes: where it or a window it opened has the keyboard,
// its opener takes the keyboard back once `window` is off the screen. The
// window manager would otherwise pick the next window itself, and when a
// dialog and the window under it close together it may pick one that is
// already gone, leaving no window of the program with the keyboard.
void returnKeyboardToOpener(QWidget *window);

} // namespace tavelin
