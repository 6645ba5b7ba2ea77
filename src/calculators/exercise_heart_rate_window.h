#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Ideal Exercise Heart Rate" window, Form53, built from its design.
WindowRegistration exerciseHeartRateWindow();

} // namespace tavelin
