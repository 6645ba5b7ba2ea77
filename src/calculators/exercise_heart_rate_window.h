#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Ideal Exercise Heart Rate" window, Form53, built from its design.
DesignedWindow *makeExerciseHeartRateWindow(QWidget *parent);
const WindowDesign &exerciseHeartRateDesign();

} // namespace tavelin
