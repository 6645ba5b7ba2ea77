#pragma once

#include "calculators/option_buttons.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tavelin {

// One of the groups of people the requirement table holds texts for, 1 to 16.
using RequirementGroup = int;

inline constexpr std::size_t kRequirementGroupCount = 16;
inline constexpr std::size_t kRequirementTextCount = 18;

// A group's texts as the window shows them, never parsed: nine vitamins
// (A, thiamin, riboflavin, niacin, B6, folic acid, B12, C, E), then nine
// minerals (zinc, iron, iodine, magnesium, calcium, phosphorus, selenium,
// sodium, potassium).
using RequirementTexts = std::array<std::string_view, kRequirementTextCount>;

// Row g - 1 holds the texts of group g.
extern const std::array<RequirementTexts, kRequirementGroupCount> NutrientRequirementTable;

// The window's option buttons by what they mean; each is the number in its
// name (Option1 is Female).
namespace requirements_options {
enum Button { Female = 1, Male = 2, Normal = 6, Pregnant = 7, Lactating = 8 };
} // namespace requirements_options

// What the Vitamin and Mineral Requirements window shows when Calculate is pressed.
struct RequirementsInput {
    std::string age;       // Text1, in years
    OptionButtons options; // Option1, Option2 (sex); Option6 to Option8 (status)
};

// The group the person belongs to; none when the press is refused: sex or
// status not chosen, an age outside 1 to 100, or a male pregnant or lactating.
std::optional<RequirementGroup> ChooseRequirementGroup(const RequirementsInput &input);

// The 18 texts the press writes, in the order of the value labels; none for a refusal.
std::optional<RequirementTexts> vitaminMineralRequirements(const RequirementsInput &input);

} // namespace tavelin
