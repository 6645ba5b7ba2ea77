/*
 * Builds the Body Mass Index window: a grid of BMI bands for men and women in Frame4 beside a
 * calculator frame. The grid's labels come from band and heading, and its lines are added from
 * kRules after the control list. makeDesign therefore builds a design it can change, and
 * bodyMassIndexDesign keeps the result in a static. Calculate passes the boxes and the checked
 * unit buttons to bodyMassIndexOutcome. Clear empties the inputs, hides the caption and then
 * empties the index.
 */
#include "calculators/body_mass_index_window.h"

#include "calculators/body_mass_index.h"
#include "calculators/calculator_window.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/table_rule.h"
#include "shell/window_registry.h"

#include <QLineEdit>
#include <QPushButton>

namespace tavelin {
namespace {

// A label of the band grid in Frame4.
ControlDesign band(std::string_view name, int left, int top, int width, std::string_view caption,
                   Align alignment = Align::Left, int height = 255) {
    // Every band label sits in Frame4. It is left-aligned and one line (255) high unless the
    // caller says otherwise, and the two-line captions such as "Slightly Overweight" pass 495.
    return {.kind = ControlKind::Label,
            .name = name,
            .container = "Frame4",
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = caption,
            .alignment = alignment};
}

// Column headings share the top row (top 240) and differ from band labels only in font and colour,
// which are set after band builds them.
ControlDesign heading(std::string_view name, int left, int width, std::string_view caption) {
    ControlDesign label = band(name, left, 240, width, caption);
    label.font = kSans975;
    label.foreColour = kBlue;
    return label;
}

// The grid's table rules; the horizontal ones run on past the frame's edge.
constexpr TableRule kRules[] = {
    {"Line1", "Line2", 0, 480, 3720, 480, "Frame4"},
    {"Line3", "Line4", 0, 840, 3720, 840, "Frame4"},
    {"Line5", "Line6", 0, 1200, 3720, 1200, "Frame4"},
    {"Line7", "Line8", 0, 1800, 3720, 1800, "Frame4"},
    {"Line9", "Line10", 0, 2160, 3720, 2160, "Frame4"},
    {"Line11", "Line12", 0, 2760, 3720, 2760, "Frame4"},
    {"Line13", "Line14", 1200, 120, 1200, 3360, "Frame4"},
    {"Line15", "Line16", 2400, 120, 2400, 3360, "Frame4"},
};

// Returns a design by value rather than being a static initializer, because the loop at the end
// must add the table rules after the control list is built.
WindowDesign makeDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    WindowDesign design{
        .window = WindowId::BodyMassIndex,
        .controls = {
            {.kind = Label, .name = "Label7",
             .left = 120, .top = 120, .width = 3735, .height = 1215,
             .content = ":/content/calculators/bmi_intro.txt"},
            {.kind = Frame, .name = "Frame4",
             .left = 120, .top = 1440, .width = 3615, .height = 3375},

            heading("Label8", 360, 495, "Men"),
            heading("Label9", 1440, 735, "Women"),
            heading("Label10", 2640, 615, "Status"),
            band("Label11", 120, 600, 975, "Less than 21"),
            band("Label12", 1320, 600, 975, "Less than 19", Align::Centre),
            band("Label13", 2520, 600, 975, "Underweight"),
            band("Label14", 240, 960, 615, "21 to 27"),
            band("Label15", 1440, 960, 615, "19 to 27"),
            band("Label16", 2640, 960, 615, "Normal", Align::Centre),
            band("Label17", 240, 1440, 615, "27 to 28"),
            band("Label18", 1440, 1440, 615, "27 to 28"),
            band("Label19", 2520, 1320, 855, "Slightly Overweight", Align::Centre, 495),
            band("Label20", 240, 1920, 615, "28 to 31"),
            band("Label21", 1440, 1920, 615, "28 to 32"),
            band("Label22", 2520, 1920, 855, "Overweight"),
            band("Label23", 240, 2400, 615, "31 to 45"),
            band("Label24", 1440, 2400, 615, "32 to 45"),
            band("Label25", 2520, 2280, 855, "Severely Overweight", Align::Centre, 495),
            band("Label26", 240, 3000, 615, "Over 45"),
            band("Label27", 1440, 3000, 615, "Over 45"),
            band("Label28", 2520, 2880, 855, "Morbidly Obese", Align::Centre, 375),

            {.kind = Frame, .name = "Frame1",
             .left = 3840, .top = 120, .width = 3135, .height = 3855,
             .text = "Calculate Your Body Mass Index"},

            {.kind = Frame, .name = "Frame2", .container = "Frame1",
             .left = 240, .top = 360, .width = 2655, .height = 1095},
            {.kind = Label, .name = "Label1", .container = "Frame2",
             .left = 120, .top = 240, .width = 1575, .height = 255, .text = "Enter your weight in"},
            {.kind = TextBox, .name = "Text1", .container = "Frame2",
             .left = 360, .top = 600, .width = 975, .height = 285},
            {.kind = OptionButton, .name = "Option1", .container = "Frame2",
             .left = 1680, .top = 240, .width = 735, .height = 255,
             .text = "kg's", .font = kSans975},
            {.kind = OptionButton, .name = "Option2", .container = "Frame2",
             .left = 1680, .top = 600, .width = 615, .height = 255,
             .text = "lb's", .font = kSans975},

            {.kind = Frame, .name = "Frame3", .container = "Frame1",
             .left = 240, .top = 1560, .width = 2655, .height = 1095},
            {.kind = Label, .name = "Label4", .container = "Frame3",
             .left = 120, .top = 240, .width = 1455, .height = 255, .text = "Enter your height in"},
            {.kind = TextBox, .name = "Text2", .container = "Frame3",
             .left = 360, .top = 600, .width = 975, .height = 285},
            {.kind = OptionButton, .name = "Option3", .container = "Frame3",
             .left = 1680, .top = 240, .width = 735, .height = 255,
             .text = "cm's", .font = kSans975},
            {.kind = OptionButton, .name = "Option4", .container = "Frame3",
             .left = 1680, .top = 600, .width = 855, .height = 255,
             .text = "inch's", .font = kSans975},

            {.kind = CommandButton, .name = "Command1", .container = "Frame1",
             .left = 240, .top = 2880, .width = 1695, .height = 375, .text = "Calculate",
             .font = kSansBold},
            {.kind = CommandButton, .name = "Command2", .container = "Frame1",
             .left = 2040, .top = 2880, .width = 855, .height = 375, .text = "Clear",
             .font = kSansBold},
            {.kind = TextBox, .name = "Text4", .container = "Frame1",
             .left = 720, .top = 3360, .width = 1215, .height = 375, .text = "Your BMI is",
             .font = kSansBold975, .backColour = kLightGrey, .edge = Edge::None,
             .visible = false, .tabStop = false},
            {.kind = TextBox, .name = "Text3", .container = "Frame1",
             .left = 1920, .top = 3360, .width = 615, .height = 360, .font = kSansBold975,
             .backColour = kLightGrey, .edge = Edge::None, .tabStop = false, .locked = true},

            {.kind = Label, .name = "Label29",
             .left = 3840, .top = 4080, .width = 3135, .height = 855,
             .content = ":/content/calculators/bmi_note.txt", .alignment = Align::Centre},
        },
        .tabOrder = {"Text1", "Option1", "Option2", "Text2", "Option3", "Option4",
                     "Command1", "Command2"},
    };
    // clang-format on
    for (const TableRule &rule : kRules)
        addTableRule(design, rule);
    // Returned with all kRules entries added; bodyMassIndexDesign calls this once.
    return design;
}

// Keeps the design in a static, so the reference handed to the registration stays valid and
// makeDesign runs only on the first call.
const WindowDesign &bodyMassIndexDesign() {
    static const WindowDesign design = makeDesign();
    return design;
}

// Binds its controls by design name, and its handlers only move text between the boxes and
// bodyMassIndexOutcome.
class BodyMassIndexWindow : public DesignedWindow {
public:
    // The member binds run after the DesignedWindow base is built and before this body, so the
    // controls exist when the buttons are wired here.
    BodyMassIndexWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        onClick(bind<QPushButton>("Command1"), &BodyMassIndexWindow::CalculateBodyMassIndex);
        onClick(bind<QPushButton>("Command2"), &BodyMassIndexWindow::ClearBodyMassIndex);
    }

private:
    // Calls beep first on every press, even when nothing is written.
    void CalculateBodyMassIndex() {
        beep();
        // The rules decide everything; the window only shows it.
        const BmiOutcome outcome = bodyMassIndexOutcome({
            .weight = boxText(weight_),
            .height = boxText(height_),
            .options = options_.selected(),
        });
        // An outcome without an index writes nothing. This handler never hides the caption either,
        // so a press that fails after an earlier success leaves the old index and caption on
        // screen.
        writeText(index_, outcome.index);
        // The caption box starts hidden (visible false in the design) and is shown only by a
        // successful outcome.
        if (outcome.showCaption)
            caption_->show();
    }

