#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The "Body Mass Index" window, Form51, built from its design.
DesignedWindow *makeBodyMassIndexWindow(QWidget *parent);

} // namespace tavelin
