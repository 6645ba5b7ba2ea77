/*
 * Runs every benchmark in one process on Qt's offscreen platform. The application is set up, beeps
 * are silenced by an empty hook and all windows are registered before Google Benchmark reads its
 * flags.
 */
#include "app/all_windows.h"
#include "shell/application.h"
#include "shell/beep.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns about every window operation it lacks.
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication app(argc, argv);
    tavelin::setUpApplication(app);
    tavelin::setBeepHook([] {});
    tavelin::registerAllWindows(tavelin::WindowRegistry::instance());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
