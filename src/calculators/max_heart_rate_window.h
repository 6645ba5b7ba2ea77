#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Calculate Your Maximum Heart Rate" window, Form50, built from its design.
DesignedWindow *makeMaxHeartRateWindow(QWidget *parent);
const WindowDesign &maxHeartRateDesign();

} // namespace tavelin
