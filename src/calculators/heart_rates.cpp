#include "calculators/heart_rates.h"

#include "calculators/numbers.h"

namespace tavelin {
namespace {

// The age read from its box, when it lies from 1 to 100 years.
std::optional<double> acceptedAge(const std::string &ageText) {
    const double age = ReadNumber(ageText);
    if (age < 1 || age > 100)
        return std::nullopt;
    return age;
}

constexpr double kTrainingShares[] = {0.7, 0.75, 0.8, 0.85};

} // namespace

MaxHeartRateOutcome maxHeartRateOutcome(const std::string &ageText) {
    const auto age = acceptedAge(ageText);
    if (!age)
        return {.age = "", .outerHeightTwips = kHeartRateInputHeight};
    return {.result = ResultText(220 - *age, " beats per minute"),
            .outerHeightTwips = kHeartRateResultHeight};
}

ExerciseHeartRateOutcome exerciseHeartRateOutcome(const std::string &ageText) {
    const auto age = acceptedAge(ageText);
    if (!age)
        return {.age = ""};
    const double maximum = 220 - *age;
    ExerciseHeartRateOutcome outcome{.maximum = ResultText(maximum)};
    for (int i = 0; i < 4; ++i) {
        const auto rate = RoundHalfEven(maximum * kTrainingShares[i]);
        if (!rate)
            return {}; // out of reach for ages of 1 to 100, but never half a result
        outcome.trainingRates[i] = ResultText(*rate);
    }
    return outcome;
}

} // namespace tavelin
