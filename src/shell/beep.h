#pragma once

#include <functional>

namespace tavelin {

// The system beep: the platform's alert, sounded at once.
void beep();

// Replaces what beep() does (tests count calls); an empty function restores the real one.
void setBeepHook(std::function<void()> hook);

} // namespace tavelin
