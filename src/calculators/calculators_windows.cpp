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
    registry.setFactory("Form48", &makeEnergyConverterWindow);
    registry.setFactory("Form49", &makeUnitConverterWindow);
    registry.setFactory("Form50", &makeMaxHeartRateWindow);
    registry.setFactory("Form51", &makeBodyMassIndexWindow);
    registry.setFactory("Form52", &makeIdealWeightWindow);
    registry.setFactory("Form53", &makeExerciseHeartRateWindow);
    registry.setFactory("Form54", &makeBasalMetabolicRateWindow);
    registry.setFactory("Form55", &makeVitaminMineralRequirementsWindow);
    registry.setFactory("Form56", &makeEnergyRequirementsWindow);
    registry.setFactory("Form82", &makeExerciseEnergyWindow);
    registry.setFactory("Form89", &makeWeightLossTimetableWindow);
}

} // namespace tavelin
