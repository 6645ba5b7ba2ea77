#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// The three fixed tables of the weight-loss menu: the overview of aerobic
// exercises, the low-fat alternatives and the rules for losing weight.
DesignedWindow *makeAerobicOverviewWindow(QWidget *parent);
DesignedWindow *makeLowFatAlternativesWindow(QWidget *parent);
DesignedWindow *makeWeightLossRulesWindow(QWidget *parent);

} // namespace tavelin
