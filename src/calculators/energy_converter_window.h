#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Kilojoule / Calorie Converter" window, Form48, built from its design.
DesignedWindow *makeEnergyConverterWindow(QWidget *parent);
const WindowDesign &energyConverterDesign();

} // namespace tavelin
