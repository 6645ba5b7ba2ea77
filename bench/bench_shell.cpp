/*
 * Times building and showing the main window, and an open-and-close round trip for each registered
 * window, driven straight through the registry. The per-window benchmarks are registered during
 * static initialisation, one for each entry of allWindowSettings and named after its window.
 */
#include "shell/designed_window.h"
#include "shell/main_window.h"
#include "shell/window_registry.h"
#include "shell/window_settings.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MainWindowConstructAndShow(benchmark::State &state) {
    for (auto _ : state) {
        tavelin::MainWindow main;
        main.LoadMainWindow();
        settle();
    }
}
BENCHMARK(MainWindowConstructAndShow)->Unit(benchmark::kMillisecond);

// Opening a window from its menu command and closing it again, per window.
void OpenAndClose(benchmark::State &state, tavelin::WindowId id) {
    tavelin::MainWindow main;
    main.LoadMainWindow();
    settle();
    auto &registry = tavelin::WindowRegistry::instance();
    // Quit is opened with the third argument false; every other window gets true.
    const bool modal = id != tavelin::WindowId::Quit;
    for (auto _ : state) {
        tavelin::DesignedWindow *window = registry.open(id, &main, modal);
        settle();
        window->unload();
        settle();
    }
}

const bool registered = [] {
    for (const tavelin::WindowSettings &w : tavelin::allWindowSettings()) {
        const std::string name(w.name());
        benchmark::RegisterBenchmark(("OpenAndClose/" + name).c_str(), OpenAndClose, w.id)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
