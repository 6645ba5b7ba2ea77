#pragma once

namespace tavelin {

struct WindowRegistration;

// Form2, "Quit?": Yes ends the program, No hides the dialog.
WindowRegistration quitDialog();

} // namespace tavelin
