/*
 * Qt Test suite that opens the maximum heart rate window from the menu, types ages into text1,
 * clicks Command1 or Command2, and checks the texts, beep count, window height, result-area
 * visibility and tab order. An accepted age, from 1 to 100 and read leniently from the typed text,
 * gives 220 minus the age and grows the window to an outer height of 3150 twips with Image1,
 * Label2 and Text2 in view. A refused age or a clear shrinks the window back to 2040 twips and
 * hides those controls. Each test function runs against a freshly started program.
 */
#include "support/window_test.h"
#include "typing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tavelin;

namespace {

// These controls form the result area. verifyResultArea expects each to be hidden and outside the
// client area while the window is short, and visible and inside it while the window is tall.
const char *const kResultArea[] = {"Image1", "Label2", "Text2"};

// The outer height in twips: the client area under the standard 405-twip frame.
int outerHeightTwips(const DesignedWindow *w) {
    // Pixels are multiplied by 15 twips each, so a 183-pixel window gives 183 * 15 + 405 = 3150,
    // the tall height, and 109 pixels gives 2040, the short one.
    return w->height() * 15 + 405;
}

} // namespace

class MaxHeartRateWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // setUpOnce runs once for the suite, while init and cleanup start and stop the program around
    // every test function and every data row, so no window state carries from one case to the
    // next.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensShortWithTheResultAreaOutOfView();
    void controlsLookAsDesigned();
    void acceptedAgeGrowsTheWindowToShowTheResult_data();
    void acceptedAgeGrowsTheWindowToShowTheResult();
    void refusedAgeEmptiesTheBoxAndHidesTheEarlierResult_data();
    void refusedAgeEmptiesTheBoxAndHidesTheEarlierResult();
    void laterPressesOverwriteAndClearShrinks();
    void heightChangesWaitWhileMaximisedOrMinimised();
    void tabReachesTheResultOnlyWhileItIsShown();

private:
    // Every test reaches the window through the "MaxH" menu entry. A null result means the window
    // did not open.
    DesignedWindow *open() { return openFromMenu("MaxH", WindowId::MaxHeartRate); }
    // Enters the age into the lower-case text1 box and then clicks Command1; it serves for both
    // accepted and refused ages.
    void press(QWidget *w, const QString &age) {
        tavelin::test::enterText(control(w, "text1"), age);
        click(w, "Command1");
    }
    void verifyResultArea(DesignedWindow *w, bool inView);
};

// Visibility is always checked, but containment only when the window is not maximised. A maximised
// window's height no longer follows short or tall, and its client area can hold the controls
// either way. QVERIFY2 names the failing control.
void MaxHeartRateWindowTests::verifyResultArea(DesignedWindow *w, bool inView) {
    for (const char *name : kResultArea) {
        QWidget *c = control(w, name);
        const bool inside = w->clientArea()->rect().contains(c->geometry());
        QVERIFY2(c->isVisible() == inView, name);
        if (!w->isMaximized())
            QVERIFY2(inside == inView, name);
    }
}

