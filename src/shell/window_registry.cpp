/*
 * Keeps, for each window id, how that window is built and which instance of it exists now, and
 * turns an open request into a build, a reshow or a bring-to-front. open asks find first. When
 * nothing usable exists, it builds through create and records the result in live_. It reports each
 * fresh showing to WindowReaper before showAsDesigned. create builds from the parts the
 * registration's own designs function returns, and the two builtFrom overloads wrap one design
 * into that one-part form.
 */
#include "shell/window_registry.h"

#include "data/design_fault.h"
#include "shell/designed_window.h"
#include "shell/qt_text.h"
#include "shell/window_reaper.h"

namespace tavelin {
WindowRegistry &WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(WindowId id, WindowRegistration registration) {
    // A second registration for the same id replaces the first.
    entries_[id] = std::move(registration);
}

DesignedWindow *WindowRegistry::create(WindowId id, QWidget *parent) const {
    const auto it = entries_.find(id);
    if (it == entries_.end() || !it->second.build || !it->second.designs) {
        const WindowSettings &settings = windowSettings(id);
        designFault(toQString(settings.name()),
                    QStringLiteral("no window is registered by this name (\"%1\")")
                        .arg(toQString(settings.caption)));
    }
    // Only reached for a registration with both functions set. The built window must report the
    // requested id, else a design fault names both windows.
    DesignedWindow *window = it->second.build(it->second.designs(), parent);
    if (window->settings().id != id)
        designFault(
            toQString(windowName(id)),
            QStringLiteral("the window built is %1").arg(toQString(window->settings().name())));
    return window;
}

std::vector<DesignPart> WindowRegistry::designs(WindowId id) const {
    const auto it = entries_.find(id);
    if (it == entries_.end() || !it->second.designs)
        return {};
    return it->second.designs();
}

DesignedWindow *WindowRegistry::open(WindowId id, QWidget *opener, bool modal) {
    DesignedWindow *window = find(id);
    if (!window) {
        // A modal window belongs to the window that opened it; the one
        // non-blocking window stands alone, so the main window can cover it.
        window = create(id, modal ? opener : nullptr);
        live_[id] = window;
        // The handler erases the entry only if it is empty or still holds this object. find skips
        // a closing window, so open may already have stored a newer window under the same key by
        // the time this one is destroyed.
        QObject::connect(
            window, &QObject::destroyed, [this, key = id, object = static_cast<QObject *>(window)] {
                auto it = live_.find(key);
                if (it != live_.end() && (it->second.isNull() || it->second.data() == object))
                    live_.erase(it);
            });
    }
    // Brought to the front, a visible window keeps the level it was shown at.
    if (!window->isVisible())
        WindowReaper::instance().opened(window);
    window->showAsDesigned(modal ? Qt::ApplicationModal : Qt::NonModal);
    return window;
}

DesignedWindow *WindowRegistry::find(WindowId id) const {
    auto it = live_.find(id);
    if (it == live_.end() || it->second.isNull())
        return nullptr;
    auto *window = static_cast<DesignedWindow *>(it->second.data());
    return window->isClosing() ? nullptr : window;
}

void WindowRegistry::destroyAll() {
    // Moved out first, so the destroyed handlers that each delete fires find live_ empty instead
    // of erasing from the map being walked.
    auto live = std::move(live_);
    live_.clear();
    for (auto &[name, window] : live)
        delete window.data();
}

WindowRegistration builtFrom(const WindowDesign &(*design)(), BuildFromDesign build) {
    return builtFrom([design] { return OwnedDesign{.design = design(), .strings = {}}; },
                     std::move(build));
}

WindowRegistration builtFrom(std::function<OwnedDesign()> design, BuildFromDesign build) {
    return {.designs =
                [design = std::move(design)] {
                    std::vector<DesignPart> parts;
                    parts.push_back({.owned = design()});
                    return parts;
                },
            .build =
                [build = std::move(build)](std::vector<DesignPart> parts, QWidget *parent) {
                    return build(parts.front().owned.design, parent);
                }};
}

} // namespace tavelin
