#include "calculators/calculators_windows.h"

#include "calculators/basal_metabolic_rate_window.h"
#include "calculators/body_mass_index_window.h"
#include "calculators/exercise_energy_window.h"
#include "calculators/weight_loss_timetable_window.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerCalculatorWindows(WindowRegistry &registry) {
    registry.setFactory("Form51", &makeBodyMassIndexWindow);
    registry.setFactory("Form54", &makeBasalMetabolicRateWindow);
    registry.setFactory("Form82", &makeExerciseEnergyWindow);
    registry.setFactory("Form89", &makeWeightLossTimetableWindow);
}

} // namespace tavelin
