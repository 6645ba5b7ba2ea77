#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The "Metric / Imperial Measurement Converter" window, Form49, built from its design.
DesignedWindow *makeUnitConverterWindow(QWidget *parent);

} // namespace tavelin
