/*
 * Drives the exercise heart rate window through its menu entry and checks its opening state, its
 * look, the results the calculate button writes for accepted and refused ages, and the clear
 * button. Before each slot, init starts the program, and cleanup stops it afterwards, so each test
 * opens a fresh window and no state carries over. Tests call resetCounts just before the action
 * they measure, so beeps counts only that action. The press helper types an age into Text1 and
 * clicks Command1, and results reads the five result boxes in a fixed order.
 */
#include "support/window_test.h"
#include "typing.h"

#include "shell/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextLayout>

using namespace tavelin;

namespace {

// The five result boxes in the order results reads them: the maximum heart rate first, then the
// four training rates.
const char *const kResults[] = {"Text2", "Text3", "Text4", "Text5", "Text6"};
// Expected results for age 30: a maximum of 190, which is 220 minus the age, then 70, 75, 80 and
// 85 percent of it. Here 142.5 and 161.5 round to the even values 142 and 162. Refused ages and
// two other spellings of thirty are checked against this list.
const QStringList kAgeThirty{"190", "133", "142", "152", "162"};

} // namespace

class ExerciseHeartRateWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensWithEmptyBoxesAndFocusInTheAge();
    void controlsLookAsDesigned();
    void explanationFitsAndItsSubscriptFillsTheGap();
    void acceptedAgeShowsTheMaximumAndFourRates_data();
    void acceptedAgeShowsTheMaximumAndFourRates();
    void refusedAgeEmptiesOnlyTheAgeBox_data();
    void refusedAgeEmptiesOnlyTheAgeBox();
    void clearEmptiesAllSixBoxes();

private:
    DesignedWindow *open() { return openFromMenu("DesH", WindowId::ExerciseHeartRate); }
    void press(QWidget *w, const QString &age) {
        tavelin::test::enterText(control(w, "Text1"), age);
        click(w, "Command1");
    }
    QStringList results(QWidget *w) {
        QStringList texts;
        for (const char *box : kResults)
            texts << textOf(w, box);
        return texts;
    }
};

