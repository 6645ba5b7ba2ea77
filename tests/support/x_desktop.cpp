/*
 * Talks to the X server over its own Xlib connection, opened in the constructor and closed in the
 * destructor. It sends synthetic key events through the XTEST extension and reads the focus, the
 * active window and map state. press holds the modifiers down in order, taps the key, releases the
 * modifiers in reverse and then syncs; type calls press once per character. The error handler set
 * at construction returns 0, so X errors from asking about vanished windows do not end the
 * process.
 */
#include "support/x_desktop.h"

#include <QProcess>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace tavelin::test {
namespace {

// A window that has gone by the time it is asked about is no fault of the test.
int ignoreErrors(Display *, XErrorEvent *) {
    return 0;
}

} // namespace

// A null display leaves only isOpen meaningful. The other methods use display_ without checking
// it, so isOpen should be true before they are called.
XDesktop::XDesktop() : display_(XOpenDisplay(nullptr)) {
    XSetErrorHandler(ignoreErrors);
}

XDesktop::~XDesktop() {
    if (display_)
        XCloseDisplay(display_);
}

void XDesktop::pressKeysym(unsigned long keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
}

void XDesktop::press(const char *key, const QList<const char *> &modifiers) {
    for (const char *modifier : modifiers)
        pressKeysym(XStringToKeysym(modifier), true);
    pressKeysym(XStringToKeysym(key), true);
    pressKeysym(XStringToKeysym(key), false);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        pressKeysym(XStringToKeysym(*it), false);
    // XSync flushes the queued requests and waits for the server, so the key events have gone out
    // before press returns.
    XSync(display_, False);
}

void XDesktop::type(const QString &text) {
    for (const QChar c : text) {
        // The character itself is used as the keysym name, which matches for letters and digits
        // such as "a" or "7".
        const QByteArray name = QString(c).toLatin1();
        press(name.constData());
    }
}

bool XDesktop::setKeyboardLayout(const QString &layout) {
    // setxkbmap is run and waited for. A nonzero exit, a crash or a failure to start all give
    // false.
    return QProcess::execute(QStringLiteral("setxkbmap"), {layout}) == 0;
}

WId XDesktop::inputFocus() const {
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(display_, &focus, &revertTo);
    // None and PointerRoot are no window of any program.
    return focus == PointerRoot ? 0 : focus;
}

WId XDesktop::activeWindow() const {
    const Atom property = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    WId active = 0;
    // This reads one 32-bit WINDOW item from the root window. Xlib hands format-32 data back as
    // longs, hence the unsigned long read.
    if (XGetWindowProperty(display_, DefaultRootWindow(display_), property, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &left, &data) == Success &&
        data && count == 1 && format == 32)
        active = *reinterpret_cast<const unsigned long *>(data);
    // data is freed whether or not the checks passed.
    if (data)
        XFree(data);
    return active;
}

bool XDesktop::isViewable(WId window) const {
    XWindowAttributes attributes{};
    // A failed attribute query counts as not viewable.
    return XGetWindowAttributes(display_, window, &attributes) &&
           attributes.map_state == IsViewable;
}

void XDesktop::minimise(WId window) {
    // XIconifyWindow sends the window manager an iconify request, and XSync makes sure it has gone
    // out before returning.
    XIconifyWindow(display_, window, DefaultScreen(display_));
    XSync(display_, False);
}

} // namespace tavelin::test
