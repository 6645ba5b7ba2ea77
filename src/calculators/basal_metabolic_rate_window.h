#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The "Basal Metabolic Rate" window, Form54, built from its design.
DesignedWindow *makeBasalMetabolicRateWindow(QWidget *parent);

} // namespace tavelin
