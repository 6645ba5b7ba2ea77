#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The "Ideal Weight-for-Height" window, Form52, built from its design.
DesignedWindow *makeIdealWeightWindow(QWidget *parent);

} // namespace tavelin
