#include "shell/shell_windows.h"

#include "shell/help_windows.h"
#include "shell/information_page.h"
#include "shell/quit_dialog.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerShellWindows(WindowRegistry &registry) {
    registry.setFactory(WindowId::Quit, &makeQuitDialog, fixedDesign(&quitDesign));
    registry.setFactory(WindowId::About, &makeAboutWindow, fixedDesign(&aboutDesign));
    registry.setFactory(WindowId::Disclaimer, &makeDisclaimerWindow,
                        fixedDesign(&disclaimerDesign));
    registry.setFactory(WindowId::SpellingNotes, &makeSpellingNotesWindow,
                        fixedDesign(&spellingNotesDesign));
    registry.setFactory(WindowId::CopyingHints, &makeCopyingHintsWindow,
                        builtDesign([] { return informationPageDesign(copyingHintsPage()); }));
}

} // namespace tavelin
