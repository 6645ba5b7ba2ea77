#include "shell/program.h"

#include "shell/window_registry.h"

#include <QApplication>

namespace tavelin {
namespace {
std::function<void()> &hook() {
    static std::function<void()> h;
    return h;
}
} // namespace

void endProgram() {
    if (hook()) {
        hook()();
        return;
    }
    WindowRegistry::instance().destroyAll();
    QCoreApplication::exit(0);
}

void setEndProgramHook(std::function<void()> h) {
    hook() = std::move(h);
}

} // namespace tavelin
