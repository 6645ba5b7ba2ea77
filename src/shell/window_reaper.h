#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

class QAbstractEventDispatcher;

namespace tavelin {

// Deletes closed windows, each once no event loop is still running that one
// of its handlers may have started. A text drag runs a loop of its own under
// a box's mouse handler; a window deleted inside that loop dies under the
// handler. The loops a window's handlers start lie deeper than the loop the
// window was opened in, or than a shallower one that took over its events
// when that loop returned: a closed window is deleted once the thread's loop
// level is back at the lowest of those. It looks whenever the thread's event
// dispatcher is about to wait or wakes, so no window keeps a timer of its own.
class WindowReaper {
public:
    static WindowReaper &instance();

    // `window` is being shown from not existing or hidden, at the current loop
    // level. A hidden window takes no input, so each showing starts afresh.
    void opened(QWidget *window);
    // `window` is closed: it is deleted now if that is safe, else once the
    // loop level is back where it is. A window never opened here counts as
    // opened outside any loop: it waits until no loop runs.
    void closed(QWidget *window);

private:
    struct Entry {
        QPointer<QWidget> window;
        int level;
        bool closed = false;
    };

    WindowReaper() = default;
    void watchDispatcher();
    void sweep();
    Entry &entryFor(QWidget *window);

    std::vector<Entry> entries_;
    QPointer<QAbstractEventDispatcher> watched_;
};

} // namespace tavelin
