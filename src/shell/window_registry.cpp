#include "shell/window_registry.h"

#include "shell/designed_window.h"

namespace tavelin {
WindowRegistry &WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::setFactory(WindowId id, Factory factory) {
    factories_[id] = std::move(factory);
}

DesignedWindow *WindowRegistry::create(WindowId id, QWidget *parent) const {
    if (auto it = factories_.find(id); it != factories_.end() && it->second)
        return it->second(parent);
    return new DesignedWindow(id, parent);
}

DesignedWindow *WindowRegistry::open(WindowId id, QWidget *opener, bool modal) {
    DesignedWindow *window = find(id);
    if (!window) {
        // A modal window belongs to the window that opened it; the one
        // non-blocking window stands alone, so the main window can cover it.
        window = create(id, modal ? opener : nullptr);
        live_[id] = window;
        QObject::connect(
            window, &QObject::destroyed, [this, key = id, object = static_cast<QObject *>(window)] {
                auto it = live_.find(key);
                if (it != live_.end() && (it->second.isNull() || it->second.data() == object))
                    live_.erase(it);
            });
    }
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
    auto live = std::move(live_);
    live_.clear();
    for (auto &[name, window] : live)
        delete window.data();
}

} // namespace tavelin
