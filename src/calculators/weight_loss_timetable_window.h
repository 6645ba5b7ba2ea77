#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The "Calculate Your Weight-Loss Timetable" window, Form89, built from its design.
DesignedWindow *makeWeightLossTimetableWindow(QWidget *parent);

} // namespace tavelin
