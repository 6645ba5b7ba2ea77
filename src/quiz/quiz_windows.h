/*
 * Declares the call that registers the quiz windows with a registry.
 */
#pragma once

namespace tavelin {

class WindowRegistry;

void registerQuizWindows(WindowRegistry &registry);

} // namespace tavelin
