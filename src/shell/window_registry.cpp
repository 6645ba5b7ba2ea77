#include "shell/window_registry.h"

#include "shell/designed_window.h"
#include "shell/qt_text.h"

namespace tavelin {
WindowRegistry &WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::setFactory(std::string_view name, Factory factory) {
    factories_[toQString(name)] = std::move(factory);
}

DesignedWindow *WindowRegistry::create(std::string_view name, QWidget *parent) const {
    if (auto it = factories_.find(toQString(name)); it != factories_.end() && it->second)
        return it->second(parent);
    const WindowSettings *settings = findWindowSettings(name);
    return settings ? new DesignedWindow(*settings, parent) : nullptr;
}

DesignedWindow *WindowRegistry::open(std::string_view name, QWidget *opener, bool modal) {
    DesignedWindow *window = find(name);
    if (!window) {
        // A modal window belongs to the window that opened it; the one
        // non-blocking window stands alone, so the main window can cover it.
        window = create(name, modal ? opener : nullptr);
        if (!window)
            return nullptr;
        live_[toQString(name)] = window;
        QObject::connect(window, &QObject::destroyed,
                         [this, key = toQString(name), object = static_cast<QObject *>(window)] {
                             auto it = live_.find(key);
                             if (it != live_.end() &&
                                 (it->second.isNull() || it->second.data() == object))
                                 live_.erase(it);
                         });
    }
    window->showAsDesigned(modal ? Qt::ApplicationModal : Qt::NonModal);
    return window;
}

DesignedWindow *WindowRegistry::find(std::string_view name) const {
    auto it = live_.find(toQString(name));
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
