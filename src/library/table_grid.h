#pragma once

#include "shell/window_design.h"

#include <QString>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tavelin {

struct WindowRegistration;

// A column of a grid: where its labels stand and how wide they are, in twips.
struct GridColumn {
    int left = 0;
    int width = 0;
};

// A rule from (x1, y1) to (x2, y2) in twips: grey of width 2 under white of width 1.
struct GridRule {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// A quick-reference grid of labels between 3-D rules: a header row, one row
// per nutrient (name, signs of deficiency, signs of overdose) read from the
// content resource `rows`, and fixed labels below such as a key.
struct TableGridDesign {
    WindowId window;
    std::string_view rows; // one row a line: name, colour, y, two cell heights, rule y, two texts
    std::span<const ControlDesign> header;
    int headerRule = 0; // y of the rule under the header
    GridColumn names, deficiency, overdose;
    std::span<const GridRule> columnRules;
    int ruleEnd = 9600;                // where the rules under the rows end
    std::string_view longRuleRow = {}; // the one row whose rule runs further
    int longGreyEnd = 0;
    int longWhiteEnd = 0;
    std::span<const ControlDesign> footer = {};
};

// One row of a grid's content.
struct GridRow {
    QString name;
    std::uint32_t colour = 0;
    int top = 0;
    int deficiencyHeight = 0;
    int overdoseHeight = 0;
    int ruleUnder = 0;
    QString deficiency;
    QString overdose;
};

// The two grids, vitamins (Form37) and minerals (Form38).
std::span<const TableGridDesign> tableGrids();

// The rows stored for `grid`; lines that are not rows are skipped.
std::vector<GridRow> gridRows(const TableGridDesign &grid);

// How the grid's window is built, its rows read from the content; `grid`
// must outlive the registry.
WindowRegistration tableGrid(const TableGridDesign &grid);

} // namespace tavelin
