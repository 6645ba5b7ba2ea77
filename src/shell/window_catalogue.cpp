#include "shell/window_settings.h"

#include <algorithm>
#include <array>

namespace tavelin {

namespace {

// One row per window, in window-number order. Positions and sizes are those of
// the client area in twips; a field left out keeps its default: sizable border,
// minimise box and control box, no maximise box, normal start, system face
// colour. 0x00C0C0C0 is light grey.

// clang-format off
constexpr std::array kWindows = {
    WindowSettings{.name = "Form2", .caption = "Quit?", .left = 2685, .top = 3030, .width = 3990, .height = 1485, .border = Border::FixedSingle, .minBox = false},
    WindowSettings{.name = "Form4", .caption = "Disclaimer !", .left = 1485, .top = 2145, .width = 6690, .height = 2730, .border = Border::FixedSingle, .minBox = false, .controlBox = false},
    WindowSettings{.name = "Form5", .caption = "Vitamins - Overview", .left = 1545, .top = 2115, .width = 6690, .height = 2970},
    WindowSettings{.name = "Form6", .caption = "Vitamin A", .left = 585, .top = 690, .width = 8460, .height = 6000},
    WindowSettings{.name = "Form7", .caption = "Thiamin (Vitamin B1)", .left = 1140, .top = 1515, .width = 6690, .height = 4140},
    WindowSettings{.name = "Form8", .caption = "Riboflavin (Vitamin B2)", .left = 1545, .top = 1755, .width = 6690, .height = 3570},
    WindowSettings{.name = "Form9", .caption = "Niacin (Vitamin B3)", .left = 1335, .top = 1230, .width = 6690, .height = 5085},
    WindowSettings{.name = "Form10", .caption = "Vitamin B5 - Pantothenic Acid", .left = 1455, .top = 2445, .width = 6690, .height = 1245},
    WindowSettings{.name = "Form11", .caption = "Vitamin B6", .left = 1455, .top = 1995, .width = 6690, .height = 3330},
    WindowSettings{.name = "Form12", .caption = "Folic Acid", .left = 1290, .top = 1005, .width = 7065, .height = 5655},
    WindowSettings{.name = "Form13", .caption = "Vitamin B12", .left = 1380, .top = 960, .width = 6690, .height = 5730},
    WindowSettings{.name = "Form14", .caption = "Biotin", .left = 1335, .top = 2280, .width = 6690, .height = 2625},
    WindowSettings{.name = "Form15", .caption = "Vitamin C (Ascorbic acid)", .left = 285, .top = 1005, .width = 8955, .height = 5640, .maxBox = true},
    WindowSettings{.name = "Form16", .caption = "Vitamin D", .left = 915, .top = 1155, .width = 7800, .height = 5280, .maxBox = true},
    WindowSettings{.name = "Form17", .caption = "Vitamin E", .left = 1365, .top = 1890, .width = 6690, .height = 3330},
    WindowSettings{.name = "Form18", .caption = "Vitamin K", .left = 1260, .top = 2145, .width = 6690, .height = 2970},
    WindowSettings{.name = "Form19", .caption = "Calcium", .left = 75, .top = 345, .width = 9435, .height = 6390, .maxBox = true},
    WindowSettings{.name = "Form20", .caption = "Phosphorus", .left = 1545, .top = 1920, .width = 6690, .height = 3285},
    WindowSettings{.name = "Form21", .caption = "Iron", .left = 75, .top = 600, .width = 9435, .height = 6195, .maxBox = true, .maximised = true},
    WindowSettings{.name = "Form22", .caption = "Iodine", .left = 1395, .top = 1680, .width = 6690, .height = 4110},
    WindowSettings{.name = "Form23", .caption = "Zinc", .left = 75, .top = 345, .width = 9420, .height = 6390, .maxBox = true},
    WindowSettings{.name = "Form24", .caption = "Potassium", .left = 1455, .top = 1680, .width = 6690, .height = 4290},
    WindowSettings{.name = "Form25", .caption = "Sodium", .left = 300, .top = 1110, .width = 8970, .height = 5460},
    WindowSettings{.name = "Form26", .caption = "Magnesium", .left = 1500, .top = 1530, .width = 6690, .height = 4635},
    WindowSettings{.name = "Form27", .caption = "Selenium", .left = 1515, .top = 1785, .width = 6690, .height = 4050},
    WindowSettings{.name = "Form28", .caption = "Copper", .left = 1185, .top = 1455, .width = 7140, .height = 4695},
    WindowSettings{.name = "Form29", .caption = "Fluoride", .left = 1380, .top = 2070, .width = 6690, .height = 3315},
    WindowSettings{.name = "Form30", .caption = "Manganese", .left = 1365, .top = 2865, .width = 6690, .height = 1650},
    WindowSettings{.name = "Form31", .caption = "Molybdenum", .left = 1470, .top = 2730, .width = 6690, .height = 1620},
    WindowSettings{.name = "Form32", .caption = "Chromium", .left = 1470, .top = 2565, .width = 6690, .height = 1965},
    WindowSettings{.name = "Form33", .caption = "Other Trace Minerals", .left = 1470, .top = 3090, .width = 6690, .height = 1290},
    WindowSettings{.name = "Form34", .caption = "Minerals - Overview", .left = 1545, .top = 2685, .width = 6690, .height = 1695},
    WindowSettings{.name = "Form35", .caption = "Glossary", .left = 60, .top = 1005, .width = 9495, .height = 5625},
    WindowSettings{.name = "Form36", .caption = "Quiz", .left = 930, .top = 1725, .width = 7845, .height = 4455, .controlBox = false, .background = 0x00C0C0C0},
    WindowSettings{.name = "Form37", .caption = "Quick Reference - Vitamins", .left = 105, .top = 420, .width = 9375, .height = 6615, .maximised = true},
    WindowSettings{.name = "Form38", .caption = "Quick Reference - Minerals", .left = 75, .top = 375, .width = 9420, .height = 6405, .maxBox = true, .maximised = true},
    WindowSettings{.name = "Form39", .caption = "", .left = 3105, .top = 3360, .width = 3390, .height = 1410, .border = Border::FixedSingle, .minBox = false},
    WindowSettings{.name = "Form40", .caption = "Energy", .left = 720, .top = 915, .width = 8145, .height = 5745},
    WindowSettings{.name = "Form41", .caption = "Cholesterol", .left = 60, .top = 345, .width = 9450, .height = 6405, .maximised = true},
    WindowSettings{.name = "Form42", .caption = "Protein", .left = 105, .top = 1635, .width = 9375, .height = 3990},
    WindowSettings{.name = "Form43", .caption = "Fats", .left = 180, .top = 1140, .width = 9180, .height = 5250, .maxBox = true},
    WindowSettings{.name = "Form44", .caption = "Carbohydrates", .left = 60, .top = 510, .width = 9480, .height = 6210},
    WindowSettings{.name = "Form45", .caption = "Dietary Fibre", .left = 60, .top = 345, .width = 9465, .height = 6390, .maximised = true},
    WindowSettings{.name = "Form46", .caption = "About - Copyright", .left = 2280, .top = 2565, .width = 5055, .height = 1995, .maxBox = true},
    WindowSettings{.name = "Form47", .caption = "Quick Reference - Daily Macronutrient Intake", .left = 990, .top = 1380, .width = 7575, .height = 4875, .maxBox = true},
    WindowSettings{.name = "Form48", .caption = "Kilojoule / Calorie Converter", .left = 2700, .top = 2205, .width = 3750, .height = 3135},
    WindowSettings{.name = "Form49", .caption = "Metric / Imperial Measurement Converter", .left = 1575, .top = 1395, .width = 6360, .height = 4935, .maxBox = true, .background = 0x00C0C0C0},
    WindowSettings{.name = "Form50", .caption = "Calculate Your Maximum Heart Rate", .left = 2445, .top = 2190, .width = 4215, .height = 1485, .maxBox = true},
    WindowSettings{.name = "Form51", .caption = "Body Mass Index", .left = 1125, .top = 1365, .width = 7065, .height = 4935},
    WindowSettings{.name = "Form52", .caption = "Ideal Weight-for-Height", .left = 2280, .top = 975, .width = 4920, .height = 5670, .maxBox = true},
    WindowSettings{.name = "Form53", .caption = "Ideal Exercise Heart Rate", .left = 1065, .top = 1695, .width = 7320, .height = 3870},
    WindowSettings{.name = "Form54", .caption = "Basal Metabolic Rate", .left = 780, .top = 405, .width = 7725, .height = 6315},
    WindowSettings{.name = "Form55", .caption = "Calculate Your Daily Vitamin and Mineral Requirements", .left = 1530, .top = 1005, .width = 6135, .height = 5670, .background = 0x00C0C0C0},
    WindowSettings{.name = "Form56", .caption = "Calculate Your Daily Energy/Macronutrient Requirements", .left = 1185, .top = 915, .width = 7125, .height = 5730},
    WindowSettings{.name = "Form57", .caption = "Calcium Content of Common Foods", .left = 1485, .top = 1635, .width = 6630, .height = 4320},
    WindowSettings{.name = "Form58", .caption = "Sodium Content of Common Foods", .left = 1485, .top = 1590, .width = 6615, .height = 4560},
    WindowSettings{.name = "Form59", .caption = "Dietary Fibre Content of Common Foods", .left = 1470, .top = 1590, .width = 6615, .height = 4575},
    WindowSettings{.name = "Form60", .caption = "Fat Content of Common Foods", .left = 675, .top = 1515, .width = 8175, .height = 4545},
    WindowSettings{.name = "Form61", .caption = "Cholesterol Content of Common Foods", .left = 1515, .top = 1590, .width = 6615, .height = 4530},
    WindowSettings{.name = "Form62", .caption = "Iron Content of Common Foods", .left = 1665, .top = 1605, .width = 6255, .height = 4545},
    WindowSettings{.name = "Form63", .caption = "B-Group Vitamin Content of Common Foods", .left = 780, .top = 1485, .width = 8175, .height = 4830},
    WindowSettings{.name = "Form64", .caption = "Protein Content of Common Foods", .left = 1215, .top = 1305, .width = 7215, .height = 5115},
    WindowSettings{.name = "Form65", .caption = "The Importance of Exercise in Promoting Weight-Loss", .left = 1395, .top = 2520, .width = 6690, .height = 2160},
    WindowSettings{.name = "Form66", .caption = "Aerobic Exercise", .left = 1350, .top = 1995, .width = 6690, .height = 3105},
    WindowSettings{.name = "Form67", .caption = "The Benefits of Aerobic Exercise", .left = 1395, .top = 2325, .width = 6690, .height = 2550},
    WindowSettings{.name = "Form68", .caption = "Aerobic Training Tips", .left = 990, .top = 1125, .width = 7515, .height = 5460},
    WindowSettings{.name = "Form69", .caption = "Aerobic Dancing", .left = 1485, .top = 1635, .width = 6465, .height = 4290},
    WindowSettings{.name = "Form70", .caption = "Cross Country Skiing", .left = 1455, .top = 2535, .width = 6720, .height = 2355},
    WindowSettings{.name = "Form71", .caption = "Exercise Bikes", .left = 990, .top = 1545, .width = 7500, .height = 4515},
    WindowSettings{.name = "Form72", .caption = "Rowing Machines", .left = 1410, .top = 2280, .width = 6690, .height = 3105},
    WindowSettings{.name = "Form73", .caption = "Rebounding", .left = 1320, .top = 2475, .width = 6690, .height = 2595},
    WindowSettings{.name = "Form74", .caption = "Stairclimbing", .left = 1305, .top = 2490, .width = 6690, .height = 2355},
    WindowSettings{.name = "Form75", .caption = "Step Aerobics", .left = 1455, .top = 2370, .width = 6690, .height = 2625},
    WindowSettings{.name = "Form76", .caption = "Treadmills", .left = 1440, .top = 2655, .width = 6690, .height = 1890},
    WindowSettings{.name = "Form77", .caption = "Cycling", .left = 1440, .top = 2880, .width = 6690, .height = 1635},
    WindowSettings{.name = "Form78", .caption = "Rollerblading", .left = 1440, .top = 2835, .width = 6690, .height = 1920},
    WindowSettings{.name = "Form79", .caption = "Running and Jogging", .left = 1470, .top = 2535, .width = 6690, .height = 2850},
    WindowSettings{.name = "Form80", .caption = "Swimming", .left = 1410, .top = 2760, .width = 6690, .height = 1905},
    WindowSettings{.name = "Form81", .caption = "Anaerobic Exercise", .left = 1350, .top = 1845, .width = 6690, .height = 4095},
    WindowSettings{.name = "Form82", .caption = "Exercise Energy Expenditure Table", .left = 105, .top = 660, .width = 9360, .height = 5970, .maxBox = true},
    WindowSettings{.name = "Form83", .caption = "Overview of Aerobic Exercises", .left = 90, .top = 375, .width = 9420, .height = 6720, .maximised = true},
    WindowSettings{.name = "Form84", .caption = "Why Diets Don't Work ", .left = 180, .top = 975, .width = 9210, .height = 5625},
    WindowSettings{.name = "Form85", .caption = "Weight-Loss Tips", .left = 510, .top = 990, .width = 8445, .height = 5505},
    WindowSettings{.name = "Form86", .caption = "What You Eat vs How Much You Eat", .left = 360, .top = 1275, .width = 8820, .height = 5280},
    WindowSettings{.name = "Form87", .caption = "Low-Fat/Energy Alternatives to High-Fat/Energy Foods", .left = 255, .top = 1170, .width = 9000, .height = 5250},
    WindowSettings{.name = "Form88", .caption = "The \"Permanent Weight-Loss\" Program", .left = 60, .top = 345, .width = 9495, .height = 6390, .maximised = true},
    WindowSettings{.name = "Form89", .caption = "Calculate Your Weight-Loss Timetable", .left = 2535, .top = 1170, .width = 4380, .height = 2550},
    WindowSettings{.name = "Form95", .caption = "Help", .left = 2475, .top = 1395, .width = 4545, .height = 4800},
    WindowSettings{.name = "Form96", .caption = "Copying / Printing Text", .left = 1380, .top = 2265, .width = 6690, .height = 2400},
};
// clang-format on

} // namespace

std::span<const WindowSettings> allWindowSettings() {
    return kWindows;
}

const WindowSettings *findWindowSettings(std::string_view name) {
    const auto it = std::find_if(kWindows.begin(), kWindows.end(),
                                 [name](const WindowSettings &w) { return w.name == name; });
    return it == kWindows.end() ? nullptr : &*it;
}

} // namespace tavelin
