/*
 * Tests of the quiz window: each slot opens the quiz through the program's menu, drives it through
 * the QuizTest helpers, and checks the boxes' texts, fonts, colours, focus and enabled state along
 * with the counts kept by quizSession(). init starts the program and zeroes the session, and
 * cleanup stops it, so every slot and every data row begins with a closed quiz and zero counts.
 * Where a slot compares beeps() to 1, it calls resetCounts just before the single action whose
 * beep it checks. Data-driven slots take their rows from the matching _data function.
 */
#include "quiz_test.h"
#include "support/text_layout.h"

#include "shell/fonts.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tavelin;

// QTest runs initTestCase once, then init and cleanup around each test slot and around each row of
// a data-driven slot, in the order the slots are declared.
class QuizWindowTests : public tavelin::test::QuizTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    // The session counts outlive the window, so they are zeroed here; otherwise a slot such as
    // countsStopAtTheirTop would leave its 32767 for the next one.
    void init() { startQuizProgram(); }
    void cleanup() { stopProgram(); }

    void opensInItsStartLayout();
    void controlsLieWhereDesigned_data();
    void controlsLieWhereDesigned();
    void menuOffersTheStartPointsAndTwoCommands();
    void questionPutsTheEntryInBlack();
    void submitJudgesAndCounts_data();
    void submitJudgesAndCounts();
    void submitHandsTheFocusToQuestion_data();
    void submitHandsTheFocusToQuestion();
    void questionBoxTextSizes();
    void everyQuestionShowsWholeInTheBox();
    void startPointsPutTheirQuestionNext_data();
    void startPointsPutTheirQuestionNext();
    void startPointWhileAQuestionIsOpen();
    void endQuizLeavesAndTheNextOpeningStartsAfresh_data();
    void endQuizLeavesAndTheNextOpeningStartsAfresh();
    void aboutLeavesTheQuizUntouched();
    void displayBoxesTakeTypingButAreOverwritten();
    void countsStopAtTheirTop();
};

