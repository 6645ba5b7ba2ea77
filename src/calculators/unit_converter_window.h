#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The "Metric / Imperial Measurement Converter" window, Form49, built from its design.
DesignedWindow *makeUnitConverterWindow(QWidget *parent);
const WindowDesign &unitConverterDesign();

} // namespace tavelin
