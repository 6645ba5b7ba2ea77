#pragma once

class QWidget;

namespace tavelin {

class DesignedWindow;

// Form36, "Quiz": puts the questions of the bank one at a time and judges
// the typed answers.
DesignedWindow *makeQuizWindow(QWidget *parent);

} // namespace tavelin
