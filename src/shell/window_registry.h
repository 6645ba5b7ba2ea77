#pragma once

#include "shell/window_ids.h"

#include <QPointer>
#include <functional>
#include <map>

class QWidget;

namespace tavelin {

class DesignedWindow;

// Knows how to build every window and which ones exist now. A window
// exists from its first showing until it is closed; hiding keeps it.
class WindowRegistry {
public:
    using Factory = std::function<DesignedWindow *(QWidget *parent)>;

    static WindowRegistry &instance();

    // Registers how window `id` is built; a window with no factory opens as the
    // plain window its catalogue row describes.
    void setFactory(WindowId id, Factory factory);

    // Shows window `id`: builds it if it does not exist, shows it again as it was
    // left if hidden, brings it to the front if visible. A modal window blocks
    // every other window until it is hidden or closed.
    DesignedWindow *open(WindowId id, QWidget *opener, bool modal);

    // The window `id` if it exists (shown or hidden), else nullptr.
    DesignedWindow *find(WindowId id) const;

    // Destroys every window that exists, shown or hidden.
    void destroyAll();

private:
    DesignedWindow *create(WindowId id, QWidget *parent) const;

    std::map<WindowId, Factory> factories_;
    std::map<WindowId, QPointer<QObject>> live_; // DesignedWindows, tracked as QObjects
                                                 // so a dying one is never downcast
};

} // namespace tavelin
