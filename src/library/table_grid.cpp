/*
 * Turns each of the two quick-reference grids, held here as constant data, into a window design.
 * The design has header labels, a rule under the header and column rules, then three label cells
 * and a rule under each row read from a content table, then any footer labels. GridDesigner adds
 * these controls in that order to a DesignDraft, which also keeps the cell texts copied from the
 * rows so that the design's string views stay valid. tableGrid registers the designer as the build
 * step and a plain DesignedWindow as the window made from it.
 */
#include "library/table_grid.h"

#include "data/content_table.h"
#include "library/design_draft.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <array>

namespace tavelin {
namespace {

// Every header label of both grids uses this one bold face.
constexpr FontSpec kHeaderFont = kSansBold975;

// clang-format off
constexpr std::array kVitaminHeader{
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 240, .width = 975, .height = 255, .text = "Vitamins", .font = kHeaderFont, .foreColour = kBlack},
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 2400, .width = 2055, .height = 255, .text = "Signs of Deficiency", .font = kHeaderFont, .foreColour = kBlack},
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 6480, .width = 1935, .height = 255, .text = "Signs of Overdose", .font = kHeaderFont, .foreColour = kBlack},
};
// The key sits at y 6360, below the rows, and uses red and blue, the only two colour names
// namedColour knows besides the black default.
constexpr std::array kVitaminKey{
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 120, .top = 6360, .width = 480, .height = 255, .text = "KEY:", .foreColour = kBlack},
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 600, .top = 6360, .width = 1680, .height = 255, .text = "Fat-Soluable Vitamins", .foreColour = kRed},
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 2280, .top = 6360, .width = 2055, .height = 255, .text = "Water-Soluable Vitamins", .foreColour = kBlue},
};
// The mineral header sits further left than the vitamin one because its names column is narrower
// (945 against 1320 twips).
constexpr std::array kMineralHeader{
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 120, .width = 855, .height = 255, .text = "Mineral", .font = kHeaderFont, .foreColour = kBlack},
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 2160, .width = 2055, .height = 255, .text = "Signs of Deficiency", .font = kHeaderFont, .foreColour = kBlack},
    ControlDesign{.kind = ControlKind::Label, .name = {}, .left = 6480, .width = 1935, .height = 255, .text = "Signs of Overdose", .font = kHeaderFont, .foreColour = kBlack},
};
// Each rule falls in the gap between two columns: the names end at 120 + 1320 = 1440, and the
// deficiency column ends at 1560 + 3735 = 5295 before the overdose column starts at 5520.
constexpr std::array kVitaminColumnRules{GridRule{1440, 0, 1440, 6240}, GridRule{5400, 0, 5400, 6240}};
// The names end at 120 + 945 = 1065 and deficiency starts at 1200; deficiency ends at 1200 + 3975
// = 5175 and overdose starts at 5400. The second rule starts at y -120, above the top edge.
constexpr std::array kMineralColumnRules{GridRule{1080, 0, 1080, 6360}, GridRule{5280, -120, 5280, 6360}};

// Only the vitamin grid names a long-rule row (grey to 9720, white to 9840) and has a footer. Both
// grids keep the default ruleEnd of 9600.
constexpr std::array kGrids{
    TableGridDesign{.window = WindowId::VitaminsQuickReference, .rows = ":/content/grids/Form37.tsv", .header = kVitaminHeader, .headerRule = 360,
                    .names = {120, 1320}, .deficiency = {1560, 3735}, .overdose = {5520, 3975},
                    .columnRules = kVitaminColumnRules, .longRuleRow = "Biotin", .longGreyEnd = 9720, .longWhiteEnd = 9840,
                    .footer = kVitaminKey},
    TableGridDesign{.window = WindowId::MineralsQuickReference, .rows = ":/content/grids/Form38.tsv", .header = kMineralHeader, .headerRule = 240,
                    .names = {120, 945}, .deficiency = {1200, 3975}, .overdose = {5400, 4215},
                    .columnRules = kMineralColumnRules},
};
// clang-format on

std::uint32_t namedColour(const QString &name) {
    // The match is exact and case-sensitive, so "Red" falls through to black.
    if (name == QLatin1String("red"))
        return kRed;
    if (name == QLatin1String("blue"))
        return kBlue;
    return kBlack;
}

