#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Exercise Energy Expenditure Table" window, Form82, built from its design.
DesignedWindow *makeExerciseEnergyWindow(QWidget *parent);
const WindowDesign &exerciseEnergyDesign();

} // namespace tavelin
