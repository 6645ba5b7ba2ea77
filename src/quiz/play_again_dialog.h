#pragma once

#include <functional>

class QWidget;

namespace tavelin {

class DesignedWindow;

// Form39: asks after the last question whether to start again.
DesignedWindow *makePlayAgainDialog(QWidget *parent);

// Opens Form39 modally over `quiz`. Its Yes calls `onYes` at once (the dialog
// knows nothing of the quiz window); `afterwards` runs once the dialog has
// gone, told whether Yes or No closed it (else its close box did), and only
// while the quiz window is still open.
void askToPlayAgain(DesignedWindow *quiz, std::function<void()> onYes,
                    std::function<void(bool answered)> afterwards);

} // namespace tavelin
