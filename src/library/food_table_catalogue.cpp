/*
 * Defines the designs of the eight food composition tables in a static array that is built on
 * first use. foodTables exposes it as a span, whose elements live for the program as foodTable
 * requires. header makes a label, and foodHeader and footnote are presets of it. Any field a table
 * leaves out keeps FoodTableDesign's default: top 360, height 3855, centred, locked and
 * kDefaultFont.
 */
#include "library/food_table.h"

#include <array>

namespace tavelin {
namespace {

// A small serif face used by every footnote, set apart from the bold sans headers.
constexpr FontSpec kFootnoteFont{.face = "MS Serif", .points = 6.75};

// Unless told otherwise, a header is left-aligned in kSansBold975. Callers pass a label name that
// follows the table's own Label1, Label2… order.
ControlDesign header(std::string_view name, std::string_view text, int left, int top, int width,
                     int height, Align alignment = Align::Left, FontSpec font = kSansBold975) {
    return {.kind = ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .font = font,
            .alignment = alignment};
}

// The food column's header, at the same height in every table.
ControlDesign foodHeader(int left) {
    // Every table's first label is Label1, "Food", at top 120 and 615 wide. Only its left edge
    // differs from table to table.
    return header("Label1", "Food", left, 120, 615, 255);
}

// Footnotes default to a height of 255 and centred text. Two-line notes pass 375 instead.
ControlDesign footnote(std::string_view name, std::string_view text, int left, int top, int width,
                       int height = 255, Align alignment = Align::Centre) {
    return header(name, text, left, top, width, height, alignment, kFootnoteFont);
}

const std::array<FoodTableDesign, 8> &tables() {
    // Tables stand in window order. Each footnote sits just below its scrolling box. With the
    // default top 360 and height 3855 the box ends at 4215 and the footnote is at 4320. The
    // calcium box ends at 3975 (360 + 3615) and its footnote is at 4080. The B-group box starts at
    // 480 and ends at 4335, with the footnote at 4440. The protein note fills 4440 to 4815 and its
    // footnote is at 4920. The focus boxes sit further down, below the footnotes. Tables that
    // start at 480 carry two-line headers at top 0 and height 375.
    static const std::array<FoodTableDesign, 8> kTables{{
        {.window = WindowId::CalciumFoods,
         .tableWidth = 6615,
         .tableHeight = 3615,
         .focusBox = {.left = 240, .top = 4560},
         .labels = {foodHeader(600),
                    header("Label2", "Total Calcium", 4680, 120, 1455, 255, Align::Centre),
                    footnote("Label3",
                             "(The above values refer to the total amount of calcium per 100 gram "
                             "edible portion or per 100 ml's of liquid).",
                             120, 4080, 6495, 255, Align::Left)}},
        {.window = WindowId::SodiumFoods,
         .tableWidth = 6615,
         .locked = false,
         .focusBox = {.left = 480, .top = 4680},
         .labels = {foodHeader(840), header("Label2", "Total Sodium", 4680, 120, 1455, 255),
                    footnote("Label3",
                             "(The above values refer to the approximate total amount of sodium "
                             "per 100 gram edible portion).",
                             0, 4320, 6615)}},
        {.window = WindowId::DietaryFibreFoods,
         .tableWidth = 6615,
         .locked = false,
         .focusBox = {.left = 360, .top = 4680},
         .labels = {foodHeader(840), header("Label2", "Total Dietary Fibre", 4320, 120, 2055, 255),
                    footnote("Label3",
                             "(The above values refer to the approximate total amount of dietary "
                             "fibre per 100 gram edible portion).",
                             0, 4320, 6615)}},
        {.window = WindowId::FatFoods,
         .tableWidth = 8175,
         .alignment = Align::Left,
         .focusBox = {.left = 720, .top = 4680},
         .labels = {foodHeader(480), header("Label2", "Total Fat", 3120, 120, 975, 255),
                    header("Label3", "% Sat", 4440, 120, 735, 255),
                    header("Label4", "% Poly", 5640, 120, 735, 255),
                    header("Label5", "% Mono", 6840, 120, 855, 255),
                    footnote("Label6",
                             "(The above values refer to the total amount of fat and it's degree "
                             "of saturation per 100 gram edible portion).",
                             0, 4320, 8175)}},
        {.window = WindowId::CholesterolFoods,
         .tableWidth = 6615,
         .focusBox = {.left = 240, .top = 4680, .width = 180, .height = 405},
         .labels = {foodHeader(480), header("Label2", "Cholesterol", 4800, 120, 1215, 255),
                    footnote("Label3",
                             "(The above values refer to the approximate total amount of "
                             "cholesterol contained in a 100 gram edible portion).",
                             0, 4320, 6615)},
         .windowFont = {.face = "Times New Roman", .points = 12}},
        {.window = WindowId::IronFoods,
         .tableWidth = 6255,
         .alignment = Align::Left,
         .focusBox = {.left = 360, .top = 4800},
         .labels = {foodHeader(480), header("Label2", "Total Iron", 3240, 120, 1095, 255),
                    header("Label3", "Type", 4920, 120, 615, 255),
                    footnote("Label4",
                             "(The above values refer to the approximate iron content and type "
                             "per 100 gram edible portion).",
                             0, 4320, 6255)}},
        {.window = WindowId::BGroupVitaminFoods,
         .tableTop = 480,
         .tableWidth = 8175,
         .focusBox = {.left = 600, .top = 4920},
         .labels = {foodHeader(600),
                    header("Label2", "Total Thiamin", 3600, 0, 975, 375, Align::Centre, kSansBold),
                    header("Label3", "Total Riboflavin", 5040, 0, 1095, 375, Align::Centre,
                           kSansBold),
                    header("Label4", "Total Niacin", 6720, 0, 735, 375, Align::Centre, kSansBold),
                    // The runs of blanks break the note into two centred lines.
                    footnote("Label5",
                             "                    (The above values refer to the total amount "
                             "of vitamins B1, B2, and B3 per 100 gram portion or per 100ml's of "
                             "liquid).                        Niacin is mesured in niacin "
                             "equivalents.",
                             0, 4440, 8175, 375)}},
        {.window = WindowId::ProteinFoods,
         .tableTop = 480,
         .tableWidth = 7215,
         .alignment = Align::Left,
         .focusBox = {.left = 240, .top = 5280},
         .labels = {foodHeader(480), header("Label2", "Protein", 3240, 120, 735, 255),
                    header("Label3", "Protein to Fat Ratio ", 4200, 0, 1335, 375, Align::Centre,
                           kSansBold),
                    header("Label4", "Type", 5880, 120, 615, 255),
                    header("Label5",
                           "Types A and B are Incomplete proteins that compliment each other to "
                           "form a complete source of protein when eaten together in a meal.",
                           0, 4440, 7215, 375, Align::Centre, kDefaultFont),
                    footnote("Label6",
                             "(The above values refer to the approximate total amount of protein "
                             "per 100 gram portion or 100 ml's of liquid).",
                             0, 4920, 7215)}},
    }};
    // Returns the static array, so references into it stay valid for the program's life.
    return kTables;
}

} // namespace

std::span<const FoodTableDesign> foodTables() {
    // The span covers all eight tables and converts from the array reference without copying
    // elements.
    return tables();
}

} // namespace tavelin
