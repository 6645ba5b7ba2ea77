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
    registry.setFactory(WindowId::EnergyConverter, &makeEnergyConverterWindow,
                        fixedDesign(&energyConverterDesign));
    registry.setFactory(WindowId::UnitConverter, &makeUnitConverterWindow,
                        fixedDesign(&unitConverterDesign));
    registry.setFactory(WindowId::MaxHeartRate, &makeMaxHeartRateWindow,
                        fixedDesign(&maxHeartRateDesign));
    registry.setFactory(WindowId::BodyMassIndex, &makeBodyMassIndexWindow,
                        fixedDesign(&bodyMassIndexDesign));
    registry.setFactory(WindowId::IdealWeight, &makeIdealWeightWindow,
                        fixedDesign(&idealWeightDesign));
    registry.setFactory(WindowId::ExerciseHeartRate, &makeExerciseHeartRateWindow,
                        fixedDesign(&exerciseHeartRateDesign));
    registry.setFactory(WindowId::BasalMetabolicRate, &makeBasalMetabolicRateWindow,
                        fixedDesign(&basalMetabolicRateDesign));
    registry.setFactory(WindowId::VitaminMineralRequirements, &makeVitaminMineralRequirementsWindow,
                        fixedDesign(&vitaminMineralRequirementsDesign));
    registry.setFactory(WindowId::EnergyRequirements, &makeEnergyRequirementsWindow,
                        fixedDesign(&energyRequirementsDesign));
    registry.setFactory(WindowId::ExerciseEnergy, &makeExerciseEnergyWindow,
                        fixedDesign(&exerciseEnergyDesign));
    registry.setFactory(WindowId::WeightLossTimetable, &makeWeightLossTimetableWindow,
                        fixedDesign(&weightLossTimetableDesign));
}

} // namespace tavelin
