#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Calculate Your Daily Vitamin and Mineral Requirements" window, Form55,
// built from its design.
WindowRegistration vitaminMineralRequirementsWindow();

} // namespace tavelin
