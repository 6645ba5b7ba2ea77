/*
 * Times number reading and writing on typical inputs, and one button press on each calculator and
 * converter window. Each window benchmark opens its form through the registry with no parent and
 * settles the event queue. It then fills the text boxes and option buttons and clicks one command
 * button over and over inside the timed loop. Finally it unloads the window. Settling after both
 * opening and unloading keeps posted events and deferred deletions from spilling into the next
 * benchmark's timings.
 */
#include "calculators/numbers.h"
#include "shell/control_text.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// Delivers pending events, then runs deleteLater deletions, so an unloaded window is really
// destroyed before anything else is measured.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ReadTypicalNumbers(benchmark::State &state) {
    // Mixes plain, apostrophe, spaced, long-fraction, suffixed, empty and exponent forms, so each
    // iteration reads every one of them.
    constexpr std::string_view typed[] = {"70",   "5'11", "1 80", "22.8571428571429",
                                          "70kg", "",     "0.5",  "1E3"};
    for (auto _ : state)
        for (std::string_view text : typed)
            benchmark::DoNotOptimize(tavelin::ReadNumber(text));
}
BENCHMARK(ReadTypicalNumbers);

void WriteTypicalNumbers(benchmark::State &state) {
    constexpr double computed[] = {22.857142857142858, 182.60000000000002, 7000000000.0, 0.5, 35.0};
    for (auto _ : state) {
        for (double value : computed)
            benchmark::DoNotOptimize(tavelin::NumberText(value));
        // ResultText takes a whole 16-bit figure and a unit suffix, the same pair the calculators
        // pass when writing a result.
        benchmark::DoNotOptimize(tavelin::ResultText(std::int16_t(1449), " cal's per day"));
    }
}
BENCHMARK(WriteTypicalNumbers);

// One Calculate press through the window's own handler, on a filled-in window.
void PressCalculate(benchmark::State &state, tavelin::WindowId form,
                    std::initializer_list<std::pair<const char *, const char *>> boxes,
                    std::initializer_list<const char *> options) {
    // The window is opened and filled once, outside the timed loop, so only the clicks are
    // measured.
    tavelin::DesignedWindow *window =
        tavelin::WindowRegistry::instance().open(form, nullptr, false);
    settle();
    for (const auto &[box, text] : boxes)
        tavelin::setControlText(window->control(box), QString::fromLatin1(text));
    for (const char *option : options)
        window->control<QRadioButton>(option)->setChecked(true);
    // Each click reruns the handler on the same filled-in boxes, so every iteration does the same
    // work.
    auto *calculate = window->control<QAbstractButton>("Command1");
    for (auto _ : state)
        calculate->click();
    // Unload and settle, so the window is gone before the next registered benchmark opens another.
    window->unload();
    settle();
}

// Five options, one from each group the rate calculation needs answered, so the press reaches the
// full calculation instead of returning early.
BENCHMARK_CAPTURE(PressCalculate, BasalMetabolicRate, tavelin::WindowId::BasalMetabolicRate,
                  {{"Text1", "150"}, {"Text2", "5'5"}, {"Text6", "30"}},
                  {"Option1", "Option3", "Option7", "Option11", "Option13"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressCalculate, BodyMassIndex, tavelin::WindowId::BodyMassIndex,
                  {{"Text1", "70"}, {"Text2", "175"}}, {"Option1", "Option3"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressCalculate, EnergyRequirements, tavelin::WindowId::EnergyRequirements,
                  {{"Text2", "58"}, {"Text3", "172"}, {"Text4", "24"}},
                  {"Option7", "Option4", "Option5", "Option10", "Option12", "Option15"})
    ->Unit(benchmark::kMicrosecond);

// One conversion press of a converter, after its mode button where it has one.
void PressConvert(benchmark::State &state, tavelin::WindowId form, const char *mode,
                  const char *box, const char *typed, const char *button) {
    tavelin::DesignedWindow *window =
        tavelin::WindowRegistry::instance().open(form, nullptr, false);
    settle();
    // A null mode skips the mode button; otherwise it is pressed once before the amount is typed.
    if (mode)
        window->control<QAbstractButton>(mode)->click();
    tavelin::setControlText(window->control(box), QString::fromLatin1(typed));
    auto *convert = window->control<QAbstractButton>(button);
    for (auto _ : state)
        convert->click();
    window->unload();
    settle();
}

BENCHMARK_CAPTURE(PressConvert, EnergyConverter, tavelin::WindowId::EnergyConverter, nullptr,
                  "Text1", "1000", "Command2")
    ->Unit(benchmark::kMicrosecond);
// Command4 sets the unit converter's mode before the feet-and-inches text is typed and Command7 is
// pressed.
BENCHMARK_CAPTURE(PressConvert, UnitConverter, tavelin::WindowId::UnitConverter, "Command4",
                  "Text1", "5'11", "Command7")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressCalculate, VitaminMineralRequirements,
                  tavelin::WindowId::VitaminMineralRequirements, {{"Text1", "30"}},
                  {"Option1", "Option6"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressCalculate, ExerciseEnergy, tavelin::WindowId::ExerciseEnergy,
                  {{"Text3", "150"}}, {"Option2", "Option4"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressCalculate, WeightLossTimetable, tavelin::WindowId::WeightLossTimetable,
                  {{"Text1", "200"}, {"Text2", "178"}}, {"Option2"})
    ->Unit(benchmark::kMicrosecond);
// This form's box is named text1 in lower case, and it has no option buttons to set.
BENCHMARK_CAPTURE(PressCalculate, MaxHeartRate, tavelin::WindowId::MaxHeartRate, {{"text1", "30"}},
                  {})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressCalculate, IdealWeight, tavelin::WindowId::IdealWeight,
                  {{"Text1", "17"}, {"Text2", "5'10"}, {"Text4", "95"}},
                  {"Option2", "Option4", "Option5", "Option7"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressCalculate, ExerciseHeartRate, tavelin::WindowId::ExerciseHeartRate,
                  {{"Text1", "30"}}, {})
    ->Unit(benchmark::kMicrosecond);

} // namespace
