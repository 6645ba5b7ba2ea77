#pragma once

#include "shell/colours.h"
#include "shell/window_design.h"

#include <optional>
#include <string_view>

namespace tavelin {

// A table rule: a grey line of width 2 with a white line of width 1 drawn over
// it at the same end points (the white one may stop short or run on).
struct TableRule {
    std::string_view grey;
    std::string_view white;
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    std::string_view container = {};
    std::optional<int> whiteX2 = {};
};

inline void addTableRule(WindowDesign &design, const TableRule &rule) {
    const auto line = [&](std::string_view name, std::uint32_t colour, int width, int x2) {
        design.controls.push_back({.kind = ControlKind::Line,
                                   .name = name,
                                   .container = rule.container,
                                   .left = rule.x1,
                                   .top = rule.y1,
                                   .width = x2,
                                   .height = rule.y2,
                                   .foreColour = colour,
                                   .lineWidth = width});
    };
    line(rule.grey, kGrey, 2, rule.x2);
    line(rule.white, kWhite, 1, rule.whiteX2.value_or(rule.x2));
}

} // namespace tavelin
