/*
 * Declares the call that adds the shell's windows to a registry.
 */
#pragma once

namespace tavelin {

class WindowRegistry;

void registerShellWindows(WindowRegistry &registry);

} // namespace tavelin
