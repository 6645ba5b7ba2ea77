#include "shell/shell_windows.h"

#include "shell/help_windows.h"
#include "shell/quit_dialog.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerShellWindows(WindowRegistry &registry) {
    registry.setFactory(WindowId::Quit, &makeQuitDialog);
    registry.setFactory(WindowId::About, &makeAboutWindow);
    registry.setFactory(WindowId::Disclaimer, &makeDisclaimerWindow);
    registry.setFactory(WindowId::SpellingNotes, &makeSpellingNotesWindow);
    registry.setFactory(WindowId::CopyingHints, &makeCopyingHintsWindow);
}

} // namespace tavelin
