#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct InformationPageDesign;
struct WindowDesign;

// The small fixed windows of the Help menu.
DesignedWindow *makeAboutWindow(QWidget *parent);         // Form46
DesignedWindow *makeDisclaimerWindow(QWidget *parent);    // Form4
DesignedWindow *makeSpellingNotesWindow(QWidget *parent); // Form95
DesignedWindow *makeCopyingHintsWindow(QWidget *parent);  // Form96

// The designs they are built from.
const WindowDesign &aboutDesign();
const WindowDesign &disclaimerDesign();
const WindowDesign &spellingNotesDesign();

// Form96 is an information page whose article the user may edit.
const InformationPageDesign &copyingHintsPage();

} // namespace tavelin
