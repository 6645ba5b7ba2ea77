#include "shell/shell_windows.h"

#include "shell/quit_dialog.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerShellWindows(WindowRegistry &registry) {
    registry.setFactory(WindowId::Quit, &makeQuitDialog);
}

} // namespace tavelin
