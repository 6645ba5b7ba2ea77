#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Calculate Your Daily Vitamin and Mineral Requirements" window, Form55,
// built from its design.
DesignedWindow *makeVitaminMineralRequirementsWindow(QWidget *parent);
const WindowDesign &vitaminMineralRequirementsDesign();

} // namespace tavelin
