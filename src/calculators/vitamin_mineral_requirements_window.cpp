/*
 * Builds the Vitamin and Mineral Requirements window from two parts. A hand-listed part holds the
 * sex and status option buttons, the age box and the two buttons; eighteen result rows are
 * generated from kRows into the Vitamins and Minerals frames, nine to a frame. kRows ties the two
 * parts together: addRows creates each value label under the name kRows gives it, and the
 * constructor binds values_ by the same names in the same order. Calculate hands the age text and
 * the selected options to vitaminMineralRequirements and, unless it refuses, writes its eighteen
 * texts into the value labels in that order; Clear empties the age box and every value label.
 */
#include "calculators/vitamin_mineral_requirements_window.h"

#include "calculators/calculator_window.h"
#include "calculators/vitamin_mineral_requirements.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstddef>

namespace tavelin {
namespace {

// One row of the result frames: the nutrient's name, the label its value goes
// into and the unit, each label known by its name. Nine rows a frame.
struct ResultRow {
    // Name of the frame the row's three labels are placed in; the first nine rows go into Frame11
    // and the last nine into Frame12.
    std::string_view frame;
    std::string_view nameLabel;
    std::string_view name;
    int nameWidth;
    // Name under which addRows creates the empty value label and under which the constructor later
    // binds it into values_.
    const char *valueLabel;
    const char *unitLabel;
    std::string_view unit;
    int unitWidth; // wider for the units that carry a footnote mark
};

// In the order of a group's texts.
// clang-format off
constexpr ResultRow kRows[] = {
    {"Frame11", "Label15", "Vitamin A", 855, "Label66", "Label38", "µg °'", 375},
    {"Frame11", "Label16", "Thiamin", 735, "Label67", "Label39", "mg", 255},
    {"Frame11", "Label17", "Riboflavin", 855, "Label68", "Label40", "mg", 255},
    {"Frame11", "Label18", "Niacin", 615, "Label69", "Label42", "mg", 255},
    {"Frame11", "Label19", "Vitamin B6", 975, "Label70", "Label43", "mg", 255},
    {"Frame11", "Label20", "Folic Acid", 855, "Label71", "Label44", "µg", 255},
    {"Frame11", "Label21", "Vitamin B12", 1095, "Label72", "Label45", "µg", 255},
    {"Frame11", "Label22", "Vitamin C", 855, "Label73", "Label46", "mg", 255},
    {"Frame11", "Label23", "Vitamin E", 855, "Label74", "Label47", "mg °²", 375},
    {"Frame12", "Label24", "Zinc", 495, "Label75", "Label48", "mg", 255},
    {"Frame12", "Label25", "Iron", 495, "Label76", "Label49", "mg", 255},
    {"Frame12", "Label26", "Iodine", 615, "Label77", "Label50", "µg", 255},
    {"Frame12", "Label27", "Magnesium", 1095, "Label78", "Label51", "mg", 255},
    {"Frame12", "Label28", "Calcium", 735, "Label79", "Label52", "mg", 255},
    {"Frame12", "Label29", "Phosphorus", 1095, "Label80", "Label53", "mg", 255},
    {"Frame12", "Label30", "Selenium", 855, "Label81", "Label54", "µg", 255},
    {"Frame12", "Label31", "Sodium", 735, "Label82", "Label55", "mg", 255},
    {"Frame12", "Label32", "Potassium", 975, "Label83", "Label56", "mg", 255},
};
// clang-format on
static_assert(std::size(kRows) == kRequirementTextCount);

// Rows restart at the top of each frame because the row index is taken modulo this, so index 9,
// zinc, lands in the same place in Frame12 as index 0, vitamin A, does in Frame11.
constexpr int kRowsPerFrame = 9;
constexpr int kFirstRowTop = 240;
// With a step of 360 and a height of 255, each row leaves a gap of 105. The ninth row of a frame
// starts at 240 + 360 × 8 = 3120 and ends at 3375, inside the frames' height of 3615.
constexpr int kRowStep = 360;
constexpr int kRowHeight = 255;

// A label of a result row; all but Vitamin A's name keep the face colour.
ControlDesign rowLabel(const ResultRow &row, std::string_view name, int left, int top, int width,
                       std::string_view text) {
    return {.kind = ControlKind::Label,
            .name = name,
            .container = row.frame,
            .left = left,
            .top = top,
            .width = width,
            .height = kRowHeight,
            .text = text,
            .backColour = name == "Label15" ? kLightGrey : kFaceColour};
}

// Appends three labels per row to the end of controls, name then value then unit, so 54 controls
// follow the hand-listed ones in kRows order.
void addRows(std::vector<ControlDesign> &controls) {
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const ResultRow &row = kRows[i];
        // For index 10, iron: 10 % 9 = 1, so top = 240 + 360 × 1 = 600, the second row of Frame12.
        const int top = kFirstRowTop + kRowStep * (i % kRowsPerFrame);
        // Only the name and value labels get kSans975 here; the unit label keeps whatever font the
        // design gives by default.
        ControlDesign name = rowLabel(row, row.nameLabel, 120, top, row.nameWidth, row.name);
        name.font = kSans975;
        // The value label starts with no text and gets a single fixed border and centred text, so
        // it reads as a box that Calculate fills.
        ControlDesign value = rowLabel(row, row.valueLabel, 1320, top, 975, {});
        value.font = kSans975;
        value.alignment = Align::Centre;
        value.edge = Edge::FixedSingle;
        controls.insert(
            controls.end(),
            {name, value, rowLabel(row, row.unitLabel, 2400, top, row.unitWidth, row.unit)});
    }
}

// The hand-listed controls come first and addRows appends the rows after them. The tab order names
// only the inputs and the two buttons, so no result label takes focus by tab.
WindowDesign makeDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    WindowDesign design{
        .window = WindowId::VitaminMineralRequirements,
        .controls = {
            {.kind = Frame, .name = "Frame1",
             .left = 120, .top = 120, .width = 1695, .height = 1095,
             .text = "Gender ", .foreColour = kBlue},
            optionButton("Option1", "Frame1", 240, 1215, "Female", kSans975),
            optionButton("Option2", "Frame1", 600, 1095, "Male", kSans975),
            {.kind = Frame, .name = "Frame2",
             .left = 2160, .top = 120, .width = 1695, .height = 1095,
             .text = "Age (years) ", .foreColour = kBlue},
            {.kind = TextBox, .name = "Text1", .container = "Frame2",
             .left = 480, .top = 360, .width = 735, .height = 375, .font = kSans975},
            {.kind = Frame, .name = "Frame3",
             .left = 4200, .top = 120, .width = 1815, .height = 1095,
             .text = "Status", .foreColour = kBlue},
            optionButton("Option6", "Frame3", 240, 1095, "Normal", kSans975),
            optionButton("Option7", "Frame3", 480, 1215, "Pregnant", kSans975),
            optionButton("Option8", "Frame3", 720, 1215, "Lactating", kSans975),
            {.kind = Frame, .name = "Frame11",
             .left = 120, .top = 1320, .width = 2895, .height = 3615,
             .text = "Vitamins ", .foreColour = kBlue, .backColour = kLightGrey},
            {.kind = Frame, .name = "Frame12",
             .left = 3120, .top = 1320, .width = 2895, .height = 3615,
             .text = "Minerals ", .foreColour = kBlue, .backColour = kFaceColour},
            // A leftover one pixel wide, in the niacin row under that row's unit.
            {.kind = Label, .name = "Label41", .container = "Frame11",
             .left = 2520, .top = 1320, .width = 15, .height = 255, .text = "Label41",
             .backColour = kFaceColour},
            {.kind = CommandButton, .name = "Command1",
             .left = 120, .top = 5040, .width = 1695, .height = 495, .text = "Calculate",
             .font = kSansBold},
            {.kind = CommandButton, .name = "Command2",
             .left = 1920, .top = 5040, .width = 1695, .height = 495, .text = "Clear",
             .font = kSansBold},
            {.kind = Label, .name = "Label59",
             .left = 3840, .top = 5040, .width = 2295, .height = 495,
             .text = "µg °'  = microgram retinol equivalents mg °² = milligram alpha tocopherol"
                     "                equivalents.",
             .font = FontSpec{.face = "MS Serif", .points = 6.75}, .foreColour = kBlack,
             .markedUnitsStartLines = true},
        },
        .tabOrder = {"Option1", "Option2", "Text1", "Option6", "Option7", "Option8",
                     "Command1", "Command2"},
    };
    // clang-format on
    addRows(design.controls);
    // The design is returned by value and kept by vitaminMineralRequirementsDesign, which calls
    // makeDesign only once.
    return design;
}

