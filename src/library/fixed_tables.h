#pragma once

namespace tavelin {

struct WindowRegistration;

// The three fixed tables of the weight-loss menu: the overview of aerobic
// exercises, the low-fat alternatives and the rules for losing weight.
WindowRegistration aerobicOverviewWindow();
WindowRegistration lowFatAlternativesWindow();
WindowRegistration weightLossRulesWindow();

} // namespace tavelin
