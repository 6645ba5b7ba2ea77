/*
 * Builds the Ideal Weight-for-Height window: one frame holding four inner frames, each pairing a
 * box or the gender choice with two option buttons. The frame also holds Calculate, Clear and two
 * result rows whose captions start hidden. Calculate passes the three boxes and the eight buttons
 * to idealWeightOutcome and writes only the fields it sets, showing each caption as its result is
 * written. Clear empties the five boxes and hides both captions again. The Kilograms or Pounds
 * choice sets the unit the ideal weight is written in, which is also the unit the current weight
 * is compared in.
 */
#include "calculators/ideal_weight_window.h"

#include "calculators/calculator_window.h"
#include "calculators/ideal_weight.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavelin {
namespace {

// An option button beside its frame's box, further in than the usual indent.
ControlDesign option(std::string_view name, std::string_view frame, int left, int top, int width,
                     std::string_view caption) {
    return {.kind = ControlKind::OptionButton,
            .name = name,
            .container = frame,
            .left = left,
            .top = top,
            .width = width,
            .height = 255,
            .text = caption,
            .font = kSans975};
}

// A grey, borderless box in Frame1, out of the tab order; the status box is wider and taller than
// the ideal weight's to fit its longer line.
ControlDesign result(std::string_view name, int left, int top, int width, int height) {
    return {.kind = ControlKind::TextBox,
            .name = name,
            .container = "Frame1",
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .font = kSans975,
            .backColour = kLightGrey,
            .edge = Edge::None,
            .tabStop = false};
}

// Label7 and Label8 start hidden, and only Calculate shows them; the tab order walks each input
// box followed by its unit buttons, with the gender pair after the wrist's.
const WindowDesign &idealWeightDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .window = WindowId::IdealWeight,
        .controls = {
            {.kind = Frame, .name = "Frame1",
             .left = 120, .top = 120, .width = 4695, .height = 4215,
             .text = "Calculate Your Ideal Weight-for-Height "},

            {.kind = Frame, .name = "Frame4", .container = "Frame1",
             .left = 240, .top = 360, .width = 2535, .height = 975, .text = "Wrist Circumference "},
            {.kind = TextBox, .name = "Text1", .container = "Frame4",
             .left = 240, .top = 360, .width = 975, .height = 360, .font = kSans975},
            option("Option3", "Frame4", 1440, 240, 975, "inches"),
            option("Option4", "Frame4", 1440, 600, 975, "cm's"),

            {.kind = Frame, .name = "Frame2", .container = "Frame1",
             .left = 3000, .top = 360, .width = 1455, .height = 975, .text = "Gender "},
            optionButton("Option1", "Frame2", 240, 1095, "Female", kSans975),
            optionButton("Option2", "Frame2", 600, 855, "Male", kSans975),

            {.kind = Frame, .name = "Frame3", .container = "Frame1",
             .left = 240, .top = 1440, .width = 4215, .height = 975, .text = "Height "},
            {.kind = TextBox, .name = "Text2", .container = "Frame3",
             .left = 240, .top = 360, .width = 975, .height = 375, .font = kSans975},
            option("Option5", "Frame3", 1680, 240, 2415, "Feet and Inches (#'##)"),
            option("Option6", "Frame3", 1680, 600, 855, "cm's"),

            {.kind = Frame, .name = "Frame5", .container = "Frame1",
             .left = 240, .top = 2520, .width = 2535, .height = 975, .text = "Current Weight "},
            {.kind = TextBox, .name = "Text4", .container = "Frame5",
             .left = 240, .top = 360, .width = 975, .height = 375, .font = kSans975},
            option("Option7", "Frame5", 1680, 240, 735, "kg's"),
            option("Option8", "Frame5", 1680, 600, 735, "lb's"),

            {.kind = CommandButton, .name = "Command1", .container = "Frame1",
             .left = 3000, .top = 2640, .width = 1575, .height = 375, .text = "Calculate",
             .font = kSansBold},
            {.kind = CommandButton, .name = "Command2", .container = "Frame1",
             .left = 3000, .top = 3120, .width = 1575, .height = 375, .text = "Clear",
             .font = kSansBold},
            {.kind = Label, .name = "Label7", .container = "Frame1",
             .left = 720, .top = 3600, .width = 2295, .height = 255,
             .text = " Your ideal body weight is", .font = kSans975, .visible = false},
            result("Text3", 3120, 3600, 1095, 255),
            {.kind = Label, .name = "Label8", .container = "Frame1",
             .left = 240, .top = 3840, .width = 1575, .height = 255,
             .text = "You are currently", .font = kSans975, .visible = false},
            result("Text5", 1800, 3840, 2775, 285),

            {.kind = Label, .name = "Label11",
             .left = 120, .top = 4440, .width = 4695, .height = 1215,
             .content = ":/content/calculators/ideal_weight_note.txt", .alignment = Align::Centre},
        },
        .tabOrder = {"Text1", "Option3", "Option4", "Option1", "Option2", "Text2", "Option5",
                     "Option6", "Text4", "Option7", "Option8", "Command1", "Command2"},
    };
    // clang-format on
    return design;
}

