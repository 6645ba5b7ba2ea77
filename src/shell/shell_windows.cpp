#include "shell/shell_windows.h"

#include "shell/help_windows.h"
#include "shell/quit_dialog.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerShellWindows(WindowRegistry &registry) {
    registry.setFactory("Form2", &makeQuitDialog);
    registry.setFactory("Form46", &makeAboutWindow);
    registry.setFactory("Form4", &makeDisclaimerWindow);
    registry.setFactory("Form95", &makeSpellingNotesWindow);
    registry.setFactory("Form96", &makeCopyingHintsWindow);
}

} // namespace tavelin
