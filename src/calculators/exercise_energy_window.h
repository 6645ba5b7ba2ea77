#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Exercise Energy Expenditure Table" window, Form82, built from its design.
WindowRegistration exerciseEnergyWindow();

} // namespace tavelin
