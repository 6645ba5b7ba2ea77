#include "calculators/calculators_windows.h"

#include "calculators/basal_metabolic_rate_window.h"
#include "calculators/body_mass_index_window.h"
#include "calculators/exercise_heart_rate_window.h"
#include "calculators/ideal_weight_window.h"
#include "calculators/max_heart_rate_window.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerCalculatorWindows(WindowRegistry &registry) {
    registry.setFactory("Form50", &makeMaxHeartRateWindow);
    registry.setFactory("Form51", &makeBodyMassIndexWindow);
    registry.setFactory("Form52", &makeIdealWeightWindow);
    registry.setFactory("Form53", &makeExerciseHeartRateWindow);
    registry.setFactory("Form54", &makeBasalMetabolicRateWindow);
}

} // namespace tavelin
