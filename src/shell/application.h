#pragma once

class QApplication;

namespace tavelin {

// Application-wide look: one style on every platform, the common icon, the
// fonts the windows name, and no quitting but through the main window.
void setUpApplication(QApplication &app);

} // namespace tavelin
