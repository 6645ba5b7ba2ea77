/*
 * Tests the rules for judging answers and the QuizSession state that the quiz window drives.
 * answersMatch is checked over a table of typed and stored answers where only letter case may
 * differ, and verdictText and questionPoints are held to exact texts and sizes. The session tests
 * use either a three-entry bank parsed from rows or the standard bank. They follow nextQuestion,
 * submit, startAt and reset through numbering, the question on show, the counts, the reset past
 * the last entry, the holding of start points to the bank, and the counts stopping at the int16
 * maximum.
 */
#include "data/content_table.h"
#include "quiz/quiz_session.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using tavelin::answersMatch;
using tavelin::QuestionBank;
using tavelin::questionPoints;
using tavelin::QuizSession;
using tavelin::verdictText;

namespace {

// The strings are UTF-16 literals so that rows can hold characters beyond ASCII, such as the
// Kelvin sign.
struct MatchCase {
    const char *name;
    const char16_t *typed;
    const char16_t *expected;
    bool match;
};

// Only letter case may differ: blanks, brackets, line feeds and full stops must match exactly. The
// last three rows use characters whose Unicode case mappings lead to k, s and i, and each must
// still fail to match.
const MatchCase kMatches[] = {
    {"SameText", u"Maltose", u"Maltose", true},
    {"LowerCase", u"maltose", u"Maltose", true},
    {"UpperCase", u"MALTOSE", u"Maltose", true},
    {"StoredLowerCaseLetter", u"Vitamin C", u"Vitamin c", true},
    {"LetterForChoice", u"a", u"A", true},
    {"BracketedLetter", u"(a)", u"A", false},
    {"LetterWithBracket", u"a)", u"A", false},
    {"TrailingBlank", u"Maltose ", u"Maltose", false},
    {"LeadingBlank", u" Maltose", u"Maltose", false},
    {"TrailingLineFeed", u"Maltose\n", u"Maltose", false},
    {"DoubledInnerBlank", u"Peptide  bonds", u"Peptide bonds", false},
    {"MissingFullStop", u"True", u"True.", false},
    {"FullStopInAnyCase", u"TRUE.", u"True.", true},
    {"ExtraFullStop", u"False.", u"False", false},
    {"Prefix", u"Malt", u"Maltose", false},
    {"Longer", u"Maltoses", u"Maltose", false},
    {"EmptyAgainstAnswer", u"", u"Niacin", false},
    {"EmptyAgainstNothing", u"", u"", true},
    {"AnythingAgainstNothing", u"x", u"", false},
    {"AccentedLettersInAnyCase", u"CAFÉ", u"café", true},
    {"KelvinSignIsNoK", u"Vitamin \u212A", u"Vitamin K", false},
    {"LongSIsNoS", u"Gluco\u017Fe", u"Glucose", false},
    {"DottedCapitalIIsNoI", u"N\u0130ACIN", u"Niacin", false},
};

// Lets GoogleTest print a failing case by its name.
void PrintTo(const MatchCase &c, std::ostream *os) {
    *os << c.name;
}

class AnswerMatching : public testing::TestWithParam<MatchCase> {};

TEST_P(AnswerMatching, IgnoresLetterCaseOnly) {
    const MatchCase &c = GetParam();
    EXPECT_EQ(answersMatch(QString::fromUtf16(c.typed), QString::fromUtf16(c.expected)), c.match);
}

INSTANTIATE_TEST_SUITE_P(Quiz, AnswerMatching, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<MatchCase> &info) {
                             return std::string(info.param.name);
                         });

// The verdict appends a full stop even after a stored one, giving "True..", and an empty answer
// gives " .".
TEST(Verdict, TextsAreExact) {
    EXPECT_EQ(verdictText(true, "Maltose"), "That is correct !");
    EXPECT_EQ(verdictText(false, "Maltose"), "That is incorrect. The correct answer is Maltose.");
    EXPECT_EQ(verdictText(false, "True."), "That is incorrect. The correct answer is True..");
    EXPECT_EQ(verdictText(false, ""), "That is incorrect. The correct answer is .");
}

