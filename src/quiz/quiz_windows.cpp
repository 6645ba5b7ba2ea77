#include "quiz/quiz_windows.h"

#include "shell/window_registry.h"

namespace tavelin {

void registerQuizWindows(WindowRegistry &) {}

} // namespace tavelin