void QuizWindowTests::opensInItsStartLayout() {
    DesignedWindow *quiz = openQuiz();
    QVERIFY(quiz);
    // No resetCounts comes first, so the test expects opening the quiz to be the only beep since
    // init.
    QCOMPARE(beeps(), 1);
    QCOMPARE(quiz->windowTitle(), QStringLiteral("Quiz"));
    QCOMPARE(modalWindow(), quiz);
    verifyStartLayout(quiz, false);
    QCOMPARE(textOf(quiz, "Label4"), QStringLiteral("Question"));
    QCOMPARE(textOf(quiz, "Label5"), QStringLiteral("Answer"));
    QCOMPARE(textOf(quiz, "Command1"), QStringLiteral("Question"));
    QCOMPARE(textOf(quiz, "Command3"), QStringLiteral("End Quiz"));
    QCOMPARE(textOf(quiz, "Command4"), QStringLiteral("Submit Answer"));
    QVERIFY(QTest::qWaitForWindowActive(quiz));
    // The first question can therefore be asked with Enter alone, as submitHandsTheFocusToQuestion
    // relies on.
    QCOMPARE(QApplication::focusWidget(), control(quiz, "Command1"));

    // Fonts: the window's MS Sans Serif 8.25 bold unless a control names its own.
    const QFont question = control(quiz, "Text2")->font();
    // The question box names its own size, so it differs from the window's 8.25 and from the 10 it
    // takes after a verdict.
    QCOMPARE(question.pointSizeF(), 9.75);
    QVERIFY(question.bold());
    QCOMPARE(question.family(), substituteFace("MS Sans Serif"));
    const QFont heading = control(quiz, "Label4")->font();
    QCOMPARE(heading.family(), substituteFace("Technical"));
    QCOMPARE(heading.pointSizeF(), 26.25);
    QVERIFY(heading.bold());
    // The stand-in face is installed, and the headings fit their labels in it.
    QCOMPARE(QFontInfo(heading).family(), substituteFace("Technical"));
    // Each heading's text must be no wider and its line no taller than its label, measured with
    // the label's own font.
    for (const char *name : {"Label4", "Label5"}) {
        QWidget *label = control(quiz, name);
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(textOf(quiz, name)) <= label->width(), name);
        QVERIFY2(metrics.height() <= label->height(), name);
    }
    QCOMPARE(control(quiz, "Text3")->font().pointSizeF(), 8.25);
    QVERIFY(control(quiz, "Text3")->font().bold());
    // All three buttons share one face, size and custom bitmap cursor whose hot spot is 2 px in
    // from the top-left corner.
    for (const char *name : {"Command1", "Command3", "Command4"}) {
        QWidget *b = control(quiz, name);
        QCOMPARE(b->font().family(), substituteFace("Comic Sans MS"));
        QCOMPARE(b->font().pointSizeF(), 12.0);
        QVERIFY(b->font().bold());
        QCOMPARE(b->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(b->cursor().hotSpot(), QPoint(2, 2));
    }

    // Colours: red headings, grey display boxes, a white answer box.
    const QColor grey(0xC0, 0xC0, 0xC0);
    QCOMPARE(control(quiz, "Label4")->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The display boxes are kept out of the tab chain, which is why Tab below goes from Command1
    // straight to the answer box.
    for (const char *box : {"Text1", "Text2", "Text4", "Text5"}) {
        QCOMPARE(control(quiz, box)->palette().color(QPalette::Base), grey);
        QVERIFY2(!(control(quiz, box)->focusPolicy() & Qt::TabFocus), box);
    }
    QCOMPARE(control(quiz, "Text3")->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(quiz->palette().color(QPalette::Window), grey);
    // Label1 keeps the application's window colour rather than the form's grey.
    QCOMPARE(control(quiz, "Label1")->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));

    // Tab passes over the disabled Submit Answer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(quiz, "Text3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(quiz, "Command3"));

    // No close box: only End Quiz and No close it.
    QVERIFY(!(quiz->windowFlags() & Qt::WindowCloseButtonHint));
    // close() returns false when the close is refused, so the quiz stays on screen.
    QVERIFY(!quiz->close());
    QVERIFY(quiz->isVisible());
}

// Each row gives a control's designed rectangle in twips; the test turns all four values into
// pixels with twipsToPixels before comparing.
void QuizWindowTests::controlsLieWhereDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    const struct {
        const char *name;
        int left, top, width, height;
    } rows[] = {
        {"Label4", 1920, 120, 2175, 615},    {"Text2", 240, 840, 5535, 1215},
        {"Label5", 2040, 2160, 1695, 615},   {"Text3", 240, 3000, 5535, 285},
        {"Command4", 240, 3720, 7455, 495},  {"Command1", 6240, 2280, 1455, 495},
        {"Command3", 6240, 3000, 1455, 495}, {"Image4", 4560, 2280, 1665, 510},
        {"Label1", 6240, 120, 1455, 495},    {"Image1", 6360, 120, 480, 480},
        {"Text1", 7080, 240, 495, 285},      {"Label2", 6240, 840, 1455, 495},
        {"Image2", 6360, 840, 480, 480},     {"Text4", 7080, 960, 495, 285},
        {"Label3", 6240, 1560, 1455, 495},   {"Image3", 6360, 1560, 480, 480},
        {"Text5", 7080, 1680, 495, 285},
    };
    // Rows are named after their controls, so a failing row names the control that is out of
    // place.
    for (const auto &r : rows)
        QTest::newRow(r.name) << r.name << QRect(r.left, r.top, r.width, r.height);
}

void QuizWindowTests::controlsLieWhereDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    DesignedWindow *quiz = openQuiz();
    QWidget *w = control(quiz, qPrintable(name));
    QVERIFY(w);
    // Controls belong to the client area, so their geometry is measured from its corner, not from
    // the window frame.
    QCOMPARE(w->parentWidget(), quiz->clientArea());
    QCOMPARE(w->geometry(), QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()),
                                  twipsToPixels(twips.width()), twipsToPixels(twips.height())));
    // Each counter's picture and number lie over its frame.
    if (name.startsWith("Image") && name != "Image4") {
        // A widget later in its parent's child list is stacked above earlier siblings, so the
        // picture must come after its frame. Image4 is skipped because its digit would pair it
        // with the heading Label4, not a frame.
        const auto siblings = quiz->clientArea()->children();
        // The frame shares the picture's last character, e.g. Image2 pairs with Label2.
        const QString frame = "Label" + name.right(1);
        QVERIFY(siblings.indexOf(w) > siblings.indexOf(control(quiz, qPrintable(frame))));
    }
}

