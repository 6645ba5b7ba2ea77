/*
 * Adds each calculator window to the given registry under its WindowId. Each entry pairs an id
 * with the WindowRegistration that the window's own file returns. For the windows whose code is
 * shown here, the id is the same one their design names in its `.window` field, so a new
 * calculator needs both an id in its design and a line here.
 */
#include "calculators/calculators_windows.h"

#include "calculators/basal_metabolic_rate_window.h"
#include "calculators/body_mass_index_window.h"
#include "calculators/energy_converter_window.h"
#include "calculators/energy_requirements_window.h"
#include "calculators/exercise_energy_window.h"
#include "calculators/exercise_heart_rate_window.h"
#include "calculators/ideal_weight_window.h"
#include "calculators/max_heart_rate_window.h"
#include "calculators/unit_converter_window.h"
#include "calculators/vitamin_mineral_requirements_window.h"
#include "calculators/weight_loss_timetable_window.h"
#include "shell/window_registry.h"

namespace tavelin {

// Each factory call only pairs a design function with a window class. For the windows shown here,
// no design is built and no window is made at this point.
void registerCalculatorWindows(WindowRegistry &registry) {
    registry.add(WindowId::EnergyConverter, energyConverterWindow());
    registry.add(WindowId::UnitConverter, unitConverterWindow());
    registry.add(WindowId::MaxHeartRate, maxHeartRateWindow());
    registry.add(WindowId::BodyMassIndex, bodyMassIndexWindow());
    registry.add(WindowId::IdealWeight, idealWeightWindow());
    registry.add(WindowId::ExerciseHeartRate, exerciseHeartRateWindow());
    registry.add(WindowId::BasalMetabolicRate, basalMetabolicRateWindow());
    registry.add(WindowId::VitaminMineralRequirements, vitaminMineralRequirementsWindow());
    registry.add(WindowId::EnergyRequirements, energyRequirementsWindow());
    registry.add(WindowId::ExerciseEnergy, exerciseEnergyWindow());
    registry.add(WindowId::WeightLossTimetable, weightLossTimetableWindow());
}

} // namespace tavelin
