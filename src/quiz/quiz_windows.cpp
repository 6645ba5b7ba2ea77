#include "quiz/quiz_windows.h"

#include "quiz/play_again_dialog.h"
#include "quiz/quiz_window.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerQuizWindows(WindowRegistry &registry) {
    registry.setFactory(WindowId::Quiz, &makeQuizWindow, fixedDesign(&quizDesign));
    registry.setFactory(WindowId::PlayAgain, &makePlayAgainDialog, fixedDesign(&playAgainDesign));
}

} // namespace tavelin
