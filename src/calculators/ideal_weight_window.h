#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Ideal Weight-for-Height" window, Form52, built from its design.
WindowRegistration idealWeightWindow();

} // namespace tavelin
