/*
 * Computes a basal metabolic rate and a daily total from typed weight, height and age and the
 * form's option buttons. No result comes until every required option group is answered and the
 * numbers are in range. The inputs are converted to pounds and inches, then the sex-specific
 * linear formula is applied, with an optional switch from calories to kilojoules. The rate is then
 * multiplied by the chosen activity factor. Every step rounds half to even into a 16-bit whole,
 * and overflow at any step gives no result.
 */
#include "calculators/basal_metabolic_rate.h"

#include "calculators/numbers.h"

#include <cmath>

namespace tavelin {
namespace {

using namespace bmr_options;

// The activity frame's six buttons count as three entries, so five answered
// groups means every group is answered.
constexpr OptionEntry kGroups[] = {
    {Pounds, Kilograms},           {FeetAndInches, Centimetres},
    {Sedentary, Inactive},         {SlightlyActive, ModeratelyActive},
    {VeryActive, ExtremelyActive}, {Female, Male},
    {Kilojoules, Calories},
};
constexpr int kGroupsRequired = 5;

struct Activity {
    Button button;
    double factor;
};

constexpr Activity kActivityFactors[] = {
    {Sedentary, 1.1},        {Inactive, 1.2},   {SlightlyActive, 1.3},
    {ModeratelyActive, 1.4}, {VeryActive, 1.6}, {ExtremelyActive, 1.8},
};

// Calories per day from pounds, inches and years.
struct Coefficients {
    double constant;
    double perPound;
    double perInch;
    double perYear;
};

constexpr Coefficients kFemale{655, 4.36, 4.32, 4.7};
constexpr Coefficients kMale{66, 6.22, 12.7, 6.8};

double activityFactor(const OptionButtons &options) {
    for (const Activity &activity : kActivityFactors)
        if (options.isSelected(activity.button))
            return activity.factor;
    // Zero when no activity button is selected.
    return 0;
}

} // namespace

BmrOutcome metabolicRateOutcome(const BmrInput &input) {
    const OptionButtons &options = input.options;
    if (AnsweredGroupCount(options, kGroups) < kGroupsRequired)
        return {};

    const double weight = ReadNumber(input.weight);
    const double height = ReadNumber(input.height);
    if (weight < 1 || height < 1)
        return {};
    // Typed beyond the double range: no figure can come of it.
    if (std::isinf(weight) || std::isinf(height))
        return {};

    const FeetInches feetInches = FeetInchesText(input.height);
    // In feet-and-inches mode a height with no apostrophe gives only an error marker for the
    // height box and no figures.
    if (options.isSelected(FeetAndInches) && !feetInches.hasApostrophe)
        return {.height = "error"};

    const double age = ReadNumber(input.age);
    if (age < 1 || age > 100)
        return {};

    const double pounds = options.isSelected(Pounds) ? weight : weight * PoundsPerKilogram;
    const double inches =
        options.isSelected(Centimetres) ? height / CentimetresPerInch : feetInches.totalInches();
    const Coefficients &c = options.isSelected(Female) ? kFemale : kMale;
    std::optional<std::int16_t> rate =
        RoundHalfEven(c.constant + c.perPound * pounds + c.perInch * inches - c.perYear * age);
    if (!rate)
        return {};

    std::string_view unit = " cal's per day";
    if (options.isSelected(Kilojoules)) {
        rate = RoundHalfEven(*rate * KilojoulesPerCalorie);
        if (!rate)
            return {};
        unit = " kj's per day";
    }
    // The total multiplies the already rounded rate, in kilojoules when they are chosen; for
    // example, 1449 × 1.2 = 1738.8 gives 1739.
    const std::optional<std::int16_t> total = RoundHalfEven(*rate * activityFactor(options));
    if (!total)
        return {};

    return {.metabolicRate = ResultText(*rate, unit), .dailyTotal = ResultText(*total, unit)};
}

} // namespace tavelin
