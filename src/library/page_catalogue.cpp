#include "library/page_catalogue.h"

#include "library/illustrated_pages.h"

#include <algorithm>
#include <array>

namespace tavelin {
namespace {

// Window, the article box `Text1` (at 120,120
// unless given), its font size, whether it is locked, and the focus box.
// Pages without a focus box take no focus at opening.

// clang-format off
constexpr std::array kPages = {
    InformationPageDesign{.window = "Form5", .width = 6495, .height = 2775, .points = 8.25, .focusBox = FocusBox{.top = 3120}},
    InformationPageDesign{.window = "Form6", .width = 8295, .height = 5895, .points = 8.25},
    InformationPageDesign{.window = "Form7", .width = 6495, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4320, .height = 375}},
    InformationPageDesign{.window = "Form8", .width = 6495, .height = 3375, .points = 9.75, .focusBox = FocusBox{.top = 3720}},
    InformationPageDesign{.window = "Form9", .width = 6495, .height = 4935, .points = 8.25, .focusBox = FocusBox{.top = 5280}},
    InformationPageDesign{.window = "Form10", .width = 6495, .height = 1095, .points = 8.25, .focusBox = FocusBox{.top = 1560}},
    InformationPageDesign{.window = "Form11", .width = 6615, .height = 3135, .points = 8.25, .locked = false, .focusBox = FocusBox{.top = 3480, .width = 255}},
    InformationPageDesign{.window = "Form12", .width = 6855, .height = 5535, .points = 8.25, .focusBox = FocusBox{.left = 240, .top = 5880, .width = 255}},
    InformationPageDesign{.window = "Form13", .width = 6495, .height = 5535, .points = 8.25, .focusBox = FocusBox{.top = 6000, .width = 255}},
    InformationPageDesign{.window = "Form14", .width = 6495, .height = 2415, .points = 8.25, .focusBox = FocusBox{.top = 2760, .width = 255}},
    InformationPageDesign{.window = "Form15", .width = 8775, .height = 5535, .points = 8.25, .focusBox = FocusBox{.top = 5880, .width = 255}},
    InformationPageDesign{.window = "Form16", .width = 7575, .height = 5175, .points = 8.25, .focusBox = FocusBox{.top = 5520, .width = 255}},
    InformationPageDesign{.window = "Form17", .width = 6495, .height = 3255, .points = 8.25, .focusBox = FocusBox{.top = 3600, .width = 255}},
    InformationPageDesign{.window = "Form18", .width = 6495, .height = 2775, .points = 8.25, .focusBox = FocusBox{.top = 3120, .width = 255}},
    InformationPageDesign{.window = "Form19", .width = 9255, .height = 6255, .points = 8.25, .focusBox = FocusBox{.top = 6720, .width = 255}},
    InformationPageDesign{.window = "Form20", .width = 6495, .height = 3135, .points = 8.25, .focusBox = FocusBox{.top = 3480}},
    InformationPageDesign{.window = "Form21", .width = 9255, .height = 6135, .points = 8.25, .focusBox = FocusBox{.top = 6720, .width = 255}},
    InformationPageDesign{.window = "Form22", .width = 6495, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4320, .width = 255}},
    InformationPageDesign{.window = "Form23", .width = 9255, .height = 6255, .points = 8.25, .focusBox = FocusBox{.left = 240, .top = 6720, .width = 375}},
    InformationPageDesign{.window = "Form24", .width = 6495, .height = 4095, .points = 8.25, .focusBox = FocusBox{.top = 4560, .width = 255}},
    InformationPageDesign{.window = "Form25", .width = 8775, .height = 5295, .points = 8.25, .focusBox = FocusBox{.top = 5640}},
    InformationPageDesign{.window = "Form26", .width = 6495, .height = 4575, .points = 8.25, .focusBox = FocusBox{.top = 4920}},
    InformationPageDesign{.window = "Form27", .width = 6495, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4320, .width = 255}},
    InformationPageDesign{.window = "Form28", .width = 6975, .height = 4575, .points = 8.25, .focusBox = FocusBox{.top = 5040, .width = 255}},
    InformationPageDesign{.window = "Form29", .width = 6495, .height = 3135, .points = 8.25, .focusBox = FocusBox{.top = 3480, .width = 255}},
    InformationPageDesign{.window = "Form30", .width = 6495, .height = 1455, .points = 8.25, .focusBox = FocusBox{.top = 1920, .width = 255}},
    InformationPageDesign{.window = "Form31", .width = 6495, .height = 1455, .points = 8.25, .focusBox = FocusBox{.top = 1800}},
    InformationPageDesign{.window = "Form32", .width = 6495, .height = 1815, .points = 8.25, .focusBox = FocusBox{.top = 2280}},
    InformationPageDesign{.window = "Form33", .width = 6495, .height = 1095, .points = 8.25, .focusBox = FocusBox{.top = 1440}},
    InformationPageDesign{.window = "Form34", .width = 6495, .height = 1575, .points = 8.25, .focusBox = FocusBox{.top = 1920}},
    InformationPageDesign{.window = "Form41", .width = 9255, .height = 6735, .points = 8.25},
    InformationPageDesign{.window = "Form42", .left = 0, .top = 0, .width = 9375, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4200, .bordered = true}, .scrolls = true},
    InformationPageDesign{.window = "Form43", .width = 9015, .height = 5175, .points = 8.25, .focusBox = FocusBox{.top = 5520}},
    InformationPageDesign{.window = "Form44", .width = 9255, .height = 6135, .points = 8.25, .focusBox = FocusBox{.top = 6600}},
    InformationPageDesign{.window = "Form65", .width = 6495, .height = 2055, .points = 8.25, .focusBox = FocusBox{.top = 2400}},
    InformationPageDesign{.window = "Form66", .width = 6495, .height = 3015, .points = 8.25, .focusBox = FocusBox{.top = 3360}},
    InformationPageDesign{.window = "Form67", .width = 6495, .height = 2415, .points = 8.25, .focusBox = FocusBox{.top = 2760}},
    InformationPageDesign{.window = "Form68", .width = 7335, .height = 5295, .points = 8.25, .focusBox = FocusBox{.left = 240, .top = 5640}},
    InformationPageDesign{.window = "Form69", .width = 6375, .height = 4095, .points = 9.75, .focusBox = FocusBox{.name = "Text3", .top = 4410, .height = 195}},
    InformationPageDesign{.window = "Form70", .width = 6495, .height = 2175, .points = 9.75, .focusBox = FocusBox{.top = 2520}},
    InformationPageDesign{.window = "Form71", .width = 7335, .height = 4335, .points = 9.75, .focusBox = FocusBox{.top = 4560}},
    InformationPageDesign{.window = "Form72", .width = 6495, .height = 2895, .points = 9.75, .focusBox = FocusBox{.top = 3240}},
    InformationPageDesign{.window = "Form73", .width = 6495, .height = 2415, .points = 9.75, .focusBox = FocusBox{.top = 2760}},
    InformationPageDesign{.window = "Form74", .width = 6495, .height = 2175, .points = 9.75, .focusBox = FocusBox{.top = 2520}},
    InformationPageDesign{.window = "Form75", .width = 6495, .height = 2415, .points = 9.75, .focusBox = FocusBox{.top = 2760}},
    InformationPageDesign{.window = "Form76", .width = 6495, .height = 1695, .points = 9.75, .focusBox = FocusBox{.top = 2040}},
    InformationPageDesign{.window = "Form77", .width = 6495, .height = 1455, .points = 9.75, .focusBox = FocusBox{.top = 1800, .height = 375}},
    InformationPageDesign{.window = "Form78", .width = 6495, .height = 1695, .points = 9.75},
    InformationPageDesign{.window = "Form79", .width = 6495, .height = 2655, .points = 9.75, .locked = false, .focusBox = FocusBox{.top = 3000}},
    InformationPageDesign{.window = "Form80", .width = 6495, .height = 1695, .points = 9.75, .focusBox = FocusBox{.top = 2040}},
    InformationPageDesign{.window = "Form81", .width = 6495, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4320}},
    InformationPageDesign{.window = "Form84", .width = 9015, .height = 5535, .points = 8.25, .focusBox = FocusBox{.top = 5880}},
    InformationPageDesign{.window = "Form86", .width = 8655, .height = 5175, .points = 8.25, .focusBox = FocusBox{.left = 240, .top = 5520}},
    // Pages with a table or a picture beside the article.
    InformationPageDesign{.window = "Form40", .width = 7935, .height = 3255, .points = 8.25, .extras = illustrated::kEnergyTable},
    InformationPageDesign{.window = "Form45", .width = 9255, .height = 4335, .points = 8.25, .extras = illustrated::kFibreTable},
    InformationPageDesign{.window = "Form47", .width = 2535, .height = 4695, .points = 8.25, .focusBox = FocusBox{.top = 5040}, .extras = illustrated::kMacronutrientChart},
    InformationPageDesign{.window = "Form85", .width = 6135, .height = 1455, .points = 9.75, .focusBox = FocusBox{.name = "Text3", .top = 5640}, .extras = illustrated::kMoreTips},
};
// clang-format on

} // namespace

std::span<const InformationPageDesign> informationPages() {
    return kPages;
}

} // namespace tavelin
