#pragma once

namespace tavelin {

struct WindowRegistration;

// The "Body Mass Index" window, Form51, built from its design.
WindowRegistration bodyMassIndexWindow();

} // namespace tavelin