void QuizWindowTests::menuOffersTheStartPointsAndTwoCommands() {
    DesignedWindow *quiz = openQuiz();
    QVERIFY(quiz);
    auto *bar = quiz->findChild<QMenuBar *>();
    QVERIFY(bar);
    const QList<QAction *> top = bar->actions();
    // The first action carries the start-point submenu; the other two act directly and have no
    // submenu.
    QCOMPARE(top.size(), 3);
    QCOMPARE(top[0]->objectName(), QStringLiteral("Staq"));
    QCOMPARE(top[0]->text(), QStringLiteral("&Start at Question ..."));
    QCOMPARE(top[1]->objectName(), QStringLiteral("EndQuiz"));
    QCOMPARE(top[1]->text(), QStringLiteral("&End Quiz"));
    QVERIFY(!top[1]->menu());
    QCOMPARE(top[2]->objectName(), QStringLiteral("qabout"));
    QCOMPARE(top[2]->text(), QStringLiteral("&About"));
    QVERIFY(!top[2]->menu());

    QStringList names, captions;
    for (QAction *item : top[0]->menu()->actions()) {
        names << item->objectName();
        captions << item->text();
        QVERIFY(item->shortcut().isEmpty());
    }
    // The captions run 1, then 10 to 190 in tens: twenty items.
    QStringList expectedNames, expectedCaptions{QStringLiteral("1")};
    for (int n = 10; n <= 190; n += 10)
        expectedCaptions << QString::number(n);
    for (const QString &caption : expectedCaptions)
        expectedNames << (caption == "180" ? "Q" : "q") + caption;
    QCOMPARE(names, expectedNames);
    QCOMPARE(captions, expectedCaptions);
    // Reading the menu makes no sound, so the only beep is the one from opening.
    QCOMPARE(beeps(), 1);
}

void QuizWindowTests::questionPutsTheEntryInBlack() {
    DesignedWindow *quiz = openQuiz();
    // Text typed before any question has been asked must be cleared by Question.
    type(quiz, "Text3", QStringLiteral("typed early"));
    resetCounts();
    question(quiz);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text2"), bank().question(1));
    QCOMPARE(textOf(quiz, "Text3"), QString());
    QCOMPARE(questionColour(quiz), QColor(Qt::black));
    QVERIFY(!enabled(quiz, "Command1"));
    QVERIFY(enabled(quiz, "Command4"));
    QVERIFY(!shown(quiz, "Image4"));
    // The session's question number moves along with the number shown in Text1.
    QCOMPARE(int(quizSession().questionNumber()), 1);
    // Question is disabled until the answer is in: a second press does nothing.
    question(quiz);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("1"));
}

// The rows show the judging: letter case is ignored, but every other character counts, including
// blanks, brackets and full stops. A wrong answer's verdict quotes the answer exactly as it is
// stored, such as "Vitamin c" or "True.".
void QuizWindowTests::submitJudgesAndCounts_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<QString>("verdict");
    const QString right = QStringLiteral("That is correct !");
    const auto wrong = [](const char *answer) {
        return QStringLiteral("That is incorrect. The correct answer is %1.").arg(answer);
    };
    QTest::newRow("1 in lower case") << 1 << "maltose" << true << right;
    QTest::newRow("1 in capitals") << 1 << "MALTOSE" << true << right;
    QTest::newRow("1 with a trailing blank") << 1 << "Maltose " << false << wrong("Maltose");
    QTest::newRow("1 with a leading blank") << 1 << " Maltose" << false << wrong("Maltose");
    QTest::newRow("1 left empty") << 1 << "" << false << wrong("Maltose");
    QTest::newRow("4 with a doubled blank")
        << 4 << "Polyunsaturated  Fatty Acids" << false << wrong("Polyunsaturated Fatty Acids");
    QTest::newRow("33 by its letter") << 33 << "a" << true << right;
    QTest::newRow("33 with brackets") << 33 << "(a)" << false << wrong("A");
    QTest::newRow("86 in digits") << 86 << "13" << true << right;
    QTest::newRow("163 True alone") << 163 << "True" << false << wrong("True.");
    QTest::newRow("163 with its full stop") << 163 << "true." << true << right;
    QTest::newRow("178 Vitamin C") << 178 << "Vitamin C" << true << right;
    QTest::newRow("178 shows the stored c") << 178 << "Vitamin D" << false << wrong("Vitamin c");
    QTest::newRow("200 last entry") << 200 << "TRUE" << true << right;
}

