/*
 * Declares the function that fills a window registry with the library's windows.
 */
#pragma once

namespace tavelin {

class WindowRegistry;

void registerLibraryWindows(WindowRegistry &registry);

} // namespace tavelin
