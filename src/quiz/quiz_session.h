#pragma once

#include "quiz/question_bank.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace tavelin {

// Whole-text comparison that ignores letter case and nothing else: blanks
// and punctuation must match.
bool answersMatch(const QString &typed, const QString &expected);

// What the question box says after a Submit.
QString verdictText(bool correct, const QString &expected);

// Text sizes of the question box: a verdict shows at 10 points, a question of
// more than 200 characters at 8 so that it fits; any other question keeps the
// size the box has.
inline constexpr double kVerdictPoints = 10;
std::optional<double> questionPoints(const QString &question);

// The quiz's three counts. They belong to the quiz, not to one opening of its
// window, so they live here and outlive the window; every way out resets them.
class QuizSession {
public:
    explicit QuizSession(const QuestionBank &bank = QuestionBank::standard()) : bank_(&bank) {}

    std::int16_t questionNumber() const { return questionNumber_; }
    std::int16_t correctCount() const { return correctCount_; }
    std::int16_t wrongCount() const { return wrongCount_; }

    // The entry whose question is open for an answer; 0 when none is.
    int questionOnShow() const { return onShow_; }

    struct Next {
        int number = 0;   // written into the number box
        QString question; // empty past the end of the bank
        bool endOfBank = false;
    };
    // The Question command: moves on one entry. Past the last entry the
    // counts go back to 0 and the caller asks whether to play again.
    Next nextQuestion();

    struct Judgement {
        bool correct = false;
        QString verdict;
    };
    // The Submit command: judges `typed` against the question on show (after
    // a start point was chosen, that is still the question in the box).
    Judgement submit(const QString &typed);

    // A start point: the next Question puts entry `n`.
    void startAt(int n);

    void reset();

private:
    const QuestionBank *bank_;
    std::int16_t questionNumber_ = 0;
    std::int16_t correctCount_ = 0;
    std::int16_t wrongCount_ = 0;
    int onShow_ = 0;
};

// The session of the program's quiz window.
QuizSession &quizSession();

} // namespace tavelin
