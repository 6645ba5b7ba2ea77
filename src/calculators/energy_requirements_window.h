#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Calculate Your Daily Energy/Macronutrient Requirements" window, Form56,
// built from its design.
DesignedWindow *makeEnergyRequirementsWindow(QWidget *parent);
const WindowDesign &energyRequirementsDesign();

} // namespace tavelin
