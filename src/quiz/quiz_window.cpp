#include "quiz/quiz_window.h"

#include "quiz/play_again_dialog.h"
#include "quiz/quiz_session.h"
#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/control_builder.h"
#include "shell/designed_window.h"
#include "shell/menu_design.h"
#include "shell/qt_text.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tavelin {
namespace {

constexpr FontSpec kHeadingFont{.face = "Technical", .points = 26.25, .bold = true};
constexpr FontSpec kButtonFont{.face = "Comic Sans MS", .points = 12, .bold = true};
constexpr std::string_view kBanana = ":/pictures/banana_pointer.svg";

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
    return {.kind = ControlKind::Label,
            .name = name,
            .left = 6240,
            .top = top,
            .width = 1455,
            .height = 495,
            .edge = Edge::FixedSingle};
}

ControlDesign counterPicture(std::string_view name, int top, std::string_view picture) {
    return {.kind = ControlKind::Image,
            .name = name,
            .left = 6360,
            .top = top,
            .width = 480,
            .height = 480,
            .picture = picture};
}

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

const WindowDesign &quizDesign() {
    static const WindowDesign design = [] {
        ControlDesign submit = button("Command4", 240, 3720, 7455, "Submit Answer");
        submit.backColour = kLightGrey;
        submit.enabled = false;
        return WindowDesign{
            .name = "Form36",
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

QWidget *part(DesignedWindow *quiz, const char *name) {
    return quiz->control(name);
}

void setQuestionBoxSize(DesignedWindow *quiz, double points) {
    QWidget *box = part(quiz, "Text2");
    QFont font = box->font();
    font.setPointSizeF(points);
    box->setFont(font);
}

void setQuestionBoxColour(DesignedWindow *quiz, std::uint32_t bgr) {
    QWidget *box = part(quiz, "Text2");
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colourFromBgr(bgr));
    box->setPalette(palette);
}

void fitLongQuestion(DesignedWindow *quiz) {
    if (const auto points = questionPoints(controlText(part(quiz, "Text2"))))
        setQuestionBoxSize(quiz, *points);
}

void ShowNextQuestion(DesignedWindow *quiz) {
    beep();
    part(quiz, "Image4")->hide();
    part(quiz, "Command4")->setEnabled(true);
    part(quiz, "Command1")->setEnabled(false);
    setControlText(part(quiz, "Text3"), QString());
    setQuestionBoxColour(quiz, kBlack);
    const QuizSession::Next next = quizSession().nextQuestion();
    setControlText(part(quiz, "Text1"), QString::number(next.number));
    if (!next.endOfBank) {
        setControlText(part(quiz, "Text2"), next.question);
        fitLongQuestion(quiz);
        return;
    }
    askToPlayAgain(
        quiz, [quiz] { putQuizBackToStart(quiz); },
        [quiz](bool answered) {
            // Closed by its close box: ready for question 1, as after Yes.
            if (!answered)
                putQuizBackToStart(quiz);
            fitLongQuestion(quiz);
        });
}

void SubmitAnswer(DesignedWindow *quiz) {
    beep();
    const QuizSession::Judgement judgement = quizSession().submit(controlText(part(quiz, "Text3")));
    setQuestionBoxColour(quiz, kBlue);
    setQuestionBoxSize(quiz, kVerdictPoints);
    setControlText(part(quiz, "Text2"), judgement.verdict);
    setControlText(part(quiz, "Text4"), QString::number(quizSession().correctCount()));
    setControlText(part(quiz, "Text5"), QString::number(quizSession().wrongCount()));
    part(quiz, "Command4")->setEnabled(false);
    part(quiz, "Command1")->setEnabled(true);
}

void StartAtQuestion(DesignedWindow *quiz, int n) {
    beep();
    part(quiz, "Image4")->show();
    part(quiz, "Command1")->setEnabled(true);
    quizSession().startAt(n);
}

void EndQuizCommand(DesignedWindow *quiz) {
    beep();
    quizSession().reset();
    quiz->unload();
}

void ShowQuizAbout(DesignedWindow *quiz) {
    beep();
    WindowRegistry::instance().open("Form46", quiz, true);
}

void onMenuCommand(DesignedWindow *quiz, const MenuItemDesign &item) {
    if (item.name == "EndQuiz")
        EndQuizCommand(quiz);
    else if (item.name == "qabout")
        ShowQuizAbout(quiz);
    else
        StartAtQuestion(quiz, toQString(item.caption).toInt());
}

// The counter frames keep the system's face colour on the grey window.
void useFaceColour(QWidget *label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

} // namespace

DesignedWindow *makeQuizWindow(QWidget *parent) {
    auto *quiz = new DesignedWindow(*findWindowSettings("Form36"), parent);
    quiz->addMenuBar(quizMenu(), [quiz](const MenuItemDesign &item) { onMenuCommand(quiz, item); });
    quiz->build(quizDesign());
    for (const char *frame : {"Label1", "Label2", "Label3"})
        useFaceColour(part(quiz, frame));

    const auto onClick = [quiz](const char *name, void (*handler)(DesignedWindow *)) {
        QObject::connect(quiz->control<QPushButton>(name), &QPushButton::clicked, quiz,
                         [quiz, handler] { handler(quiz); });
    };
    onClick("Command1", &ShowNextQuestion);
    onClick("Command4", &SubmitAnswer);
    onClick("Command3", &EndQuizCommand);
    return quiz;
}

void putQuizBackToStart(DesignedWindow *quiz) {
    part(quiz, "Command1")->setEnabled(true);
    part(quiz, "Command4")->setEnabled(false);
    part(quiz, "Image4")->show();
    setControlText(part(quiz, "Text1"), QStringLiteral("0"));
    setControlText(part(quiz, "Text2"), QString());
    setControlText(part(quiz, "Text3"), QString());
    setControlText(part(quiz, "Text4"), QStringLiteral("0"));
    setControlText(part(quiz, "Text5"), QStringLiteral("0"));
}

} // namespace tavelin