// goTo answers the entries before the target wrongly, so the counts may not start at 0. For entry
// 33, startPointFor gives q30, and entries 30, 31 and 32 are answered "?", so wrongBefore is 3 and
// a wrong answer makes it 4.
void QuizWindowTests::submitJudgesAndCounts() {
    QFETCH(int, entry);
    QFETCH(QString, typed);
    QFETCH(bool, correct);
    QFETCH(QString, verdict);
    DesignedWindow *quiz = openQuiz();
    goTo(quiz, entry);
    QCOMPARE(textOf(quiz, "Text2"), bank().question(entry));
    const int rightBefore = textOf(quiz, "Text4").toInt();
    const int wrongBefore = textOf(quiz, "Text5").toInt();
    setText(quiz, "Text3", typed);
    resetCounts();
    // setText fills the box directly and resetCounts comes after it, so only the Submit Answer
    // click is counted as a beep.
    click(quiz, "Command4");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(quiz, "Text2"), verdict);
    QCOMPARE(questionColour(quiz), QColor(Qt::blue));
    QCOMPARE(questionSize(quiz), 10.0);
    QCOMPARE(textOf(quiz, "Text4"), QString::number(rightBefore + (correct ? 1 : 0)));
    QCOMPARE(textOf(quiz, "Text5"), QString::number(wrongBefore + (correct ? 0 : 1)));
    QVERIFY(!enabled(quiz, "Command4"));
    QVERIFY(enabled(quiz, "Command1"));
    // Submitting leaves the typed answer in its box until the next question clears it.
    QCOMPARE(textOf(quiz, "Text3"), typed);
}

void QuizWindowTests::submitHandsTheFocusToQuestion_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("Enter on Submit Answer") << true;
    QTest::newRow("click on Submit Answer") << false;
}

// The focus would otherwise pass on to End Quiz, and the next Enter, meant
// for the next question, would end the quiz.
void QuizWindowTests::submitHandsTheFocusToQuestion() {
    QFETCH(bool, byEnter);
    DesignedWindow *quiz = openQuiz();
    QVERIFY(QTest::qWaitForWindowActive(quiz));
    // Focus starts on Command1 (see opensInItsStartLayout), so Return asks question 1 and hands
    // focus to the answer box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), control(quiz, "Text3"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Maltose"));
    if (byEnter) {
        // Submit Answer is enabled now that a question is open, so Tab from the answer box lands
        // on it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control(quiz, "Command4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        click(quiz, "Command4");
    }
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), control(quiz, "Command1"));
    // The next Enter asks the next question.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    // The quiz is still the same open window, so this Return asked a question rather than ending
    // the quiz.
    QCOMPARE(window(WindowId::Quiz), quiz);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("2"));
}

void QuizWindowTests::questionBoxTextSizes() {
    DesignedWindow *quiz = openQuiz();
    QCOMPARE(questionSize(quiz), 9.75);
    question(quiz);
    QCOMPARE(questionSize(quiz), 9.75);
    // A question dropped for a start point is no Submit: the size stays.
    menu(quiz, "q30");
    question(quiz);
    QCOMPARE(questionSize(quiz), 9.75);
    // Entries 30 to 37 are answered wrongly. Each verdict sets 10 points, and the loop ends with
    // entry 38, whose 313 characters bring the box down to 8.
    for (int n = 30; n < 38; ++n) {
        answer(quiz, QStringLiteral("?"));
        QCOMPARE(questionSize(quiz), 10.0);
        question(quiz);
    }
    QCOMPARE(textOf(quiz, "Text2").size(), 313);
    QCOMPARE(questionSize(quiz), 8.0);
    QCOMPARE(questionColour(quiz), QColor(Qt::black));
    answer(quiz, QStringLiteral("b"));
    QCOMPARE(questionSize(quiz), 10.0);
    // Entry 39 then keeps the 10 points left by the verdict.
    question(quiz);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("39"));
    QCOMPARE(questionSize(quiz), 10.0);

    // A long question straight after opening goes from 9.75 to 8.
    menu(quiz, "EndQuiz");
    quiz = openQuiz();
    menu(quiz, "q120");
    question(quiz);
    QCOMPARE(questionSize(quiz), 8.0);
    // Entry 16 has 193 characters: it keeps whatever size the box has.
    menu(quiz, "q10");
    question(quiz);
    // Entries 10 to 15 are answered wrongly, so entry 16 arrives in a box at the verdict's 10
    // points and keeps that size.
    for (int n = 10; n < 16; ++n) {
        answer(quiz, QStringLiteral("?"));
        question(quiz);
    }
    QCOMPARE(textOf(quiz, "Text2").size(), 193);
    QCOMPARE(questionSize(quiz), 10.0);
}

