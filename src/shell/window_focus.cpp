#include "shell/window_focus.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace tavelin {
namespace {

// The window that opened `window` (a modal window's parent), if any.
QWidget *openerOf(const QWidget *window) {
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// Whether `window` is `ancestor` or was opened from it, directly or not.
bool openedFrom(const QWidget *window, const QWidget *ancestor) {
    for (; window; window = openerOf(window))
        if (window == ancestor)
            return true;
    return false;
}

} // namespace

void bringToFront(QWidget *window) {
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

void returnKeyboardToOpener(QWidget *window) {
    if (!openedFrom(QApplication::activeWindow(), window))
        return;
    QList<QPointer<QWidget>> openers;
    for (QWidget *opener = openerOf(window); opener; opener = openerOf(opener))
        openers << opener;
    // Queued, so that the request reaches the window manager once the window
    // has left the screen, and once its opener has too where a handler closes
    // both: the nearest opener still shown takes the keyboard.
    QMetaObject::invokeMethod(
        qApp,
        [openers] {
            // A modal window opened meanwhile keeps the keyboard.
            if (QWidget *modal = QApplication::activeModalWidget();
                modal && !openers.contains(modal))
                return;
            for (const QPointer<QWidget> &opener : openers) {
                if (opener && opener->isVisible()) {
                    bringToFront(opener);
                    return;
                }
            }
        },
        Qt::QueuedConnection);
}

} // namespace tavelin
