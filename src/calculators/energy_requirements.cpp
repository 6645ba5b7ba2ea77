/*
 * Turns the window's texts and option buttons into the results to show. It checks that enough
 * option frames are answered and the numbers are in range, converts the height to centimetres and
 * the weight to kilograms, and computes protein from the weight. statusGroup then chooses between
 * the stored tables and, for ages under 10, the children's kilojoule rule, whose gram figures come
 * from fixed divisors. A failed check returns an empty outcome, except the height check, which
 * returns only its marker.
 */
#include "calculators/energy_requirements.h"

#include "calculators/energy_requirement_table.h"
#include "calculators/numbers.h"

namespace tavelin {
namespace {

using namespace energy_options;

// Lactating is not listed, and the country frame counts as two entries: with
// Lactating chosen every other frame must be answered.
constexpr OptionEntry kGroups[] = {
    {Pounds, Kilograms},    {Centimetres, FeetAndInches}, {Female, Male},
    {Normal, Pregnant},     {AustraliaNewZealand, 0},     {UnitedStates, OtherCountry},
    {Kilojoules, Calories},
};
constexpr int kGroupsRequired = 5;

constexpr double kMaximumWeight = 1400;
constexpr double kMaximumHeight = 300;
constexpr double kMaximumAge = 100;

constexpr double ProteinGramsPerKg = 0.75;
constexpr double UnitedStatesProteinGramsPerKg = 0.8;
constexpr int PregnancyProteinExtra = 6;
constexpr int LactationProteinExtra = 16;

// Children's grams from their kilojoules a day.
constexpr double kKilojoulesPerCarbohydrateGram = 32;
constexpr double kKilojoulesPerSugarGram = 160;
constexpr double kFatShareOfEnergy = 0.3;
constexpr double kKilojoulesPerFatGram = 37;

constexpr std::string_view kGrams = " grams";

// Both ends are inclusive, so a weight of exactly 1400 passes; a NaN fails both comparisons.
bool inRange(double value, double low, double high) {
    return value >= low && value <= high;
}

std::optional<Sex> chosenSex(const OptionButtons &options) {
    if (options.isSelected(Female))
        return Sex::Female;
    if (options.isSelected(Male))
        return Sex::Male;
    return std::nullopt;
}

std::optional<EnergyUnit> chosenUnit(const OptionButtons &options) {
    if (options.isSelected(Kilojoules))
        return EnergyUnit::Kilojoules;
    if (options.isSelected(Calories))
        return EnergyUnit::Calories;
    return std::nullopt;
}

// The group whose block gives the figures, first rule first; none for the
// children's rule or when nothing applies.
std::optional<EnergyStatusGroup> statusGroup(const OptionButtons &options, double age) {
    const bool female = options.isSelected(Female);
    const bool unitChosen = chosenUnit(options).has_value();
    const bool pregnant = options.isSelected(Pregnant);
    // Pregnancy wins over age: a pregnant female of any age goes to the Pregnant pairs, whose
    // under-18 band has no lower bound.
    if (pregnant && female && unitChosen)
        return EnergyStatusGroup::Pregnant;
    // Lactating, or no status at all.
    if (!options.isSelected(Normal) && !pregnant && female && unitChosen)
        return EnergyStatusGroup::Lactating;
    // Under 10 only the children's rule applies, since no Normal pair covers those ages.
    if (age < 10)
        return std::nullopt;
    // Also reached by a male with no status chosen, who is then read as Normal.
    if (chosenSex(options) && unitChosen)
        return EnergyStatusGroup::Normal;
    return std::nullopt;
}

} // namespace

EnergyOutcome energyRequirementsOutcome(const EnergyInput &input) {
    const OptionButtons &options = input.options;
    // Too few answered frames stop the press before any number is read; every field of the empty
    // outcome is blank.
    if (AnsweredGroupCount(options, kGroups) < kGroupsRequired)
        return {};

    const double weight = ReadNumber(input.weight);
    const double height = ReadNumber(input.height);
    const double age = ReadNumber(input.age);
    if (!inRange(weight, 1, kMaximumWeight) || !inRange(height, 1, kMaximumHeight) ||
        !inRange(age, 1, kMaximumAge))
        return {};

    const FeetInches feetInches = FeetInchesText(input.height);
    // Feet and inches chosen but no apostrophe in the text: only the height box is written, with
    // the marker.
    if (options.isSelected(FeetAndInches) && !feetInches.hasApostrophe)
        return {.height = "error"};

    if (options.isSelected(Male) && (options.isSelected(Pregnant) || options.isSelected(Lactating)))
        return {};

    // Without a height unit the text is still read as feet and inches. A height
    // too large for whole centimetres is refused here, before anything shows.
    double centimetres = height;
    if (!options.isSelected(Centimetres)) {
        const std::optional<std::int16_t> rounded =
            RoundHalfEven(feetInches.totalInches() * CentimetresPerInch);
        if (!rounded)
            return {};
        centimetres = *rounded;
    }

    // Stays 0 when neither weight unit is chosen or when rounding the pounds fails, so protein
    // then starts from 0.
    double kilograms = 0;
    if (options.isSelected(Pounds))
        kilograms = RoundHalfEven(weight / PoundsPerKilogram).value_or(0);
    else if (options.isSelected(Kilograms))
        kilograms = weight;
    const std::string_view unitPhrase = options.isSelected(Calories) ? " calories" : " kilojoules";

    const double gramsPerKg =
        options.isSelected(UnitedStates) ? UnitedStatesProteinGramsPerKg : ProteinGramsPerKg;
    // Example: 70 kg at 0.75 g is 52.5, rounded half to even to 52; with the United States chosen,
    // 0.8 gives 56; pregnancy then adds 6.
    int protein = RoundHalfEven(kilograms * gramsPerKg).value_or(0);
    if (options.isSelected(Pregnant))
        protein += PregnancyProteinExtra;
    // The lactation extra goes to anyone with neither Normal nor Pregnant chosen, the same test
    // statusGroup uses for Lactating.
    if (!options.isSelected(Normal) && !options.isSelected(Pregnant))
        protein += LactationProteinExtra;

    EnergyOutcome outcome{
        .protein = NumberText(protein),
        // Fibre is eaten by the gram (the Dietary Fibre page gives the same 30 to 40 grams).
        .fibre = options.isSelected(UnitedStates) ? "25 to 35 grams" : "30 to 40 grams",
        .cholesterol = "Not more than 250 milligrams",
    };

    if (const std::optional<EnergyStatusGroup> group = statusGroup(options, age)) {
        const std::optional<EnergyRequirementBlock> block =
            FindEnergyRequirementBlock(*group, *chosenSex(options), age, *chosenUnit(options));
        if (!block)
            return outcome;
        const EnergyTexts row = EnergyRequirementRowTexts(*block, centimetres, age);
        outcome.energy = ResultText(row.energy, unitPhrase);
        outcome.carbohydrates = ResultText(row.carbohydrates, kGrams);
        outcome.sugars = ResultText(row.sugars, kGrams);
        outcome.fats = ResultText(row.fats, kGrams);
    } else if (age < 10) {
        // The grams come from the kilojoules whichever unit is shown.
        const int kilojoules = ChildEnergyTable(chosenSex(options), age);
        const auto grams = [](double share) { return ResultText(*RoundHalfEven(share), kGrams); };
        // Example: a boy of 5 has 7600 kJ, so 237.5 carbohydrate grams round to 238, 47.5 sugar
        // grams to 48, and 2280 / 37 fat grams to 62.
        outcome.carbohydrates = grams(kilojoules / kKilojoulesPerCarbohydrateGram);
        outcome.sugars = grams(kilojoules / kKilojoulesPerSugarGram);
        outcome.fats = grams(kilojoules * kFatShareOfEnergy / kKilojoulesPerFatGram);
        const int energy = options.isSelected(Calories)
                               ? *RoundHalfEven(kilojoules / KilojoulesPerCalorie)
                               : kilojoules;
        outcome.energy = ResultText(energy, unitPhrase);
    } else {
        // An age of 10 or more with no group (no sex or no unit) keeps only protein, fibre and
        // cholesterol, the protein still without its unit.
        return outcome;
    }
    // Only the two figure branches reach here, so the protein gains " grams" only when energy
    // figures were written.
    outcome.protein += kGrams;
    return outcome;
}

} // namespace tavelin
