#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Calculate Your Weight-Loss Timetable" window, Form89, built from its design.
WindowRegistration weightLossTimetableWindow();

} // namespace tavelin
