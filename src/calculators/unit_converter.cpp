#include "calculators/unit_converter.h"

#include "calculators/numbers.h"

#include <algorithm>
#include <cmath>

namespace tavelin {
namespace {

constexpr std::string_view kBodyWeight = "Body Weight";
constexpr std::string_view kBodyHeight = "Body Height";
constexpr std::string_view kFoodWeight = "Food Weight";

constexpr ConversionMode kModes[] = {
    {kBodyWeight, "Metric to Imperial Converter", "(Enter weight in kg's)"},
    {kBodyWeight, "Imperial to Metric Converter", "(Enter weight in lb's)"},
    {kBodyHeight, "Metric to Imperial Converter", "(Enter height in cm's)"},
    {kBodyHeight, "Imperial to Metric Converter", "(Enter height in feet and inches - #'##)"},
    {kFoodWeight, "Metric to Imperial Converter", "(Enter weight in grams)"},
    {kFoodWeight, "Imperial to Metric Converter", "(Enter weight in ounces)"},
};

constexpr std::string_view kTryAgain = "Error - Try Again";
constexpr std::string_view kTryFeetAndInches = "try again (#'##)";

// Food weights only: tenths of an ounce per gram, and ounces per gram.
constexpr double kTenthOuncesPerGram = 0.35;
constexpr double kOuncesPerGram = 0.035;

// A whole number with its unit phrase; nothing when it leaves the 16-bit range.
std::optional<std::string> wholeResult(double value, std::string_view unitPhrase) {
    const std::optional<std::int16_t> whole = RoundHalfEven(value);
    if (!whole)
        return std::nullopt;
    return ResultText(*whole, unitPhrase);
}

// Feet and inches from inches, with no carry: a rest that rounds to 12 stays 12.
std::optional<std::string> feetAndInches(double inches) {
    const double feet = std::trunc(inches / InchesPerFoot);
    const std::optional<std::int16_t> rest = RoundHalfEven(inches - feet * InchesPerFoot);
    if (!rest)
        return std::nullopt;
    return NumberText(feet) + " feet " + ResultText(*rest, " inches");
}

// A height in the form the prompt shows, #'##: the feet digit, the apostrophe,
// one or two inch digits and at most an inch mark after them. Only the first,
// third and fourth characters are read, so anything else there would be
// misread (5' 11 as 5 feet 1 inch) or dropped (5'11.5).
bool isFeetAndInches(std::string_view text) {
    if (text.ends_with('"'))
        text.remove_suffix(1);
    return (text.size() == 3 || text.size() == 4) && isDigit(text[0]) && text[1] == '\'' &&
           std::all_of(text.begin() + 2, text.end(), isDigit);
}

} // namespace

std::span<const ConversionMode> ConversionModes() {
    return kModes;
}

UnitConversionOutcome unitConversionOutcome(const UnitConversionInput &input) {
    const double v = ReadNumber(input.value);
    if (v == 0)
        return {.value = std::string(kTryAgain)};

    const std::string_view kind = input.kind;
    const bool metric = input.direction.starts_with('M');
    const bool imperial = input.direction.starts_with('I');
    std::optional<std::string> result;
    if (kind == kBodyWeight && metric && v > 0 && v < 1001)
        result = wholeResult(v * PoundsPerKilogram, " lb's");
    else if (kind == kBodyWeight && imperial && v > 0 && v < 2201)
        result = wholeResult(v / PoundsPerKilogram, " kg's");
    else if (kind == kFoodWeight && metric && v > 0 && v < 10001) {
        if (const std::optional<std::int16_t> tenths = RoundHalfEven(v * kTenthOuncesPerGram))
            result = ResultText(*tenths / 10.0, " ounces");
    } else if (kind == kFoodWeight && imperial && v > 0 && v < 400)
        result = wholeResult(v / kOuncesPerGram, " grams");
    else if (kind == kBodyHeight && metric && v > 0 && v < 301)
        result = feetAndInches(v / CentimetresPerInch);
    else if (kind == kBodyHeight && imperial && v > 0) {
        if (!isFeetAndInches(input.value))
            return {.value = std::string(kTryFeetAndInches)};
        result =
            wholeResult(FeetInchesText(input.value, 2).totalInches() * CentimetresPerInch, " cm's");
    }
    return {.result = result};
}

} // namespace tavelin
