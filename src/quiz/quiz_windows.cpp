/*
 * Registers the quiz window and the play-again dialog with a window registry, each under its id.
 */
#include "quiz/quiz_windows.h"

#include "quiz/play_again_dialog.h"
#include "quiz/quiz_window.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerQuizWindows(WindowRegistry &registry) {
    registry.add(WindowId::Quiz, quizWindow());
    registry.add(WindowId::PlayAgain, playAgainDialog());
}

} // namespace tavelin
