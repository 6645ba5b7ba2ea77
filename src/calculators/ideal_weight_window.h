#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Ideal Weight-for-Height" window, Form52, built from its design.
DesignedWindow *makeIdealWeightWindow(QWidget *parent);
const WindowDesign &idealWeightDesign();

} // namespace tavelin
