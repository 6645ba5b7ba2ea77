#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The "Ideal Exercise Heart Rate" window, Form53, built from its design.
DesignedWindow *makeExerciseHeartRateWindow(QWidget *parent);

} // namespace tavelin
