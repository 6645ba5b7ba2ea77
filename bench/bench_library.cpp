#include "library/lettered_tabs.h"
#include "shell/designed_window.h"
#include "shell/main_window.h"
#include "shell/window_registry.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Choosing a glossary tab for the first time since the window opened: the
// page's controls are made, shown and painted. Tab "U" holds the most.
void GlossaryFirstChoiceOfTab(benchmark::State &state) {
    tavelin::MainWindow main;
    main.LoadMainWindow();
    settle();
    auto &registry = tavelin::WindowRegistry::instance();
    const int tab = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        tavelin::DesignedWindow *glossary = registry.open(tavelin::WindowId::Glossary, &main, true);
        settle();
        auto *tabs = glossary->findChild<tavelin::LetteredTabs *>(QStringLiteral("SSTab1"));
        state.ResumeTiming();
        tabs->setCurrentIndex(tab);
        tabs->currentWidget()->repaint();
        settle();
        state.PauseTiming();
        glossary->unload();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(GlossaryFirstChoiceOfTab)->Arg('A' - 'A')->Arg('U' - 'A')->Unit(benchmark::kMicrosecond);

} // namespace