const WindowDesign &vitaminMineralRequirementsDesign() {
    // A function-local static is initialised on the first call only, and standard C++ makes that
    // initialisation thread-safe, so every window shares one design.
    static const WindowDesign design = makeDesign();
    return design;
}

class VitaminMineralRequirementsWindow : public DesignedWindow {
public:
    VitaminMineralRequirementsWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        // values_[i] is bound to row i's value label, which keeps the label order equal to the
        // order of a group's texts from vitaminMineralRequirements.
        for (std::size_t i = 0; i < kRequirementTextCount; ++i) {
            values_[i] = bind<QLabel>(kRows[i].valueLabel);
        }
        onClick(bind<QPushButton>("Command1"),
                &VitaminMineralRequirementsWindow::CalculateRequirements);
        onClick(bind<QPushButton>("Command2"),
                &VitaminMineralRequirementsWindow::ClearRequirements);
    }

private:
    void CalculateRequirements() {
        beep();
        // The rules decide everything; the window only shows it.
        const std::optional<RequirementTexts> texts = vitaminMineralRequirements({
            .age = boxText(age_),
            .options = options_.selected(),
        });
        // A refusal returns after the beep with no change, so any texts from an earlier Calculate
        // stay in the value labels.
        if (!texts)
            return;
        // All eighteen labels are written on every accepted press, so none keeps a text from an
        // earlier group.
        for (std::size_t i = 0; i < kRequirementTextCount; ++i)
            writeText(values_[i], std::string((*texts)[i]));
    }

    // Clear does not touch the option buttons, so the chosen sex and status stay selected.
    void ClearRequirements() {
        beep();
        emptyBoxes({age_});
        for (QLabel *value : values_)
            emptyBoxes({value});
    }

    QLineEdit *const age_ = bind<QLineEdit>("Text1");
    // The numbers listed are the option buttons' numbers, sex first and status after; selected()
    // reads them when Calculate is pressed.
    const NumberedOptions options_{*this,
                                   {requirements_options::Female, requirements_options::Male,
                                    requirements_options::Normal, requirements_options::Pregnant,
                                    requirements_options::Lactating}};
    // Starts as eighteen null pointers and is filled in the constructor body, after all the fields
    // above are initialised.
    std::array<QLabel *, kRequirementTextCount> values_{};
};

} // namespace

WindowRegistration vitaminMineralRequirementsWindow() {
    return windowOfClass<VitaminMineralRequirementsWindow>(&vitaminMineralRequirementsDesign);
}

} // namespace tavelin
