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

// How one window is built. `designs` gives every design the window is built
// from, in building order, pages built later included; `build` makes the
// window from exactly the designs it is handed. The registry hands it those of
// `designs`, so the designs the tests read are the ones the window is built from.
struct WindowRegistration {
    std::function<std::vector<DesignPart>()> designs;
    std::function<DesignedWindow *(std::vector<DesignPart> designs, QWidget *parent)> build;
};

// Knows how to build every window, what each is built from, and which ones
// exist now. A window exists from its first showing until it is closed;
// hiding keeps it.
class WindowRegistry {
public:
    static WindowRegistry &instance();

    // Registers how window `id` is built.
    void add(WindowId id, WindowRegistration registration);

    // Shows window `id`: builds it if it does not exist, shows it again as it was
    // left if hidden, brings it to the front if visible. A modal window blocks
    // every other window until it is hidden or closed. A window that is not
    // registered is a fault in the program and stops it, naming the window.
    DesignedWindow *open(WindowId id, QWidget *opener, bool modal);

    // The designs window `id` is built from; none when it is not registered.
    std::vector<DesignPart> designs(WindowId id) const;

    // The window `id` if it exists (shown or hidden), else nullptr.
    DesignedWindow *find(WindowId id) const;

    // Destroys every window that exists, shown or hidden.
    void destroyAll();

private:
    DesignedWindow *create(WindowId id, QWidget *parent) const;

    std::map<WindowId, WindowRegistration> entries_;
    std::map<WindowId, QPointer<QObject>> live_; // DesignedWindows, tracked as QObjects
                                                 // so a dying one is never downcast
};

// Makes a window from its one design.
using BuildFromDesign =
    std::function<DesignedWindow *(const WindowDesign &design, QWidget *parent)>;

// A window built from one fixed design.
WindowRegistration builtFrom(const WindowDesign &(*design)(), BuildFromDesign build);
// A window built from one design put together on each building.
WindowRegistration builtFrom(std::function<OwnedDesign()> design, BuildFromDesign build);

// A window of class `Window`, which takes its design as Window(design, parent).
template <class Window> WindowRegistration windowOfClass(const WindowDesign &(*design)()) {
    return builtFrom(design, [](const WindowDesign &built, QWidget *parent) -> DesignedWindow * {
        return new Window(built, parent);
    });
}

} // namespace tavelin
