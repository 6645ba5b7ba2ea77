#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The "Kilojoule / Calorie Converter" window, Form48, built from its design.
DesignedWindow *makeEnergyConverterWindow(QWidget *parent);

} // namespace tavelin
