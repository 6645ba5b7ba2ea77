#pragma once

namespace tavelin {

struct WindowRegistration;

// Form36, "Quiz": puts the questions of the bank one at a time and judges
// the typed answers.
WindowRegistration quizWindow();

} // namespace tavelin
