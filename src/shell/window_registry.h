#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <string_view>

class QWidget;

namespace tavelin {

class DesignedWindow;

// Knows how to build every window by name and which ones exist now. A window
// exists from its first showing until it is closed; hiding keeps it.
class WindowRegistry {
public:
    using Factory = std::function<DesignedWindow *(QWidget *parent)>;

    static WindowRegistry &instance();

    // Registers how `name` is built; a window with no factory opens as the
    // plain window its catalogue row describes.
    void setFactory(std::string_view name, Factory factory);

    // Shows `name`: builds it if it does not exist, shows it again as it was
    // left if hidden, brings it to the front if visible. A modal window blocks
    // every other window until it is hidden or closed.
    DesignedWindow *open(std::string_view name, QWidget *opener, bool modal);

    // The window `name` if it exists (shown or hidden), else nullptr.
    DesignedWindow *find(std::string_view name) const;

    // Destroys every window that exists, shown or hidden.
    void destroyAll();

private:
    DesignedWindow *create(std::string_view name, QWidget *parent) const;

    std::map<QString, Factory> factories_;
    std::map<QString, QPointer<QObject>> live_; // DesignedWindows, tracked as QObjects
                                                // so a dying one is never downcast
};

} // namespace tavelin
