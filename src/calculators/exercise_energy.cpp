#include "calculators/exercise_energy.h"

#include "calculators/numbers.h"

namespace tavelin {
namespace {

using namespace exercise_energy_options;

constexpr OptionEntry kGroups[] = {{Kilograms, Pounds}, {Kilojoules, Calories}};
constexpr int kGroupsRequired = 2;

constexpr double kLowestWeight = 10;
constexpr double kHighestWeight = 500;

// clang-format off
constexpr std::array<Activity, ActivityCount> kActivities{{
    {"Aerobic Dancing", 481, 2891},
    {"Basketball", 393, 2360},
    {"Bicycling (10 km/h)", 184, 1096},
    {"Bicycling (20 km/h)", 481, 2891},
    {"Bushwalking", 318, 1933},
    {"Calisthenics", 188, 1130},
    {"Canoeing (leisurely)", 126, 753},
    {"Cross Country Skiing", 339, 2038},
    {"Dancing (fast)", 481, 2874},
    {"Dancing (slow)", 146, 874},
    {"Downhill Skiing", 264, 1506},
    {"Golf (carrying clubs)", 243, 1456},
    {"Hockey", 293, 1757},
    {"Ice Skating", 213, 1284},
    {"Jogging (8 km/h)", 385, 2310},
    {"Jogging (12 km/h)", 552, 3314},
    {"Jumping Rope", 293, 1757},

    {"Lawn Bowls", 164, 979},
    {"NFL Football", 377, 2259},
    {"Rollerblading/Skating", 213, 1284},
    {"Rugby League/Union", 314, 1883},
    {"Running (16 km/h)", 715, 5356},
    {"Soccer", 285, 1715},
    {"Squash", 310, 1866},
    {"Swimming (fast)", 364, 2184},
    {"Tennis", 310, 1866},
    {"Ten Pin Bowling", 126, 753},
    {"Volleyball", 142, 858},
    {"Walking (3.2 km/h)", 171, 1004},
    {"Walking (4.8 km/h)", 180, 1079},
    {"Walking (6.4 km/h)", 268, 1611},
    {"Walking Up Stairs", 410, 2464},
    {"Weight Training\t", 310, 1757}, // the stored line carries a tab
    {"Wrestling", 586, 3347},
}};
// clang-format on

// The kilojoules per kilogram of one cell, kept in single precision: where
// the exact product would end in a half, this is what decides the rounding.
double perKilogram(int kilojoules) {
    return static_cast<float>(kilojoules) / static_cast<float>(ReferenceWeightKg);
}

} // namespace

std::span<const Activity, ActivityCount> ActivityEnergyTable() {
    return kActivities;
}

std::string ActivityNamesText(ActivityList list) {
    const auto rows =
        std::span(kActivities)
            .subspan(list == ActivityList::Left ? 0 : ActivitiesPerList, ActivitiesPerList);
    std::string text;
    for (const Activity &activity : rows) {
        text += activity.line;
        text += "\r\n";
    }
    return text;
}

ExerciseEnergyOutcome exerciseEnergyOutcome(const ExerciseEnergyInput &input) {
    const OptionButtons &options = input.options;
    if (AnsweredGroupCount(options, kGroups) < kGroupsRequired)
        return {};

    // A weight in pounds is read whole, so one written with thousands
    // separators meets the bounds at its full value; one that goes on with
    // letters ("150lb") is taken at its leading number, as kilograms are.
    const bool inKilograms = options.isSelected(Kilograms);
    const double read = ReadNumber(input.weight);
    const double typed = inKilograms ? read : StrictNumber(input.weight).value_or(read);
    if (!(typed >= kLowestWeight && typed <= kHighestWeight))
        return {};
    const double kilograms = inKilograms ? typed : TextRoundTrip(typed / PoundsPerKilogram);

    const bool inKilojoules = options.isSelected(Kilojoules);
    const std::string_view unit = inKilojoules ? " kj" : " cal";
    const double divisor = inKilojoules ? 1 : KilojoulesPerCalorie;

    std::array<ActivityFigures, ActivityCount> figures;
    for (std::size_t i = 0; i < kActivities.size(); ++i) {
        const auto ten =
            RoundHalfEven(kilograms * perKilogram(kActivities[i].kilojoules10) / divisor);
        const auto sixty =
            RoundHalfEven(kilograms * perKilogram(kActivities[i].kilojoules60) / divisor);
        if (!ten || !sixty)
            return {};
        figures[i] = {ResultText(*ten, unit), ResultText(*sixty, unit)};
    }
    return figures;
}

} // namespace tavelin
