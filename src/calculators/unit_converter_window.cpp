/*
 * Builds the unit converter window from a fixed design and wires its eight buttons. The six mode
 * buttons, two in each frame, each copy one row of ConversionModes() into Label1 to Label3 and
 * uncover the value box with Convert and Clear, which the design starts hidden. Convert sends the
 * value box and the texts of Label1 and Label2 to unitConversionOutcome, so those labels are the
 * only state that carries the chosen mode from a mode press to a conversion. Clear empties both
 * boxes and hides the result box and its caption again, leaving the mode and its buttons in place.
 */
#include "calculators/unit_converter_window.h"

#include "calculators/calculator_window.h"
#include "calculators/unit_converter.h"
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

// The two mode buttons of a frame: metric to imperial above, imperial to metric below.
ControlDesign modeButton(std::string_view name, std::string_view frame, int top,
                         std::string_view caption) {
    // Every mode button has the same left edge and size and sits inside the named frame; only its
    // top differs, 480 for the upper button and 1320 for the lower one.
    return {.kind = ControlKind::CommandButton,
            .name = name,
            .container = frame,
            .left = 240,
            .top = top,
            .width = 2295,
            .height = 495,
            .text = caption};
}

// The three frames share one size; Frame2 sits below Frame1 at top 2520 and Frame3 to their right
// at left 3240, and each frame's buttons are placed inside it.
ControlDesign frame(std::string_view name, int left, int top, std::string_view caption) {
    return {.kind = ControlKind::Frame,
            .name = name,
            .left = left,
            .top = top,
            .width = 2775,
            .height = 2055,
            .text = caption};
}

// The design is built on the first call and kept in a function-local static, so the returned
// reference stays valid while the program runs. Label1 and Label2 get no text here and stay empty
// until a mode is chosen; Text2 is locked and left out of the tab order, so it only shows results.
const WindowDesign &unitConverterDesign() {
    using enum ControlKind;
    // Each caption is used by three buttons: the upper button of every frame takes the first and
    // the lower button the second.
    constexpr std::string_view toImperial = "Metric to Imperial";
    constexpr std::string_view toMetric = "Imperial to Metric";
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .window = WindowId::UnitConverter,
        .controls = {
            frame("Frame1", 120, 120, "Body Weight "),
            modeButton("Command1", "Frame1", 480, toImperial),
            modeButton("Command2", "Frame1", 1320, toMetric),
            frame("Frame2", 120, 2520, "Body Height "),
            modeButton("Command3", "Frame2", 480, toImperial),
            modeButton("Command4", "Frame2", 1320, toMetric),
            frame("Frame3", 3240, 120, "Food Weight "),
            modeButton("Command5", "Frame3", 480, toImperial),
            modeButton("Command6", "Frame3", 1320, toMetric),
            {.kind = Label, .name = "Label1",
             .left = 3240, .top = 2280, .width = 3015, .height = 255,
             .font = kSansBold975, .foreColour = kBlack, .alignment = Align::Centre},
            {.kind = Label, .name = "Label2",
             .left = 3240, .top = 2520, .width = 3015, .height = 255,
             .font = kSansBold975, .alignment = Align::Centre},
            {.kind = TextBox, .name = "Text1",
             .left = 3960, .top = 2880, .width = 1575, .height = 375,
             .font = kSans975, .visible = false},
            {.kind = Label, .name = "Label3",
             .left = 3240, .top = 3240, .width = 3015, .height = 255, .alignment = Align::Centre},
            {.kind = CommandButton, .name = "Command7",
             .left = 3120, .top = 3600, .width = 1455, .height = 495, .text = "Convert",
             .font = kSansBold, .visible = false},
            {.kind = CommandButton, .name = "Command8",
             .left = 4800, .top = 3600, .width = 1455, .height = 495, .text = "Clear",
             .font = kSansBold, .visible = false},
            {.kind = Label, .name = "Label4",
             .left = 3360, .top = 4320, .width = 975, .height = 375, .text = "Result:",
             .font = FontSpec{.face = "Comic Sans MS", .points = 14.25, .bold = true},
             .foreColour = kBlue, .visible = false},
            {.kind = TextBox, .name = "Text2",
             .left = 4440, .top = 4410, .width = 1575, .height = 360, .font = kSans975,
             .foreColour = kBlack, .backColour = kCyan, .visible = false, .tabStop = false,
             .locked = true},
        },
        .tabOrder = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6",
                     "Text1", "Command7", "Command8"},
    };
    // clang-format on
    return design;
}

