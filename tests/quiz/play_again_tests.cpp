/*
 * Drives the quiz window to the point just past its last question, where a Play Again dialog
 * opens, and checks that dialog and each way of leaving it. Qt Test calls initTestCase once, then
 * wraps every test in init and cleanup, so each test opens the quiz in a freshly started program
 * and reaches the dialog on its own. One test checks how the dialog looks, that it is modal over
 * the quiz, where focus starts, and that the quiz ignores a key press meanwhile. A data-driven
 * test covers Yes, Enter, the close box and No, and another answers all two hundred questions
 * before asking for one more.
 */
#include "quiz_test.h"

#include "shell/window_registry.h"

#include <QApplication>
#include <QLabel>
#include <QWindow>

using namespace tavelin;

class PlayAgainTests : public tavelin::test::QuizTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startQuizProgram(); }
    void cleanup() { stopProgram(); }

    void theQuestionAfterTwoHundredAsksToPlayAgain();
    void answersLeaveTheQuizReadyOrClosed_data();
    void answersLeaveTheQuizReadyOrClosed();
    void escapeDoesNothing();
    void allTwoHundredQuestionsCanBePlayedThrough();
};

void PlayAgainTests::theQuestionAfterTwoHundredAsksToPlayAgain() {
    DesignedWindow *quiz = openQuiz();
    int correct = 0, wrong = 0;
    // reachPlayAgain reports the answers it scored on the way. The 5 correct, 6 wrong and single
    // beep are fixed values that the checks on Text4 and Text5 below rely on.
    reachPlayAgain(quiz, &correct, &wrong);
    QCOMPARE(correct, 5);
    QCOMPARE(wrong, 6);
    QCOMPARE(beeps(), 1);

    // The quiz under the dialog: 201, the last verdict now black, the old counts shown.
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("201"));
    // Entry 200's stored answer is True, so a wrong last answer leaves this verdict in place under
    // the dialog.
    QCOMPARE(textOf(quiz, "Text2"),
             QStringLiteral("That is incorrect. The correct answer is True."));
    QCOMPARE(questionColour(quiz), QColor(Qt::black));
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("5"));
    QCOMPARE(textOf(quiz, "Text5"), QStringLiteral("6"));
    QVERIFY(!enabled(quiz, "Command1"));
    QVERIFY(!shown(quiz, "Image4"));
    // Stepping past the last entry resets the session's counts, even though the boxes still show 5
    // and 6.
    verifySessionAtZero();

    DesignedWindow *dialog = window(WindowId::PlayAgain);
    QVERIFY(dialog && dialog->isVisible());
    QCOMPARE(modalWindow(), dialog);
    QCOMPARE(dialog->parentWidget(), quiz);
    // The widget title is empty, yet the native window carries a single blank. The native check
    // proves the platform did not fall back to a title of its own.
    QCOMPARE(dialog->windowTitle(), QString());
    QCOMPARE(dialog->windowHandle()->title(), QStringLiteral(" ")); // not the program's name
    // The label text is compared including exactly nine trailing blanks.
    QCOMPARE(textOf(dialog, "Label1"),
             QStringLiteral("You have completed all 200 questions. Do you wish to start again ?") +
                 QString(9, ' '));
    QCOMPARE(qobject_cast<QLabel *>(control(dialog, "Label1"))->alignment() & Qt::AlignHCenter,
             Qt::AlignHCenter);
    QCOMPARE(textOf(dialog, "Command1"), QStringLiteral("Yes"));
    QCOMPARE(textOf(dialog, "Command2"), QStringLiteral("No"));
    // The expected client size is given in twips, 3390 by 1410, and converted to pixels for this
    // screen.
    QCOMPARE(dialog->clientArea()->size(), QSize(twipsToPixels(3390), twipsToPixels(1410)));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Focus starts on Yes. The "Enter at once" row of the data test relies on this to answer Yes.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(QApplication::focusWidget(), control(dialog, "Command1"));

    // The quiz takes no input meanwhile.
    QTest::keyClick(quiz, Qt::Key_E, Qt::AltModifier);
    settle();
    QCOMPARE(window(WindowId::Quiz), quiz);
    QCOMPARE(beeps(), 1);
}

