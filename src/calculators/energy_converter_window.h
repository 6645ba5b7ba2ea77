#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Kilojoule / Calorie Converter" window, Form48, built from its design.
WindowRegistration energyConverterWindow();

} // namespace tavelin
