/*
 * Lists the information pages as a constant table and hands it out through informationPages. Each
 * entry names its window and sizes the article box Text1 in twips, with its font size and whether
 * it is locked. Most entries add a focus box placed below the article. The last four attach a
 * prepared control array from the illustrated pages beside the article. Defaults fill in whatever
 * an entry leaves out, such as the article's corner at 120,120 and the focus box's left of 120,
 * width of 150 and height of 285.
 */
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
    InformationPageDesign{.window = WindowId::VitaminsOverview, .width = 6495, .height = 2775, .points = 8.25, .focusBox = FocusBox{.top = 3120}},
    InformationPageDesign{.window = WindowId::VitaminA, .width = 8295, .height = 5895, .points = 8.25},
    InformationPageDesign{.window = WindowId::Thiamin, .width = 6495, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4320, .height = 375}},
    InformationPageDesign{.window = WindowId::Riboflavin, .width = 6495, .height = 3375, .points = 9.75, .focusBox = FocusBox{.top = 3720}},
    InformationPageDesign{.window = WindowId::Niacin, .width = 6495, .height = 4935, .points = 8.25, .focusBox = FocusBox{.top = 5280}},
    InformationPageDesign{.window = WindowId::PantothenicAcid, .width = 6495, .height = 1095, .points = 8.25, .focusBox = FocusBox{.top = 1560}},
    InformationPageDesign{.window = WindowId::VitaminB6, .width = 6615, .height = 3135, .points = 8.25, .locked = false, .focusBox = FocusBox{.top = 3480, .width = 255}},
    InformationPageDesign{.window = WindowId::FolicAcid, .width = 6855, .height = 5535, .points = 8.25, .focusBox = FocusBox{.left = 240, .top = 5880, .width = 255}},
    InformationPageDesign{.window = WindowId::VitaminB12, .width = 6495, .height = 5535, .points = 8.25, .focusBox = FocusBox{.top = 6000, .width = 255}},
    InformationPageDesign{.window = WindowId::Biotin, .width = 6495, .height = 2415, .points = 8.25, .focusBox = FocusBox{.top = 2760, .width = 255}},
    InformationPageDesign{.window = WindowId::VitaminC, .width = 8775, .height = 5535, .points = 8.25, .focusBox = FocusBox{.top = 5880, .width = 255}},
    InformationPageDesign{.window = WindowId::VitaminD, .width = 7575, .height = 5175, .points = 8.25, .focusBox = FocusBox{.top = 5520, .width = 255}},
    InformationPageDesign{.window = WindowId::VitaminE, .width = 6495, .height = 3255, .points = 8.25, .focusBox = FocusBox{.top = 3600, .width = 255}},
    InformationPageDesign{.window = WindowId::VitaminK, .width = 6495, .height = 2775, .points = 8.25, .focusBox = FocusBox{.top = 3120, .width = 255}},
    InformationPageDesign{.window = WindowId::Calcium, .width = 9255, .height = 6255, .points = 8.25, .focusBox = FocusBox{.top = 6720, .width = 255}},
    InformationPageDesign{.window = WindowId::Phosphorus, .width = 6495, .height = 3135, .points = 8.25, .focusBox = FocusBox{.top = 3480}},
    InformationPageDesign{.window = WindowId::Iron, .width = 9255, .height = 6135, .points = 8.25, .focusBox = FocusBox{.top = 6720, .width = 255}},
    InformationPageDesign{.window = WindowId::Iodine, .width = 6495, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4320, .width = 255}},
    InformationPageDesign{.window = WindowId::Zinc, .width = 9255, .height = 6255, .points = 8.25, .focusBox = FocusBox{.left = 240, .top = 6720, .width = 375}},
    InformationPageDesign{.window = WindowId::Potassium, .width = 6495, .height = 4095, .points = 8.25, .focusBox = FocusBox{.top = 4560, .width = 255}},
    InformationPageDesign{.window = WindowId::Sodium, .width = 8775, .height = 5295, .points = 8.25, .focusBox = FocusBox{.top = 5640}},
    InformationPageDesign{.window = WindowId::Magnesium, .width = 6495, .height = 4575, .points = 8.25, .focusBox = FocusBox{.top = 4920}},
    InformationPageDesign{.window = WindowId::Selenium, .width = 6495, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4320, .width = 255}},
    InformationPageDesign{.window = WindowId::Copper, .width = 6975, .height = 4575, .points = 8.25, .focusBox = FocusBox{.top = 5040, .width = 255}},
    InformationPageDesign{.window = WindowId::Fluoride, .width = 6495, .height = 3135, .points = 8.25, .focusBox = FocusBox{.top = 3480, .width = 255}},
    InformationPageDesign{.window = WindowId::Manganese, .width = 6495, .height = 1455, .points = 8.25, .focusBox = FocusBox{.top = 1920, .width = 255}},
    InformationPageDesign{.window = WindowId::Molybdenum, .width = 6495, .height = 1455, .points = 8.25, .focusBox = FocusBox{.top = 1800}},
    InformationPageDesign{.window = WindowId::Chromium, .width = 6495, .height = 1815, .points = 8.25, .focusBox = FocusBox{.top = 2280}},
    InformationPageDesign{.window = WindowId::OtherTraceMinerals, .width = 6495, .height = 1095, .points = 8.25, .focusBox = FocusBox{.top = 1440}},
    InformationPageDesign{.window = WindowId::MineralsOverview, .width = 6495, .height = 1575, .points = 8.25, .focusBox = FocusBox{.top = 1920}},
    InformationPageDesign{.window = WindowId::Cholesterol, .width = 9255, .height = 6735, .points = 8.25},
    InformationPageDesign{.window = WindowId::Protein, .left = 0, .top = 0, .width = 9375, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4200, .bordered = true}, .scrolls = true},
    InformationPageDesign{.window = WindowId::Fats, .width = 9015, .height = 5175, .points = 8.25, .focusBox = FocusBox{.top = 5520}},
    InformationPageDesign{.window = WindowId::Carbohydrates, .width = 9255, .height = 6135, .points = 8.25, .focusBox = FocusBox{.top = 6600}},
    InformationPageDesign{.window = WindowId::ExerciseForWeightLoss, .width = 6495, .height = 2055, .points = 8.25, .focusBox = FocusBox{.top = 2400}},
    InformationPageDesign{.window = WindowId::AerobicExercise, .width = 6495, .height = 3015, .points = 8.25, .focusBox = FocusBox{.top = 3360}},
    InformationPageDesign{.window = WindowId::AerobicBenefits, .width = 6495, .height = 2415, .points = 8.25, .focusBox = FocusBox{.top = 2760}},
    InformationPageDesign{.window = WindowId::AerobicTrainingTips, .width = 7335, .height = 5295, .points = 8.25, .focusBox = FocusBox{.left = 240, .top = 5640}},
    InformationPageDesign{.window = WindowId::AerobicDancing, .width = 6375, .height = 4095, .points = 9.75, .focusBox = FocusBox{.name = "Text3", .top = 4410, .height = 195}},
    InformationPageDesign{.window = WindowId::CrossCountrySkiing, .width = 6495, .height = 2175, .points = 9.75, .focusBox = FocusBox{.top = 2520}},
    InformationPageDesign{.window = WindowId::ExerciseBikes, .width = 7335, .height = 4335, .points = 9.75, .focusBox = FocusBox{.top = 4560}},
    InformationPageDesign{.window = WindowId::RowingMachines, .width = 6495, .height = 2895, .points = 9.75, .focusBox = FocusBox{.top = 3240}},
    InformationPageDesign{.window = WindowId::Rebounding, .width = 6495, .height = 2415, .points = 9.75, .focusBox = FocusBox{.top = 2760}},
    InformationPageDesign{.window = WindowId::Stairclimbing, .width = 6495, .height = 2175, .points = 9.75, .focusBox = FocusBox{.top = 2520}},
    InformationPageDesign{.window = WindowId::StepAerobics, .width = 6495, .height = 2415, .points = 9.75, .focusBox = FocusBox{.top = 2760}},
    InformationPageDesign{.window = WindowId::Treadmills, .width = 6495, .height = 1695, .points = 9.75, .focusBox = FocusBox{.top = 2040}},
    InformationPageDesign{.window = WindowId::Cycling, .width = 6495, .height = 1455, .points = 9.75, .focusBox = FocusBox{.top = 1800, .height = 375}},
    InformationPageDesign{.window = WindowId::Rollerblading, .width = 6495, .height = 1695, .points = 9.75},
    InformationPageDesign{.window = WindowId::RunningAndJogging, .width = 6495, .height = 2655, .points = 9.75, .locked = false, .focusBox = FocusBox{.top = 3000}},
    InformationPageDesign{.window = WindowId::Swimming, .width = 6495, .height = 1695, .points = 9.75, .focusBox = FocusBox{.top = 2040}},
    InformationPageDesign{.window = WindowId::AnaerobicExercise, .width = 6495, .height = 3975, .points = 8.25, .focusBox = FocusBox{.top = 4320}},
    InformationPageDesign{.window = WindowId::WhyDietsDontWork, .width = 9015, .height = 5535, .points = 8.25, .focusBox = FocusBox{.top = 5880}},
    InformationPageDesign{.window = WindowId::WhatVersusHowMuch, .width = 8655, .height = 5175, .points = 8.25, .focusBox = FocusBox{.left = 240, .top = 5520}},
    // Pages with a table or a picture beside the article.
    InformationPageDesign{.window = WindowId::Energy, .width = 7935, .height = 3255, .points = 8.25, .extras = illustrated::kEnergyTable},
    InformationPageDesign{.window = WindowId::DietaryFibre, .width = 9255, .height = 4335, .points = 8.25, .extras = illustrated::kFibreTable},
    InformationPageDesign{.window = WindowId::MacronutrientQuickReference, .width = 2535, .height = 4695, .points = 8.25, .focusBox = FocusBox{.top = 5040}, .extras = illustrated::kMacronutrientChart},
    InformationPageDesign{.window = WindowId::WeightLossTips, .width = 6135, .height = 1455, .points = 9.75, .focusBox = FocusBox{.name = "Text3", .top = 5640}, .extras = illustrated::kMoreTips},
};
// clang-format on

} // namespace

// Returns a view of the whole table in declaration order. kPages has static storage, so the span
// stays valid for the life of the program. Worked example: the article of VitaminsOverview spans
// 120 to 120 + 2775 = 2895 twips, and its focus box at 3120 stands 225 twips below it. Protein is
// the only page with scrolls set and the only one with a bordered focus box; its article sits at
// 0,0 and ends at 3975, above the box at 4200.
std::span<const InformationPageDesign> informationPages() {
    // WeightLossTips names its focus box Text3 because kMoreTips already places an article box
    // called Text2. VitaminB6 and RunningAndJogging are the only entries that leave Text1
    // unlocked. VitaminA, Cholesterol, Rollerblading, Energy and DietaryFibre are the pages with
    // no focus box.
    return kPages;
}

} // namespace tavelin
