#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Basal Metabolic Rate" window, Form54, built from its design.
WindowRegistration basalMetabolicRateWindow();

} // namespace tavelin
