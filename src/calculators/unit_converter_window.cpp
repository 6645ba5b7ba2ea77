#include "calculators/unit_converter_window.h"

#include "calculators/calculator_window.h"
#include "calculators/unit_converter.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"

#include <array>

namespace tavelin {
namespace {

// The two mode buttons of a frame: metric to imperial above, imperial to metric below.
ControlDesign modeButton(std::string_view name, std::string_view frame, int top,
                         std::string_view caption) {
    return {.kind = ControlKind::CommandButton,
            .name = name,
            .container = frame,
            .left = 240,
            .top = top,
            .width = 2295,
            .height = 495,
            .text = caption};
}

ControlDesign frame(std::string_view name, int left, int top, std::string_view caption) {
    return {.kind = ControlKind::Frame,
            .name = name,
            .left = left,
            .top = top,
            .width = 2775,
            .height = 2055,
            .text = caption};
}

const WindowDesign &unitConverterDesign() {
    using enum ControlKind;
    constexpr std::string_view toImperial = "Metric to Imperial";
    constexpr std::string_view toMetric = "Imperial to Metric";
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .name = "Form49",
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

// Command1 to Command6, each with its row of the mode table.
template <int Button> void SelectConversionMode(DesignedWindow &window) {
    beep();
    const ConversionMode &mode = ConversionModes()[Button - 1];
    writeText(window, "Label1", std::string(mode.kind));
    writeText(window, "Label2", std::string(mode.direction));
    writeText(window, "Label3", std::string(mode.prompt));
    for (const char *shown : {"Command7", "Command8", "Text1"})
        setShown(window, shown, true);
    emptyBoxes(window, {"Text1", "Text2"});
}

void ConvertUnits(DesignedWindow &window) {
    beep();
    // The result box and its caption show before anything is checked.
    setShown(window, "Text2", true);
    setShown(window, "Label4", true);
    const UnitConversionOutcome outcome = tavelin::ConvertUnits({
        .value = boxText(window, "Text1"),
        .kind = boxText(window, "Label1"),
        .direction = boxText(window, "Label2"),
    });
    writeText(window, "Text1", outcome.value);
    writeText(window, "Text2", outcome.result);
}

void ClearUnitConverter(DesignedWindow &window) {
    beep();
    emptyBoxes(window, {"Text1", "Text2"});
    setShown(window, "Text2", false);
    setShown(window, "Label4", false);
}

constexpr std::array kModeHandlers = {
    &SelectConversionMode<1>, &SelectConversionMode<2>, &SelectConversionMode<3>,
    &SelectConversionMode<4>, &SelectConversionMode<5>, &SelectConversionMode<6>,
};

constexpr const char *kModeButtons[] = {"Command1", "Command2", "Command3",
                                        "Command4", "Command5", "Command6"};

} // namespace

DesignedWindow *makeUnitConverterWindow(QWidget *parent) {
    auto *window = new DesignedWindow(*findWindowSettings("Form49"), parent);
    window->build(unitConverterDesign());
    for (std::size_t i = 0; i < kModeHandlers.size(); ++i)
        onClick(window, kModeButtons[i], kModeHandlers[i]);
    onClick(window, "Command7", &ConvertUnits);
    onClick(window, "Command8", &ClearUnitConverter);
    return window;
}

} // namespace tavelin