// Built once on first use: three rows of three columns, with answers One, Two and Three.
const QuestionBank &smallBank() {
    static const QuestionBank bank = QuestionBank::fromRows(tavelin::parseContentTable(
        QStringLiteral("1\tOne (3) ?\tOne\n2\tTwo (3) ?\tTwo\n3\tThree (5) ?\tThree\n"), 3,
        "small bank"));
    return bank;
}

// The threshold is strictly over 200 characters: 200 gives no size and 201 gives 8 points. The
// five standard questions of 207, 219, 222, 249 and 313 characters are the ones that shrink.
TEST(QuestionSize, OnlyQuestionsOverTwoHundredCharactersShrink) {
    EXPECT_EQ(questionPoints(QString(200, QLatin1Char('x'))), std::nullopt);
    EXPECT_EQ(questionPoints(QString(201, QLatin1Char('x'))), 8.0);
    EXPECT_EQ(questionPoints(QString()), std::nullopt);
    // The bank's five long questions are the ones that shrink.
    int longOnes = 0;
    for (int n = 1; n <= 200; ++n)
        longOnes += questionPoints(QuestionBank::standard().question(n)) ? 1 : 0;
    EXPECT_EQ(longOnes, 5);
}

// A new session has shown nothing. Each nextQuestion moves the number on by one and puts that
// entry on show.
TEST(QuizSession, StartsAtZeroAndPutsTheEntriesInOrder) {
    QuizSession session(smallBank());
    EXPECT_EQ(session.questionNumber(), 0);
    EXPECT_EQ(session.correctCount(), 0);
    EXPECT_EQ(session.wrongCount(), 0);
    EXPECT_EQ(session.questionOnShow(), 0);
    for (int n = 1; n <= 3; ++n) {
        const QuizSession::Next next = session.nextQuestion();
        EXPECT_EQ(next.number, n);
        EXPECT_EQ(next.question, smallBank().question(n));
        EXPECT_FALSE(next.endOfBank);
        EXPECT_EQ(session.questionNumber(), n);
        EXPECT_EQ(session.questionOnShow(), n);
    }
}

// "one" matches "One" because only letter case is ignored. "Two " fails on its trailing blank, and
// its verdict quotes the stored "Two".
TEST(QuizSession, CountsEachVerdict) {
    QuizSession session(smallBank());
    session.nextQuestion();
    QuizSession::Judgement j = session.submit("one");
    EXPECT_TRUE(j.correct);
    EXPECT_EQ(j.verdict, "That is correct !");
    session.nextQuestion();
    j = session.submit("Two ");
    EXPECT_FALSE(j.correct);
    EXPECT_EQ(j.verdict, "That is incorrect. The correct answer is Two.");
    session.nextQuestion();
    j = session.submit("");
    EXPECT_FALSE(j.correct);
    EXPECT_EQ(session.correctCount(), 1);
    EXPECT_EQ(session.wrongCount(), 2);
    EXPECT_EQ(session.questionOnShow(), 0) << "a verdict closes the question";
}

// Over three entries, only entry 2 is answered correctly. The fourth request reports number 4 with
// endOfBank and an empty question, resets every count, and the next request starts again at 1.
TEST(QuizSession, PastTheLastEntryResetsTheCountsAndStartsAgain) {
    QuizSession session(smallBank());
    for (int n = 1; n <= 3; ++n) {
        session.nextQuestion();
        session.submit(n == 2 ? "Two" : "wrong");
    }
    const QuizSession::Next past = session.nextQuestion();
    EXPECT_TRUE(past.endOfBank);
    EXPECT_EQ(past.number, 4) << "the number box shows one past the end";
    EXPECT_TRUE(past.question.isEmpty());
    EXPECT_EQ(session.questionNumber(), 0);
    EXPECT_EQ(session.correctCount(), 0);
    EXPECT_EQ(session.wrongCount(), 0);
    EXPECT_EQ(session.questionOnShow(), 0);
    EXPECT_EQ(session.nextQuestion().number, 1);
}

