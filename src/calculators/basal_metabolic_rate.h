#pragma once

#include "calculators/option_buttons.h"

#include <optional>
#include <string>

namespace tavelin {

// The window's option buttons by what they mean; each is the number in its
// name (Option1 is Pounds).
namespace bmr_options {
enum Button {
    Pounds = 1,
    Kilograms,
    FeetAndInches,
    Centimetres,
    Sedentary,
    Inactive,
    SlightlyActive,
    ModeratelyActive,
    VeryActive,
    ExtremelyActive,
    Female,
    Male,
    Kilojoules,
    Calories,
};
} // namespace bmr_options

// What the Basal Metabolic Rate window shows when Calculate is pressed.
struct BmrInput {
    std::string weight;    // Text1
    std::string height;    // Text2
    std::string age;       // Text6
    OptionButtons options; // Option1 to Option14
};

// What the press writes; a field left empty leaves its control as it is, so an
// outcome with none set is the silent stop.
struct BmrOutcome {
    std::optional<std::string> height = {};        // Text2: the marker "error"
    std::optional<std::string> metabolicRate = {}; // Text3
    std::optional<std::string> dailyTotal = {};    // Text5
};

// The checks, in order, then the BMR and the total daily energy expenditure.
// A result outside the 16-bit range or a number beyond the double range stops
// the press like any failed check.
BmrOutcome metabolicRateOutcome(const BmrInput &input);

} // namespace tavelin