// Builds the grid's controls; the draft keeps the strings the design points into.
class GridDesigner {
public:
    // The draft is opened for the grid's window and collects every control that design() adds.
    explicit GridDesigner(const TableGridDesign &grid) : grid_(grid), draft_(grid.window) {}

    // This is rvalue-qualified because finishing moves the draft out, so a designer can be used
    // only once, as in tableGrid's lambda.
    OwnedDesign design() && {
        for (const ControlDesign &label : grid_.header)
            draft_.add(label);
        // The header rule runs across the whole grid, from x 0 to ruleEnd, at y 360 for vitamins
        // and 240 for minerals.
        draft_.rule(0, grid_.headerRule, grid_.ruleEnd, grid_.headerRule);
        for (const GridRule &r : grid_.columnRules)
            draft_.rule(r.x1, r.y1, r.x2, r.y2);
        // The rows are read from the content table each time a design is built.
        for (const GridRow &row : gridRows(grid_)) {
            // The name cell is always one line high (255 twips). The two text cells take their
            // heights from the row.
            addCell(grid_.names, row.top, 255, row.name, row.colour);
            addCell(grid_.deficiency, row.top, row.deficiencyHeight, row.deficiency, kBlack);
            addCell(grid_.overdose, row.top, row.overdoseHeight, row.overdose, kBlack);
            // The name is compared with longRuleRow exactly. The matching row's rule gets separate
            // grey and white ends instead of the single ruleEnd.
            if (row.name == QLatin1String(grid_.longRuleRow.data(), grid_.longRuleRow.size()))
                draft_.rule(0, row.ruleUnder, grid_.longGreyEnd, row.ruleUnder, grid_.longWhiteEnd);
            else
                draft_.rule(0, row.ruleUnder, grid_.ruleEnd, row.ruleUnder);
        }
        for (const ControlDesign &label : grid_.footer)
            draft_.add(label);
        // The kept strings move with the design into the OwnedDesign, so the labels' texts stay
        // valid after the designer is gone.
        return std::move(draft_).finish();
    }

private:
    void addCell(GridColumn column, int top, int height, const QString &text,
                 std::uint32_t colour) {
        // The text is copied into the draft with keep, because the temporary std::string from
        // toStdString dies at the end of this statement.
        draft_.add({.kind = ControlKind::Label,
                    .name = {},
                    .left = column.left,
                    .top = top,
                    .width = column.width,
                    .height = height,
                    .text = draft_.keep(text.toStdString()),
                    .foreColour = colour});
    }

    // This is a reference, so the TableGridDesign passed to tableGrid must outlive every build.
    const TableGridDesign &grid_;
    DesignDraft draft_;
};

// A grid window needs no behaviour beyond its design, so the base window class is enough.
DesignedWindow *makeTableGrid(const WindowDesign &design, QWidget *parent) {
    return new DesignedWindow(design, parent);
}

} // namespace

// The constant array has static storage, so the span stays valid for the whole program.
std::span<const TableGridDesign> tableGrids() {
    return kGrids;
}

std::vector<GridRow> gridRows(const TableGridDesign &grid) {
    std::vector<GridRow> rows;
    // Each row must have 8 columns: text 0 is the name, text 1 the colour name, numbers 2 to 5 the
    // top, the two cell heights and the rule y, and texts 6 and 7 the two signs.
    for (const ContentRow &row : contentTable(grid.rows, 8)) {
        rows.push_back({.name = row.text(0),
                        .colour = namedColour(row.text(1)),
                        .top = row.number(2),
                        .deficiencyHeight = row.number(3),
                        .overdoseHeight = row.number(4),
                        .ruleUnder = row.number(5),
                        .deficiency = row.text(6),
                        .overdose = row.text(7)});
    }
    return rows;
}

WindowRegistration tableGrid(const TableGridDesign &grid) {
    // The lambda captures grid by reference and runs a fresh GridDesigner whenever the registry
    // asks for the design.
    return builtFrom([&grid] { return GridDesigner(grid).design(); }, &makeTableGrid);
}

} // namespace tavelin
