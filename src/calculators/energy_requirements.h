#pragma once

#include "calculators/option_buttons.h"

#include <optional>
#include <string>

namespace tavelin {

// The window's option buttons by what they mean; each is the number in its
// name (Option1 is Lactating).
namespace energy_options {
enum Button {
    Lactating = 1,
    Pounds = 3,
    Kilograms,
    Centimetres,
    FeetAndInches,
    Female,
    Male,
    Normal,
    Pregnant,
    AustraliaNewZealand = 12,
    UnitedStates,
    OtherCountry,
    Kilojoules,
    Calories,
};
} // namespace energy_options

// What the Daily Energy/Macronutrient Requirements window shows when
// Calculate is pressed.
struct EnergyInput {
    std::string weight;    // Text2
    std::string height;    // Text3
    std::string age;       // Text4
    OptionButtons options; // Option1, Option3 to Option16
};

// What the press writes. Every press empties the energy, protein,
// carbohydrate, sugar and fat results before its checks, so those five are
// always written (empty after a stop); an optional left empty leaves its
// control as it is.
struct EnergyOutcome {
    std::optional<std::string> height = {};      // Text3: the marker "error"
    std::string energy = {};                     // Label2
    std::string protein = {};                    // Label4
    std::string carbohydrates = {};              // Label6
    std::string sugars = {};                     // Label8
    std::string fats = {};                       // Label10
    std::optional<std::string> fibre = {};       // Label12
    std::optional<std::string> cholesterol = {}; // Label14
};

// The checks, in order, then the protein, the fibre and cholesterol texts and
// the energy figures from the stored tables or, for children, the children's
// rule. A feet-and-inches height too large to hold in centimetres stops the
// press like a failed check.
EnergyOutcome energyRequirementsOutcome(const EnergyInput &input);

} // namespace tavelin
