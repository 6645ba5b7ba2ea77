// Every window's opening (menu command to first paint) side by side with its
// floor: the same widget tree rebuilt from plain Qt widgets, shown and painted
// once. Also start-up against an empty Qt main window, and memory over many
// openings and closings.
//
//   bench_opening --benchmark_repetitions=1 --benchmark_min_time=0.2

#include "widget_floor.h"

#include "shell/designed_window.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/window_registry.h"
#include "shell/window_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Shows what was asked to show: on the offscreen platform the expose and the
// first paint are handled here.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

const tavelin::MenuItemDesign *commandOpening(const std::vector<tavelin::MenuItemDesign> &items,
                                              tavelin::WindowId form) {
    for (const tavelin::MenuItemDesign &item : items) {
        if (item.opens == form)
            return &item;
        if (const auto *found = commandOpening(item.items, form))
            return found;
    }
    return nullptr;
}

// Opens `name` as the user does: by its menu command where it has one.
tavelin::DesignedWindow *openWindow(tavelin::MainWindow &main, tavelin::WindowId name,
                                    Clock::time_point *triggered = nullptr) {
    auto &registry = tavelin::WindowRegistry::instance();
    const tavelin::MenuItemDesign *command = commandOpening(tavelin::mainMenu(), name);
    auto *action = command ? main.findChild<QAction *>(
                                 QString::fromUtf8(command->name.data(), command->name.size()))
                           : nullptr;
    if (action)
        action->trigger();
    else
        registry.open(name, &main, name != tavelin::WindowId::Quit);
    if (triggered)
        *triggered = Clock::now();
    settle();
    return registry.find(name);
}

void closeWindow(tavelin::DesignedWindow *window) {
    if (window)
        window->unload();
    settle();
}

void OpeningAgainstFloor(benchmark::State &state, tavelin::WindowId name) {
    tavelin::MainWindow main;
    main.LoadMainWindow();
    settle();
    tavelin::DesignedWindow *first = openWindow(main, name);
    if (!first) {
        state.SkipWithError("no such window");
        return;
    }
    const tavelin::bench::WidgetFloor floor(*first);
    closeWindow(first);
    std::vector<double> openings;
    std::vector<double> floors;
    std::vector<double> buildings; // menu command to shown, before the first paint
    std::vector<double> floorBuildings;
    for (auto _ : state) {
        const auto start = Clock::now();
        Clock::time_point built;
        tavelin::DesignedWindow *window = openWindow(main, name, &built);
        const auto opened = Clock::now();
        closeWindow(window);
        const auto floorStart = Clock::now();
        std::unique_ptr<QWidget> copy = floor.build();
        copy->show();
        const auto floorBuilt = Clock::now();
        settle();
        const auto floorShown = Clock::now();
        copy.reset();
        settle();
        openings.push_back(millis(opened - start));
        buildings.push_back(millis(built - start));
        floorBuildings.push_back(millis(floorBuilt - floorStart));
        floors.push_back(millis(floorShown - floorStart));
        state.SetIterationTime(std::chrono::duration<double>(opened - start).count());
    }
    const double opening = median(openings);
    const double plain = median(floors);
    state.counters["open_ms"] = opening;
    state.counters["floor_ms"] = plain;
    state.counters["excess_ms"] = opening - plain;
    state.counters["widgets"] = floor.widgetCount();
    state.counters["build_ms"] = median(buildings);
    state.counters["floor_build_ms"] = median(floorBuildings);
}

// A whole process, from its start to its main window's first paint.
double startUpMillis(const char *which) {
    const auto start = Clock::now();
    char probe[] = TAVELIN_STARTUP_PROBE;
    std::string mode = which;
    char *argv[] = {probe, mode.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, probe, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return millis(Clock::now() - start);
}

void StartUpAgainstEmptyMainWindow(benchmark::State &state) {
    std::vector<double> ours;
    std::vector<double> empty;
    std::vector<double> menu; // empty but for a one-item menu bar: the fonts are loaded
    for (auto _ : state) {
        ours.push_back(startUpMillis("tavelin"));
        empty.push_back(startUpMillis("empty"));
        menu.push_back(startUpMillis("menu"));
    }
    state.counters["startup_ms"] = median(ours);
    state.counters["empty_ms"] = median(empty);
    state.counters["ratio"] = median(ours) / median(empty);
    state.counters["ratio_to_menu"] = median(ours) / median(menu);
}
BENCHMARK(StartUpAgainstEmptyMainWindow)->Unit(benchmark::kMillisecond);

long residentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Opens and closes every window again and again: what stays resident after
// the first rounds must not grow with the number of rounds.
void MemoryOverOpenings(benchmark::State &state) {
    tavelin::MainWindow main;
    main.LoadMainWindow();
    settle();
    const auto round = [&] {
        for (const tavelin::WindowSettings &w : tavelin::allWindowSettings())
            closeWindow(openWindow(main, w.id));
    };
    for (int i = 0; i < 3; ++i)
        round(); // caches and pools filled
    const long before = residentKilobytes();
    int rounds = 0;
    for (auto _ : state) {
        round();
        ++rounds;
    }
    state.counters["rounds"] = rounds;
    state.counters["rss_before_kb"] = double(before);
    state.counters["rss_growth_kb"] = double(residentKilobytes() - before);
}
BENCHMARK(MemoryOverOpenings)->Unit(benchmark::kMillisecond)->Iterations(20);

const bool registered = [] {
    for (const tavelin::WindowSettings &w : tavelin::allWindowSettings()) {
        const std::string name(w.name()); // the main window has no row: start-up times it
        benchmark::RegisterBenchmark(("OpeningAgainstFloor/" + name).c_str(), OpeningAgainstFloor,
                                     w.id)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
