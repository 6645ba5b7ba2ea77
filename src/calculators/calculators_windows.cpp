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

void registerCalculatorWindows(WindowRegistry &registry) {
    registry.setFactory(WindowId::EnergyConverter, &makeEnergyConverterWindow);
    registry.setFactory(WindowId::UnitConverter, &makeUnitConverterWindow);
    registry.setFactory(WindowId::MaxHeartRate, &makeMaxHeartRateWindow);
    registry.setFactory(WindowId::BodyMassIndex, &makeBodyMassIndexWindow);
    registry.setFactory(WindowId::IdealWeight, &makeIdealWeightWindow);
    registry.setFactory(WindowId::ExerciseHeartRate, &makeExerciseHeartRateWindow);
    registry.setFactory(WindowId::BasalMetabolicRate, &makeBasalMetabolicRateWindow);
    registry.setFactory(WindowId::VitaminMineralRequirements,
                        &makeVitaminMineralRequirementsWindow);
    registry.setFactory(WindowId::EnergyRequirements, &makeEnergyRequirementsWindow);
    registry.setFactory(WindowId::ExerciseEnergy, &makeExerciseEnergyWindow);
    registry.setFactory(WindowId::WeightLossTimetable, &makeWeightLossTimetableWindow);
}

} // namespace tavelin
