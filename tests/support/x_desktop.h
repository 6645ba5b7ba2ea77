#pragma once

#include <QList>
#include <QWidget>

struct _XDisplay; // Xlib's Display

namespace tavelin::test {

// The X server as a user and the window manager see it, through a
// connection of the test's own: real key presses (XTEST) that go the way a
// keyboard's do, and what the server says has the focus. Needs DISPLAY.
class XDesktop {
public:
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop &) = delete;
    XDesktop &operator=(const XDesktop &) = delete;

    bool isOpen() const { return display_ != nullptr; }

    // Presses and lets go of `key` (an X keysym name: "Tab", "Return", "q")
    // with `modifiers` (keysym names: "Alt_L", "Control_L") held down.
    void press(const char *key, const QList<const char *> &modifiers = {});
    // Types each character of `text` (letters and digits).
    void type(const QString &text);
    // Gives the X server the keyboard layout `layout` ("us", "de"); whether it took it.
    bool setKeyboardLayout(const QString &layout);

    // The window that has the X input focus; 0 for none.
    WId inputFocus() const;
    // The window the window manager names active (_NET_ACTIVE_WINDOW); 0 for none.
    WId activeWindow() const;
    // Whether the window is mapped and all its ancestors too.
    bool isViewable(WId window) const;
    // Asks the window manager to minimise the window, as its title bar's button does.
    void minimise(WId window);

private:
    void pressKeysym(unsigned long keysym, bool down);

    ::_XDisplay *display_;
};

} // namespace tavelin::test
