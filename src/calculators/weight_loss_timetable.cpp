#include "calculators/weight_loss_timetable.h"

#include "calculators/numbers.h"

#include <string_view>

namespace tavelin {
namespace {

using namespace weight_loss_options;

constexpr double kLowestWeight = 10;
constexpr double kHighestWeight = 1600;

// Weekly losses and the texts that go with them, by unit.
struct WeightLossRate {
    std::string_view firstCaption;
    std::string_view secondCaption;
    std::string_view unit;
    double firstPerWeek;
    double secondPerWeek;
};

constexpr WeightLossRate kKilogramRates{"1 kg per week:", "½ kg per week:", " kgs", 1, 0.5};
constexpr WeightLossRate kPoundRates{"2.2 lbs per week:", "1.1 lbs per week:", " lbs", 2.2, 1.1};

bool withinBounds(double weight) {
    return weight >= kLowestWeight && weight <= kHighestWeight;
}

} // namespace

std::optional<WeightLossTimetable> weightLossTimetable(const WeightLossInput &input) {
    const bool kilograms = input.options.isSelected(Kilograms);
    if (!kilograms && !input.options.isSelected(Pounds))
        return {};
    const double current = ReadNumber(input.current);
    if (!withinBounds(current))
        return {};
    const double desired = ReadNumber(input.desired);
    if (!withinBounds(desired) || desired > current)
        return {};

    const WeightLossRate &rate = kilograms ? kKilogramRates : kPoundRates;
    // Within the bounds every figure below fits the 16-bit range.
    const std::int16_t loss = RoundHalfEven(current - desired).value_or(0);
    // Kilograms are whole weeks already: a loss of n kg takes n and 2n weeks.
    const std::int16_t firstWeeks = RoundHalfEven(loss / rate.firstPerWeek).value_or(0);
    const std::int16_t secondWeeks = RoundHalfEven(loss / rate.secondPerWeek).value_or(0);
    // The share is taken as 100 / (current / loss), in that order, which
    // decides the rounding of halves; nothing is lost when nothing is to go.
    const std::int16_t percentage =
        loss == 0 ? 0 : RoundHalfEven(100 / (current / loss)).value_or(0);

    return WeightLossTimetable{
        .firstRate = std::string(rate.firstCaption),
        .secondRate = std::string(rate.secondCaption),
        .loss = ResultText(loss, rate.unit),
        .firstWeeks = ResultText(firstWeeks, " weeks"),
        .secondWeeks = ResultText(secondWeeks, " weeks"),
        .percentage = ResultText(percentage, " %"),
    };
}

} // namespace tavelin
