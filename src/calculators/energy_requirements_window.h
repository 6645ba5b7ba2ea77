#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Calculate Your Daily Energy/Macronutrient Requirements" window, Form56,
// built from its design.
WindowRegistration energyRequirementsWindow();

} // namespace tavelin
