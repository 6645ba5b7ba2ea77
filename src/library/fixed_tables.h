#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// The three fixed tables of the weight-loss menu: the overview of aerobic
// exercises, the low-fat alternatives and the rules for losing weight.
DesignedWindow *makeAerobicOverviewWindow(QWidget *parent);
DesignedWindow *makeLowFatAlternativesWindow(QWidget *parent);
DesignedWindow *makeWeightLossRulesWindow(QWidget *parent);
const WindowDesign &aerobicOverviewDesign();
const WindowDesign &lowFatAlternativesDesign();
const WindowDesign &weightLossRulesDesign();

} // namespace tavelin
