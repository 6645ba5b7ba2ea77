#pragma once

#include "calculators/option_buttons.h"

#include <optional>
#include <string>

namespace tavelin {

// The window's option buttons by what they mean; each is the number in its
// name (Option1 is Kilograms).
namespace bmi_options {
enum Button { Kilograms = 1, Pounds, Centimetres, Inches };
} // namespace bmi_options

// What the Body Mass Index window shows when Calculate is pressed.
struct BmiInput {
    std::string weight;    // Text1
    std::string height;    // Text2
    OptionButtons options; // Option1 to Option4
};

// What the press writes; nothing at all when no unit case applies.
struct BmiOutcome {
    std::optional<std::string> index = {}; // Text3, unrounded, no unit phrase
    bool showCaption = false;              // Text4 "Your BMI is"
};

// The index for whichever of the four unit cases applies. A number beyond the
// double range, a height whose square is 0 in double precision, or an index
// too large for a double stops the press.
BmiOutcome bodyMassIndexOutcome(const BmiInput &input);

} // namespace tavelin
