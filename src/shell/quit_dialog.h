#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// Form2, "Quit?": Yes ends the program, No hides the dialog.
DesignedWindow *makeQuitDialog(QWidget *parent);
const WindowDesign &quitDesign();

} // namespace tavelin
