/*
 * Builds the Kilojoule/Calorie converter window and wires its three buttons. Each convert button
 * reads one box and passes its text to the converter for that direction. It writes the result into
 * the other box only when there is one, so a rejected amount leaves that box as it was. Clear All
 * Values empties both boxes. The design is a function-local static, built once on first use.
 */
#include "calculators/energy_converter_window.h"

#include "calculators/calculator_window.h"
#include "calculators/energy_converter.h"
#include "shell/beep.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QLineEdit>
#include <QPushButton>

namespace tavelin {
namespace {

// The captions give the largest accepted inputs, 32,635 and 7,800. The bounds in
// energy_converter.cpp sit one above these and are exclusive.
const WindowDesign &energyConverterDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .window = WindowId::EnergyConverter,
        .controls = {
            {.kind = Label, .name = "Label2",
             .left = 360, .top = 480, .width = 975, .height = 255, .text = "Kilojoules",
             .font = kSans975},
            {.kind = TextBox, .name = "Text1",
             .left = 1440, .top = 360, .width = 1935, .height = 375, .font = kSans975},
            {.kind = Label, .name = "Label3",
             .left = 1680, .top = 720, .width = 1455, .height = 255, .text = "(max input: 32,635)"},
            {.kind = Label, .name = "Label1",
             .left = 360, .top = 1440, .width = 855, .height = 255, .text = "Calories",
             .font = kSans975},
            {.kind = TextBox, .name = "Text2",
             .left = 1440, .top = 1320, .width = 1935, .height = 375, .font = kSans975},
            {.kind = Label, .name = "Label4",
             .left = 1680, .top = 1680, .width = 1455, .height = 255, .text = "(max input 7,800)"},
            {.kind = CommandButton, .name = "Command2",
             .left = 120, .top = 2160, .width = 1815, .height = 375,
             .text = "Kilojoules to Calories"},
            {.kind = CommandButton, .name = "Command3",
             .left = 120, .top = 2640, .width = 1815, .height = 375,
             .text = "Calories to Kilojoules"},
            {.kind = CommandButton, .name = "Command1",
             .left = 2160, .top = 2160, .width = 1455, .height = 855, .text = "Clear All Values"},
        },
        .tabOrder = {"Text1", "Text2", "Command2", "Command3", "Command1"},
    };
    // clang-format on
    return design;
}

class EnergyConverterWindow : public DesignedWindow {
public:
    EnergyConverterWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        // The button names do not follow their screen order: Command2 and Command3 convert, and
        // Command1 clears. These must match the names in the design above.
        onClick(bind<QPushButton>("Command2"), &EnergyConverterWindow::ConvertKilojoulesToCalories);
        onClick(bind<QPushButton>("Command3"), &EnergyConverterWindow::ConvertCaloriesToKilojoules);
        onClick(bind<QPushButton>("Command1"), &EnergyConverterWindow::ClearEnergyConverter);
    }

private:
    // Reads Text1 and writes only Text2. No arithmetic happens here, and a rejected amount writes
    // nothing.
    void ConvertKilojoulesToCalories() {
        beep();
        writeText(calories_, caloriesFromKilojoules(boxText(kilojoules_)));
    }

    // Reads Text2 and writes only Text1.
    void ConvertCaloriesToKilojoules() {
        beep();
        writeText(kilojoules_, kilojoulesFromCalories(boxText(calories_)));
    }

    // Empties the kilojoules box first, then the calories box.
    void ClearEnergyConverter() {
        beep();
        emptyBoxes({kilojoules_, calories_});
    }

    QLineEdit *const kilojoules_ = bind<QLineEdit>("Text1");
    QLineEdit *const calories_ = bind<QLineEdit>("Text2");
};

} // namespace

// Passes the design function, so the design is built only when it is first needed.
WindowRegistration energyConverterWindow() {
    return windowOfClass<EnergyConverterWindow>(&energyConverterDesign);
}

} // namespace tavelin
