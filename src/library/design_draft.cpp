#include "library/design_draft.h"

#include "shell/colours.h"
#include "shell/designed_window.h"

namespace tavelin {

std::string_view DesignDraft::nextName(std::string_view kind, int &count) {
    return names_.emplace_back(std::string(kind) + std::to_string(++count));
}

void DesignDraft::label(int left, int top, int width, int height, std::string_view text,
                        FontSpec font, std::optional<std::uint32_t> colour, Align alignment) {
    design.controls.push_back({.kind = ControlKind::Label,
                               .name = nextName("Label", labels_),
                               .left = left,
                               .top = top,
                               .width = width,
                               .height = height,
                               .text = text,
                               .font = font,
                               .foreColour = colour,
                               .alignment = alignment});
}

void DesignDraft::rule(int x1, int y1, int x2, int y2) {
    for (const auto &[colour, width] : {std::pair{kGrey, 2}, std::pair{kWhite, 1}})
        design.controls.push_back({.kind = ControlKind::Line,
                                   .name = nextName("Line", lines_),
                                   .left = x1,
                                   .top = y1,
                                   .width = x2,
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
