#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Body Mass Index" window, Form51, built from its design.
DesignedWindow *makeBodyMassIndexWindow(QWidget *parent);
const WindowDesign &bodyMassIndexDesign();

} // namespace tavelin