class UnitConverterWindow : public DesignedWindow {
public:
    // The pointer fields below are initialised in declaration order before this body runs, so
    // convert_ and clear_ already point at their buttons when their clicks are wired.
    UnitConverterWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        // The template argument is the button's own number, so each button gets its own
        // instantiation of SelectConversionMode.
        onClick(bind<QPushButton>("Command1"), &UnitConverterWindow::SelectConversionMode<1>);
        onClick(bind<QPushButton>("Command2"), &UnitConverterWindow::SelectConversionMode<2>);
        onClick(bind<QPushButton>("Command3"), &UnitConverterWindow::SelectConversionMode<3>);
        onClick(bind<QPushButton>("Command4"), &UnitConverterWindow::SelectConversionMode<4>);
        onClick(bind<QPushButton>("Command5"), &UnitConverterWindow::SelectConversionMode<5>);
        onClick(bind<QPushButton>("Command6"), &UnitConverterWindow::SelectConversionMode<6>);
        onClick(convert_, &UnitConverterWindow::ConvertUnits);
        onClick(clear_, &UnitConverterWindow::ClearUnitConverter);
    }

private:
    // Command1 to Command6, each with its row of the mode table.
    template <int Button> void SelectConversionMode() {
        beep();
        // Button 1 reads row 0 and Button 6 reads row 5, so the table needs at least six rows, in
        // the order of Command1 to Command6.
        const ConversionMode &mode = ConversionModes()[Button - 1];
        // ConvertUnits later reads kind_ and direction_ back as text. Convert stays hidden until
        // this method has run once, so a click on it always finds a mode written here.
        writeText(kind_, std::string(mode.kind));
        writeText(direction_, std::string(mode.direction));
        writeText(prompt_, std::string(mode.prompt));
        // The result box and its caption are not touched here; they stay hidden until Convert, or
        // stay shown after an earlier Convert.
        for (QWidget *shown : std::initializer_list<QWidget *>{convert_, clear_, value_})
            shown->show();
        // Changing mode empties the old value and result, so no figure from the previous mode
        // stays beside the new labels.
        emptyBoxes({value_, result_});
    }

    void ConvertUnits() {
        beep();
        // The result box and its caption show before anything is checked.
        result_->show();
        resultCaption_->show();
        // The request is built from text alone: the value as typed and the mode as the labels show
        // it.
        const UnitConversionOutcome outcome = unitConversionOutcome({
            .value = boxText(value_),
            .kind = boxText(kind_),
            .direction = boxText(direction_),
        });
        // The value box is rewritten from the outcome as well, so the outcome decides what both
        // boxes hold after the press.
        writeText(value_, outcome.value);
        writeText(result_, outcome.result);
    }

    void ClearUnitConverter() {
        beep();
        emptyBoxes({value_, result_});
        // Only the result box and its caption are hidden. The mode labels, the value box and the
        // Convert and Clear buttons stay in view, so another value can be converted in the same
        // mode.
        result_->hide();
        resultCaption_->hide();
    }

    QLabel *const kind_ = bind<QLabel>("Label1");
    QLabel *const direction_ = bind<QLabel>("Label2");
    QLabel *const prompt_ = bind<QLabel>("Label3");
    QLabel *const resultCaption_ = bind<QLabel>("Label4");
    QLineEdit *const value_ = bind<QLineEdit>("Text1");
    QLineEdit *const result_ = bind<QLineEdit>("Text2");
    QPushButton *const convert_ = bind<QPushButton>("Command7");
    QPushButton *const clear_ = bind<QPushButton>("Command8");
};

} // namespace

// The design is passed as its function rather than built here, so it is only built when
// unitConverterDesign is first called.
WindowRegistration unitConverterWindow() {
    return windowOfClass<UnitConverterWindow>(&unitConverterDesign);
}

} // namespace tavelin