// Asked in order, each entry at the size the box then has: the box has no
// scroll bar, so the last line of every question must show within it.
void QuizWindowTests::everyQuestionShowsWholeInTheBox() {
    DesignedWindow *quiz = openQuiz();
    const auto *box = quiz->findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    QVERIFY(box);
    question(quiz);
    // Text1 is checked first so that a failure message is known to refer to entry n.
    for (int n = 1; n <= 200; ++n) {
        QCOMPARE(textOf(quiz, "Text1"), QString::number(n));
        // A positive value is the number of pixels of the last line that fall below the visible
        // area.
        const qreal over = test::lastTextLineBottom(*box) - box->viewport()->height();
        QVERIFY2(over <= 0, qPrintable(QStringLiteral("entry %1 at %2 points: %3 px below the box")
                                           .arg(n)
                                           .arg(questionSize(quiz))
                                           .arg(over)));
        if (n == 200)
            break; // the next question would offer to play again
        answer(quiz, QStringLiteral("?"));
        question(quiz);
    }
}

void QuizWindowTests::startPointsPutTheirQuestionNext_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("n");
    QTest::newRow("q1") << "q1" << 1;
    for (int n = 10; n <= 190; n += 10) {
        // startPointFor returns the menu item for each tenth entry, so the row for 180 is named
        // "Q180".
        const QByteArray item = startPointFor(n);
        QTest::newRow(item.constData()) << QString::fromLatin1(item) << n;
    }
}

void QuizWindowTests::startPointsPutTheirQuestionNext() {
    QFETCH(QString, item);
    QFETCH(int, n);
    DesignedWindow *quiz = openQuiz();
    // Entry 1 is answered right first, so the window shows a blue verdict and a count of 1 when
    // the start point is chosen.
    question(quiz);
    answer(quiz, QStringLiteral("Maltose"));
    resetCounts();
    menu(quiz, qPrintable(item));
    QCOMPARE(beeps(), 1);
    // Choosing a start point shows the Image4 arrow, but changes no text or count until Question
    // is pressed.
    QVERIFY(shown(quiz, "Image4"));
    QVERIFY(enabled(quiz, "Command1"));
    QVERIFY(!enabled(quiz, "Command4"));
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text2"), QStringLiteral("That is correct !"));
    QCOMPARE(questionColour(quiz), QColor(Qt::blue));
    question(quiz);
    QCOMPARE(textOf(quiz, "Text1"), QString::number(n));
    QCOMPARE(textOf(quiz, "Text2"), bank().question(n));
    QVERIFY(!shown(quiz, "Image4"));
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text5"), QStringLiteral("0"));
}

void QuizWindowTests::startPointWhileAQuestionIsOpen() {
    DesignedWindow *quiz = openQuiz();
    question(quiz);
    // The start point only sets which entry comes next; both buttons stay enabled and entry 1
    // stays in the box.
    menu(quiz, "q50");
    QVERIFY(enabled(quiz, "Command1"));
    QVERIFY(enabled(quiz, "Command4"));
    QCOMPARE(textOf(quiz, "Text2"), bank().question(1));
    // Submit judges the question on show, not the entry before the start point.
    answer(quiz, QStringLiteral("maltose"));
    QCOMPARE(textOf(quiz, "Text2"), QStringLiteral("That is correct !"));
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("1"));
    question(quiz);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("50"));

    // Question instead drops the open one unjudged.
    menu(quiz, "q1");
    question(quiz);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text2"), bank().question(1));
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text5"), QStringLiteral("0"));
}

void QuizWindowTests::endQuizLeavesAndTheNextOpeningStartsAfresh_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("menu") << "menu";
    QTest::newRow("button") << "button";
    QTest::newRow("Alt+E") << "Alt+E";
}

