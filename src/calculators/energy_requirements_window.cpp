/*
 * Declares the Daily Energy/Macronutrient Requirements window as a static design of frames, boxes,
 * option buttons and labels, plus a DesignedWindow subclass that binds those controls by name.
 * Calculate beeps, shows the two hidden notes, hands the box texts and selected options to
 * energyRequirementsOutcome and writes each result back. Clear beeps, empties the boxes and result
 * labels and hides the notes again. energyRequirementsWindow registers the class together with its
 * design.
 */
#include "calculators/energy_requirements_window.h"

#include "calculators/calculator_window.h"
#include "calculators/energy_requirements.h"
#include "shell/beep.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace tavelin {
namespace {

// Only the container differs between calls, so all three text boxes share one position and size
// within their frames.
ControlDesign box(std::string_view name, std::string_view frame) {
    return {.kind = ControlKind::TextBox,
            .name = name,
            .container = frame,
            .left = 360,
            .top = 360,
            .width = 855,
            .height = 375,
            .font = kSans975};
}

// A caption of the results frame, bold at x 240.
ControlDesign caption(std::string_view name, int top, int width, std::string_view text) {
    return {.kind = ControlKind::Label,
            .name = name,
            .container = "Frame7",
            .left = 240,
            .top = top,
            .width = width,
            .height = 255,
            .text = text,
            .font = kSansBold};
}

// A value label of the results frame; visible false gives a label that starts hidden, as the two
// "Not More than" notes do until the window shows them.
ControlDesign result(std::string_view name, int left, int top, int width,
                     std::string_view text = {}, bool visible = true) {
    return {.kind = ControlKind::Label,
            .name = name,
            .container = "Frame7",
            .left = left,
            .top = top,
            .width = width,
            .height = 255,
            .text = text,
            .visible = visible};
}

// Built once, on the first call, as a function-local static, so every window shares the same
// design and the returned reference stays valid.
const WindowDesign &energyRequirementsDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .window = WindowId::EnergyRequirements,
        .controls = {
            {.kind = Frame, .name = "Frame2",
             .left = 120, .top = 120, .width = 1575, .height = 975, .text = "Gender"},
            optionButton("Option7", "Frame2", 240, 975, " Female "),
            optionButton("Option8", "Frame2", 480, 735, " Male "),

            {.kind = Frame, .name = "Frame4",
             .left = 120, .top = 1200, .width = 1575, .height = 1455, .text = "Ideal Weight"},
            box("Text2", "Frame4"),
            optionButton("Option3", "Frame4", 840, 615, "lb's"),
            optionButton("Option4", "Frame4", 1080, 615, "kg's"),

            {.kind = Frame, .name = "Frame3",
             .left = 120, .top = 2760, .width = 1575, .height = 1695, .text = "Height"},
            box("Text3", "Frame3"),
            {.kind = OptionButton, .name = "Option6", .container = "Frame3",
             .left = 240, .top = 840, .width = 1215, .height = 375,
             .text = "Feet/Inches      (#'##)"},
            optionButton("Option5", "Frame3", 1320, 1215, "cm's"),

            {.kind = Frame, .name = "Frame8",
             .left = 1800, .top = 120, .width = 1575, .height = 975, .text = "Age"},
            box("Text4", "Frame8"),

            {.kind = Frame, .name = "Frame5",
             .left = 1800, .top = 1200, .width = 1695, .height = 1095, .text = "Status"},
            optionButton("Option9", "Frame5", 240, 1095, "Normal"),
            optionButton("Option10", "Frame5", 480, 1215, "Pregnant"),
            optionButton("Option1", "Frame5", 720, 1215, "Lactating"),

            {.kind = Frame, .name = "Frame6",
             .left = 1800, .top = 2400, .width = 1695, .height = 1095, .text = "Country"},
            optionButton("Option12", "Frame6", 240, 1215, "Aust/NZ"),
            optionButton("Option13", "Frame6", 480, 1215, "U.S.A."),
            optionButton("Option14", "Frame6", 720, 1095, "Other"),

            {.kind = Frame, .name = "Frame9",
             .left = 1800, .top = 3600, .width = 1695, .height = 855, .text = "Measurement"},
            optionButton("Option15", "Frame9", 240, 975, "Kilojoules"),
            optionButton("Option16", "Frame9", 480, 855, "Calories"),

            {.kind = Frame, .name = "Frame7",
             .left = 3600, .top = 120, .width = 3375, .height = 4815,
             .text = "Your Daily Requirements"},
            caption("Label1", 360, 735, "Energy:"),
            result("Label2", 480, 600, 2775),
            caption("Label3", 960, 735, "Protein:"),
            result("Label4", 480, 1200, 2775),
            caption("Label5", 1560, 2175, "Complex Carbohydrates:"),
            result("Label6", 480, 1800, 2775),
            caption("Label7", 2160, 735, "Sugars:"),
            result("Label17", 480, 2400, 1095, "Not More than", false),
            result("Label8", 1560, 2400, 1695),
            caption("Label9", 2760, 1095, "Fats:"),
            result("Label16", 480, 3000, 1095, "Not More than ", false),
            result("Label10", 1560, 3000, 1695),
            caption("Label11", 3360, 1215, "Dietary Fibre:"),
            result("Label12", 480, 3600, 2775),
            caption("Label13", 3960, 1095, "Cholesterol:"),
            result("Label14", 480, 4200, 2775),

            {.kind = CommandButton, .name = "Command1",
             .left = 120, .top = 4560, .width = 1575, .height = 495, .text = "Calculate",
             .font = kSansBold},
            {.kind = CommandButton, .name = "Command2",
             .left = 1800, .top = 4560, .width = 1695, .height = 495, .text = "Clear",
             .font = kSansBold},
            {.kind = Label, .name = "Label15",
             .left = 120, .top = 5160, .width = 6855, .height = 495,
             .content = ":/content/calculators/energy_note.txt",
             .font = FontSpec{.face = "MS Serif", .points = 6.75}},
        },
        .tabOrder = {"Option7", "Option8", "Text2", "Option3", "Option4", "Text3", "Option6",
                     "Option5", "Text4", "Option9", "Option10", "Option1", "Option12",
                     "Option13", "Option14", "Option15", "Option16", "Command1", "Command2"},
    };
    // clang-format on
    return design;
}

