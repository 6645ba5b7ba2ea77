#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Metric / Imperial Measurement Converter" window, Form49, built from its design.
WindowRegistration unitConverterWindow();

} // namespace tavelin
