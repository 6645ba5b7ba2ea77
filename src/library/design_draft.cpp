/*
 * Names each control as the draft adds it, with separate Label and Line counters. Every name is
 * kept in the draft's strings, so the string_views in the design stay valid.
 */
#include "library/design_draft.h"

#include "shell/colours.h"
#include "shell/table_rule.h"

#include <utility>

namespace tavelin {

std::string_view DesignDraft::nextName(std::string_view kind, int &count) {
    // The count is incremented first, so the first name of each kind ends in 1: Label1, Line1.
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
    // Any name in the given label is replaced, so labels added whole and through label() share one
    // numbering.
    label.name = nextName("Label", labels_);
    design.controls.push_back(label);
}

void DesignDraft::rule(int x1, int y1, int x2, int y2, std::optional<int> whiteX2) {
    // Each rule takes two Line names, grey first. The first rule is Line1/Line2 and the second
    // Line3/Line4.
    const std::string_view grey = nextName("Line", lines_);
    const std::string_view white = nextName("Line", lines_);
    addTableRule(design, {grey, white, x1, y1, x2, y2, {}, whiteX2});
}

} // namespace tavelin