    // Empties the inputs, hides the caption and then empties the index, so after a clear the
    // window looks as it did before the first calculation.
    void ClearBodyMassIndex() {
        beep();
        emptyBoxes({weight_, height_});
        caption_->hide();
        emptyBoxes({index_});
    }

    QLineEdit *const weight_ = bind<QLineEdit>("Text1");
    QLineEdit *const height_ = bind<QLineEdit>("Text2");
    // Text3 is locked in the design and has no tab stop, so only this code writes it.
    QLineEdit *const index_ = bind<QLineEdit>("Text3");
    // Bound as a text box even though it only holds the fixed caption "Your BMI is". Only show and
    // hide are called on it here.
    QLineEdit *const caption_ = bind<QLineEdit>("Text4");
    // Each value must equal the number in its button's name. For example, Inches is 4 and binds
    // "Option4", the "inch's" button.
    const NumberedOptions options_{*this,
                                   {bmi_options::Kilograms, bmi_options::Pounds,
                                    bmi_options::Centimetres, bmi_options::Inches}};
};

} // namespace

// Passes the design function rather than a built design, so makeDesign runs only when the design
// is first needed.
WindowRegistration bodyMassIndexWindow() {
    return windowOfClass<BodyMassIndexWindow>(&bodyMassIndexDesign);
}

} // namespace tavelin
