#include "shell/main_window.h"

#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/control_builder.h"
#include "shell/main_menu.h"
#include "shell/pictures.h"
#include "shell/program.h"
#include "shell/window_design.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

namespace tavelin {
namespace {

// Client area when restored, in twips.
constexpr int kLeft = 570, kTop = 1275, kWidth = 8505, kHeight = 5160;

const WindowDesign &mainWindowDesign() {
    // The rule under the menu bar: grey 1 over white 3.
    static const WindowDesign design{
        .controls =
            {
                {.kind = ControlKind::Line, .name = "Line2", .width = 9600, .foreColour = kGrey},
                {.kind = ControlKind::Line,
                 .name = "Line1",
                 .width = 9600,
                 .foreColour = kWhite,
                 .lineWidth = 3},
            },
    };
    return design;
}

} // namespace

MainWindow::MainWindow() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tavelin"));
    setWindowIcon(appIcon());

    menuBar()->setNativeMenuBar(false);
    buildMenuBar(menuBar(), mainMenu(), [this](const MenuItemDesign &item) { OpenFromMenu(item); });

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(client);
    buildControls(mainWindowDesign(), client);

    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(twipsToPixels(kLeft), twipsToPixels(kTop) - menuHeight, twipsToPixels(kWidth),
                twipsToPixels(kHeight) + menuHeight);
}

MainWindow::~MainWindow() {
    WindowRegistry::instance().destroyAll();
}

void MainWindow::LoadMainWindow() {
    showMaximized();
}

void MainWindow::OpenFromMenu(const MenuItemDesign &item) {
    // A modal window takes all input; the main menu waits until it has gone.
    if (QApplication::activeModalWidget())
        return;
    if (item.name == "quitmenu") {
        ShowQuitDialog();
        return;
    }
    beep();
    if (item.opens)
        WindowRegistry::instance().open(*item.opens, this, true);
}

void MainWindow::ShowQuitDialog() {
    beep();
    // The one window that leaves the main window working beside it.
    WindowRegistry::instance().open(WindowId::Quit, this, false);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // Closing the main window ends the program, without asking.
    event->accept();
    endProgram();
}

} // namespace tavelin
