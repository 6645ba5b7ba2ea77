#pragma once

#include <functional>

namespace tavelin {

struct WindowRegistration;
class DesignedWindow;

// Form39: asks after the last question whether to start again.
WindowRegistration playAgainDialog();

// Opens Form39 modally over `quiz`. The dialog knows nothing of the quiz: its
// Yes and No close it and then call `onYes` or `onNo`; `afterwards` runs once
// the dialog has gone, told whether Yes or No closed it (else its close box
// did). None of them runs once the quiz window is closing.
void askToPlayAgain(DesignedWindow *quiz, std::function<void()> onYes, std::function<void()> onNo,
                    std::function<void(bool answered)> afterwards);

} // namespace tavelin
