#pragma once

#include "shell/design_strings.h"
#include "shell/window_ids.h"

#include <QPointer>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QWidget;

namespace tavelin {

class DesignedWindow;

// A design a window's controls are built from, with the strings it points
// into. `page` names the widget the controls go in when that is not the
// client area (a tab page built when first shown).
struct DesignPart {
    OwnedDesign owned;
    std::string page = {};
};

// Knows how to build every window, what each is built from, and which ones
// exist now. A window exists from its first showing until it is closed;
// hiding keeps it.
class WindowRegistry {
public:
    using Factory = std::function<DesignedWindow *(QWidget *parent)>;
    // Every design the window is built from, in building order, pages built
    // later included.
    using Designs = std::function<std::vector<DesignPart>()>;

    static WindowRegistry &instance();

    // Registers how window `id` is built and from which designs.
    void setFactory(WindowId id, Factory factory, Designs designs);

    // Shows window `id`: builds it if it does not exist, shows it again as it was
    // left if hidden, brings it to the front if visible. A modal window blocks
    // every other window until it is hidden or closed. A window with no
    // factory is a fault in the program and stops it, naming the window.
    DesignedWindow *open(WindowId id, QWidget *opener, bool modal);

    // The designs window `id` is built from; none when it has no factory.
    std::vector<DesignPart> designs(WindowId id) const;

    // The window `id` if it exists (shown or hidden), else nullptr.
    DesignedWindow *find(WindowId id) const;

    // Destroys every window that exists, shown or hidden.
    void destroyAll();

private:
    struct Entry {
        Factory factory;
        Designs designs;
    };

    DesignedWindow *create(WindowId id, QWidget *parent) const;

    std::map<WindowId, Entry> entries_;
    std::map<WindowId, QPointer<QObject>> live_; // DesignedWindows, tracked as QObjects
                                                 // so a dying one is never downcast
};

// The designs of a window built from one fixed design.
WindowRegistry::Designs fixedDesign(const WindowDesign &(*design)());
// The designs of a window built from one design put together on each building.
WindowRegistry::Designs builtDesign(std::function<OwnedDesign()> design);

} // namespace tavelin
