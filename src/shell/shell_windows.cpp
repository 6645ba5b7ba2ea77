/*
 * Registers the five shell windows, the quit dialog and four help windows, each under its own
 * WindowId in the given registry.
 */
#include "shell/shell_windows.h"

#include "shell/help_windows.h"
#include "shell/quit_dialog.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerShellWindows(WindowRegistry &registry) {
    registry.add(WindowId::Quit, quitDialog());
    registry.add(WindowId::About, aboutWindow());
    registry.add(WindowId::Disclaimer, disclaimerWindow());
    registry.add(WindowId::SpellingNotes, spellingNotesWindow());
    registry.add(WindowId::CopyingHints, copyingHintsWindow());
}

} // namespace tavelin
