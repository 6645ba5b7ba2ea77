#pragma once

#include "shell/fonts.h"
#include "shell/window_ids.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tavelin {

enum class ControlKind {
    TextBox,
    Label,
    OptionButton,
    CommandButton,
    Frame,
    Image,
    PictureBox,
    Line
};
enum class Align { Left, Centre, Right };
enum class Edge { Default, None, FixedSingle }; // Default: bordered text boxes, plain labels

// One control of a window as its design lists it. Positions and sizes in
// twips from the container's top-left corner; a line gives its two end points
// as (left, top) - (width, height) instead.
struct ControlDesign {
    ControlKind kind;
    std::string_view name;
    std::string_view container = {}; // empty: the window's client area
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string_view text = {};    // caption of a label, button or frame; text of a box
    std::string_view content = {}; // resource holding the text instead, e.g. ":/content/x.txt"
    std::optional<FontSpec> font = {};
    std::optional<std::uint32_t> foreColour = {};
    std::optional<std::uint32_t> backColour = {};
    Align alignment = Align::Left;
    Edge edge = Edge::Default;
    bool visible = true;
    bool enabled = true;
    bool tabStop = true;
    bool locked = false;
    bool multiLine = false;
    bool verticalScrollBar = false;
    int lineStep = 0; // twips from line to line of a multi-line box; 0: the font's own
    bool stretch = false;
    int lineWidth = 1;
    std::string_view picture = {}; // resource path of an image, picture box or icon
    bool defaultButton = false;
    bool cancelButton = false;
    std::string_view pointer = {};      // custom mouse pointer picture over a button
    bool markedUnitsStartLines = false; // a key: each marked unit ("mg °²") starts a line
};

struct WindowDesign {
    std::optional<WindowId> window = {}; // none: controls built outside a window
    FontSpec font = kDefaultFont;
    std::vector<ControlDesign> controls;
    std::vector<std::string_view> tabOrder = {}; // empty: creation order
};

// Twips to device-independent pixels: 15 twips a pixel at 96 dpi.
constexpr int twipsToPixels(int twips) {
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

} // namespace tavelin
