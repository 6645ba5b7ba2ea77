#include "calculators/vitamin_mineral_requirements.h"

#include "calculators/numbers.h"

#include <limits>

namespace tavelin {
namespace {

using namespace requirements_options;

// The status frame's three buttons count as two entries, so two answered
// groups means both sex and status are chosen.
constexpr OptionEntry kGroups[] = {{Female, Male}, {Normal}, {Pregnant, Lactating}};
constexpr int kGroupsRequired = 2;

constexpr double kYoungest = 1;
constexpr double kOldest = 100;

constexpr double kNoBound = std::numeric_limits<double>::infinity();

// A test of the group list: the status and sex it asks for (0: any) and an
// age at least `from` and below `below`.
struct GroupTest {
    int status;
    int sex;
    double from;
    double below;
    RequirementGroup group;
};

// Tried in this order; the first that holds gives the group. The bounds of
// 54 and 64 only take effect from 55 and 65, since the tests before them
// catch the younger years; pregnant and lactating women of 65 and over fall
// through to the women's group of their age.
constexpr GroupTest kGroupTests[] = {
    {Pregnant, Female, 19, 65, 1},
    {Pregnant, Female, -kNoBound, 19, 2},
    {Lactating, Female, 19, 65, 3},
    {Lactating, Female, -kNoBound, 19, 4},
    {0, 0, 1, 4, 5},
    {0, 0, 4, 8, 6},
    {0, Male, 8, 12, 7},
    {0, Male, 12, 16, 8},
    {0, Male, 16, 19, 9},
    {0, Female, 8, 12, 10},
    {0, Female, 12, 16, 11},
    {0, Female, 16, 19, 12},
    {0, Female, 19, 55, 13},
    {0, Male, 19, 65, 14},
    {0, Female, 54, kNoBound, 15},
    {0, Male, 64, kNoBound, 16},
};

bool holds(const GroupTest &test, const OptionButtons &options, double age) {
    return (test.status == 0 || options.isSelected(test.status)) &&
           (test.sex == 0 || options.isSelected(test.sex)) && age >= test.from && age < test.below;
}

} // namespace

std::optional<RequirementGroup> ChooseRequirementGroup(const RequirementsInput &input) {
    const OptionButtons &options = input.options;
    if (AnsweredGroupCount(options, kGroups) < kGroupsRequired)
        return std::nullopt;
    // A number beyond the double range reads as an infinity and fails here too.
    const double age = ReadNumber(input.age);
    if (age < kYoungest || age > kOldest)
        return std::nullopt;
    if (options.isSelected(Male) && (options.isSelected(Pregnant) || options.isSelected(Lactating)))
        return std::nullopt;

    for (const GroupTest &test : kGroupTests)
        if (holds(test, options, age))
            return test.group;
    return std::nullopt; // no accepted input comes here
}

std::optional<RequirementTexts> vitaminMineralRequirements(const RequirementsInput &input) {
    const std::optional<RequirementGroup> group = ChooseRequirementGroup(input);
    if (!group)
        return std::nullopt;
    return NutrientRequirementTable[static_cast<std::size_t>(*group - 1)];
}

} // namespace tavelin
