#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>

// The stored daily energy requirements behind the energy and macronutrient
// window: ready display texts for ages 10 and over (and for pregnant and
// lactating girls), kilojoules for children under 10.
namespace tavelin {

enum class EnergyStatusGroup { Pregnant, Lactating, Normal };
enum class Sex { Female, Male };
enum class EnergyUnit { Kilojoules, Calories };

// What tells the rows of a block apart.
enum class RowKey { HeightBand, Age, None };

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// From `from` inclusive to `below` exclusive.
struct HalfOpenRange {
    double from = -kUnbounded;
    double below = kUnbounded;

    constexpr bool holds(double value) const { return value >= from && value < below; }
};

// One row of a kilojoule block together with its Calorie twin: the two differ
// only in the energy text. Texts are kept exactly as they are shown.
struct EnergyRequirementRow {
    HalfOpenRange key; // centimetres or years, as the block's RowKey says
    std::string_view kilojoules;
    std::string_view calories;
    std::string_view carbohydrates;
    std::string_view sugars;
    std::string_view fats;
};

// A kilojoule block and its Calorie twin, sharing their key but for the unit.
struct EnergyRequirementPair {
    EnergyStatusGroup group;
    Sex sex;
    HalfOpenRange ages;
    RowKey rowsBy;
    std::span<const EnergyRequirementRow> rows;
};

// One of the table's blocks: a pair seen in one energy unit.
struct EnergyRequirementBlock {
    const EnergyRequirementPair *pair = nullptr;
    EnergyUnit unit = EnergyUnit::Kilojoules;
};

// The four texts a row shows, in the block's unit.
struct EnergyTexts {
    std::string_view energy;
    std::string_view carbohydrates;
    std::string_view sugars;
    std::string_view fats;

    bool operator==(const EnergyTexts &) const = default;
};

// The 14 pairs, 28 blocks in all.
std::span<const EnergyRequirementPair> EnergyRequirementTable();

// The block of `group` and `sex` whose age band holds `age`, in `unit`; none
// for a pair the table lacks (no pregnant or lactating male, no normal block
// under 10).
std::optional<EnergyRequirementBlock> FindEnergyRequirementBlock(EnergyStatusGroup group, Sex sex,
                                                                 double age, EnergyUnit unit);

// The row of `block` whose key holds the height (its height band) or the age (neither is rounded
// here); the keys of a block cover every value, so there is always one.
EnergyTexts EnergyRequirementRowTexts(const EnergyRequirementBlock &block, double centimetres,
                                      double age);

// Kilojoules a day of a child under 10 by sex and year of age (under 2, 2, 3
// ... 9); 0 without a sex.
int ChildEnergyTable(std::optional<Sex> sex, double age);

} // namespace tavelin
