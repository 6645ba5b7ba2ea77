#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tavelin {

// One of the Metric / Imperial Converter's six modes, as its three labels say
// it: the kind of measure (Label1), the direction (Label2) and the prompt with
// the unit to type (Label3). The labels are the only place the mode is kept.
struct ConversionMode {
    std::string_view kind;
    std::string_view direction;
    std::string_view prompt;
};

// The modes of Command1 to Command6, in that order.
std::span<const ConversionMode> ConversionModes();

// What the window shows when Convert is pressed.
struct UnitConversionInput {
    std::string value;     // Text1
    std::string kind;      // Label1's caption
    std::string direction; // Label2's caption; only its first character counts
};

// What the press writes; a field left empty leaves its box as it is.
struct UnitConversionOutcome {
    std::optional<std::string> value = {};  // Text1: a marker in place of what was typed
    std::optional<std::string> result = {}; // Text2: the result and its unit phrase
};

// The conversion of whichever mode the labels hold, when the value lies in
// that mode's range. A value that reads as 0 is marked "Error - Try Again".
// In the imperial-to-metric height mode only the first, third and fourth
// characters are read, as feet and inches, so a height that is not written
// #'## (one or two inch digits, an inch mark allowed after them) is marked
// "try again (#'##)" instead.
UnitConversionOutcome unitConversionOutcome(const UnitConversionInput &input);

} // namespace tavelin
