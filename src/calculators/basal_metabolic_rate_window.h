#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Basal Metabolic Rate" window, Form54, built from its design.
DesignedWindow *makeBasalMetabolicRateWindow(QWidget *parent);
const WindowDesign &basalMetabolicRateDesign();

} // namespace tavelin
