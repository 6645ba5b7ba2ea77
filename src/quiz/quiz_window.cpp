/*
 * Builds the quiz window: question and answer boxes, three counters, Question, Submit and End Quiz
 * buttons, and a menu of start points, End Quiz and About. QuizWindow binds the named controls and
 * sends the buttons and menu items to its handlers. The counts live in the shared quizSession, so
 * they outlive the window. Question and Submit take turns being enabled, so each shown question
 * gets one answer. When the bank runs out, Question opens the play-again dialog. Yes puts the
 * window back to its opening state, and No resets the session and closes the window.
 */
#include "quiz/quiz_window.h"

#include "quiz/play_again_dialog.h"
#include "quiz/quiz_session.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/control_text.h"
#include "shell/designed_window.h"
#include "shell/menu_design.h"
#include "shell/qt_text.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tavelin {
namespace {

constexpr FontSpec kHeadingFont{.face = "Technical", .points = 26.25, .bold = true};
constexpr FontSpec kButtonFont{.face = "Comic Sans MS", .points = 12, .bold = true};
constexpr std::string_view kBanana = ":/pictures/banana_pointer.svg";

// Headings are 615 twips high, red on light grey, in the large heading face.
ControlDesign heading(std::string_view name, int left, int top, int width, std::string_view text) {
    return {.kind = ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 615,
            .text = text,
            .font = kHeadingFont,
            .foreColour = kRed,
            .backColour = kLightGrey};
}

// Every button is 495 twips high and shows the banana pointer over it.
ControlDesign button(std::string_view name, int left, int top, int width, std::string_view text) {
    return {.kind = ControlKind::CommandButton,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = 495,
            .text = text,
            .font = kButtonFont,
            .pointer = kBanana};
}

// A counter: a bordered frame, its picture at the left, its number at the right.
ControlDesign counterFrame(std::string_view name, int top) {
    // The frames share the column of the Question and End Quiz buttons: left 6240, width 1455.
    return {.kind = ControlKind::Label,
            .name = name,
            .left = 6240,
            .top = top,
            .width = 1455,
            .height = 495,
            .edge = Edge::FixedSingle};
}

// The picture sits 120 twips inside the frame's left edge.
ControlDesign counterPicture(std::string_view name, int top, std::string_view picture) {
    return {.kind = ControlKind::Image,
            .name = name,
            .left = 6360,
            .top = top,
            .width = 480,
            .height = 480,
            .picture = picture};
}

// The box starts at "0" and takes no tab stop, so Tab skips the counters. Callers place it 120
// twips below its frame's top, for example 240 against 120.
ControlDesign counterBox(std::string_view name, int top) {
    return {.kind = ControlKind::TextBox,
            .name = name,
            .left = 7080,
            .top = top,
            .width = 495,
            .height = 285,
            .text = "0",
            .backColour = kLightGrey,
            .edge = Edge::None,
            .tabStop = false};
}

// Its controls below the menu bar.
const WindowDesign &quizDesign() {
    // Submit starts disabled, so the first step must be Question.
    static const WindowDesign design = [] {
        ControlDesign submit = button("Command4", 240, 3720, 7455, "Submit Answer");
        submit.backColour = kLightGrey;
        submit.enabled = false;
        return WindowDesign{
            .window = WindowId::Quiz,
            .font = {.bold = true},
            .controls =
                {
                    heading("Label4", 1920, 120, 2175, "Question"),
                    {.kind = ControlKind::TextBox,
                     .name = "Text2",
                     .left = 240,
                     .top = 840,
                     .width = 5535,
                     .height = 1215,
                     .font = kSansBold975,
                     .backColour = kLightGrey,
                     .tabStop = false,
                     .multiLine = true},
                    heading("Label5", 2040, 2160, 1695, "Answer"),
                    {.kind = ControlKind::TextBox,
                     .name = "Text3",
                     .left = 240,
                     .top = 3000,
                     .width = 5535,
                     .height = 285},
                    submit,
                    button("Command1", 6240, 2280, 1455, "Question"),
                    button("Command3", 6240, 3000, 1455, "End Quiz"),
                    {.kind = ControlKind::Image,
                     .name = "Image4",
                     .left = 4560,
                     .top = 2280,
                     .width = 1665,
                     .height = 510,
                     .visible = false,
                     .picture = ":/pictures/press_me.svg"},
                    counterFrame("Label1", 120),
                    counterPicture("Image1", 120, ":/pictures/question_balloon.svg"),
                    counterBox("Text1", 240),
                    counterFrame("Label2", 840),
                    counterPicture("Image2", 840, ":/pictures/face_smile.svg"),
                    counterBox("Text4", 960),
                    counterFrame("Label3", 1560),
                    counterPicture("Image3", 1560, ":/pictures/face_straight.svg"),
                    counterBox("Text5", 1680),
                    // The 3-D rule along the top edge: grey 1 over white 3.
                    {.kind = ControlKind::Line,
                     .name = "Line2",
                     .width = 7800,
                     .foreColour = kGrey},
                    {.kind = ControlKind::Line,
                     .name = "Line1",
                     .width = 7800,
                     .foreColour = kWhite,
                     .lineWidth = 3},
                },
            .tabOrder = {"Command1", "Text3", "Command4", "Command3"},
        };
    }();
    return design;
}

// onMenuCommand reads each start item's caption as its number, so a caption must stay a plain
// integer. The item names are not used for these items.
const std::vector<MenuItemDesign> &quizMenu() {
    // clang-format off
    static const std::vector<MenuItemDesign> menu{
        {.name = "Staq", .caption = "&Start at Question ...", .items = {
            {.name = "q1", .caption = "1"},
            {.name = "q10", .caption = "10"},
            {.name = "q20", .caption = "20"},
            {.name = "q30", .caption = "30"},
            {.name = "q40", .caption = "40"},
            {.name = "q50", .caption = "50"},
            {.name = "q60", .caption = "60"},
            {.name = "q70", .caption = "70"},
            {.name = "q80", .caption = "80"},
            {.name = "q90", .caption = "90"},
            {.name = "q100", .caption = "100"},
            {.name = "q110", .caption = "110"},
            {.name = "q120", .caption = "120"},
            {.name = "q130", .caption = "130"},
            {.name = "q140", .caption = "140"},
            {.name = "q150", .caption = "150"},
            {.name = "q160", .caption = "160"},
            {.name = "q170", .caption = "170"},
            {.name = "Q180", .caption = "180"},
            {.name = "q190", .caption = "190"},
        }},
        {.name = "EndQuiz", .caption = "&End Quiz"},
        {.name = "qabout", .caption = "&About"},
    };
    // clang-format on
    return menu;
}

// The counter frames keep the system's face colour on the grey window.
void useFaceColour(QWidget *label) {
    // The frame takes the application palette's window colour, not the window's own grey. The
    // auto-fill below is what makes the label paint it.
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

class QuizWindow : public DesignedWindow {
public:
    // The base class gets only the window id, so the menu bar can be added before build places the
    // controls.
    QuizWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(WindowId::Quiz, parent) {
        // The menu bar first: the client area keeps its designed place below it.
        addMenuBar(quizMenu(), [this](const MenuItemDesign &item) { onMenuCommand(item); });
        build(design);
        // Every handler below uses these pointers, so the names must exist in the design.
        next_ = bind<QPushButton>("Command1");
        submit_ = bind<QPushButton>("Command4");
        pressMe_ = bind<QLabel>("Image4");
        number_ = bind<QLineEdit>("Text1");
        question_ = bind<QPlainTextEdit>("Text2");
        answer_ = bind<QLineEdit>("Text3");
        correct_ = bind<QLineEdit>("Text4");
        wrong_ = bind<QLineEdit>("Text5");
        for (const char *frame : {"Label1", "Label2", "Label3"})
            useFaceColour(bind<QLabel>(frame));
        onClick(next_, &QuizWindow::ShowNextQuestion);
        onClick(submit_, &QuizWindow::SubmitAnswer);
        onClick(bind<QPushButton>("Command3"), &QuizWindow::EndQuizCommand);
    }

    // The display as the window opened, with the Press Me arrow showing: the
    // play-again dialog's Yes.
    void putBackToStart() {
        // The session is not touched here: reaching the end of the bank has already zeroed its
        // counts.
        next_->setEnabled(true);
        submit_->setEnabled(false);
        pressMe_->show();
        setControlText(number_, QStringLiteral("0"));
        setControlText(question_, QString());
        setControlText(answer_, QString());
        setControlText(correct_, QStringLiteral("0"));
        setControlText(wrong_, QStringLiteral("0"));
    }

private:
    // Only the point size changes; the box keeps its face and weight.
    void setQuestionBoxSize(double points) {
        QFont font = question_->font();
        font.setPointSizeF(points);
        question_->setFont(font);
    }

    // Colours are held as BGR values, so they are converted before going into the palette.
    void setQuestionBoxColour(std::uint32_t bgr) {
        QPalette palette = question_->palette();
        palette.setColor(QPalette::Text, colourFromBgr(bgr));
        question_->setPalette(palette);
    }

    // Only questions of more than 200 characters change the size. For example, after a verdict at
    // 10 points, a 150-character question stays at 10, while a 250-character one drops to 8.
    void fitLongQuestion() {
        if (const auto points = questionPoints(controlText(question_)))
            setQuestionBoxSize(*points);
    }

    void ShowNextQuestion() {
        beep();
        pressMe_->hide();
        submit_->setEnabled(true);
        // Question disables itself until Submit, so the count cannot move on without an answer.
        next_->setEnabled(false);
        setControlText(answer_, QString());
        setQuestionBoxColour(kBlack);
        // The session moves to the next entry, or past the last one it zeroes the counts and
        // reports the end of the bank.
        const QuizSession::Next next = quizSession().nextQuestion();
        // Past the end this shows size() + 1, for example 201 with 200 entries, until Yes or the
        // close box sets it back to 0.
        setControlText(number_, QString::number(next.number));
        if (!next.endOfBank) {
            setControlText(question_, next.question);
            fitLongQuestion();
            return;
        }
        // The No callback is given this window's own unload, and the dialog runs that callback
        // only once it has closed itself.
        askToPlayAgain(
            this, [this] { putBackToStart(); },
            [this] {
                // The counts are 0 already; leaving by No is a way out all the same.
                quizSession().reset();
                unload();
            },
            [this](bool answered) {
                // Closed by its close box: ready for question 1, as after Yes.
                if (!answered)
                    putBackToStart();
                // This runs after every way the dialog closes, while the quiz is still open.
                fitLongQuestion();
            });
    }

    void SubmitAnswer() {
        beep();
        // The answer is judged against the entry the session has on show, not against the text in
        // the question box.
        const QuizSession::Judgement judgement = quizSession().submit(controlText(answer_));
        // The verdict replaces the question in blue at 10 points. The next Question press sets the
        // colour back to black.
        setQuestionBoxColour(kBlue);
        setQuestionBoxSize(kVerdictPoints);
        setControlText(question_, judgement.verdict);
        setControlText(correct_, QString::number(quizSession().correctCount()));
        setControlText(wrong_, QString::number(quizSession().wrongCount()));
        submit_->setEnabled(false);
        next_->setEnabled(true);
        // The disabled Submit would hand the focus on to End Quiz, where the
        // next Enter would end the quiz; the next step is a new question.
        next_->setFocus(Qt::OtherFocusReason);
    }

    // The counts and the question box are left as they are, and Submit keeps its state. For
    // example, menu item "50" makes the next Question press show entry 50.
    void StartAtQuestion(int n) {
        beep();
        pressMe_->show();
        next_->setEnabled(true);
        quizSession().startAt(n);
    }

    // The counts are reset before the window unloads, so ending the quiz this way leaves no counts
    // for the next opening.
    void EndQuizCommand() {
        beep();
        quizSession().reset();
        unload();
    }

    // About opens modally over the quiz.
    void ShowQuizAbout() {
        beep();
        WindowRegistry::instance().open(WindowId::About, this, true);
    }

    // Any item other than these two is treated as a start point. Its caption becomes the number,
    // for example "120" gives 120.
    void onMenuCommand(const MenuItemDesign &item) {
        if (item.name == "EndQuiz")
            EndQuizCommand();
        else if (item.name == "qabout")
            ShowQuizAbout();
        else
            StartAtQuestion(toQString(item.caption).toInt());
    }

    // Bound in the constructor, once built after the menu bar.
    QPushButton *next_ = nullptr;
    QPushButton *submit_ = nullptr;
    QLabel *pressMe_ = nullptr;
    QLineEdit *number_ = nullptr;
    // The question box shows both questions and verdicts, so its font size and text colour change
    // between them.
    QPlainTextEdit *question_ = nullptr;
    QLineEdit *answer_ = nullptr;
    QLineEdit *correct_ = nullptr;
    QLineEdit *wrong_ = nullptr;
};

} // namespace

WindowRegistration quizWindow() {
    return windowOfClass<QuizWindow>(&quizDesign);
}

} // namespace tavelin
