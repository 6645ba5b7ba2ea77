/*
 * Declares the entry point that adds the calculator windows to a registry.
 */
#pragma once

namespace tavelin {

class WindowRegistry;

void registerCalculatorWindows(WindowRegistry &registry);

} // namespace tavelin
