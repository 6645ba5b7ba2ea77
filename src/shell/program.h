#pragma once

#include <functional>

namespace tavelin {

// Ends the program at once: every window goes and no further handler runs.
void endProgram();

// Replaces what endProgram() does (tests record the request instead of quitting).
void setEndProgramHook(std::function<void()> hook);

} // namespace tavelin
