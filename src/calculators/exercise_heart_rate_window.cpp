/*
 * Builds the Ideal Exercise Heart Rate window: an explanation label with a small subscript label,
 * an age box, Calculate and Clear, and five grey result boxes. The boxes hold the maximum rate and
 * its four training shares. Calculate passes the age text to exerciseHeartRateOutcome and writes
 * only the fields it returns. A refused age gives just an emptied age box; an accepted one gives
 * the maximum and four rates. Clear empties all six boxes. On construction, the subscript is moved
 * to where the explanation's laid-out text puts the gap after "VO".
 */
#include "calculators/exercise_heart_rate_window.h"

#include "calculators/calculator_window.h"
#include "calculators/heart_rates.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextLayout>
#include <array>

namespace tavelin {
namespace {

// Six-point serif, used for the subscript and the closing note.
constexpr FontSpec kSerif6{.face = "MS Serif", .points = 6};

// A caption in Frame1 at the frame's left indent, in the default font.
ControlDesign caption(std::string_view name, int top, int width, std::string_view text) {
    return {.kind = ControlKind::Label,
            .name = name,
            .container = "Frame1",
            .left = 240,
            .top = top,
            .width = width,
            .height = 255,
            .text = text};
}

// Grey, borderless and out of the tab order, each one on its caption's row.
ControlDesign result(std::string_view name, int left, int top) {
    return {.kind = ControlKind::TextBox,
            .name = name,
            .container = "Frame1",
            .left = left,
            .top = top,
            .width = 495,
            .height = 225,
            .backColour = kLightGrey,
            .edge = Edge::None,
            .tabStop = false};
}

// Label2's position here is only where it starts, since placeSubscript moves it once the window
// exists. Caption and result rows step by 240 twips from 1800 to 2880. Each result box's left sits
// near its caption's right edge: 240 + 2055 = 2295 against 2280 for Text2, and 240 + 2535 = 2775
// against 2760 for Text3 to Text6.
const WindowDesign &exerciseHeartRateDesign() {
    using enum ControlKind;
    // One control a row, as the design lists them.
    // clang-format off
    static const WindowDesign design{
        .window = WindowId::ExerciseHeartRate,
        .controls = {
            {.kind = Label, .name = "Label1",
             .left = 120, .top = 240, .width = 3615, .height = 3375,
             .content = ":/content/calculators/exercise_heart_rate.txt"},
            {.kind = Label, .name = "Label2",
             .left = 1440, .top = 480, .width = 135, .height = 135, .text = "2", .font = kSerif6},
            {.kind = Label, .name = "Label10",
             .left = 120, .top = 3720, .width = 3615, .height = 255,
             .text = "(Always consult a doctor before beginning any exercise routine).",
             .font = kSerif6},
            {.kind = Frame, .name = "Frame1",
             .left = 3840, .top = 120, .width = 3375, .height = 3615,
             .text = "Calculate Your Ideal Exercise Heart Rate"},
            {.kind = Label, .name = "Label3", .container = "Frame1",
             .left = 360, .top = 480, .width = 1455, .height = 255,
             .text = "Enter your Age:", .font = kSans975},
            {.kind = TextBox, .name = "Text1", .container = "Frame1",
             .left = 2040, .top = 480, .width = 975, .height = 375, .font = kSans975,
             .backColour = kCyan},
            {.kind = CommandButton, .name = "Command1", .container = "Frame1",
             .left = 360, .top = 1080, .width = 1215, .height = 375, .text = "Calculate",
             .font = kSansBold},
            {.kind = CommandButton, .name = "Command2", .container = "Frame1",
             .left = 1800, .top = 1080, .width = 1215, .height = 375, .text = "Clear",
             .font = kSansBold},
            caption("Label4", 1800, 2055, "Your Maximum heart rate is:"),
            result("Text2", 2280, 1800),
            caption("Label5", 2160, 2535, "70% of your maximum heart rate is:"),
            result("Text3", 2760, 2160),
            caption("Label6", 2400, 2535, "75% of your maximum heart rate is:"),
            result("Text4", 2760, 2400),
            caption("Label7", 2640, 2535, "80% of your maximum heart rate is:"),
            result("Text5", 2760, 2640),
            caption("Label8", 2880, 2535, "85% of your maximum heart rate is:"),
            result("Text6", 2760, 2880),
            {.kind = Label, .name = "Label9", .container = "Frame1",
             .left = 1080, .top = 3240, .width = 1335, .height = 255,
             .text = "(beats per minute)"},
        },
        .tabOrder = {"Text1", "Command1", "Command2"},
    };
    // clang-format on
    return design;
}

class ExerciseHeartRateWindow : public DesignedWindow {
public:
    ExerciseHeartRateWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        // Done before any press, after the base has given the explanation its text, font and
        // width.
        placeSubscript();
        onClick(bind<QPushButton>("Command1"),
                &ExerciseHeartRateWindow::CalculateExerciseHeartRate);
        onClick(bind<QPushButton>("Command2"), &ExerciseHeartRateWindow::ClearExerciseHeartRate);
    }

private:
    void CalculateExerciseHeartRate() {
        beep();
        // The rules decide everything; the window only shows it.
        const ExerciseHeartRateOutcome outcome = exerciseHeartRateOutcome(boxText(age_));
        // Absent fields leave their boxes alone: on success the age stays as typed. Age 30, for
        // example, gives 190 and, at 75 per cent, 142.5, which rounds half to even to 142.
        writeText(age_, outcome.age);
        writeText(maximum_, outcome.maximum);
        for (std::size_t i = 0; i < trainingRates_.size(); ++i)
            writeText(trainingRates_[i], outcome.trainingRates[i]);
    }

