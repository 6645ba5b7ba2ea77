#pragma once

#include "calculators/option_buttons.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavelin {

// One activity: its line of the name box, and the kilojoules a person of the
// reference weight spends in it over 10 and over 60 minutes. The 60-minute
// figures are measured, not six times the 10-minute ones.
struct Activity {
    std::string_view line;
    int kilojoules10 = 0;
    int kilojoules60 = 0;
};

inline constexpr double ReferenceWeightKg = 68;
inline constexpr int ActivitiesPerList = 17;
inline constexpr int ActivityCount = 2 * ActivitiesPerList;

// The left list, then the right list, each from its first row down.
std::span<const Activity, ActivityCount> ActivityEnergyTable();

enum class ActivityList { Left, Right };

// The text of a name box: one line a row, each ended by CR LF.
std::string ActivityNamesText(ActivityList list);

// The window's option buttons by what they mean; each is the number in its
// name (Option1 is Kilograms).
namespace exercise_energy_options {
enum Button { Kilograms = 1, Pounds, Kilojoules, Calories };
} // namespace exercise_energy_options

// What the Exercise Energy Expenditure window shows when Calculate is pressed.
struct ExerciseEnergyInput {
    std::string weight;    // Text3
    OptionButtons options; // Option1 to Option4
};

// One figure a cell, in table order; no value means the press stops and every
// label stays as it was.
struct ActivityFigures {
    std::string tenMinutes;
    std::string sixtyMinutes;
};
using ExerciseEnergyOutcome = std::optional<std::array<ActivityFigures, ActivityCount>>;

// The checks, then every cell scaled to the weight. A figure beyond the
// 16-bit range (kilojoules for a weight above about 416 kg) stops the press
// before anything is written.
ExerciseEnergyOutcome exerciseEnergyOutcome(const ExerciseEnergyInput &input);

} // namespace tavelin
