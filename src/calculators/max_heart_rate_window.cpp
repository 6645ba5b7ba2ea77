#include "calculators/max_heart_rate_window.h"

#include "calculators/calculator_window.h"
#include "calculators/heart_rates.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"

namespace tavelin {
namespace {

// The result area lies below the input row; it is hidden as well as out of
// view while the window is short, so a maximised window does not uncover it
// and Tab does not land in a box nobody sees.
constexpr const char *kResultArea[] = {"Image1", "Label2", "Text2"};

const WindowDesign &maxHeartRateDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .name = "Form50",
        .controls = {
            {.kind = Label, .name = "Label1",
             .left = 480, .top = 360, .width = 1455, .height = 255,
             .text = "Enter your age:", .font = kSans975},
            {.kind = TextBox, .name = "text1",
             .left = 2280, .top = 240, .width = 1455, .height = 375, .font = kSans975},
            {.kind = CommandButton, .name = "Command1",
             .left = 480, .top = 960, .width = 1455, .height = 375, .text = "Calculate",
             .font = kSansBold},
            {.kind = CommandButton, .name = "Command2",
             .left = 2280, .top = 960, .width = 1455, .height = 375, .text = "Clear",
             .font = kSansBold},
            {.kind = Image, .name = "Image1",
             .left = 240, .top = 1680, .width = 855, .height = 855, .visible = false,
             .stretch = true, .picture = ":/pictures/heart.svg"},
            {.kind = Label, .name = "Label2",
             .left = 1200, .top = 1800, .width = 2775, .height = 495,
             .text = "Your approximate maximum heart rate is", .font = kSans975,
             .alignment = Align::Centre, .visible = false},
            {.kind = TextBox, .name = "Text2",
             .left = 1680, .top = 2280, .width = 2055, .height = 270, .font = kSans975,
             .backColour = kLightGrey, .alignment = Align::Centre, .edge = Edge::None,
             .visible = false},
        },
        .tabOrder = {"text1", "Command1", "Command2", "Text2"},
    };
    // clang-format on
    return design;
}

void showHeight(DesignedWindow &window, int outerHeightTwips) {
    const bool resultInView = outerHeightTwips == kHeartRateResultHeight;
    for (const char *control : kResultArea)
        setShown(window, control, resultInView);
    window.setOuterHeightTwips(outerHeightTwips);
}

void CalculateMaxHeartRate(DesignedWindow &window) {
    beep();
    // The rules of the same name decide everything; the window only shows it.
    const MaxHeartRateOutcome outcome = tavelin::CalculateMaxHeartRate(boxText(window, "text1"));
    writeText(window, "text1", outcome.age);
    writeText(window, "Text2", outcome.result);
    showHeight(window, outcome.outerHeightTwips);
}

void ClearMaxHeartRate(DesignedWindow &window) {
    beep();
    emptyBoxes(window, {"text1", "Text2"});
    showHeight(window, kHeartRateInputHeight);
}

} // namespace

DesignedWindow *makeMaxHeartRateWindow(QWidget *parent) {
    auto *window = new DesignedWindow(*findWindowSettings("Form50"), parent);
    window->build(maxHeartRateDesign());
    onClick(window, "Command1", &CalculateMaxHeartRate);
    onClick(window, "Command2", &ClearMaxHeartRate);
    return window;
}

} // namespace tavelin