// A fresh window beeps once on opening and has the designed client area of 4215 by 1485 twips. It
// gives focus to text1 and starts with both boxes empty and the result area out of view.
void MaxHeartRateWindowTests::opensShortWithTheResultAreaOutOfView() {
    DesignedWindow *w = open();
    QVERIFY(w);
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Calculate Your Maximum Heart Rate"));
    QCOMPARE(w->clientArea()->size(), QSize(twipsToPixels(4215), twipsToPixels(1485)));
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "text1"));
    QCOMPARE(textOf(w, "text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
    verifyResultArea(w, false);
    // The age box keeps its lower-case name.
    QVERIFY(!control(w, "Text1"));
}

// An age is pressed first so that Label2 and Text2 are shown. Text2 must be a frameless, editable,
// centred line edit on a grey base; the labels and boxes share a 9.75-point font, and both buttons
// are bold.
void MaxHeartRateWindowTests::controlsLookAsDesigned() {
    DesignedWindow *w = open();
    press(w, "30");
    auto *result = qobject_cast<QLineEdit *>(control(w, "Text2"));
    QVERIFY(result);
    QVERIFY(!result->hasFrame());
    QVERIFY(!result->isReadOnly());
    QVERIFY(result->alignment() & Qt::AlignHCenter);
    QCOMPARE(result->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(textOf(w, "Label2"), QStringLiteral("Your approximate maximum heart rate is"));
    QVERIFY(qobject_cast<QLabel *>(control(w, "Label2"))->alignment() & Qt::AlignHCenter);
    for (const char *name : {"Label1", "text1", "Label2", "Text2"})
        QCOMPARE(control(w, name)->font().pointSizeF(), 9.75);
    for (const char *name : {"Command1", "Command2"})
        QVERIFY(control(w, name)->font().bold());

    // The heart fills its image: red in the middle, the grey shadow at the lower right.
    auto *image = qobject_cast<QLabel *>(control(w, "Image1"));
    // The heart picture is 855 twips square. Sampling at fractions of its size keeps the checks
    // valid at any twip-to-pixel scale.
    const QImage heart = image->pixmap().toImage();
    QCOMPARE(heart.size(), QSize(twipsToPixels(855), twipsToPixels(855)));
    QCOMPARE(heart.pixelColor(heart.width() / 2, heart.height() / 2), QColor(0xFF, 0, 0));
    const QColor shadow = heart.pixelColor(heart.width() * 59 / 64, heart.height() * 13 / 32);
    QCOMPARE(shadow, QColor(0x80, 0x80, 0x80));
}

// Each result is 220 minus the age: 30 gives 190, 45.5 gives 174.5, and 1 and 100 are both
// accepted ends. The later rows show the age is the leading number, with blanks skipped and
// exponents allowed: "30 years" and " 3 0" read 30, "3E1" is 3 times 10, and 2000 leading zeros
// still leave 30.
void MaxHeartRateWindowTests::acceptedAgeGrowsTheWindowToShowTheResult_data() {
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("result");
    QTest::newRow("30") << "30"
                        << "190 beats per minute";
    QTest::newRow("decimal 45.5") << "45.5"
                                  << "174.5 beats per minute";
    QTest::newRow("lowest 1") << "1"
                              << "219 beats per minute";
    QTest::newRow("highest 100") << "100"
                                 << "120 beats per minute";
    QTest::newRow("30 followed by a word") << "30 years"
                                           << "190 beats per minute";
    QTest::newRow("blanks inside") << " 3 0"
                                   << "190 beats per minute";
    QTest::newRow("exponent") << "3E1"
                              << "190 beats per minute";
    QTest::newRow("many digits") << QString(2000, QLatin1Char('0')) + "30"
                                 << "190 beats per minute";
}

// resetCounts after opening drops the opening beep, so the single beep counted belongs to the
// press. The typed text stays in the box.
void MaxHeartRateWindowTests::acceptedAgeGrowsTheWindowToShowTheResult() {
    QFETCH(QString, age);
    QFETCH(QString, result);
    DesignedWindow *w = open();
    resetCounts();
    press(w, age);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text2"), result);
    QCOMPARE(textOf(w, "text1"), age);
    QCOMPARE(outerHeightTwips(w), 3150);
    verifyResultArea(w, true);
}

// Every row is refused. 0 and 0.5 fall below 1, 100.5 lies above 100, "thirty" and the emoji have
// no leading number, "-30" is negative, and "1E400" and the 3000 nines read beyond the double
// range.
void MaxHeartRateWindowTests::refusedAgeEmptiesTheBoxAndHidesTheEarlierResult_data() {
    QTest::addColumn<QString>("age");
    QTest::newRow("empty") << "";
    QTest::newRow("0") << "0";
    QTest::newRow("just below 1") << "0.5";
    QTest::newRow("just above 100") << "100.5";
    QTest::newRow("letters") << "thirty";
    QTest::newRow("negative") << "-30";
    QTest::newRow("beyond the double range") << "1E400";
    QTest::newRow("thousands of digits") << QString(3000, QLatin1Char('9'));
    QTest::newRow("emoji") << QString::fromUtf8("\xF0\x9F\x98\x80");
}

// A tall window already showing 190 is pressed again with a refused age. It beeps once, empties
// text1, shrinks to 2040 twips and hides the result area, while the hidden Text2 keeps its earlier
// text.
void MaxHeartRateWindowTests::refusedAgeEmptiesTheBoxAndHidesTheEarlierResult() {
    QFETCH(QString, age);
    DesignedWindow *w = open();
    press(w, "30");
    QCOMPARE(outerHeightTwips(w), 3150);
    resetCounts();
    press(w, age);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("190 beats per minute"));
    QCOMPARE(outerHeightTwips(w), 2040);
    verifyResultArea(w, false);
}

// A refused press on the short window keeps it short with Text2 empty. After 30, 101 and 45.5, the
// last press decides the result, 174.5.
void MaxHeartRateWindowTests::laterPressesOverwriteAndClearShrinks() {
    DesignedWindow *w = open();
    press(w, "abc");
    QCOMPARE(outerHeightTwips(w), 2040);
    QCOMPARE(textOf(w, "Text2"), QString());
    press(w, "30");
    press(w, "101");
    press(w, "45.5");
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("174.5 beats per minute"));
    QCOMPARE(outerHeightTwips(w), 3150);
    verifyResultArea(w, true);

    resetCounts();
    // Command2 beeps once, empties both boxes and shrinks the window.
    click(w, "Command2");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
    QCOMPARE(outerHeightTwips(w), 2040);
    verifyResultArea(w, false);
    // Clear again, or from the short window, keeps it short.
    click(w, "Command2");
    QCOMPARE(outerHeightTwips(w), 2040);

    // Closed tall, it opens again at its design size.
    press(w, "30");
    // close must succeed, and settle lets the close finish before the menu opens the window again.
    // Although it was closed tall, the reopened window is back at its design client size with no
    // result.
    QVERIFY(w->close());
    settle();
    w = open();
    QCOMPARE(w->clientArea()->size(), QSize(twipsToPixels(4215), twipsToPixels(1485)));
    QCOMPARE(textOf(w, "Text2"), QString());
    verifyResultArea(w, false);
}