// Holds no state of its own beyond the bound control pointers; every rule lives in
// energyRequirementsOutcome.
class EnergyRequirementsWindow : public DesignedWindow {
public:
    // The default member initializers below run after the DesignedWindow base is constructed and
    // before this body, so each bind there looks up controls of the design already given to the
    // base.
    EnergyRequirementsWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        onClick(bind<QPushButton>("Command1"),
                &EnergyRequirementsWindow::CalculateEnergyRequirements);
        onClick(bind<QPushButton>("Command2"), &EnergyRequirementsWindow::ClearEnergyRequirements);
    }

private:
    // Shows the notes before computing, so they appear even when a check stops the press and the
    // results come back empty.
    void CalculateEnergyRequirements() {
        beep();
        notes_[0]->show();
        notes_[1]->show();
        // The rules decide everything; the window only shows it.
        const EnergyOutcome outcome = energyRequirementsOutcome({
            .weight = boxText(weight_),
            .height = boxText(height_),
            .age = boxText(age_),
            .options = options_.selected(),
        });
        // Writes the height box only when the outcome carries the "error" marker; otherwise the
        // typed text is left alone.
        writeText(height_, outcome.height);
        writeText(energy_, outcome.energy);
        writeText(protein_, outcome.protein);
        writeText(carbohydrates_, outcome.carbohydrates);
        writeText(sugars_, outcome.sugars);
        writeText(fats_, outcome.fats);
        writeText(fibre_, outcome.fibre);
        writeText(cholesterol_, outcome.cholesterol);
    }

    // Empties the three input boxes and the seven result labels; an "error" marker goes too, since
    // it sits in the height box.
    void ClearEnergyRequirements() {
        beep();
        emptyBoxes({age_, weight_, height_, energy_, protein_, carbohydrates_, sugars_, fats_,
                    fibre_, cholesterol_});
        // The notes are hidden again, as the design first has them.
        notes_[0]->hide();
        notes_[1]->hide();
    }

    QLineEdit *const weight_ = bind<QLineEdit>("Text2");
    QLineEdit *const height_ = bind<QLineEdit>("Text3");
    QLineEdit *const age_ = bind<QLineEdit>("Text4");
    // Lists the fourteen buttons the window uses; Option2 and Option11 do not exist in the design,
    // matching the gaps in energy_options. selected() reports which are checked at the moment
    // Calculate is pressed.
    const NumberedOptions options_{
        *this,
        {energy_options::Lactating, energy_options::Pounds, energy_options::Kilograms,
         energy_options::Centimetres, energy_options::FeetAndInches, energy_options::Female,
         energy_options::Male, energy_options::Normal, energy_options::Pregnant,
         energy_options::AustraliaNewZealand, energy_options::UnitedStates,
         energy_options::OtherCountry, energy_options::Kilojoules, energy_options::Calories}};
    QLabel *const energy_ = bind<QLabel>("Label2");
    QLabel *const protein_ = bind<QLabel>("Label4");
    QLabel *const carbohydrates_ = bind<QLabel>("Label6");
    QLabel *const sugars_ = bind<QLabel>("Label8");
    QLabel *const fats_ = bind<QLabel>("Label10");
    QLabel *const fibre_ = bind<QLabel>("Label12");
    QLabel *const cholesterol_ = bind<QLabel>("Label14");
    // Shown from the first Calculate until Clear.
    const std::array<QLabel *, 2> notes_{bind<QLabel>("Label16"), bind<QLabel>("Label17")};
};

} // namespace

// Pairs the class with its design accessor, passed as a function rather than as a built design.
WindowRegistration energyRequirementsWindow() {
    return windowOfClass<EnergyRequirementsWindow>(&energyRequirementsDesign);
}

} // namespace tavelin
