/*
 * Builds the Basal Metabolic Rate window from a fixed design and wires its Calculate and Clear
 * buttons. Calculate reads the weight, height and age boxes and the checked option buttons, passes
 * them to metabolicRateOutcome, and writes back only the fields the outcome sets, so the rules
 * alone decide what changes on screen. Clear empties the five text boxes and leaves the option
 * buttons as they are. basalMetabolicRateWindow pairs the design function with the window class,
 * and calculators_windows.cpp adds that pairing to the registry.
 */
#include "calculators/basal_metabolic_rate_window.h"

#include "calculators/basal_metabolic_rate.h"
#include "calculators/calculator_window.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QLineEdit>
#include <QPushButton>

namespace tavelin {
namespace {

// The design is a function-local static, so it is built on the first call and the same reference
// is returned after that. Every control name here must match a bind in the class below: the text
// boxes are bound as Text1, Text2, Text3, Text5 and Text6, and NumberedOptions binds the option
// buttons by the name "Option" plus a number. Renaming a control here without changing its bind
// breaks that lookup.
const WindowDesign &basalMetabolicRateDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .window = WindowId::BasalMetabolicRate,
        .controls = {
            {.kind = TextBox, .name = "Text4",
             .left = 120, .top = 120, .width = 7575, .height = 1815,
             .content = ":/content/calculators/bmr_intro.txt", .backColour = kLightGrey,
             .edge = Edge::None, .tabStop = false, .locked = true, .multiLine = true},
            {.kind = Frame, .name = "Frame1",
             .left = 120, .top = 1920, .width = 7455, .height = 4335,
             .text = "Calculate Your BMR and Daily Energy Expenditure",
             .font = FontSpec{.face = "MS Serif", .points = 6.75}, .foreColour = kBlue},

            {.kind = Frame, .name = "Frame2", .container = "Frame1",
             .left = 240, .top = 240, .width = 3015, .height = 975, .text = "Weight "},
            {.kind = TextBox, .name = "Text1", .container = "Frame2",
             .left = 240, .top = 360, .width = 1095, .height = 375},
            {.kind = OptionButton, .name = "Option1", .container = "Frame2",
             .left = 1560, .top = 240, .width = 735, .height = 255,
             .text = "lb's", .font = kSans975},
            {.kind = OptionButton, .name = "Option2", .container = "Frame2",
             .left = 1560, .top = 600, .width = 735, .height = 255,
             .text = "kg's", .font = kSans975},

            {.kind = Frame, .name = "Frame3", .container = "Frame1",
             .left = 240, .top = 1440, .width = 3015, .height = 1215, .text = "Height "},
            {.kind = TextBox, .name = "Text2", .container = "Frame3",
             .left = 240, .top = 480, .width = 1095, .height = 375},
            {.kind = OptionButton, .name = "Option3", .container = "Frame3",
             .left = 1560, .top = 240, .width = 1335, .height = 495,
             .text = "Feet/Inch's       (#'##)", .font = kSans975},
            {.kind = OptionButton, .name = "Option4", .container = "Frame3",
             .left = 1560, .top = 840, .width = 735, .height = 255,
             .text = "cm's", .font = kSans975},

            {.kind = Frame, .name = "Frame4", .container = "Frame1",
             .left = 3360, .top = 120, .width = 2415, .height = 2535, .text = "Activity Level "},
            optionButton("Option5", "Frame4", 360, 1335, " Sedentary", kSans975),
            optionButton("Option6", "Frame4", 720, 1095, " Inactive", kSans975),
            optionButton("Option7", "Frame4", 1080, 1695, " Slightly Active", kSans975),
            optionButton("Option8", "Frame4", 1440, 2055, " Moderately Active", kSans975),
            optionButton("Option9", "Frame4", 1800, 1455, " Very Active", kSans975),
            optionButton("Option10", "Frame4", 2160, 1815, "Extremely Active", kSans975),

            {.kind = Frame, .name = "Frame8", .container = "Frame1",
             .left = 5880, .top = 120, .width = 1455, .height = 1095, .text = "Gender "},
            {.kind = OptionButton, .name = "Option11", .container = "Frame8",
             .left = 240, .top = 360, .width = 1095, .height = 255,
             .text = "Female", .font = kSans975},
            {.kind = OptionButton, .name = "Option12", .container = "Frame8",
             .left = 240, .top = 720, .width = 975, .height = 255,
             .text = "Male", .font = kSans975},

            {.kind = Frame, .name = "Frame10", .container = "Frame1",
             .left = 5880, .top = 1320, .width = 1455, .height = 855, .text = "Age "},
            {.kind = TextBox, .name = "Text6", .container = "Frame10",
             .left = 360, .top = 240, .width = 735, .height = 375, .font = kSans975},

            {.kind = Frame, .name = "Frame9", .container = "Frame1",
             .left = 5880, .top = 2280, .width = 1455, .height = 1095, .text = "Measure "},
            {.kind = OptionButton, .name = "Option13", .container = "Frame9",
             .left = 240, .top = 360, .width = 975, .height = 255,
             .text = "kj's", .font = kSans975},
            {.kind = OptionButton, .name = "Option14", .container = "Frame9",
             .left = 240, .top = 720, .width = 975, .height = 255,
             .text = "cals", .font = kSans975},

            {.kind = CommandButton, .name = "Command1", .container = "Frame1",
             .left = 240, .top = 2880, .width = 3735, .height = 495, .text = "Calculate",
             .font = kSansBold, .backColour = kYellow},
            {.kind = CommandButton, .name = "Command2", .container = "Frame1",
             .left = 4200, .top = 2880, .width = 1575, .height = 495, .text = "Clear",
             .font = kSansBold},

            {.kind = Frame, .name = "Frame5", .container = "Frame1",
             .left = 240, .top = 3480, .width = 3015, .height = 735},
            {.kind = Label, .name = "Label11", .container = "Frame5",
             .left = 120, .top = 120, .width = 2775, .height = 375,
             .text = "Your Basal Metabolic Rate is", .font = kSans975, .alignment = Align::Centre},
            {.kind = TextBox, .name = "Text3", .container = "Frame5",
             .left = 720, .top = 360, .width = 1695, .height = 255, .font = kSans975,
             .backColour = kLightGrey, .edge = Edge::None, .tabStop = false},

            {.kind = Frame, .name = "Frame7", .container = "Frame1",
             .left = 3360, .top = 3480, .width = 3975, .height = 735},
            {.kind = Label, .name = "Label13", .container = "Frame7",
             .left = 120, .top = 120, .width = 3615, .height = 255,
             .text = "Your TOTAL Daily Energy Expenditure is",
             .font = FontSpec{.face = "MS Serif", .points = 9.75}, .alignment = Align::Centre},
            {.kind = TextBox, .name = "Text5", .container = "Frame7",
             .left = 1080, .top = 360, .width = 1815, .height = 255, .font = kSans975,
             .backColour = kLightGrey, .edge = Edge::None, .tabStop = false},
        },
        .tabOrder = {"Text1", "Option1", "Option2", "Text2", "Option3", "Option4",
                     "Option5", "Option6", "Option7", "Option8", "Option9", "Option10",
                     "Option11", "Option12", "Text6", "Option13", "Option14",
                     "Command1", "Command2"},
    };
    // clang-format on
    return design;
}

