#include "calculators/energy_converter.h"

#include "calculators/numbers.h"

namespace tavelin {
namespace {

// Both bounds exclusive; the captions beside the boxes give the largest whole
// amounts below them.
constexpr double kMostKilojoules = 32636;
constexpr double kMostCalories = 7801;

std::optional<std::string> convert(std::string_view typed, double bound, bool toKilojoules) {
    // An amount written with thousands separators is held to the bound as the
    // whole amount; a text that is not one number at all is taken at the
    // number it begins with (70kg as 70).
    const double amount = StrictNumber(typed).value_or(ReadNumber(typed));
    if (!(amount > 0 && amount < bound))
        return std::nullopt;
    const double converted =
        toKilojoules ? amount * KilojoulesPerCalorie : amount / KilojoulesPerCalorie;
    // Brought to 15 significant digits first, so a quotient a hair below a
    // half (31.38 / 4.184) rounds as the half it is written as.
    const std::optional<std::int16_t> whole = RoundHalfEven(TextRoundTrip(converted));
    if (!whole)
        return std::nullopt;
    return NumberText(*whole);
}

} // namespace

std::optional<std::string> caloriesFromKilojoules(std::string_view kilojoules) {
    return convert(kilojoules, kMostKilojoules, false);
}

std::optional<std::string> kilojoulesFromCalories(std::string_view calories) {
    return convert(calories, kMostCalories, true);
}

} // namespace tavelin
