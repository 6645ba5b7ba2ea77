#pragma once

#include "shell/colours.h"
#include "shell/window_design.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavelin {

struct WindowRegistration;

// The small box that takes the focus when a page opens, so that no caret
// shows in the article; it stands below the visible client area.
struct FocusBox {
    std::string_view name = "Text2";
    int left = 120;
    int top = 0;
    int width = 150;
    int height = 285;
    bool bordered = false; // an ordinary white box holding "Text2"
};

// One page of the kind InformationPage: its window (caption, bounds, boxes come
// from the window catalogue), its article box `Text1` in twips, and the
// controls that some pages add beside the article (a table, a picture, a
// second article box).
struct InformationPageDesign {
    WindowId window;
    int left = 120;
    int top = 120;
    int width = 0;
    int height = 0;
    double points = 8.25;
    bool locked = true;
    std::optional<FocusBox> focusBox = {};
    bool scrolls = false; // a 3-D border and a vertical scroll bar
    std::string_view face = "MS Sans Serif";
    std::string_view article = {};              // empty: the page's own article resource
    std::span<const ControlDesign> extras = {}; // created after `Text1`, before the focus box
};

// An article box as every page has it: multi-line, borderless, light grey,
// locked, no tab stop; its text from the resource `content`.
constexpr ControlDesign articleBox(std::string_view name, int left, int top, int width, int height,
                                   FontSpec font, std::string_view content) {
    return {
        .kind = ControlKind::TextBox,
        .name = name,
        .left = left,
        .top = top,
        .width = width,
        .height = height,
        .content = content,
        .font = font,
        .backColour = kLightGrey,
        .edge = Edge::None,
        .tabStop = false,
        .locked = true,
        .multiLine = true,
    };
}

// The content resource holding the page's article.
std::string articleResource(const InformationPageDesign &page);

// How the page is built; `page` must outlive the registry.
WindowRegistration informationPage(const InformationPageDesign &page);

} // namespace tavelin
