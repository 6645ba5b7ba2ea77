#pragma once

#include "calculators/option_buttons.h"

#include <optional>
#include <string>

namespace tavelin {

// The window's option buttons by what they mean; each is the number in its
// name (Option1 is Female).
namespace ideal_weight_options {
enum Button {
    Female = 1,
    Male,
    WristInches,
    WristCentimetres,
    FeetAndInches,
    HeightCentimetres,
    Kilograms,
    Pounds
};
} // namespace ideal_weight_options

// What the Ideal Weight-for-Height window shows when Calculate is pressed.
struct IdealWeightInput {
    std::string wrist;         // Text1
    std::string height;        // Text2
    std::string currentWeight; // Text4
    OptionButtons options;     // Option1 to Option8
};

// What the press writes; a field left empty leaves its control as it is, so an
// outcome with none set is the silent stop.
struct IdealWeightOutcome {
    std::optional<std::string> height = {};      // Text2: the marker "error"
    std::optional<std::string> idealWeight = {}; // Text3, shown with Label7
    std::optional<std::string> status = {};      // Text5, shown with Label8
};

// 0.9 for a small frame, 1 for a medium one, 1.1 for a large one, from the
// wrist and height in inches.
double FrameSizeFactor(bool male, double heightInches, double wristInches);

// The checks, in order, then the ideal weight and how far the current weight
// lies from it. A whole number outside the 16-bit range or a number beyond the
// double range stops the press before anything is written; an ideal weight of
// 0, or a percentage outside the 16-bit range, stops it before the status.
IdealWeightOutcome idealWeightOutcome(const IdealWeightInput &input);

} // namespace tavelin
