#pragma once

namespace tavelin {

struct InformationPageDesign;
struct WindowRegistration;

// The small fixed windows of the Help menu.
WindowRegistration aboutWindow();         // Form46
WindowRegistration disclaimerWindow();    // Form4
WindowRegistration spellingNotesWindow(); // Form95
WindowRegistration copyingHintsWindow();  // Form96

// Form96 is an information page whose article the user may edit.
const InformationPageDesign &copyingHintsPage();

} // namespace tavelin