// beepsToClose is the number of beeps counted after the dialog is answered; the close box gives
// none. quizStays is false only for No, which also closes the quiz.
void PlayAgainTests::answersLeaveTheQuizReadyOrClosed_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("beepsToClose");
    QTest::addColumn<bool>("quizStays");
    QTest::newRow("Yes") << "Yes" << 1 << true;
    QTest::newRow("Enter at once") << "Enter" << 1 << true;
    QTest::newRow("close box") << "close box" << 0 << true;
    QTest::newRow("No") << "No" << 1 << false;
}

void PlayAgainTests::answersLeaveTheQuizReadyOrClosed() {
    QFETCH(QString, how);
    QFETCH(int, beepsToClose);
    QFETCH(bool, quizStays);
    DesignedWindow *quiz = openQuiz();
    reachPlayAgain(quiz);
    DesignedWindow *dialog = window(WindowId::PlayAgain);
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // Counts are cleared here so that beeps() counts only what the answer itself causes.
    resetCounts();
    if (how == "Yes")
        click(dialog, "Command1");
    else if (how == "No")
        click(dialog, "Command2");
    else if (how == "Enter")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QVERIFY(dialog->close());
    settle();
    QCOMPARE(beeps(), beepsToClose);
    QVERIFY(!window(WindowId::PlayAgain));
    verifySessionAtZero();

    // After No, neither window is left and nothing is modal, so the quiz is opened again before
    // its start layout is checked.
    if (!quizStays) {
        QVERIFY(!window(WindowId::Quiz));
        QVERIFY(!modalWindow());
        quiz = openQuiz();
        QVERIFY(quiz);
        verifyStartLayout(quiz, false);
    } else {
        QCOMPARE(window(WindowId::Quiz), quiz);
        QCOMPARE(modalWindow(), quiz);
        verifyStartLayout(quiz, true);
    }
    // Whichever way the dialog was left, numbering restarts at 1. Entry 1's answer, Maltose, then
    // leaves the counts at 1 correct and 0 wrong.
    question(quiz);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text2"), bank().question(1));
    QVERIFY(!shown(quiz, "Image4"));
    answer(quiz, QStringLiteral("Maltose"));
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text5"), QStringLiteral("0"));
}

void PlayAgainTests::escapeDoesNothing() {
    DesignedWindow *quiz = openQuiz();
    reachPlayAgain(quiz);
    DesignedWindow *dialog = window(WindowId::PlayAgain);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    resetCounts();
    // Escape goes to the focused Yes button but must leave the dialog open, with no beep and 201
    // still shown.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    QCOMPARE(beeps(), 0);
    QCOMPARE(window(WindowId::PlayAgain), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("201"));
}

void PlayAgainTests::allTwoHundredQuestionsCanBePlayedThrough() {
    DesignedWindow *quiz = openQuiz();
    for (int n = 1; n <= 200; ++n) {
        question(quiz);
        QCOMPARE(textOf(quiz, "Text1"), QString::number(n));
        const QString q = bank().question(n);
        QCOMPARE(textOf(quiz, "Text2"), q);
        // Questions over 200 characters are shown at 8 points, the first at 9.75 and the rest at
        // 10. For example, entry 38, at 313 characters, expects 8.0.
        QCOMPARE(questionSize(quiz), q.size() > 200 ? 8.0 : n == 1 ? 9.75 : 10.0);
        // Every other answer in the other case: judging ignores it.
        const QString a = bank().answer(n);
        // Odd entries are answered in capitals and even ones in small letters; each must still be
        // judged correct.
        answer(quiz, n % 2 ? a.toUpper() : a.toLower());
        QCOMPARE(textOf(quiz, "Text2"), QStringLiteral("That is correct !"));
        QCOMPARE(textOf(quiz, "Text4"), QString::number(n));
    }
    QCOMPARE(textOf(quiz, "Text5"), QStringLiteral("0"));
    // The 201st request opens the dialog. Text4 still shows 200 even though the session's counts
    // have been reset.
    question(quiz);
    QVERIFY(window(WindowId::PlayAgain));
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("200"));
}

QTEST_MAIN(PlayAgainTests)
#include "play_again_tests.moc"