void ExerciseHeartRateWindowTests::opensWithEmptyBoxesAndFocusInTheAge() {
    DesignedWindow *w = open();
    QVERIFY(w);
    // Opening the window beeps once.
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Ideal Exercise Heart Rate"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(results(w), QStringList(5, QString()));
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Text1"));
    // Tab visits only the age box and the two buttons, then wraps back to the age box; the result
    // boxes take no tab focus.
    for (const char *next : {"Command1", "Command2", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void ExerciseHeartRateWindowTests::controlsLookAsDesigned() {
    DesignedWindow *w = open();
    QCOMPARE(textOf(w, "Label10"),
             QStringLiteral("(Always consult a doctor before beginning any exercise routine)."));
    QCOMPARE(textOf(w, "Label9"), QStringLiteral("(beats per minute)"));
    QCOMPARE(textOf(w, "Label5"), QStringLiteral("70% of your maximum heart rate is:"));
    QCOMPARE(control(w, "Text1")->palette().color(QPalette::Base), QColor(0, 0xFF, 0xFF));
    QCOMPARE(control(w, "Text1")->font().pointSizeF(), 9.75);
    for (const char *name : {"Label2", "Label10"}) {
        QCOMPARE(control(w, name)->font().family(), substituteFace("MS Serif"));
        QCOMPARE(control(w, name)->font().pointSizeF(), 6.0);
    }
    // A caption too wide for its line shows no stray top of a second line.
    for (const char *name : {"Label5", "Label9"}) {
        QWidget *label = control(w, name);
        const QImage drawn = label->grab().toImage();
        // Every pixel from one line spacing down must match the label's background colour, so any
        // ink from a wrapped second line fails the check and names the label.
        const int firstLine = label->fontMetrics().lineSpacing();
        const QColor face = label->palette().color(QPalette::Window);
        for (int y = firstLine; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                QVERIFY2(drawn.pixelColor(x, y) == face, name);
    }
    // The result boxes stay editable, but they are frameless, grey, 8.25 point and left out of the
    // tab order.
    for (const char *box : kResults) {
        auto *result = qobject_cast<QLineEdit *>(control(w, box));
        QVERIFY(result);
        QVERIFY(!result->hasFrame());
        QVERIFY(!result->isReadOnly());
        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
        QCOMPARE(result->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(result->font().pointSizeF(), 8.25);
    }
}

// The explanation shows whole at its substitute face, and the tiny "2" lies
// in the blanks after "VO", below the letters' middle, on top of the explanation.
void ExerciseHeartRateWindowTests::explanationFitsAndItsSubscriptFillsTheGap() {
    DesignedWindow *w = open();
    auto *explanation = qobject_cast<QLabel *>(control(w, "Label1"));
    const QString text = explanation->text();
    QVERIFY(text.startsWith(QStringLiteral(
        "The intensity of aerobic exercise is measured as a percentage of  VO    max,")));
    // Measures the word-wrapped text at the label's width inside a 10000 px tall box so the text
    // is never cut off; a result taller than the label fails and reports the excess in pixels.
    const QRect needed =
        QFontMetrics(explanation->font())
            .boundingRect(QRect(0, 0, explanation->width(), 10000), Qt::TextWordWrap, text);
    QVERIFY2(
        needed.height() <= explanation->height(),
        qPrintable(QStringLiteral("%1 px too tall").arg(needed.height() - explanation->height())));

    // Its last line is drawn whole: text reaches down into that line's lower half.
    const QImage drawn = explanation->grab().toImage();
    const QColor face = explanation->palette().color(QPalette::Window);
    bool inked = false;
    // Scans the bottom six pixel rows of the needed height for any pixel that differs from the
    // background.
    for (int y = needed.height() - 6; y < needed.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            inked = inked || drawn.pixelColor(x, y) != face;
    QVERIFY(inked);

    // Lays the text out the way the label wraps it, at the label's width and one font line spacing
    // per line, to find where the blanks after VO fall.
    QTextLayout layout(text, explanation->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (qreal y = 0;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(explanation->width());
        line.setPosition(QPointF(0, y));
        y += QFontMetricsF(explanation->font()).lineSpacing();
    }
    layout.endLayout();
    // indexOf finds the V, and adding 2 moves to the first blank after VO. blanks then runs from
    // the x of that position to the x four characters later, on the same line.
    const int gap = int(text.indexOf(QStringLiteral("VO    max")) + 2);
    const QTextLine line = layout.lineForTextPosition(gap);
    const QRectF blanks(line.cursorToX(gap), line.y(),
                        line.cursorToX(gap + 4) - line.cursorToX(gap), line.height());
    const QRect subscript =
        control(w, "Label2")->geometry().translated(-explanation->geometry().topLeft());
    // In the explanation's coordinates, the subscript's left edge may sit up to one pixel before
    // the blanks start, but must leave at least five pixels before they end.
    QVERIFY2(blanks.left() <= subscript.left() + 1 && subscript.left() + 5 <= blanks.right(),
             qPrintable(QStringLiteral("gap %1..%2, subscript at %3")
                            .arg(blanks.left())
                            .arg(blanks.right())
                            .arg(subscript.left())));
    // The subscript's top must lie at least a third of the line height below the line's top, and
    // above the line's bottom.
    QVERIFY(subscript.top() >= blanks.top() + blanks.height() / 3);
    QVERIFY(subscript.top() < blanks.bottom());
    // Qt draws later siblings over earlier ones, so Label2 must come after the explanation among
    // the client area's children to show on top.
    const QObjectList stacking = w->clientArea()->children();
    QVERIFY(stacking.indexOf(control(w, "Label2")) > stacking.indexOf(explanation));
}

void ExerciseHeartRateWindowTests::acceptedAgeShowsTheMaximumAndFourRates_data() {
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("rates");
    QTest::newRow("30: 142.5 and 161.5 to the even") << "30" << kAgeThirty;
    // For 45 the maximum is 175, and 70% of it lands just below 122.5 in floating point, so it
    // shows 122. For 50, 127.5 and 144.5 round to the even values 128 and 144. For 30.5, the
    // maximum keeps its half as 189.5.
    QTest::newRow("45: 70% just below 122.5")
        << "45" << QStringList{"175", "122", "131", "140", "149"};
    QTest::newRow("50: 127.5 and 144.5 to the even")
        << "50" << QStringList{"170", "119", "128", "136", "144"};
    QTest::newRow("decimal 30.5") << "30.5" << QStringList{"189.5", "133", "142", "152", "161"};
    QTest::newRow("lowest 1") << "1" << QStringList{"219", "153", "164", "175", "186"};
    QTest::newRow("highest 100") << "100" << QStringList{"120", "84", "90", "96", "102"};
    // Trailing text after the number, and the exponent form 0.3e2, both read as 30.
    QTest::newRow("30 followed by a word") << "30 years" << kAgeThirty;
    QTest::newRow("exponent") << "0.3e2" << kAgeThirty;
}

void ExerciseHeartRateWindowTests::acceptedAgeShowsTheMaximumAndFourRates() {
    QFETCH(QString, age);
    QFETCH(QStringList, rates);
    DesignedWindow *w = open();
    resetCounts();
    press(w, age);
    // Each press beeps once, and the age box keeps the text exactly as typed.
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text1"), age);
    QCOMPARE(results(w), rates);
}

void ExerciseHeartRateWindowTests::refusedAgeEmptiesOnlyTheAgeBox_data() {
    QTest::addColumn<QString>("age");
    QTest::newRow("empty") << "";
    // Accepted ages run from 1 to 100 inclusive, so 0.5 and 100.5 sit just outside that range.
    QTest::newRow("just below 1") << "0.5";
    QTest::newRow("just above 100") << "100.5";
    QTest::newRow("letters") << "forty";
    QTest::newRow("lone sign") << "-";
    QTest::newRow("negative") << "-30";
    QTest::newRow("beyond the double range") << "1E400";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x92\x93");
}

void ExerciseHeartRateWindowTests::refusedAgeEmptiesOnlyTheAgeBox() {
    QFETCH(QString, age);
    DesignedWindow *w = open();
    // A good press fills the results first, so the test can show that a refused press leaves them
    // unchanged and empties only the age box.
    press(w, "30");
    resetCounts();
    press(w, age);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(results(w), kAgeThirty);
}

void ExerciseHeartRateWindowTests::clearEmptiesAllSixBoxes() {
    DesignedWindow *w = open();
    press(w, "30");
    // Text3 is overwritten by hand, so the test also shows that Clear empties text the calculation
    // never wrote.
    setText(w, "Text3", "typed over");
    resetCounts();
    click(w, "Command2");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(results(w), QStringList(5, QString()));
    // Clear leaves the subscript label's 2 in place.
    QCOMPARE(textOf(w, "Label2"), QStringLiteral("2"));
    // A press after Clear computes the results again as usual.
    press(w, "50");
    QCOMPARE(results(w), (QStringList{"170", "119", "128", "136", "144"}));
}

QTEST_MAIN(ExerciseHeartRateWindowTests)
#include "exercise_heart_rate_window_tests.moc"
