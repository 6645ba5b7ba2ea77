#include "library/library_windows.h"

#include "shell/window_registry.h"

namespace tavelin {

void registerLibraryWindows(WindowRegistry &) {}

} // namespace tavelin
