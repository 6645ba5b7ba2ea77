/*
 * Holds the fixed start-up settings of every window that WindowId names, as a compile-time table,
 * and hands them out either whole or one id at a time. Each row is a WindowSettings built with
 * designated initialisers, so any field a row leaves out takes the struct's default. Looking up a
 * row by id is a plain array index through windowIndex. For that reason two static asserts tie the
 * table's length and order to kWindowNames and to the WindowId enum: a row that is added, dropped
 * or moved stops the build instead of giving one window another window's settings. Nothing in the
 * table changes after compilation.
 */
#include "shell/window_settings.h"

#include <array>

namespace tavelin {

namespace {

// One row per window, in window-number order. Positions and sizes are those of
// the client area in twips; a field left out keeps its default: sizable border,
// minimise box and control box, no maximise box, normal start, system face
// colour. 0x00C0C0C0 is light grey.

// clang-format off
constexpr std::array kWindows = {
    WindowSettings{.id = WindowId::Quit, .caption = "Quit?", .left = 2685, .top = 3030, .width = 3990, .height = 1485, .border = Border::FixedSingle, .minBox = false},
    WindowSettings{.id = WindowId::Disclaimer, .caption = "Disclaimer !", .left = 1485, .top = 2145, .width = 6690, .height = 2730, .border = Border::FixedSingle, .minBox = false, .controlBox = false},
    WindowSettings{.id = WindowId::VitaminsOverview, .caption = "Vitamins - Overview", .left = 1545, .top = 2115, .width = 6690, .height = 2970},
    WindowSettings{.id = WindowId::VitaminA, .caption = "Vitamin A", .left = 585, .top = 690, .width = 8460, .height = 6000},
    WindowSettings{.id = WindowId::Thiamin, .caption = "Thiamin (Vitamin B1)", .left = 1140, .top = 1515, .width = 6690, .height = 4140},
    WindowSettings{.id = WindowId::Riboflavin, .caption = "Riboflavin (Vitamin B2)", .left = 1545, .top = 1755, .width = 6690, .height = 3570},
    WindowSettings{.id = WindowId::Niacin, .caption = "Niacin (Vitamin B3)", .left = 1335, .top = 1230, .width = 6690, .height = 5085},
    WindowSettings{.id = WindowId::PantothenicAcid, .caption = "Vitamin B5 - Pantothenic Acid", .left = 1455, .top = 2445, .width = 6690, .height = 1245},
    WindowSettings{.id = WindowId::VitaminB6, .caption = "Vitamin B6", .left = 1455, .top = 1995, .width = 6690, .height = 3330},
    WindowSettings{.id = WindowId::FolicAcid, .caption = "Folic Acid", .left = 1290, .top = 1005, .width = 7065, .height = 5655},
    WindowSettings{.id = WindowId::VitaminB12, .caption = "Vitamin B12", .left = 1380, .top = 960, .width = 6690, .height = 5730},
    WindowSettings{.id = WindowId::Biotin, .caption = "Biotin", .left = 1335, .top = 2280, .width = 6690, .height = 2625},
    WindowSettings{.id = WindowId::VitaminC, .caption = "Vitamin C (Ascorbic acid)", .left = 285, .top = 1005, .width = 8955, .height = 5640, .maxBox = true},
    WindowSettings{.id = WindowId::VitaminD, .caption = "Vitamin D", .left = 915, .top = 1155, .width = 7800, .height = 5280, .maxBox = true},
    WindowSettings{.id = WindowId::VitaminE, .caption = "Vitamin E", .left = 1365, .top = 1890, .width = 6690, .height = 3330},
    WindowSettings{.id = WindowId::VitaminK, .caption = "Vitamin K", .left = 1260, .top = 2145, .width = 6690, .height = 2970},
    WindowSettings{.id = WindowId::Calcium, .caption = "Calcium", .left = 75, .top = 345, .width = 9435, .height = 6390, .maxBox = true},
    WindowSettings{.id = WindowId::Phosphorus, .caption = "Phosphorus", .left = 1545, .top = 1920, .width = 6690, .height = 3285},
    WindowSettings{.id = WindowId::Iron, .caption = "Iron", .left = 75, .top = 600, .width = 9435, .height = 6195, .maxBox = true, .maximised = true},
    WindowSettings{.id = WindowId::Iodine, .caption = "Iodine", .left = 1395, .top = 1680, .width = 6690, .height = 4110},
    WindowSettings{.id = WindowId::Zinc, .caption = "Zinc", .left = 75, .top = 345, .width = 9420, .height = 6390, .maxBox = true},
    WindowSettings{.id = WindowId::Potassium, .caption = "Potassium", .left = 1455, .top = 1680, .width = 6690, .height = 4290},
    WindowSettings{.id = WindowId::Sodium, .caption = "Sodium", .left = 300, .top = 1110, .width = 8970, .height = 5460},
    WindowSettings{.id = WindowId::Magnesium, .caption = "Magnesium", .left = 1500, .top = 1530, .width = 6690, .height = 4635},
    WindowSettings{.id = WindowId::Selenium, .caption = "Selenium", .left = 1515, .top = 1785, .width = 6690, .height = 4050},
    WindowSettings{.id = WindowId::Copper, .caption = "Copper", .left = 1185, .top = 1455, .width = 7140, .height = 4695},
    WindowSettings{.id = WindowId::Fluoride, .caption = "Fluoride", .left = 1380, .top = 2070, .width = 6690, .height = 3315},
    WindowSettings{.id = WindowId::Manganese, .caption = "Manganese", .left = 1365, .top = 2865, .width = 6690, .height = 1650},
    WindowSettings{.id = WindowId::Molybdenum, .caption = "Molybdenum", .left = 1470, .top = 2730, .width = 6690, .height = 1620},
    WindowSettings{.id = WindowId::Chromium, .caption = "Chromium", .left = 1470, .top = 2565, .width = 6690, .height = 1965},
    WindowSettings{.id = WindowId::OtherTraceMinerals, .caption = "Other Trace Minerals", .left = 1470, .top = 3090, .width = 6690, .height = 1290},
    WindowSettings{.id = WindowId::MineralsOverview, .caption = "Minerals - Overview", .left = 1545, .top = 2685, .width = 6690, .height = 1695},
    WindowSettings{.id = WindowId::Glossary, .caption = "Glossary", .left = 60, .top = 1005, .width = 9495, .height = 5625},
    WindowSettings{.id = WindowId::Quiz, .caption = "Quiz", .left = 930, .top = 1725, .width = 7845, .height = 4455, .controlBox = false, .background = 0x00C0C0C0},
    WindowSettings{.id = WindowId::VitaminsQuickReference, .caption = "Quick Reference - Vitamins", .left = 105, .top = 420, .width = 9375, .height = 6615, .maximised = true},
    WindowSettings{.id = WindowId::MineralsQuickReference, .caption = "Quick Reference - Minerals", .left = 75, .top = 375, .width = 9420, .height = 6405, .maxBox = true, .maximised = true},
    WindowSettings{.id = WindowId::PlayAgain, .caption = "", .left = 3105, .top = 3360, .width = 3390, .height = 1410, .border = Border::FixedSingle, .minBox = false},
    WindowSettings{.id = WindowId::Energy, .caption = "Energy", .left = 720, .top = 915, .width = 8145, .height = 5745},
    WindowSettings{.id = WindowId::Cholesterol, .caption = "Cholesterol", .left = 60, .top = 345, .width = 9450, .height = 6405, .maximised = true},
    WindowSettings{.id = WindowId::Protein, .caption = "Protein", .left = 105, .top = 1635, .width = 9375, .height = 3990},
    WindowSettings{.id = WindowId::Fats, .caption = "Fats", .left = 180, .top = 1140, .width = 9180, .height = 5250, .maxBox = true},
    WindowSettings{.id = WindowId::Carbohydrates, .caption = "Carbohydrates", .left = 60, .top = 510, .width = 9480, .height = 6210},
    WindowSettings{.id = WindowId::DietaryFibre, .caption = "Dietary Fibre", .left = 60, .top = 345, .width = 9465, .height = 6390, .maximised = true},
    WindowSettings{.id = WindowId::About, .caption = "About - Copyright", .left = 2280, .top = 2565, .width = 5055, .height = 1995, .maxBox = true},
    WindowSettings{.id = WindowId::MacronutrientQuickReference, .caption = "Quick Reference - Daily Macronutrient Intake", .left = 990, .top = 1380, .width = 7575, .height = 4875, .maxBox = true},
    WindowSettings{.id = WindowId::EnergyConverter, .caption = "Kilojoule / Calorie Converter", .left = 2700, .top = 2205, .width = 3750, .height = 3135},
    WindowSettings{.id = WindowId::UnitConverter, .caption = "Metric / Imperial Measurement Converter", .left = 1575, .top = 1395, .width = 6360, .height = 4935, .maxBox = true, .background = 0x00C0C0C0},
    WindowSettings{.id = WindowId::MaxHeartRate, .caption = "Calculate Your Maximum Heart Rate", .left = 2445, .top = 2190, .width = 4215, .height = 1485, .maxBox = true},
    WindowSettings{.id = WindowId::BodyMassIndex, .caption = "Body Mass Index", .left = 1125, .top = 1365, .width = 7065, .height = 4935},
    WindowSettings{.id = WindowId::IdealWeight, .caption = "Ideal Weight-for-Height", .left = 2280, .top = 975, .width = 4920, .height = 5670, .maxBox = true},
    WindowSettings{.id = WindowId::ExerciseHeartRate, .caption = "Ideal Exercise Heart Rate", .left = 1065, .top = 1695, .width = 7320, .height = 3870},
    WindowSettings{.id = WindowId::BasalMetabolicRate, .caption = "Basal Metabolic Rate", .left = 780, .top = 405, .width = 7725, .height = 6315},
    WindowSettings{.id = WindowId::VitaminMineralRequirements, .caption = "Calculate Your Daily Vitamin and Mineral Requirements", .left = 1530, .top = 1005, .width = 6135, .height = 5670, .background = 0x00C0C0C0},
    WindowSettings{.id = WindowId::EnergyRequirements, .caption = "Calculate Your Daily Energy/Macronutrient Requirements", .left = 1185, .top = 915, .width = 7125, .height = 5730},
    WindowSettings{.id = WindowId::CalciumFoods, .caption = "Calcium Content of Common Foods", .left = 1485, .top = 1635, .width = 6630, .height = 4320},
    WindowSettings{.id = WindowId::SodiumFoods, .caption = "Sodium Content of Common Foods", .left = 1485, .top = 1590, .width = 6615, .height = 4560},
    WindowSettings{.id = WindowId::DietaryFibreFoods, .caption = "Dietary Fibre Content of Common Foods", .left = 1470, .top = 1590, .width = 6615, .height = 4575},
    WindowSettings{.id = WindowId::FatFoods, .caption = "Fat Content of Common Foods", .left = 675, .top = 1515, .width = 8175, .height = 4545},
    WindowSettings{.id = WindowId::CholesterolFoods, .caption = "Cholesterol Content of Common Foods", .left = 1515, .top = 1590, .width = 6615, .height = 4530},
    WindowSettings{.id = WindowId::IronFoods, .caption = "Iron Content of Common Foods", .left = 1665, .top = 1605, .width = 6255, .height = 4545},
    WindowSettings{.id = WindowId::BGroupVitaminFoods, .caption = "B-Group Vitamin Content of Common Foods", .left = 780, .top = 1485, .width = 8175, .height = 4830},
    WindowSettings{.id = WindowId::ProteinFoods, .caption = "Protein Content of Common Foods", .left = 1215, .top = 1305, .width = 7215, .height = 5115},
    WindowSettings{.id = WindowId::ExerciseForWeightLoss, .caption = "The Importance of Exercise in Promoting Weight-Loss", .left = 1395, .top = 2520, .width = 6690, .height = 2160},
    WindowSettings{.id = WindowId::AerobicExercise, .caption = "Aerobic Exercise", .left = 1350, .top = 1995, .width = 6690, .height = 3105},
    WindowSettings{.id = WindowId::AerobicBenefits, .caption = "The Benefits of Aerobic Exercise", .left = 1395, .top = 2325, .width = 6690, .height = 2550},
    WindowSettings{.id = WindowId::AerobicTrainingTips, .caption = "Aerobic Training Tips", .left = 990, .top = 1125, .width = 7515, .height = 5460},
    WindowSettings{.id = WindowId::AerobicDancing, .caption = "Aerobic Dancing", .left = 1485, .top = 1635, .width = 6465, .height = 4290},
    WindowSettings{.id = WindowId::CrossCountrySkiing, .caption = "Cross Country Skiing", .left = 1455, .top = 2535, .width = 6720, .height = 2355},
    WindowSettings{.id = WindowId::ExerciseBikes, .caption = "Exercise Bikes", .left = 990, .top = 1545, .width = 7500, .height = 4515},
    WindowSettings{.id = WindowId::RowingMachines, .caption = "Rowing Machines", .left = 1410, .top = 2280, .width = 6690, .height = 3105},
    WindowSettings{.id = WindowId::Rebounding, .caption = "Rebounding", .left = 1320, .top = 2475, .width = 6690, .height = 2595},
    WindowSettings{.id = WindowId::Stairclimbing, .caption = "Stairclimbing", .left = 1305, .top = 2490, .width = 6690, .height = 2355},
    WindowSettings{.id = WindowId::StepAerobics, .caption = "Step Aerobics", .left = 1455, .top = 2370, .width = 6690, .height = 2625},
    WindowSettings{.id = WindowId::Treadmills, .caption = "Treadmills", .left = 1440, .top = 2655, .width = 6690, .height = 1890},
    WindowSettings{.id = WindowId::Cycling, .caption = "Cycling", .left = 1440, .top = 2880, .width = 6690, .height = 1635},
    WindowSettings{.id = WindowId::Rollerblading, .caption = "Rollerblading", .left = 1440, .top = 2835, .width = 6690, .height = 1920},
    WindowSettings{.id = WindowId::RunningAndJogging, .caption = "Running and Jogging", .left = 1470, .top = 2535, .width = 6690, .height = 2850},
    WindowSettings{.id = WindowId::Swimming, .caption = "Swimming", .left = 1410, .top = 2760, .width = 6690, .height = 1905},
    WindowSettings{.id = WindowId::AnaerobicExercise, .caption = "Anaerobic Exercise", .left = 1350, .top = 1845, .width = 6690, .height = 4095},
    WindowSettings{.id = WindowId::ExerciseEnergy, .caption = "Exercise Energy Expenditure Table", .left = 105, .top = 660, .width = 9360, .height = 5970, .maxBox = true},
    WindowSettings{.id = WindowId::AerobicOverview, .caption = "Overview of Aerobic Exercises", .left = 90, .top = 375, .width = 9420, .height = 6720, .maximised = true},
    WindowSettings{.id = WindowId::WhyDietsDontWork, .caption = "Why Diets Don't Work ", .left = 180, .top = 975, .width = 9210, .height = 5625},
    WindowSettings{.id = WindowId::WeightLossTips, .caption = "Weight-Loss Tips", .left = 510, .top = 990, .width = 8445, .height = 5505},
    WindowSettings{.id = WindowId::WhatVersusHowMuch, .caption = "What You Eat vs How Much You Eat", .left = 360, .top = 1275, .width = 8820, .height = 5280},
    WindowSettings{.id = WindowId::LowFatAlternatives, .caption = "Low-Fat/Energy Alternatives to High-Fat/Energy Foods", .left = 255, .top = 1170, .width = 9000, .height = 5250},
    WindowSettings{.id = WindowId::WeightLossProgram, .caption = "The \"Permanent Weight-Loss\" Program", .left = 60, .top = 345, .width = 9495, .height = 6390, .maximised = true},
    WindowSettings{.id = WindowId::WeightLossTimetable, .caption = "Calculate Your Weight-Loss Timetable", .left = 2535, .top = 1170, .width = 4380, .height = 2550},
    WindowSettings{.id = WindowId::SpellingNotes, .caption = "Help", .left = 2475, .top = 1395, .width = 4545, .height = 4800},
    WindowSettings{.id = WindowId::CopyingHints, .caption = "Copying / Printing Text", .left = 1380, .top = 2265, .width = 6690, .height = 2400},
};
// clang-format on

// One row per id, in id order: an id's row is found by its index.
static_assert(kWindows.size() == kWindowNames.size());
// This check runs at compile time as an immediately invoked constexpr lambda. It walks every row
// and fails the assertion at the first row whose id does not match its position. With the length
// check above and the matching order check on kWindowNames in window_ids.h, it turns an inserted,
// dropped or swapped row into a build error. For instance, swapping the Thiamin and Riboflavin
// rows puts Riboflavin, whose index is 5, at position 4, and the lambda returns false when i is 4.
static_assert([] {
    // i runs from position 0 to the table's last index, and windowIndex(kWindows[i].id) is the
    // enumerator's numeric value. For the first row, Quit, both are 0. For the last row,
    // CopyingHints, both are 88.
    for (std::size_t i = 0; i < kWindows.size(); ++i)
        if (windowIndex(kWindows[i].id) != i)
            return false;
    // This is reached only when every row sits at its own id's index, which is what lets
    // windowSettings below skip any search.
    return true;
}());

} // namespace

// Hands out the whole table, in id order, for code that walks every window. The span is a view of
// the static array itself, so it stays valid for the life of the program and callers read the rows
// in place.
std::span<const WindowSettings> allWindowSettings() {
    // The array converts to a span of const rows implicitly. The span's length is the table's
    // fixed length, which the static assert above holds equal to kWindowNames.size().
    return kWindows;
}

// Finds an id's row by indexing, not by searching, relying on the static asserts above. It returns
// a reference into the static table, so the row lives as long as the program. Nothing here checks
// the range, so id must be one of the WindowId enumerators that has a row.
const WindowSettings &windowSettings(WindowId id) {
    // For WindowId::Quit, windowIndex gives 0 and the first row comes back: caption "Quit?" and a
    // client area of 3990 by 1485 twips. At the 15 twips a pixel that twipsToPixels uses, that is
    // (3990 + 7) / 15 = 266 by (1485 + 7) / 15 = 99 pixels. For WindowId::Iron, index 18, the row
    // returned is the one that starts maximised with a maximise box.
    return kWindows[windowIndex(id)];
}

} // namespace tavelin