void QuizWindowTests::endQuizLeavesAndTheNextOpeningStartsAfresh() {
    QFETCH(QString, way);
    DesignedWindow *quiz = openQuiz();
    menu(quiz, "q40");
    question(quiz);
    // Entry 40 is answered right and entry 41 is left open, so the session holds a question number
    // and a count that ending must clear.
    answer(quiz, bank().answer(40));
    question(quiz);
    QVERIFY(QTest::qWaitForWindowActive(quiz));
    resetCounts();
    // The "Alt+E" row sends the keystroke to the window itself, relying on the menu title's
    // mnemonic.
    if (way == "menu")
        menu(quiz, "EndQuiz");
    else if (way == "button")
        click(quiz, "Command3");
    else
        QTest::keyClick(quiz, Qt::Key_E, Qt::AltModifier);
    settle();
    QCOMPARE(beeps(), 1);
    QVERIFY(!window(WindowId::Quiz));
    QVERIFY(!modalWindow());
    // Ending the quiz also zeroes the session, not just the window.
    verifySessionAtZero();

    quiz = openQuiz();
    QVERIFY(quiz);
    // Reopening shows no arrow, and the first Question gives entry 1 rather than resuming at 42.
    verifyStartLayout(quiz, false);
    question(quiz);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text2"), bank().question(1));
    answer(quiz, QStringLiteral("wrong"));
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("0"));
    QCOMPARE(textOf(quiz, "Text5"), QStringLiteral("1"));
}

void QuizWindowTests::aboutLeavesTheQuizUntouched() {
    DesignedWindow *quiz = openQuiz();
    question(quiz);
    type(quiz, "Text3", QStringLiteral("malt"));
    // The snapshot records every box's text, the enabled state of all three buttons, the arrow,
    // and the question box's colour and size, so any change made by About shows up as a
    // difference.
    const auto snapshot = [quiz] {
        QStringList state;
        for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            state << textOf(quiz, name);
        for (const char *name : {"Command1", "Command3", "Command4"})
            state << QString::number(enabled(quiz, name));
        state << QString::number(shown(quiz, "Image4")) << questionColour(quiz).name()
              << QString::number(questionSize(quiz));
        return state;
    };
    const QStringList before = snapshot();
    resetCounts();
    menu(quiz, "qabout");
    QCOMPARE(beeps(), 1);
    DesignedWindow *about = window(WindowId::About);
    QVERIFY(about && about->isVisible());
    QCOMPARE(modalWindow(), about);
    // About opens as a modal child of the quiz; closing it passes modality back to the quiz.
    QCOMPARE(about->parentWidget(), quiz);
    about->close();
    settle();
    QVERIFY(!window(WindowId::About));
    QCOMPARE(modalWindow(), quiz);
    QCOMPARE(snapshot(), before);
    // "malt", typed before About, is still in the box, so adding "ose" makes an answer that is
    // judged correct.
    type(quiz, "Text3", QStringLiteral("ose"));
    click(quiz, "Command4");
    QCOMPARE(textOf(quiz, "Text2"), QStringLiteral("That is correct !"));
}

void QuizWindowTests::displayBoxesTakeTypingButAreOverwritten() {
    DesignedWindow *quiz = openQuiz();
    // The display boxes take typing, but the next question overwrites Text1 and Text2, and the
    // verdict below rewrites both counts from the session.
    for (const char *box : {"Text1", "Text2", "Text4", "Text5"})
        type(quiz, box, QStringLiteral("9x!"));
    question(quiz);
    QCOMPARE(textOf(quiz, "Text1"), QStringLiteral("1"));
    QCOMPARE(textOf(quiz, "Text2"), bank().question(1));
    // Anything typed as an answer is judged, however odd.
    auto *answerBox = qobject_cast<QLineEdit *>(control(quiz, "Text3"));
    QVERIFY(answerBox);
    // 3000 copies of one non-ASCII character, a tab, an accented letter and a NUL: a long, odd
    // answer that is still judged as wrong, not refused.
    answerBox->insert(QString(3000, QChar(0x212A)) + QStringLiteral("\t\u00e9 ?\u0000"));
    click(quiz, "Command4");
    QCOMPARE(textOf(quiz, "Text2"),
             QStringLiteral("That is incorrect. The correct answer is Maltose."));
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("0"));
    QCOMPARE(textOf(quiz, "Text5"), QStringLiteral("1"));
}

void QuizWindowTests::countsStopAtTheirTop() {
    // The counts outlive the window; bring the right-answer count to its top.
    for (int i = 0; i < 32767; ++i)
        quizSession().submit(QString());
    QCOMPARE(int(quizSession().correctCount()), 32767);
    DesignedWindow *quiz = openQuiz();
    question(quiz);
    answer(quiz, QStringLiteral("Maltose"));
    // The right answer is judged, but the count holds at 32767 and does not wrap.
    QCOMPARE(textOf(quiz, "Text4"), QStringLiteral("32767"));
    QCOMPARE(int(quizSession().correctCount()), 32767);
    // The reset here clears the top value without relying on the next slot's init.
    quizSession().reset();
}

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(QuizWindowTests)
#include "quiz_window_tests.moc"