    void ClearExerciseHeartRate() {
        beep();
        // Empties the input and all five results in one call, the age included.
        emptyBoxes({age_, maximum_, trainingRates_[0], trainingRates_[1], trainingRates_[2],
                    trainingRates_[3]});
    }

    // The tiny "2" belongs in the blanks after "VO". Where those blanks fall
    // depends on the face that draws the explanation, so the label goes where
    // they are, measured as the explanation lays out its lines.
    void placeSubscript() {
        QLabel *explanation = bind<QLabel>("Label1");
        QLabel *subscript = bind<QLabel>("Label2");
        const QString text = explanation->text();
        // Four blanks after VO mark the subscript's gap; explanation text without that exact run
        // leaves the subscript where the design put it.
        const qsizetype gap = text.indexOf(QLatin1String("VO    max"));
        if (gap < 0)
            return;
        // Wraps the same text in the same font at the label's width, to find which line the gap
        // falls on and where along it.
        QTextLayout layout(text, explanation->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        const qreal lineSpacing = QFontMetricsF(explanation->font()).lineSpacing();
        layout.beginLayout();
        // Each line sits one line spacing below the last; createLine gives an invalid line once
        // all the text is placed, which ends the loop.
        for (qreal y = 0;; y += lineSpacing) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(explanation->width());
            line.setPosition(QPointF(0, y));
        }
        layout.endLayout();
        // gap points at the V, so gap + 2 is the first blank after the O.
        const int afterO = int(gap) + 2;
        // Picks the wrapped line holding that position, so the x and the baseline below come from
        // the right line.
        const QTextLine line = layout.lineForTextPosition(afterO);
        // Just after the O, its foot level with the letters' foot.
        const QPoint at =
            explanation->geometry().topLeft() +
            QPointF(line.cursorToX(afterO), line.y() + line.ascent() - subscript->height() / 2.0)
                .toPoint();
        // Both labels have no container and sit straight on the window, so adding the
        // explanation's top left puts the point in the coordinates move uses. The vertical part, y
        // + ascent, is the baseline, less half the subscript's height.
        subscript->move(at);
    }

    // Written only to empty it when the age is refused.
    QLineEdit *const age_ = bind<QLineEdit>("Text1");
    QLineEdit *const maximum_ = bind<QLineEdit>("Text2");
    // 70, 75, 80 and 85 per cent of the maximum.
    const std::array<QLineEdit *, 4> trainingRates_{
        bind<QLineEdit>("Text3"), bind<QLineEdit>("Text4"), bind<QLineEdit>("Text5"),
        bind<QLineEdit>("Text6")};
};

} // namespace

// Registers this class together with the function that builds its design.
WindowRegistration exerciseHeartRateWindow() {
    return windowOfClass<ExerciseHeartRateWindow>(&exerciseHeartRateDesign);
}

} // namespace tavelin