// A maximised or minimised window keeps its state; the height it was given
// meanwhile is the one it returns to, and the result area shows only when it should.
void MaxHeartRateWindowTests::heightChangesWaitWhileMaximisedOrMinimised() {
    // Presses made while maximised leave the window maximised and only toggle visibility.
    // showNormal then applies the height of the last press, 3150 after the accepted 40, and keeps
    // the width. A clear made while minimised likewise restores to 2040.
    DesignedWindow *w = open();
    const int normalWidth = w->width();
    w->showMaximized();
    settle();
    press(w, "30");
    QVERIFY(w->isMaximized());
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("190 beats per minute"));
    verifyResultArea(w, true);
    press(w, "0");
    QVERIFY(w->isMaximized());
    verifyResultArea(w, false);
    press(w, "40");
    verifyResultArea(w, true);
    w->showNormal();
    settle();
    QCOMPARE(outerHeightTwips(w), 3150);
    QCOMPARE(w->width(), normalWidth);
    verifyResultArea(w, true);

    w->showMinimized();
    settle();
    click(w, "Command2");
    QVERIFY(w->isMinimized());
    w->showNormal();
    settle();
    QCOMPARE(outerHeightTwips(w), 2040);
    QCOMPARE(w->width(), normalWidth);
    verifyResultArea(w, false);
    press(w, "100");
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("120 beats per minute"));
    QCOMPARE(outerHeightTwips(w), 3150);
}

// Before any result, Tab cycles text1, Command1, Command2 and back to text1. Once a result shows,
// Text2 joins the cycle between Command2 and text1.
void MaxHeartRateWindowTests::tabReachesTheResultOnlyWhileItIsShown() {
    DesignedWindow *w = open();
    QVERIFY(QTest::qWaitForWindowActive(w));
    for (const char *next : {"Command1", "Command2", "text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
    press(w, "30");
    // Focus goes back to text1 so the second cycle starts from the same control as the first.
    control(w, "text1")->setFocus();
    for (const char *next : {"Command1", "Command2", "Text2", "text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

// QTEST_MAIN builds the QApplication and runs every private slot as a test. The .moc include
// supplies the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_MAIN(MaxHeartRateWindowTests)
#include "max_heart_rate_window_tests.moc"
