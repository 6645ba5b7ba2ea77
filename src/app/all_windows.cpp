/*
 * Registers every window group with the registry: shell, calculators, library and quiz, each
 * through its feature's own function.
 */
#include "app/all_windows.h"

#include "calculators/calculators_windows.h"
#include "library/library_windows.h"
#include "quiz/quiz_windows.h"
#include "shell/shell_windows.h"

namespace tavelin {

void registerAllWindows(WindowRegistry &registry) {
    registerShellWindows(registry);
    registerCalculatorWindows(registry);
    registerLibraryWindows(registry);
    registerQuizWindows(registry);
}

} // namespace tavelin