// Starting at 190 and answering entries 190 to 200 gives 11 correct answers. Asking for 201 ends
// the bank and clears them.
TEST(QuizSession, TheRealBankEndsAfterEntryTwoHundred) {
    QuizSession session;
    session.startAt(190);
    for (int n = 190; n <= 200; ++n) {
        EXPECT_EQ(session.nextQuestion().number, n);
        EXPECT_TRUE(session.submit(QuestionBank::standard().answer(n)).correct);
    }
    EXPECT_EQ(session.correctCount(), 11);
    const QuizSession::Next past = session.nextQuestion();
    EXPECT_EQ(past.number, 201);
    EXPECT_TRUE(past.endOfBank);
    EXPECT_EQ(session.correctCount(), 0);
}

// startAt(n) sets the number to n - 1 so that the next question is n, and keeps both counts. The
// four wrong answers accumulate across the jumps.
TEST(QuizSession, StartPointsSetTheNextEntryAndKeepTheCounts) {
    QuizSession session;
    session.nextQuestion();
    session.submit("Maltose");
    for (int n : {1, 10, 100, 190}) {
        session.startAt(n);
        EXPECT_EQ(session.questionNumber(), n - 1);
        EXPECT_EQ(session.correctCount(), 1);
        EXPECT_EQ(session.nextQuestion().number, n);
        session.submit("wrong");
    }
    EXPECT_EQ(session.wrongCount(), 4);
}

// startAt does not change the question on show. After entry 1 is shown, startAt(50) still judges
// "maltose" against entry 1. Later, startAt(1) still judges against entry 50.
TEST(QuizSession, SubmitAfterAStartPointJudgesTheQuestionOnShow) {
    QuizSession session;
    session.nextQuestion();
    session.startAt(50);
    EXPECT_EQ(session.questionOnShow(), 1);
    EXPECT_TRUE(session.submit("maltose").correct);
    EXPECT_EQ(session.nextQuestion().number, 50);

    session.startAt(1);
    const QuizSession::Judgement j = session.submit("wrong");
    EXPECT_EQ(j.verdict, "That is incorrect. The correct answer is " +
                             QuestionBank::standard().answer(50) + ".");
}

// A start point is held inside the bank: 0 gives number 0, and 99 on the three-entry bank gives 2,
// so the next question is 3.
TEST(QuizSession, StartPointsOutsideTheBankAreHeldToIt) {
    QuizSession session(smallBank());
    session.startAt(0);
    EXPECT_EQ(session.questionNumber(), 0);
    session.startAt(99);
    EXPECT_EQ(session.questionNumber(), 2);
}

// The top of the range is 32767. Five extra rounds show that each count stays there. The second
// loop submits with no question on show, which still counts as wrong.
TEST(QuizSession, CountsStopAtTheTopOfTheirRange) {
    constexpr int top = std::numeric_limits<std::int16_t>::max();
    QuizSession session(smallBank());
    for (int i = 0; i < top + 5; ++i) {
        session.nextQuestion();
        session.submit("One");
        session.startAt(1);
    }
    EXPECT_EQ(session.correctCount(), top);
    for (int i = 0; i < top + 5; ++i)
        session.submit("nothing on show");
    EXPECT_EQ(session.wrongCount(), top);
    EXPECT_EQ(session.correctCount(), top);
}

// reset clears the number, the counts and the question on show, so numbering restarts at 1.
TEST(QuizSession, ResetClearsEverything) {
    QuizSession session;
    session.nextQuestion();
    session.submit("x");
    session.nextQuestion();
    session.reset();
    EXPECT_EQ(session.questionNumber(), 0);
    EXPECT_EQ(session.wrongCount(), 0);
    EXPECT_EQ(session.questionOnShow(), 0);
    EXPECT_EQ(session.nextQuestion().number, 1);
}

// quizSession() returns the same object on every call.
TEST(QuizSession, TheProgramHasOneSession) {
    EXPECT_EQ(&tavelin::quizSession(), &tavelin::quizSession());
}

} // namespace
