#include "calculators/ideal_weight.h"

#include "calculators/numbers.h"

#include <cmath>

namespace tavelin {
namespace {

using namespace ideal_weight_options;

constexpr OptionEntry kGroups[] = {
    {Female, Male},
    {WristInches, WristCentimetres},
    {FeetAndInches, HeightCentimetres},
    {Kilograms, Pounds},
};

// Wrist limits in inches: below `small` a small frame, above `large` a large one.
struct FrameLimits {
    double small;
    double large;
};

FrameLimits frameLimits(bool male, double height) {
    if (male)
        return {6.5, 7.5};
    if (height < 62)
        return {5.5, 5.75};
    if (height < 66)
        return {6, 6.25};
    return {6.25, 6.5};
}

// In pounds, with the formulas tried in their order: for a height between 59
// and 60 both of the sex apply and the under-60 one stands.
double idealPounds(bool male, double height, double factor) {
    double pounds = 0;
    if (male && height > 59)
        pounds = (106 + 6 * (height - 60)) * factor;
    if (!male && height > 59)
        pounds = (100 + 5 * (height - 60)) * factor;
    if (male && height < 60)
        pounds = (106 - 3 * (60 - height)) * factor;
    if (!male && height < 60)
        pounds = (100 - 2 * (60 - height)) * factor;
    return pounds;
}

// The status line, or nothing when the current weight lies within 9 per cent.
std::optional<std::string> statusText(double ideal, double current) {
    if (ideal < current * 0.91) {
        if (const auto above = RoundHalfEven((current - ideal) / ideal * 100))
            return ResultText(*above, "% above your ideal weight");
    } else if (ideal > current * 1.09) {
        if (const auto below = RoundHalfEven((ideal - current) / ideal * 100))
            return ResultText(*below, "% below your ideal weight");
    }
    return std::nullopt;
}

} // namespace

double FrameSizeFactor(bool male, double heightInches, double wristInches) {
    const FrameLimits limits = frameLimits(male, heightInches);
    if (wristInches < limits.small)
        return 0.9;
    if (wristInches > limits.large)
        return 1.1;
    return 1;
}

IdealWeightOutcome idealWeightOutcome(const IdealWeightInput &input) {
    const OptionButtons &options = input.options;
    if (AnsweredGroupCount(options, kGroups) < 4)
        return {};
    const double wristRead = ReadNumber(input.wrist);
    const double heightRead = ReadNumber(input.height);
    const double current = ReadNumber(input.currentWeight);
    if (!(wristRead >= 1) || !(heightRead >= 1) || !(current >= 1))
        return {};
    const FeetInches feetInches = FeetInchesText(input.height);
    if (options.isSelected(FeetAndInches) && !feetInches.hasApostrophe)
        return {.height = "error"};
    // Beyond the double range there is nothing to compute with; the height's
    // marker above still comes first, as it says nothing about the size.
    if (std::isinf(wristRead) || std::isinf(heightRead) || std::isinf(current))
        return {};

    double wrist = wristRead;
    if (options.isSelected(WristCentimetres))
        wrist = wristRead / CentimetresPerInch;

    double height = 0;
    if (options.isSelected(HeightCentimetres)) {
        const auto whole = RoundHalfEven(heightRead / CentimetresPerInch);
        if (!whole)
            return {};
        height = *whole;
    } else {
        height = feetInches.totalInches();
    }
    if (!std::isfinite(height))
        return {};

    const bool male = options.isSelected(Male);
    double ideal = idealPounds(male, height, FrameSizeFactor(male, height, wrist));
    if (!std::isfinite(ideal))
        return {};
    IdealWeightOutcome outcome;
    if (options.isSelected(Pounds)) {
        outcome.idealWeight = ResultText(ideal, " lb's");
    } else {
        const auto kilograms = RoundHalfEven(ideal / PoundsPerKilogram);
        if (!kilograms)
            return {};
        ideal = *kilograms;
        outcome.idealWeight = ResultText(*kilograms, " kg's");
    }
    // No percentage of an ideal weight of 0.
    if (ideal != 0)
        outcome.status = statusText(ideal, current);
    return outcome;
}

} // namespace tavelin
