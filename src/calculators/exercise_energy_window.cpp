/*
 * Builds the Exercise Energy Expenditure window and the window class that drives it. The design
 * has a weight box, two unit groups, Calculate and Clear, and two boxes that name the activities.
 * Beside those boxes sit sixty-eight right-aligned labels for the figures. The design is built
 * once, on the first call of exerciseEnergyDesign, and it takes its figure label names from the
 * same static array the window later binds by. Calculate hands the weight text and the selected
 * buttons to exerciseEnergyOutcome and writes its 34 pairs of figures into those labels; Clear
 * empties the weight and every figure.
 */
#include "calculators/exercise_energy_window.h"

#include "calculators/calculator_window.h"
#include "calculators/exercise_energy.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/design_strings.h"
#include "shell/designed_window.h"
#include "shell/table_rule.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

namespace tavelin {
namespace {

// One label carries every column title, placed by runs of blanks rather than by separate controls.
constexpr std::string_view kHeader = " Exercise                      10 mins       60 mins       "
                                     "Exercise                          10 mins      60 mins";

// The figures' labels: left list 10 and 60 minutes, right list 10 and 60
// minutes, seventeen rows each, numbered on from Label2.
constexpr int kFirstFigure = 2;
// 68 labels, Label2 to Label69; Label1 is the header and Label70 the introduction.
constexpr int kFigureCount = 2 * ActivityCount;

// Horizontal place of one figure column, in twips.
struct FigureColumn {
    int left;
    int width;
};
// Left 10-minute, left 60-minute, right 10-minute and right 60-minute, matching the label blocks
// Label2-18, Label19-35, Label36-52 and Label53-69; figure() picks the entry with (label number -
// 2) / 17.
constexpr FigureColumn kColumns[] = {{2400, 855}, {3480, 975}, {7200, 855}, {8280, 975}};

// Label numbers of the two figures of activity `i` in table order.
int tenMinuteLabel(int i) {
    // Left-list activities (i below 17) take Label2 to Label18; the right list skips the left
    // 60-minute block, so activity 17 takes 2 + 17 + 17 = Label36.
    return i < ActivitiesPerList ? kFirstFigure + i : kFirstFigure + ActivitiesPerList + i;
}
int sixtyMinuteLabel(int i) {
    // The 60-minute block follows its 10-minute block by 17, so activity 0 gets Label19 and
    // activity 17 gets Label53.
    return tenMinuteLabel(i) + ActivitiesPerList;
}

// Names of the figures' labels, kept for the designs' views and the handlers.
const std::array<std::string, kFirstFigure + kFigureCount> &labelNames() {
    // Indexed by label number, so entries 0 and 1 stay empty; being static, the strings outlive
    // every design and window that refers to them.
    static const auto names = [] {
        std::array<std::string, kFirstFigure + kFigureCount> all;
        for (int n = kFirstFigure; n < kFirstFigure + kFigureCount; ++n)
            all[n] = "Label" + std::to_string(n);
        return all;
    }();
    return names;
}

// The name as a C string for bind; number must lie from 2 to 69.
const char *figureLabel(int number) {
    return labelNames()[number].c_str();
}

ControlDesign figure(int number) {
    // Example: Label40 gives (40 - 2) / 17 = 2, the right list's 10-minute column at 7200, and row
    // 38 % 17 = 4, so its top is 1680 + 960 = 2640.
    const int column = (number - kFirstFigure) / ActivitiesPerList;
    const int row = (number - kFirstFigure) % ActivitiesPerList;
    return {.kind = ControlKind::Label,
            .name = labelNames()[number],
            .left = kColumns[column].left,
            .top = 1680 + 240 * row,
            .width = kColumns[column].width,
            .height = 255,
            .font = kSans975,
            .alignment = Align::Right};
}

// A borderless grey multi-line box with one activity a line; its height of 4095 covers the 17 rows
// of 240 twips that start at 1680, the same top as the first figure.
ControlDesign namesBox(std::string_view name, int left, int width, std::string_view names) {
    return {.kind = ControlKind::TextBox,
            .name = name,
            .left = left,
            .top = 1680,
            .width = width,
            .height = 4095,
            .text = names,
            .font = kSans975,
            .backColour = kLightGrey,
            .edge = Edge::None,
            .tabStop = false,
            .multiLine = true,
            .lineStep = 240}; // level with the figures' rows
}

const WindowDesign &exerciseEnergyDesign() {
    static const OwnedDesign owned = [] {
        OwnedDesign built;
        // The names text is made at run time, so keep hands it to the design's own string store
        // and returns a view that the name box can hold for as long as the static design lives.
        const std::string_view leftNames =
            built.strings.keep(ActivityNamesText(ActivityList::Left));
        const std::string_view rightNames =
            built.strings.keep(ActivityNamesText(ActivityList::Right));
        using enum ControlKind;
        // clang-format off
        WindowDesign &d = built.design;
        d = WindowDesign{
            .window = WindowId::ExerciseEnergy,
            .controls = {
                {.kind = Frame, .name = "Frame1",
                 .left = 120, .top = 120, .width = 2175, .height = 975, .text = "Weight "},
                {.kind = TextBox, .name = "Text3", .container = "Frame1",
                 .left = 240, .top = 360, .width = 855, .height = 375, .font = kSans975},
                {.kind = OptionButton, .name = "Option1", .container = "Frame1",
                 .left = 1320, .top = 240, .width = 735, .height = 255, .text = "kg's",
                 .font = kSans975},
                {.kind = OptionButton, .name = "Option2", .container = "Frame1",
                 .left = 1320, .top = 600, .width = 615, .height = 255, .text = "lb's",
                 .font = kSans975},
                {.kind = Frame, .name = "Frame2",
                 .left = 2400, .top = 120, .width = 1215, .height = 975, .text = "List Values in"},
                optionButton("Option3", "Frame2", 240, 735, "kj's", kSans975),
                optionButton("Option4", "Frame2", 600, 735, "cal's", kSans975),
                {.kind = CommandButton, .name = "Command1",
                 .left = 3720, .top = 240, .width = 1455, .height = 375, .text = "Calculate",
                 .font = kSansBold},
                {.kind = CommandButton, .name = "Command2",
                 .left = 3720, .top = 720, .width = 1455, .height = 375, .text = "Clear",
                 .font = kSansBold},
                {.kind = Label, .name = "Label70",
                 .left = 5280, .top = 120, .width = 3975, .height = 975,
                 .content = ":/content/calculators/exercise_energy_intro.txt"},
                {.kind = Label, .name = "Label1",
                 .left = 240, .top = 1320, .width = 9255, .height = 255, .text = kHeader,
                 .font = kSansBold975},
                namesBox("Text1", 240, 1935, leftNames),
                namesBox("Text2", 4920, 2055, rightNames),
            },
            .tabOrder = {"Text3", "Option1", "Option2", "Option3", "Command1", "Option4",
                         "Command2"},
        };
        // clang-format on
        for (int n = kFirstFigure; n < kFirstFigure + kFigureCount; ++n)
            d.controls.push_back(figure(n));
        // Rules run across the table's top at 1200, under the header at 1560 and along the bottom
        // at 5880, with one upright at 4680 between the two lists; each call names a pair of line
        // controls.
        addTableRule(d, {"Line3", "Line4", 0, 1200, 9600, 1200});
        addTableRule(d, {"Line1", "Line2", 0, 1560, 9600, 1560});
        addTableRule(d, {"Line5", "Line6", 0, 5880, 9600, 5880});
        addTableRule(d, {"Line7", "Line8", 4680, 1200, 4680, 5880});
        return built;
    }();
    return owned.design;
}

class ExerciseEnergyWindow : public DesignedWindow {
public:
    // Runs after DesignedWindow has made every control, so both the member initializers and this
    // body can find controls by name.
    ExerciseEnergyWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        // Binds in table order, so index i here matches index i of the outcome's figures.
        for (int i = 0; i < ActivityCount; ++i) {
            tenMinutes_[i] = bind<QLabel>(figureLabel(tenMinuteLabel(i)));
            sixtyMinutes_[i] = bind<QLabel>(figureLabel(sixtyMinuteLabel(i)));
        }
        onClick(bind<QPushButton>("Command1"), &ExerciseEnergyWindow::CalculateExerciseEnergy);
        onClick(bind<QPushButton>("Command2"), &ExerciseEnergyWindow::ClearExerciseEnergy);
    }

private:
    void CalculateExerciseEnergy() {
        // The beep sounds on every press, even when the checks stop it; the weight box itself is
        // never rewritten.
        beep();
        const ExerciseEnergyOutcome figures = exerciseEnergyOutcome({
            .weight = boxText(weight_),
            .options = options_.selected(),
        });
        // A stopped press writes none of the 68 labels, so figures from an earlier weight stay.
        if (!figures)
            return;
        for (int i = 0; i < ActivityCount; ++i) {
            writeText(tenMinutes_[i], (*figures)[i].tenMinutes);
            writeText(sixtyMinutes_[i], (*figures)[i].sixtyMinutes);
        }
    }

    // The unit choices stay selected; only the weight and the figures are emptied.
    void ClearExerciseEnergy() {
        beep();
        emptyBoxes({weight_});
        for (int i = 0; i < ActivityCount; ++i)
            emptyBoxes({tenMinutes_[i], sixtyMinutes_[i]});
    }

    // Default member initializers run after the base constructor, so this lookup sees the built
    // controls.
    QLineEdit *const weight_ = bind<QLineEdit>("Text3");
    // Reads Option1 to Option4 as buttons 1 to 4; selected() is taken afresh on each press.
    const NumberedOptions options_{
        *this,
        {exercise_energy_options::Kilograms, exercise_energy_options::Pounds,
         exercise_energy_options::Kilojoules, exercise_energy_options::Calories}};
    // Each activity's figures, in table order.
    std::array<QLabel *, ActivityCount> tenMinutes_{};
    std::array<QLabel *, ActivityCount> sixtyMinutes_{};
};

} // namespace

// Hands the registry the window class together with the function that builds its design, not a
// design already built.
WindowRegistration exerciseEnergyWindow() {
    return windowOfClass<ExerciseEnergyWindow>(&exerciseEnergyDesign);
}

} // namespace tavelin
