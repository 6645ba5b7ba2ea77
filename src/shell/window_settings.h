#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tavelin {

enum class Border { Sizable, FixedSingle };

// A window's own settings: client-area bounds in twips, frame and title-bar
// boxes, start state. Controls live in the window's design.
struct WindowSettings {
    std::string_view name;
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
};

// Every window of the program but the main window, one row each.
std::span<const WindowSettings> allWindowSettings();

// The row of `name`; nullptr when there is none.
const WindowSettings *findWindowSettings(std::string_view name);

} // namespace tavelin
