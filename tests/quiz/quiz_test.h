#pragma once

#include "quiz/question_bank.h"
#include "quiz/quiz_session.h"
#include "support/window_test.h"

#include <QAction>
#include <QPalette>
#include <QTest>
#include <algorithm>

namespace tavelin::test {

// Drives the quiz window by its controls and menu, as a user would.
class QuizTest : public WindowTest {
protected:
    void startQuizProgram() {
        startProgram();
        // A new run of the program: the quiz's counts start at 0.
        quizSession().reset();
    }

    static const QuestionBank &bank() { return QuestionBank::standard(); }

    DesignedWindow *openQuiz() { return openFromMenu("quiz", WindowId::Quiz); }

    static void menu(QWidget *quiz, const char *item) {
        auto *action = quiz->findChild<QAction *>(QString::fromLatin1(item));
        QVERIFY2(action, item);
        action->trigger();
        settle();
    }

    // The menu item of the start point at or before entry n.
    static QByteArray startPointFor(int n) {
        const int point = n < 10 ? 1 : std::min(n / 10 * 10, 190);
        return (point == 180 ? "Q" : "q") + QByteArray::number(point);
    }

    static void question(QWidget *quiz) { click(quiz, "Command1"); }

    static void answer(QWidget *quiz, const QString &text) {
        setText(quiz, "Text3", text);
        click(quiz, "Command4");
    }

    // Brings entry n into the question box, answering the ones before it wrongly.
    static void goTo(QWidget *quiz, int n) {
        menu(quiz, startPointFor(n).constData());
        question(quiz);
        while (textOf(quiz, "Text1").toInt() < n) {
            answer(quiz, QStringLiteral("?"));
            question(quiz);
        }
        QCOMPARE(textOf(quiz, "Text1"), QString::number(n));
    }

    // Answers entries 190 to 200 (every other one right) and asks for one more.
    void reachPlayAgain(QWidget *quiz, int *correct = nullptr, int *wrong = nullptr) {
        goTo(quiz, 190);
        for (int n = 190; n <= 200; ++n) {
            if (n > 190)
                question(quiz);
            answer(quiz, n % 2 ? bank().answer(n) : QStringLiteral("no"));
        }
        if (correct)
            *correct = textOf(quiz, "Text4").toInt();
        if (wrong)
            *wrong = textOf(quiz, "Text5").toInt();
        resetCounts();
        question(quiz);
    }

    static double questionSize(QWidget *quiz) {
        return control(quiz, "Text2")->font().pointSizeF();
    }
    static QColor questionColour(QWidget *quiz) {
        return control(quiz, "Text2")->palette().color(QPalette::Text);
    }
    static bool enabled(QWidget *quiz, const char *name) {
        return control(quiz, name)->isEnabled();
    }
    static bool shown(QWidget *quiz, const char *name) {
        return control(quiz, name)->isVisibleTo(quiz);
    }

    // The quiz as it looks right after opening, or (arrow) after Yes.
    static void verifyStartLayout(QWidget *quiz, bool arrow) {
        QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("0"));
        QCOMPARE(textOf(quiz, "Text2"), QString());
        QCOMPARE(textOf(quiz, "Text3"), QString());
        QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("0"));
        QCOMPARE(textOf(quiz, "Text5"), QStringLiteral("0"));
        QVERIFY(enabled(quiz, "Command1"));
        QVERIFY(!enabled(quiz, "Command4"));
        QCOMPARE(shown(quiz, "Image4"), arrow);
    }

    static void verifySessionAtZero() {
        QCOMPARE(int(quizSession().questionNumber()), 0);
        QCOMPARE(int(quizSession().correctCount()), 0);
        QCOMPARE(int(quizSession().wrongCount()), 0);
    }
};

} // namespace tavelin::test
