#include "library/design_draft.h"

#include "shell/colours.h"
#include "shell/designed_window.h"

#include <tuple>
#include <utility>

namespace tavelin {

std::string_view DesignDraft::keep(std::string text) {
    return names_.emplace_back(std::move(text));
}

std::string_view DesignDraft::nextName(std::string_view kind, int &count) {
    return keep(std::string(kind) + std::to_string(++count));
}

void DesignDraft::label(int left, int top, int width, int height, std::string_view text,
                        FontSpec font, std::optional<std::uint32_t> colour, Align alignment) {
    add({.kind = ControlKind::Label,
         .name = {},
         .left = left,
         .top = top,
         .width = width,
         .height = height,
         .text = text,
         .font = font,
         .foreColour = colour,
         .alignment = alignment});
}

void DesignDraft::add(ControlDesign label) {
    label.name = nextName("Label", labels_);
    design.controls.push_back(label);
}

void DesignDraft::rule(int x1, int y1, int x2, int y2, std::optional<int> whiteX2) {
    for (const auto &[colour, width, end] :
         {std::tuple{kGrey, 2, x2}, std::tuple{kWhite, 1, whiteX2.value_or(x2)}})
        design.controls.push_back({.kind = ControlKind::Line,
                                   .name = nextName("Line", lines_),
                                   .left = x1,
                                   .top = y1,
                                   .width = end,
                                   .height = y2,
                                   .foreColour = colour,
                                   .lineWidth = width});
}

DesignedWindow *makeDesignedWindow(const WindowDesign &design, QWidget *parent) {
    auto *window = new DesignedWindow(*findWindowSettings(design.name), parent);
    window->build(design);
    return window;
}

} // namespace tavelin
