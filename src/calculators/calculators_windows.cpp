#include "calculators/calculators_windows.h"

#include "shell/window_registry.h"

namespace tavelin {

void registerCalculatorWindows(WindowRegistry &) {}

} // namespace tavelin
