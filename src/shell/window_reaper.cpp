#include "shell/window_reaper.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <algorithm>

namespace tavelin {
namespace {
int loopLevel() {
    return QThread::currentThread()->loopLevel();
}
} // namespace

WindowReaper &WindowReaper::instance() {
    static WindowReaper reaper;
    return reaper;
}

void WindowReaper::opened(QWidget *window) {
    Entry &entry = entryFor(window);
    entry.level = loopLevel();
    entry.closed = false;
    watchDispatcher();
}

void WindowReaper::closed(QWidget *window) {
    Entry &entry = entryFor(window);
    entry.closed = true;
    if (loopLevel() <= entry.level) {
        window->deleteLater();
        std::erase_if(entries_, [window](const Entry &e) { return e.window == window; });
        return;
    }
    watchDispatcher();
}

WindowReaper::Entry &WindowReaper::entryFor(QWidget *window) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [window](const Entry &e) { return e.window == window; });
    if (it != entries_.end())
        return *it;
    // Opened elsewhere (built and shown directly): the one level at which no
    // loop that its handlers started can still be running.
    return entries_.emplace_back(Entry{.window = window, .level = 0});
}

void WindowReaper::watchDispatcher() {
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || dispatcher == watched_)
        return;
    watched_ = dispatcher;
    // About to wait is where a loop is idle; a pass over the events that does
    // not wait (as a handler's or a test's processEvents) only wakes.
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                     [this] { sweep(); });
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, dispatcher, [this] { sweep(); });
}

void WindowReaper::sweep() {
    const int level = loopLevel();
    std::vector<QPointer<QWidget>> due;
    std::erase_if(entries_, [level, &due](Entry &e) {
        if (!e.window)
            return true;
        if (!e.closed) {
            // A loop at this level delivers the window's events from now on.
            e.level = std::min(e.level, level);
            return false;
        }
        if (level > e.level)
            return false;
        due.push_back(e.window);
        return true;
    });
    for (const QPointer<QWidget> &window : due)
        if (window)
            window->deleteLater();
}

} // namespace tavelin
