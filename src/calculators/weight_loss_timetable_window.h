#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Calculate Your Weight-Loss Timetable" window, Form89, built from its design.
DesignedWindow *makeWeightLossTimetableWindow(QWidget *parent);
const WindowDesign &weightLossTimetableDesign();

} // namespace tavelin