class IdealWeightWindow : public DesignedWindow {
public:
    // Only the buttons are bound here; the boxes and captions are bound by the member
    // initializers, which run after the base has made the controls.
    IdealWeightWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        onClick(bind<QPushButton>("Command1"), &IdealWeightWindow::CalculateIdealWeight);
        onClick(bind<QPushButton>("Command2"), &IdealWeightWindow::ClearIdealWeight);
    }

private:
    void CalculateIdealWeight() {
        beep();
        // The rules decide everything; the window only shows it.
        const IdealWeightOutcome outcome = idealWeightOutcome({
            .wrist = boxText(wrist_),
            .height = boxText(height_),
            .currentWeight = boxText(currentWeight_),
            .options = options_.selected(),
        });
        // The height box gets text only as the "error" marker, when Feet and Inches is chosen and
        // the height has no apostrophe; that outcome sets nothing else, so the results below stay
        // as they were.
        writeText(height_, outcome.height);
        // Each caption appears with its result, and nothing in this handler hides it, so a later
        // press that yields no status leaves an earlier status and its caption showing.
        if (outcome.idealWeight) {
            idealWeightCaption_->show();
            writeText(idealWeight_, outcome.idealWeight);
        }
        // Example: male, 70 inches and a medium wrist give 166 lb; a current 200 lb is more than 9
        // per cent above, and (200 - 166) / 166 x 100 = 20.48 is written as 20.
        if (outcome.status) {
            statusCaption_->show();
            writeText(status_, outcome.status);
        }
    }

    // The option buttons keep their choices; the captions go back to their hidden design state.
    void ClearIdealWeight() {
        beep();
        emptyBoxes({wrist_, height_, idealWeight_, currentWeight_, status_});
        idealWeightCaption_->hide();
        statusCaption_->hide();
    }

    QLineEdit *const wrist_ = bind<QLineEdit>("Text1");
    QLineEdit *const height_ = bind<QLineEdit>("Text2");
    QLineEdit *const idealWeight_ = bind<QLineEdit>("Text3");
    QLineEdit *const currentWeight_ = bind<QLineEdit>("Text4");
    QLineEdit *const status_ = bind<QLineEdit>("Text5");
    QLabel *const idealWeightCaption_ = bind<QLabel>("Label7");
    QLabel *const statusCaption_ = bind<QLabel>("Label8");
    // Maps Option1 to Option8 to buttons 1 to 8, read afresh on each press.
    const NumberedOptions options_{
        *this,
        {ideal_weight_options::Female, ideal_weight_options::Male,
         ideal_weight_options::WristInches, ideal_weight_options::WristCentimetres,
         ideal_weight_options::FeetAndInches, ideal_weight_options::HeightCentimetres,
         ideal_weight_options::Kilograms, ideal_weight_options::Pounds}};
};

} // namespace

// Registers this class together with the function that builds its design.
WindowRegistration idealWeightWindow() {
    return windowOfClass<IdealWeightWindow>(&idealWeightDesign);
}

} // namespace tavelin
