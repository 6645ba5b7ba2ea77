#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// Form36, "Quiz": puts the questions of the bank one at a time and judges
// the typed answers.
DesignedWindow *makeQuizWindow(QWidget *parent);

// Puts the quiz window's display back to how it opened, with the Press Me
// arrow showing: the play-again dialog's Yes.
void putQuizBackToStart(DesignedWindow *quiz);

} // namespace tavelin
