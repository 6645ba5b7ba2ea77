/*
 * Sounds the platform beep unless a hook is set in the function-local static both functions share.
 */
#include "shell/beep.h"

#include <QApplication>

namespace tavelin {
namespace {
std::function<void()> &hook() {
    static std::function<void()> h;
    return h;
}
} // namespace

void beep() {
    if (hook())
        hook()();
    else
        QApplication::beep();
}

void setBeepHook(std::function<void()> h) {
    hook() = std::move(h);
}

} // namespace tavelin