// Holds no computation of its own. It binds controls by their design names, and each handler only
// moves text between the boxes and the rules.
class BasalMetabolicRateWindow : public DesignedWindow {
public:
    // C++ builds the DesignedWindow base first, then the member initializers below in declaration
    // order, then runs this body. That order lets each bind find a control from the design before
    // the handlers are wired here.
    BasalMetabolicRateWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        onClick(bind<QPushButton>("Command1"), &BasalMetabolicRateWindow::CalculateMetabolicRate);
        onClick(bind<QPushButton>("Command2"), &BasalMetabolicRateWindow::ClearMetabolicRate);
    }

private:
    // Calls beep on every press, before the rules run, even when the outcome changes nothing.
    void CalculateMetabolicRate() {
        beep();
        // The rules decide everything; the window only shows it.
        const BmrOutcome outcome = metabolicRateOutcome({
            .weight = boxText(weight_),
            .height = boxText(height_),
            .age = boxText(age_),
            .options = options_.selected(),
        });
        // writeText skips a field that holds no value, so an outcome with none set leaves all
        // three boxes untouched. When the rules flag the height, Text2 gets their marker text in
        // place of the number the user typed.
        writeText(height_, outcome.height);
        writeText(metabolicRate_, outcome.metabolicRate);
        writeText(dailyTotal_, outcome.dailyTotal);
    }

    // Empties Text1, Text2, Text3, Text5 and Text6 in that order. The intro box Text4 and every
    // option button keep their state.
    void ClearMetabolicRate() {
        beep();
        emptyBoxes({weight_, height_, metabolicRate_, dailyTotal_, age_});
    }

    // Const pointers, bound once during construction by the names the design gives these boxes.
    QLineEdit *const weight_ = bind<QLineEdit>("Text1");
    QLineEdit *const height_ = bind<QLineEdit>("Text2");
    // Text3 and Text5 are outputs only. The design gives them no tab stop and leaves them out of
    // the tab order.
    QLineEdit *const metabolicRate_ = bind<QLineEdit>("Text3");
    QLineEdit *const dailyTotal_ = bind<QLineEdit>("Text5");
    QLineEdit *const age_ = bind<QLineEdit>("Text6");
    // Each number is a bmr_options enumerator, and NumberedOptions binds the button named "Option"
    // plus its value. For example, Kilojoules is 13 and binds "Option13", the "kj's" button.
    // Reordering the enum would therefore change which button the rules read for each meaning.
    const NumberedOptions options_{
        *this,
        {bmr_options::Pounds, bmr_options::Kilograms, bmr_options::FeetAndInches,
         bmr_options::Centimetres, bmr_options::Sedentary, bmr_options::Inactive,
         bmr_options::SlightlyActive, bmr_options::ModeratelyActive, bmr_options::VeryActive,
         bmr_options::ExtremelyActive, bmr_options::Female, bmr_options::Male,
         bmr_options::Kilojoules, bmr_options::Calories}};
};

} // namespace

// Passes the design function itself, not a built design, so the design is built only when that
// function is first called.
WindowRegistration basalMetabolicRateWindow() {
    return windowOfClass<BasalMetabolicRateWindow>(&basalMetabolicRateDesign);
}

} // namespace tavelin
