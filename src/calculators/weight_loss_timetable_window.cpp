/*
 * Builds the Weight-Loss Timetable window and wires Calculate and Clear. The inputs (current and
 * desired weight and the choice of kgs or lbs) sit in Frame1, while every result label lies below
 * the area the short window shows. The results are uncovered by making the window taller, not by
 * showing controls. Calculate hands both box texts and the selected option to weightLossTimetable;
 * if that refuses, nothing changes, and otherwise the rate captions are written, the window takes
 * the timetable's height and the four figures are filled in. Clear shrinks the window back to its
 * short height and empties the two weight boxes.
 */
#include "calculators/weight_loss_timetable_window.h"

#include "calculators/calculator_window.h"
#include "calculators/weight_loss_timetable.h"
#include "shell/beep.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavelin {
namespace {

// A result-area label placed directly in the window, not in a frame, always 255 high; without a
// caption it starts empty and waits for Calculate to fill it.
ControlDesign label(std::string_view name, int left, int top, int width,
                    std::string_view caption = {}, Align alignment = Align::Left) {
    return {.kind = ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 255,
            .text = caption,
            .alignment = alignment};
}

// Every control not given a font takes the window font kSans975. Label11 gets its text from the
// named resource rather than from a caption.
const WindowDesign &weightLossTimetableDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them. Everything from Label4 down
    // lies below the short window's client area until Calculate uncovers it.
    // clang-format off
    static const WindowDesign design{
        .window = WindowId::WeightLossTimetable,
        .font = kSans975,
        .controls = {
            {.kind = Frame, .name = "Frame1",
             .left = 240, .top = 0, .width = 3855, .height = 1935},
            {.kind = Label, .name = "Label1", .container = "Frame1",
             .left = 240, .top = 240, .width = 1575, .height = 255, .text = "Current Weight:",
             .alignment = Align::Right},
            {.kind = TextBox, .name = "Text1", .container = "Frame1",
             .left = 2160, .top = 240, .width = 1215, .height = 375},
            {.kind = Label, .name = "Label2", .container = "Frame1",
             .left = 240, .top = 720, .width = 1575, .height = 255, .text = "Desired Weight:",
             .alignment = Align::Right},
            {.kind = TextBox, .name = "Text2", .container = "Frame1",
             .left = 2160, .top = 720, .width = 1215, .height = 375},
            {.kind = Label, .name = "Label3", .container = "Frame1",
             .left = 240, .top = 1200, .width = 1575, .height = 255, .text = "Measurement:",
             .alignment = Align::Right},
            {.kind = OptionButton, .name = "Option1", .container = "Frame1",
             .left = 2160, .top = 1200, .width = 735, .height = 255, .text = "kgs"},
            {.kind = OptionButton, .name = "Option2", .container = "Frame1",
             .left = 2160, .top = 1560, .width = 615, .height = 240, .text = "lbs"},
            {.kind = CommandButton, .name = "Command1",
             .left = 240, .top = 2040, .width = 2295, .height = 375, .text = "Calculate",
             .font = kSansBold},
            {.kind = CommandButton, .name = "Command2",
             .left = 2760, .top = 2040, .width = 1335, .height = 375, .text = "Clear",
             .font = kSansBold},
            label("Label4", 240, 2760, 1935, "Desired Weight-Loss:"),
            label("Label8", 3000, 2760, 1335),
            label("Label12", 240, 3000, 2535, "Loss as a % of body weight:"),
            label("Label13", 3000, 3000, 1335),
            label("Label5", 240, 3360, 1815, "Time required at ..."),
            label("Label6", 480, 3600, 1935, {}, Align::Right),
            label("Label9", 3000, 3600, 1335),
            label("Label7", 480, 3840, 1935, {}, Align::Right),
            label("Label10", 3000, 3840, 1335),
            {.kind = Label, .name = "Label11",
             .left = 120, .top = 4320, .width = 4215, .height = 735,
             .content = ":/content/calculators/weight_loss_note.txt",
             .font = FontSpec{.face = "MS Serif", .points = 6.75}, .alignment = Align::Centre},
        },
        .tabOrder = {"Text1", "Text2", "Option1", "Option2", "Command1", "Command2"},
    };
    // clang-format on
    return design;
}

class WeightLossTimetableWindow : public DesignedWindow {
public:
    // The box and label fields below are bound before this body runs, because fields are
    // initialised ahead of the constructor body.
    WeightLossTimetableWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        onClick(bind<QPushButton>("Command1"),
                &WeightLossTimetableWindow::CalculateWeightLossTimetable);
        onClick(bind<QPushButton>("Command2"),
                &WeightLossTimetableWindow::ClearWeightLossTimetable);
    }

private:
    void CalculateWeightLossTimetable() {
        beep();
        // The unit reaches weightLossTimetable as the selected option numbers, so a window with
        // neither button chosen passes neither Kilograms nor Pounds.
        const std::optional<WeightLossTimetable> timetable = weightLossTimetable({
            .current = boxText(current_),
            .desired = boxText(desired_),
            .options = options_.selected(),
        });
        // On a refusal the window keeps its height and every label keeps its text.
        if (!timetable)
            return;
        writeText(firstRate_, timetable->firstRate);
        writeText(secondRate_, timetable->secondRate);
        // outerHeightTwips defaults to WeightLossTallHeight, 5445 twips against 2955 for the short
        // window, which uncovers the result labels from Label4 down.
        setOuterHeightTwips(timetable->outerHeightTwips);
        writeText(loss_, timetable->loss);
        writeText(firstWeeks_, timetable->firstWeeks);
        writeText(secondWeeks_, timetable->secondWeeks);
        writeText(percentage_, timetable->percentage);
    }

    void ClearWeightLossTimetable() {
        beep();
        // The results keep their texts, out of view, until the next Calculate.
        setOuterHeightTwips(WeightLossShortHeight);
        // The option buttons keep their choice, so only the two weights need typing again.
        emptyBoxes({current_, desired_});
    }

    QLineEdit *const current_ = bind<QLineEdit>("Text1");
    QLineEdit *const desired_ = bind<QLineEdit>("Text2");
    // Kilograms is option 1 and Pounds option 2, matching Option1 and Option2 in the design.
    const NumberedOptions options_{*this,
                                   {weight_loss_options::Kilograms, weight_loss_options::Pounds}};
    // Label6 and Label7 hold the two rate captions, and Label9 and Label10 hold the weeks at those
    // rates, on the same rows.
    QLabel *const firstRate_ = bind<QLabel>("Label6");
    QLabel *const secondRate_ = bind<QLabel>("Label7");
    QLabel *const loss_ = bind<QLabel>("Label8");
    QLabel *const firstWeeks_ = bind<QLabel>("Label9");
    QLabel *const secondWeeks_ = bind<QLabel>("Label10");
    QLabel *const percentage_ = bind<QLabel>("Label13");
};

} // namespace

WindowRegistration weightLossTimetableWindow() {
    return windowOfClass<WeightLossTimetableWindow>(&weightLossTimetableDesign);
}

} // namespace tavelin
