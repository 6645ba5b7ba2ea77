#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The "Exercise Energy Expenditure Table" window, Form82, built from its design.
DesignedWindow *makeExerciseEnergyWindow(QWidget *parent);

} // namespace tavelin
