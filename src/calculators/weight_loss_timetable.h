#pragma once

#include "calculators/option_buttons.h"

#include <optional>
#include <string>

namespace tavelin {

// The window's two outer heights in twips, frame and title bar included:
// short with only the inputs in view, tall with the results uncovered.
inline constexpr int WeightLossShortHeight = 2955;
inline constexpr int WeightLossTallHeight = 5445;

// The window's option buttons by what they mean; each is the number in its
// name (Option1 is Kilograms).
namespace weight_loss_options {
enum Button { Kilograms = 1, Pounds };
} // namespace weight_loss_options

// What the Weight-Loss Timetable window shows when Calculate is pressed.
struct WeightLossInput {
    std::string current;   // Text1
    std::string desired;   // Text2
    OptionButtons options; // Option1 (kgs), Option2 (lbs)
};

// Everything a press that passes its checks writes; no value is the silent stop.
struct WeightLossTimetable {
    std::string firstRate;   // Label6
    std::string secondRate;  // Label7
    std::string loss;        // Label8
    std::string firstWeeks;  // Label9
    std::string secondWeeks; // Label10
    std::string percentage;  // Label13
    int outerHeightTwips = WeightLossTallHeight;
};

// The checks in order, then the loss, its share of the current weight and
// the weeks it takes at the two rates, every figure in whole units. Equal
// weights give a loss of 0, 0 weeks and 0 %.
std::optional<WeightLossTimetable> weightLossTimetable(const WeightLossInput &input);

} // namespace tavelin
