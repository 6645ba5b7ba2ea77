#pragma once

namespace tavelin {

class WindowRegistry;

// Tells `registry` how to build every window of the program: the shell's own
// and each feature's. Called once where the program is put together (and by
// the tests, benchmarks and tools that open real windows).
void registerAllWindows(WindowRegistry &registry);

} // namespace tavelin
