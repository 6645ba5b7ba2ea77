/*
 * Holds the play-again dialog's fixed design and its window class. Its Yes and No buttons beep,
 * close the dialog and then run callbacks that askToPlayAgain supplies. askToPlayAgain opens the
 * dialog modally over the quiz through the registry. It wraps each callback so that it marks the
 * question as answered and is skipped while the quiz is closing. It also ties the dialog's
 * destruction to the afterwards callback. A shared flag is the only state linking the button
 * handlers to that destruction handler.
 */
#include "quiz/play_again_dialog.h"

#include "data/design_fault.h"
#include "shell/beep.h"
#include "shell/designed_window.h"
#include "shell/qt_text.h"
#include "shell/window_registry.h"

#include <QPushButton>
#include <memory>

namespace tavelin {
namespace {

// The design is built on the first call and shared by every opening of the dialog.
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
    PlayAgainDialog(const WindowDesign &design, QWidget *parent) : DesignedWindow(design, parent) {
        // The buttons are found by their design names, so these must match the design's Command1
        // and Command2.
        onClick(bind<QPushButton>("Command1"), &PlayAgainDialog::PlayAgainYes);
        onClick(bind<QPushButton>("Command2"), &PlayAgainDialog::PlayAgainNo);
    }

    // What Yes and No do once the dialog has closed; nothing until given.
    void setAnswers(std::function<void()> onYes, std::function<void()> onNo) {
        onYes_ = std::move(onYes);
        onNo_ = std::move(onNo);
    }

private:
    // The dialog is unloaded before the callback, so onYes_ runs with the dialog already closed.
    void PlayAgainYes() {
        beep();
        unload();
        // Without setAnswers the button only closes the dialog.
        if (onYes_)
            onYes_();
    }

    void PlayAgainNo() {
        beep();
        unload();
        if (onNo_)
            onNo_();
    }

    std::function<void()> onYes_;
    std::function<void()> onNo_;
};

} // namespace

WindowRegistration playAgainDialog() {
    return windowOfClass<PlayAgainDialog>(&playAgainDesign);
}

void askToPlayAgain(DesignedWindow *quiz, std::function<void()> onYes, std::function<void()> onNo,
                    std::function<void(bool answered)> afterwards) {
    // The window is opened modally with the quiz as its parent. The cast checks that the class
    // registered for PlayAgain is this one.
    auto *dialog = dynamic_cast<PlayAgainDialog *>(
        WindowRegistry::instance().open(WindowId::PlayAgain, quiz, true));
    // A mismatch is reported as a design fault naming the window.
    if (!dialog)
        designFault(toQString(windowName(WindowId::PlayAgain)),
                    QStringLiteral("the window built is not the play-again dialog"));
    // The flag is shared because the destroyed handler reads it, and that handler is held apart
    // from the dialog's own callbacks.
    auto answered = std::make_shared<bool>(false);
    // Wraps one callback: it marks the dialog as answered even when the quiz is closing, but runs
    // the callback only when the quiz is not.
    const auto answer = [quiz, answered](std::function<void()> then) {
        return [quiz, answered, then = std::move(then)] {
            *answered = true;
            if (!quiz->isClosing())
                then();
        };
    };
    // Yes and No both set the flag before the dialog goes. Closing by the close box leaves it
    // false, and afterwards receives that value.
    dialog->setAnswers(answer(std::move(onYes)), answer(std::move(onNo)));
    // No nested event loop: the rest of the Question command runs when the
    // dialog is destroyed. The client area is the quiz's first child, so it
    // goes (and the connection with it) before a dying quiz takes the
    // dialog down with it.
    QObject::connect(dialog, &QObject::destroyed, quiz->clientArea(),
                     [quiz, answered, afterwards = std::move(afterwards)] {
                         // This check covers a quiz that is closing but still has its client area
                         // when the dialog goes.
                         if (!quiz->isClosing())
                             afterwards(*answered);
                     });
}

} // namespace tavelin
