/*
 * Gives each of the program's secondary windows a typed id and ties each id to the object name its
 * window carries, with lookups in both directions. The ids take the enum's default values counting
 * up from zero, and kWindowNames lists one row per id in that same order. So windowIndex turns an
 * id straight into a row index, and windowName reads the name without a search. Compile-time
 * checks stop the build if a row is out of order or a name appears twice. windowNamed goes the
 * other way with a linear scan, because names carry no order the code can use.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavelin {

// Every window of the program but the main window, in window-number order.
// Code names a window by its id; its name (its objectName) is written once,
// in the table below.
enum class WindowId {
    // Quit is first, so its value and index are 0. No enumerator is given an explicit value, so
    // each later one is one more than the one above it, and windowIndex depends on that.
    Quit,
    Disclaimer,
    VitaminsOverview,
    VitaminA,
    Thiamin,
    Riboflavin,
    Niacin,
    PantothenicAcid,
    VitaminB6,
    FolicAcid,
    VitaminB12,
    Biotin,
    VitaminC,
    VitaminD,
    VitaminE,
    VitaminK,
    Calcium,
    Phosphorus,
    Iron,
    Iodine,
    Zinc,
    Potassium,
    Sodium,
    Magnesium,
    Selenium,
    Copper,
    Fluoride,
    Manganese,
    Molybdenum,
    Chromium,
    OtherTraceMinerals,
    MineralsOverview,
    Glossary,
    Quiz,
    VitaminsQuickReference,
    MineralsQuickReference,
    PlayAgain,
    Energy,
    Cholesterol,
    Protein,
    Fats,
    Carbohydrates,
    DietaryFibre,
    About,
    MacronutrientQuickReference,
    EnergyConverter,
    UnitConverter,
    MaxHeartRate,
    BodyMassIndex,
    IdealWeight,
    ExerciseHeartRate,
    BasalMetabolicRate,
    VitaminMineralRequirements,
    EnergyRequirements,
    CalciumFoods,
    SodiumFoods,
    DietaryFibreFoods,
    FatFoods,
    CholesterolFoods,
    IronFoods,
    BGroupVitaminFoods,
    ProteinFoods,
    ExerciseForWeightLoss,
    AerobicExercise,
    AerobicBenefits,
    AerobicTrainingTips,
    AerobicDancing,
    CrossCountrySkiing,
    ExerciseBikes,
    RowingMachines,
    Rebounding,
    Stairclimbing,
    StepAerobics,
    Treadmills,
    Cycling,
    Rollerblading,
    RunningAndJogging,
    Swimming,
    AnaerobicExercise,
    ExerciseEnergy,
    AerobicOverview,
    WhyDietsDontWork,
    WeightLossTips,
    WhatVersusHowMuch,
    LowFatAlternatives,
    WeightLossProgram,
    WeightLossTimetable,
    // SpellingNotes takes the next index after WeightLossTimetable even though its name jumps from
    // Form89 to Form95. Only the ids must run without gaps; the names need not be consecutive.
    SpellingNotes,
    // CopyingHints is last, at index 88, so its row must be the last one both in kWindowNames and
    // in the settings table that is checked against it.
    CopyingHints,
};

// Pairs an id with its object name. Each name views a string literal, which has static storage, so
// a name read from the table stays valid for the whole program.
struct WindowName {
    WindowId id;
    std::string_view name;
};

// clang-format off
inline constexpr std::array kWindowNames = {
    WindowName{WindowId::Quit, "Form2"},
    WindowName{WindowId::Disclaimer, "Form4"},
    WindowName{WindowId::VitaminsOverview, "Form5"},
    WindowName{WindowId::VitaminA, "Form6"},
    WindowName{WindowId::Thiamin, "Form7"},
    WindowName{WindowId::Riboflavin, "Form8"},
    WindowName{WindowId::Niacin, "Form9"},
    WindowName{WindowId::PantothenicAcid, "Form10"},
    WindowName{WindowId::VitaminB6, "Form11"},
    WindowName{WindowId::FolicAcid, "Form12"},
    WindowName{WindowId::VitaminB12, "Form13"},
    WindowName{WindowId::Biotin, "Form14"},
    WindowName{WindowId::VitaminC, "Form15"},
    WindowName{WindowId::VitaminD, "Form16"},
    WindowName{WindowId::VitaminE, "Form17"},
    WindowName{WindowId::VitaminK, "Form18"},
    WindowName{WindowId::Calcium, "Form19"},
    WindowName{WindowId::Phosphorus, "Form20"},
    WindowName{WindowId::Iron, "Form21"},
    WindowName{WindowId::Iodine, "Form22"},
    WindowName{WindowId::Zinc, "Form23"},
    WindowName{WindowId::Potassium, "Form24"},
    WindowName{WindowId::Sodium, "Form25"},
    WindowName{WindowId::Magnesium, "Form26"},
    WindowName{WindowId::Selenium, "Form27"},
    WindowName{WindowId::Copper, "Form28"},
    WindowName{WindowId::Fluoride, "Form29"},
    WindowName{WindowId::Manganese, "Form30"},
    WindowName{WindowId::Molybdenum, "Form31"},
    WindowName{WindowId::Chromium, "Form32"},
    WindowName{WindowId::OtherTraceMinerals, "Form33"},
    WindowName{WindowId::MineralsOverview, "Form34"},
    WindowName{WindowId::Glossary, "Form35"},
    WindowName{WindowId::Quiz, "Form36"},
    WindowName{WindowId::VitaminsQuickReference, "Form37"},
    WindowName{WindowId::MineralsQuickReference, "Form38"},
    WindowName{WindowId::PlayAgain, "Form39"},
    WindowName{WindowId::Energy, "Form40"},
    WindowName{WindowId::Cholesterol, "Form41"},
    WindowName{WindowId::Protein, "Form42"},
    WindowName{WindowId::Fats, "Form43"},
    WindowName{WindowId::Carbohydrates, "Form44"},
    WindowName{WindowId::DietaryFibre, "Form45"},
    WindowName{WindowId::About, "Form46"},
    WindowName{WindowId::MacronutrientQuickReference, "Form47"},
    WindowName{WindowId::EnergyConverter, "Form48"},
    WindowName{WindowId::UnitConverter, "Form49"},
    WindowName{WindowId::MaxHeartRate, "Form50"},
    WindowName{WindowId::BodyMassIndex, "Form51"},
    WindowName{WindowId::IdealWeight, "Form52"},
    WindowName{WindowId::ExerciseHeartRate, "Form53"},
    WindowName{WindowId::BasalMetabolicRate, "Form54"},
    WindowName{WindowId::VitaminMineralRequirements, "Form55"},
    WindowName{WindowId::EnergyRequirements, "Form56"},
    WindowName{WindowId::CalciumFoods, "Form57"},
    WindowName{WindowId::SodiumFoods, "Form58"},
    WindowName{WindowId::DietaryFibreFoods, "Form59"},
    WindowName{WindowId::FatFoods, "Form60"},
    WindowName{WindowId::CholesterolFoods, "Form61"},
    WindowName{WindowId::IronFoods, "Form62"},
    WindowName{WindowId::BGroupVitaminFoods, "Form63"},
    WindowName{WindowId::ProteinFoods, "Form64"},
    WindowName{WindowId::ExerciseForWeightLoss, "Form65"},
    WindowName{WindowId::AerobicExercise, "Form66"},
    WindowName{WindowId::AerobicBenefits, "Form67"},
    WindowName{WindowId::AerobicTrainingTips, "Form68"},
    WindowName{WindowId::AerobicDancing, "Form69"},
    WindowName{WindowId::CrossCountrySkiing, "Form70"},
    WindowName{WindowId::ExerciseBikes, "Form71"},
    WindowName{WindowId::RowingMachines, "Form72"},
    WindowName{WindowId::Rebounding, "Form73"},
    WindowName{WindowId::Stairclimbing, "Form74"},
    WindowName{WindowId::StepAerobics, "Form75"},
    WindowName{WindowId::Treadmills, "Form76"},
    WindowName{WindowId::Cycling, "Form77"},
    WindowName{WindowId::Rollerblading, "Form78"},
    WindowName{WindowId::RunningAndJogging, "Form79"},
    WindowName{WindowId::Swimming, "Form80"},
    WindowName{WindowId::AnaerobicExercise, "Form81"},
    WindowName{WindowId::ExerciseEnergy, "Form82"},
    WindowName{WindowId::AerobicOverview, "Form83"},
    WindowName{WindowId::WhyDietsDontWork, "Form84"},
    WindowName{WindowId::WeightLossTips, "Form85"},
    WindowName{WindowId::WhatVersusHowMuch, "Form86"},
    WindowName{WindowId::LowFatAlternatives, "Form87"},
    WindowName{WindowId::WeightLossProgram, "Form88"},
    WindowName{WindowId::WeightLossTimetable, "Form89"},
    WindowName{WindowId::SpellingNotes, "Form95"},
    WindowName{WindowId::CopyingHints, "Form96"},
};
// clang-format on

constexpr std::size_t windowIndex(WindowId id) {
    // Converts an id to its underlying value, which is its row in kWindowNames. For example,
    // VitaminA, the fourth enumerator, gives 3. It does no range check, and being constexpr it can
    // be used inside the static asserts below.
    return static_cast<std::size_t>(id);
}

// Rows in enum order, so an id finds its name without a search and without a gap.
static_assert([] {
    // Compares every row's id with its position. A row left out in the middle, or two rows
    // swapped, makes some later row's id differ from i and fails the build.
    for (std::size_t i = 0; i < kWindowNames.size(); ++i)
        if (windowIndex(kWindowNames[i].id) != i)
            return false;
    // Reached only when each row is at its id's index, so the lookup in windowName needs no
    // search.
    return true;
}());

// Each name once: a name finds one window.
static_assert([] {
    // Compares every pair of rows once, j always after i, which for 89 rows is 89 × 88 / 2 = 3916
    // comparisons, all at compile time. String views compare by content, so two different literals
    // with the same text still count as a duplicate.
    for (std::size_t i = 0; i < kWindowNames.size(); ++i)
        for (std::size_t j = i + 1; j < kWindowNames.size(); ++j)
            if (kWindowNames[i].name == kWindowNames[j].name)
                return false;
    // With no duplicate, windowNamed below can stop at its first match and still find the only
    // window with that name.
    return true;
}());

constexpr std::string_view windowName(WindowId id) {
    // windowName(WindowId::Thiamin): Thiamin is index 4, and row 4 holds "Form7".
    return kWindowNames[windowIndex(id)].name;
}

// The window whose name is `name`, for names that come from outside the
// program's code (a test or a tool naming a window); nullopt when there is none.
constexpr std::optional<WindowId> windowNamed(std::string_view name) {
    // Scans rows in id order and stops at the first whose name equals name exactly, case and all.
    // The duplicate check above guarantees that this first match is the only one. For example,
    // windowNamed("Form95") finds SpellingNotes, while windowNamed("Form3") matches no row.
    const auto it = std::find_if(kWindowNames.begin(), kWindowNames.end(),
                                 [name](const WindowName &w) { return w.name == name; });
    // The end iterator means no row matched, so the result is empty. Otherwise the matching row's
    // id is wrapped in the optional.
    return it == kWindowNames.end() ? std::nullopt : std::optional(it->id);
}

} // namespace tavelin
