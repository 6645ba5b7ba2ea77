#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;
struct WindowDesign;

// Form36, "Quiz": puts the questions of the bank one at a time and judges
// the typed answers.
DesignedWindow *makeQuizWindow(QWidget *parent);
// Its controls below the menu bar.
const WindowDesign &quizDesign();

} // namespace tavelin
