/*
 * Builds the maximum-heart-rate window from a fixed design: an age box, Calculate and Clear
 * buttons, and a result area holding a picture, a caption and a result box. The constructor wires
 * both buttons. Calculate passes the typed age to maxHeartRateOutcome, writes back the age text
 * and result text it returns, and applies the window height it chose. The result area is visible
 * only when that height is the result height; Clear empties both boxes and returns the window to
 * the input height.
 */
#include "calculators/max_heart_rate_window.h"

#include "calculators/calculator_window.h"
#include "calculators/heart_rates.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace tavelin {
namespace {

// The design is built on the first call and kept in a function-local static, so every window of
// this class reads the same one. Text2 starts hidden but is still in the tab order; showHeight
// keeps it hidden until a result is shown.
const WindowDesign &maxHeartRateDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .window = WindowId::MaxHeartRate,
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

class MaxHeartRateWindow : public DesignedWindow {
public:
    MaxHeartRateWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        // Command1 is Calculate and Command2 is Clear, as the design above names them, so a
        // renamed control must be renamed here as well.
        onClick(bind<QPushButton>("Command1"), &MaxHeartRateWindow::CalculateMaxHeartRate);
        onClick(bind<QPushButton>("Command2"), &MaxHeartRateWindow::ClearMaxHeartRate);
    }

private:
    void showHeight(int outerHeightTwips) {
        // Visibility follows the height alone: only exactly kHeartRateResultHeight shows the
        // result area, and every other height, kHeartRateInputHeight included, hides it.
        const bool resultInView = outerHeightTwips == kHeartRateResultHeight;
        for (QWidget *control : resultArea_)
            control->setVisible(resultInView);
        setOuterHeightTwips(outerHeightTwips);
    }

    void CalculateMaxHeartRate() {
        beep();
        // The rules decide everything; the window only shows it.
        const MaxHeartRateOutcome outcome = maxHeartRateOutcome(boxText(age_));
        writeText(age_, outcome.age);
        writeText(result_, outcome.result);
        showHeight(outcome.outerHeightTwips);
    }

    void ClearMaxHeartRate() {
        beep();
        // The result box is emptied together with the age so that a later short window holds no
        // stale result.
        emptyBoxes({age_, result_});
        showHeight(kHeartRateInputHeight);
    }

    QLineEdit *const age_ = bind<QLineEdit>("text1");
    // result_ must stay declared before resultArea_, whose initializer copies it, because members
    // are initialised in declaration order.
    QLineEdit *const result_ = bind<QLineEdit>("Text2");
    // The result area lies below the input row; it is hidden as well as out of
    // view while the window is short, so a maximised window does not uncover it
    // and Tab does not land in a box nobody sees.
    const std::array<QWidget *, 3> resultArea_{bind<QLabel>("Image1"), bind<QLabel>("Label2"),
                                               result_};
};

} // namespace

WindowRegistration maxHeartRateWindow() {
    return windowOfClass<MaxHeartRateWindow>(&maxHeartRateDesign);
}

} // namespace tavelin
