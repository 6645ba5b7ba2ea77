#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Calculate Your Maximum Heart Rate" window, Form50, built from its design.
WindowRegistration maxHeartRateWindow();

} // namespace tavelin
