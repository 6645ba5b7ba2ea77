#pragma once

#include "shell/window_ids.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tavelin {

enum class Border { Sizable, FixedSingle };

// A window's own settings: client-area bounds in twips, frame and title-bar
// boxes, start state. Controls live in the window's design.
struct WindowSettings {
    WindowId id;
    std::string_view caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Border border = Border::Sizable;
    bool minBox = true;
    bool maxBox = false;
    bool controlBox = true;
    bool maximised = false;
    std::optional<std::uint32_t> background = {}; // &H00BBGGRR

    std::string_view name() const { return windowName(id); }
};

// Every window of the program but the main window, one row each, in id order.
std::span<const WindowSettings> allWindowSettings();

// The row of `id`; every id has one.
const WindowSettings &windowSettings(WindowId id);

} // namespace tavelin
