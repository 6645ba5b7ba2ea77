#include "shell/program.h"

#include <QApplication>
#include <QWidget>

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
    // Every window goes at once; they are destroyed once the event loop has
    // returned, never under the handler that asked for the end.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

void setEndProgramHook(std::function<void()> h) {
    hook() = std::move(h);
}

} // namespace tavelin
