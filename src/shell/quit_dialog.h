#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// Form2, "Quit?": Yes ends the program, No hides the dialog.
DesignedWindow *makeQuitDialog(QWidget *parent);

} // namespace tavelin
