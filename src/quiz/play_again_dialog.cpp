#include "quiz/play_again_dialog.h"

#include "quiz/quiz_session.h"
#include "shell/beep.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QPushButton>
#include <memory>

namespace tavelin {
namespace {

const WindowDesign &playAgainDesign() {
    static const WindowDesign design{
        .window = WindowId::PlayAgain,
        .controls =
            {
                {.kind = ControlKind::Image,
                 .name = "Image1",
                 .left = 120,
                 .top = 120,
                 .width = 480,
                 .height = 480,
                 .picture = ":/pictures/question_green.svg"},
                {.kind = ControlKind::Label,
                 .name = "Label1",
                 .left = 720,
                 .top = 120,
                 .width = 2295,
                 .height = 615,
                 .text = "You have completed all 200 questions. Do you wish to start again ?  "
                         "       ",
                 .alignment = Align::Centre},
                {.kind = ControlKind::CommandButton,
                 .name = "Command1",
                 .left = 240,
                 .top = 840,
                 .width = 1335,
                 .height = 375,
                 .text = "Yes"},
                {.kind = ControlKind::CommandButton,
                 .name = "Command2",
                 .left = 1800,
                 .top = 840,
                 .width = 1335,
                 .height = 375,
                 .text = "No"},
            },
        .tabOrder = {"Command1", "Command2"},
    };
    return design;
}

class PlayAgainDialog : public DesignedWindow {
public:
    explicit PlayAgainDialog(QWidget *parent) : DesignedWindow(playAgainDesign(), parent) {
        onClick(bind<QPushButton>("Command1"), &PlayAgainDialog::PlayAgainYes);
        onClick(bind<QPushButton>("Command2"), &PlayAgainDialog::PlayAgainNo);
    }

private:
    void PlayAgainYes() {
        beep();
        // The quiz that asked puts itself back to its start (see askToPlayAgain).
        unload();
    }

    void PlayAgainNo() {
        beep();
        unload();
        // The counts are 0 already; leaving by No is a way out all the same.
        quizSession().reset();
        if (DesignedWindow *quiz = WindowRegistry::instance().find(WindowId::Quiz))
            quiz->unload();
    }
};

} // namespace

DesignedWindow *makePlayAgainDialog(QWidget *parent) {
    return new PlayAgainDialog(parent);
}

void askToPlayAgain(DesignedWindow *quiz, std::function<void()> onYes,
                    std::function<void(bool answered)> afterwards) {
    DesignedWindow *dialog = WindowRegistry::instance().open(WindowId::PlayAgain, quiz, true);
    if (!dialog)
        return;
    auto answered = std::make_shared<bool>(false);
    for (const char *button : {"Command1", "Command2"})
        QObject::connect(dialog->bind<QPushButton>(button), &QPushButton::clicked, dialog,
                         [answered] { *answered = true; });
    QObject::connect(dialog->bind<QPushButton>("Command1"), &QPushButton::clicked, dialog,
                     [quiz, onYes = std::move(onYes)] {
                         if (!quiz->isClosing())
                             onYes();
                     });
    // No nested event loop: the rest of the Question command runs when the
    // dialog is destroyed. The client area is the quiz's first child, so it
    // goes (and the connection with it) before a dying quiz takes the
    // dialog down with it.
    QObject::connect(dialog, &QObject::destroyed, quiz->clientArea(),
                     [quiz, answered, afterwards = std::move(afterwards)] {
                         if (!quiz->isClosing())
                             afterwards(*answered);
                     });
}

} // namespace tavelin
