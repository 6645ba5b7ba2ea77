#include "quiz/quiz_session.h"

#include <algorithm>
#include <limits>

namespace tavelin {
namespace {

// Case is ignored only within Latin-1, the range the typed answers were made
// for; beyond it Unicode maps odd signs onto plain letters (the Kelvin sign
// lowers to k), which must not pass for them.
bool sameIgnoringCase(QChar a, QChar b) {
    if (a == b)
        return true;
    const auto latin1 = [](QChar c) { return c.unicode() < 0x100; };
    return latin1(a) && latin1(b) && a.toLower() == b.toLower();
}

void addOne(std::int16_t &count) {
    // A count stops at its top rather than wrapping round to a negative one.
    if (count < std::numeric_limits<std::int16_t>::max())
        ++count;
}

} // namespace

bool answersMatch(const QString &typed, const QString &expected) {
    return typed.size() == expected.size() &&
           std::equal(typed.begin(), typed.end(), expected.begin(), &sameIgnoringCase);
}

std::optional<double> questionPoints(const QString &question) {
    constexpr qsizetype kLongQuestion = 200;
    if (question.size() > kLongQuestion)
        return 8;
    return std::nullopt;
}

QString verdictText(bool correct, const QString &expected) {
    return correct ? QStringLiteral("That is correct !")
                   : QStringLiteral("That is incorrect. The correct answer is ") + expected +
                         QLatin1Char('.');
}

QuizSession::Next QuizSession::nextQuestion() {
    ++questionNumber_;
    Next next;
    next.number = questionNumber_;
    if (questionNumber_ <= bank_->size()) {
        next.question = bank_->question(questionNumber_);
        onShow_ = questionNumber_;
        return next;
    }
    wrongCount_ = 0;
    correctCount_ = 0;
    questionNumber_ = 0;
    onShow_ = 0;
    next.endOfBank = true;
    return next;
}

QuizSession::Judgement QuizSession::submit(const QString &typed) {
    const QString expected = bank_->answer(onShow_);
    const bool correct = answersMatch(typed, expected);
    addOne(correct ? correctCount_ : wrongCount_);
    onShow_ = 0;
    return {correct, verdictText(correct, expected)};
}

void QuizSession::startAt(int n) {
    questionNumber_ = std::int16_t(std::clamp(n, 1, std::max(1, bank_->size())) - 1);
}

void QuizSession::reset() {
    questionNumber_ = 0;
    correctCount_ = 0;
    wrongCount_ = 0;
    onShow_ = 0;
}

QuizSession &quizSession() {
    static QuizSession session;
    return session;
}

} // namespace tavelin
