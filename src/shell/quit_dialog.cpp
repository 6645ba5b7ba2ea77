/*
 * Defines Form2, the quit question: a picture, a caption and Yes and No buttons. QuitDialog wires
 * Yes to endProgram and No to hiding the dialog. quitDialog hands the registry the class together
 * with the function that yields its design.
 */
#include "shell/quit_dialog.h"

#include "shell/designed_window.h"
#include "shell/program.h"
#include "shell/window_registry.h"

#include <QPushButton>

namespace tavelin {
namespace {

// The static design is built on first call and stays alive for every dialog built from it.
const WindowDesign &quitDesign() {
    static const WindowDesign design{
        .window = WindowId::Quit,
        .controls =
            {
                {.kind = ControlKind::Image,
                 .name = "Image1",
                 .left = 120,
                 .top = 240,
                 .width = 480,
                 .height = 480,
                 .picture = ":/pictures/question_green.svg"},
                {.kind = ControlKind::Label,
                 .name = "Label1",
                 .left = 1080,
                 .top = 360,
                 .width = 2415,
                 .height = 255,
                 .text = "Are you sure you want to quit ?"},
                {.kind = ControlKind::CommandButton,
                 .name = "Command1",
                 .left = 480,
                 .top = 840,
                 .width = 1455,
                 .height = 495,
                 .text = "Yes"},
                {.kind = ControlKind::CommandButton,
                 .name = "Command2",
                 .left = 2280,
                 .top = 840,
                 .width = 1455,
                 .height = 495,
                 .text = "No",
                 .defaultButton = true,
                 .cancelButton = true},
            },
        .tabOrder = {"Label1", "Command1", "Command2"},
    };
    return design;
}

class QuitDialog : public DesignedWindow {
public:
    // Each button is looked up by its design name and its click runs the member given.
    QuitDialog(const WindowDesign &design, QWidget *parent) : DesignedWindow(design, parent) {
        // Neither answer beeps.
        onClick(bind<QPushButton>("Command1"), &QuitDialog::ConfirmQuit);
        onClick(bind<QPushButton>("Command2"), &QuitDialog::CancelQuit);
    }

private:
    // Ends the program at once, or runs the hook set in its place.
    void ConfirmQuit() { endProgram(); }

    // Only hides: the dialog object stays in existence.
    void CancelQuit() { hide(); }
};

} // namespace

WindowRegistration quitDialog() {
    // The design is passed as a function, so it is built only when the dialog is.
    return windowOfClass<QuitDialog>(&quitDesign);
}

} // namespace tavelin
