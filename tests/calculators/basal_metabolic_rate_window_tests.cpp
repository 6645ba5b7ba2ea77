/*
 * Drives the Basal Metabolic Rate window as a user would, through the WindowTest fixture. The
 * program is started before each test and stopped after, so no window or count carries over. Each
 * test opens the window from its bmr menu command, fills boxes and chooses buttons by control
 * name, and presses Calculate (Command1) or Clear (Command2). It then reads back box texts, chosen
 * buttons and the beep count. The data-driven cases repeat rows of the calculation's unit tests,
 * checking that the window writes what the calculation returns and writes nothing when it stops.
 */
#include "support/window_test.h"

#include "data/content_table.h"
#include "shell/fonts.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tavelin;

namespace {

// The five boxes that open empty and that Clear empties: weight, height, rate, total and age.
// Text4, the paragraph, is left out.
const char *const kInputBoxes[] = {"Text1", "Text2", "Text3", "Text5", "Text6"};

// The caption colour a control paints with, read from its palette's WindowText role.
QColor textColour(QWidget *w) {
    return w->palette().color(QPalette::WindowText);
}

} // namespace

class BasalMetabolicRateWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once for the class, and init and cleanup around every test
    // function.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensFromItsMenuCommandWithEverythingEmpty();
    void controlsLookAsDesigned();
    void workedExamples_data();
    void workedExamples();
    void failedPressChangesNothing_data();
    void failedPressChangesNothing();
    void missingApostropheMarksTheHeightAndALaterPressStops();
    void clearEmptiesTheBoxesAndKeepsTheOptions();
    void reopenedWindowStartsFromItsDesign();
    void opensWithFocusInTextOneAndTabsThroughEachGroupOnce();

private:
    DesignedWindow *open();
    void fill(QWidget *w, const QString &weight, const QString &height, const QString &age,
              const QStringList &options);
};

DesignedWindow *BasalMetabolicRateWindowTests::open() {
    DesignedWindow *w = openFromMenu("bmr", WindowId::BasalMetabolicRate);
    return w;
}

void BasalMetabolicRateWindowTests::fill(QWidget *w, const QString &weight, const QString &height,
                                         const QString &age, const QStringList &options) {
    // The three inputs are set first, then the buttons are chosen in list order. An empty list
    // leaves earlier choices as they are.
    setText(w, "Text1", weight);
    setText(w, "Text2", height);
    setText(w, "Text6", age);
    for (const QString &option : options)
        choose(w, qPrintable(option));
}

void BasalMetabolicRateWindowTests::opensFromItsMenuCommandWithEverythingEmpty() {
    DesignedWindow *w = open();
    QVERIFY(w);
    // The one beep counted since startProgram comes with the window's opening, as
    // reopenedWindowStartsFromItsDesign also shows after resetCounts.
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Basal Metabolic Rate"));
    for (const char *box : kInputBoxes)
        QCOMPARE(textOf(w, box), QString());
    QCOMPARE(chosenOptions(w), QStringList());
    // The paragraph holds the content resource's text. The next check stops an empty resource from
    // passing by matching an empty box.
    QCOMPARE(textOf(w, "Text4"), contentText(":/content/calculators/bmr_intro.txt"));
    QVERIFY(!textOf(w, "Text4").isEmpty());
}

void BasalMetabolicRateWindowTests::controlsLookAsDesigned() {
    DesignedWindow *w = open();
    // Black is whatever the main window paints text in, so the check follows the platform palette
    // instead of a fixed colour.
    const QColor black = mainWindow()->palette().color(QPalette::WindowText);
    // 0xC0 in each channel, the base colour of both the paragraph and the result boxes.
    const QColor grey(0xC0, 0xC0, 0xC0);

    auto *paragraph = qobject_cast<QPlainTextEdit *>(control(w, "Text4"));
    QVERIFY(paragraph);
    QVERIFY(paragraph->isReadOnly());
    QCOMPARE(paragraph->frameShape(), QFrame::NoFrame);
    QCOMPARE(paragraph->palette().color(QPalette::Base), grey);
    // Passes whether the policy is NoFocus or ClickFocus; only Tab must skip the paragraph.
    QVERIFY(!(paragraph->focusPolicy() & Qt::TabFocus));

    // The results: borderless grey boxes the user may type into, never tab stops.
    for (const char *name : {"Text3", "Text5"}) {
        auto *result = qobject_cast<QLineEdit *>(control(w, name));
        QVERIFY(result);
        QVERIFY(!result->hasFrame());
        QVERIFY(!result->isReadOnly());
        QCOMPARE(result->palette().color(QPalette::Base), grey);
        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
        QCOMPARE(result->font().pointSizeF(), 9.75);
    }

    // Only the outer frame's caption is blue, in the small serif face.
    auto *frame = qobject_cast<QGroupBox *>(control(w, "Frame1"));
    // Pure blue for Frame1 alone; the controls inside it, checked just below, keep the main
    // window's text colour.
    QCOMPARE(textColour(frame), QColor(0, 0, 0xFF));
    QCOMPARE(frame->font().family(), substituteFace("MS Serif"));
    QCOMPARE(frame->font().pointSizeF(), 6.75);
    for (const char *inside : {"Frame2", "Option1", "Label11", "Label13", "Option10"})
        QCOMPARE(textColour(control(w, inside)), black);

    auto *calculate = qobject_cast<QPushButton *>(control(w, "Command1"));
    QCOMPARE(calculate->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0));
    QVERIFY(calculate->font().bold());
    QVERIFY(control(w, "Command2")->font().bold());
    QCOMPARE(control(w, "Label13")->font().family(), substituteFace("MS Serif"));
    QCOMPARE(control(w, "Label13")->font().pointSizeF(), 9.75);
    // Masking keeps only the horizontal part, so any vertical alignment Label11 also has does not
    // matter.
    QCOMPARE(qobject_cast<QLabel *>(control(w, "Label11"))->alignment() & Qt::AlignHCenter,
             Qt::AlignHCenter);
    // Every radio button in the window, in whatever group, must be 9.75 point.
    for (QRadioButton *option : w->findChildren<QRadioButton *>())
        QCOMPARE(option->font().pointSizeF(), 9.75);
    // The weight box is 8.25 point and the age box 9.75, so the two are checked separately.
    QCOMPARE(control(w, "Text1")->font().pointSizeF(), 8.25);
    QCOMPARE(control(w, "Text6")->font().pointSizeF(), 9.75);
}

// Rows repeat worked examples from the calculation's unit tests under the designed button names.
// The female feet-and-inches set and the male metric set are shared, with the energy button added
// per row.
void BasalMetabolicRateWindowTests::workedExamples_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("total");
    const QStringList femaleFeetSlightly{"Option1", "Option3", "Option7", "Option11"};
    const QStringList maleMetricModerately{"Option2", "Option4", "Option8", "Option12"};
    // Option1, Option3, Option7, Option11 and Option14 match the unit tests' buttons 1, 3, 7, 11
    // and 14, and give the same 1449 and 1884.
    QTest::newRow("female, feet and inches, cals")
        << "150"
        << "5'5"
        << "30" << femaleFeetSlightly + QStringList{"Option14"} << "1449 cal's per day"
        << "1884 cal's per day";
    QTest::newRow("female, feet and inches, kj's")
        << "150"
        << "5'5"
        << "30" << femaleFeetSlightly + QStringList{"Option13"} << "6063 kj's per day"
        << "7882 kj's per day";
    QTest::newRow("male, metric, cals")
        << "80"
        << "180"
        << "40" << maleMetricModerately + QStringList{"Option14"} << "1791 cal's per day"
        << "2507 cal's per day";
    QTest::newRow("male, metric, kj's")
        << "80"
        << "180"
        << "40" << maleMetricModerately + QStringList{"Option13"} << "7494 kj's per day"
        << "10492 kj's per day";
    QTest::newRow("negative results")
        << "1"
        << "1"
        << "100" << QStringList{"Option1", "Option4", "Option5", "Option12", "Option14"}
        << "-603 cal's per day"
        << "-663 cal's per day";
    QTest::newRow("weight of 1, age 1")
        << "1"
        << "160"
        << "1" << QStringList{"Option2", "Option4", "Option6", "Option11", "Option14"}
        << "932 cal's per day"
        << "1118 cal's per day";
    QTest::newRow("age 100, 5'11")
        << "70"
        << "5'11"
        << "100" << QStringList{"Option2", "Option3", "Option9", "Option12", "Option13"}
        << "5222 kj's per day"
        << "8355 kj's per day";
    QTest::newRow("70kg typed with kg's")
        << "70kg"
        << "180"
        << "40" << maleMetricModerately + QStringList{"Option14"} << "1654 cal's per day"
        << "2316 cal's per day";
    // With centimetres chosen, 5'11 is read as 5, so the rate is 916 where 180 cm gives 1791.
    QTest::newRow("5'11 with cm's reads 5")
        << "80"
        << "5'11"
        << "40" << maleMetricModerately + QStringList{"Option14"} << "916 cal's per day"
        << "1282 cal's per day";
}

void BasalMetabolicRateWindowTests::workedExamples() {
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QString, age);
    QFETCH(QStringList, options);
    QFETCH(QString, rate);
    QFETCH(QString, total);
    DesignedWindow *w = open();
    // What the user typed into the result boxes is replaced.
    type(w, "Text3", "typed");
    type(w, "Text5", "typed");
    fill(w, weight, height, age, options);
    // Counts are reset after filling, so the single beep expected is the press's own.
    resetCounts();
    click(w, "Command1");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text3"), rate);
    QCOMPARE(textOf(w, "Text5"), total);
    // A successful press leaves the height as typed; only a missing apostrophe rewrites it.
    QCOMPARE(textOf(w, "Text2"), height);
}

// Each row makes the press stop: one group left unanswered, a value out of range or unreadable, or
// a figure beyond the 16-bit or double range.
void BasalMetabolicRateWindowTests::failedPressChangesNothing_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("options");
    const QStringList complete{"Option2", "Option4", "Option8", "Option12", "Option14"};
    // The complete set gives a passing press (1791 cal's), so removing one button makes each
    // unanswered-group row differ from it in that one group only.
    auto without = [&](const char *option) {
        QStringList chosen = complete;
        chosen.removeAll(QString::fromLatin1(option));
        return chosen;
    };
    QTest::newRow("no weight unit") << "80"
                                    << "180"
                                    << "40" << without("Option2");
    QTest::newRow("no height unit") << "80"
                                    << "180"
                                    << "40" << without("Option4");
    QTest::newRow("no activity") << "80"
                                 << "180"
                                 << "40" << without("Option8");
    QTest::newRow("no sex") << "80"
                            << "180"
                            << "40" << without("Option12");
    QTest::newRow("no energy unit") << "80"
                                    << "180"
                                    << "40" << without("Option14");
    QTest::newRow("weight 0.99") << "0.99"
                                 << "180"
                                 << "40" << complete;
    QTest::newRow("empty weight") << ""
                                  << "180"
                                  << "40" << complete;
    QTest::newRow("letters for height") << "80"
                                        << "tall"
                                        << "40" << complete;
    QTest::newRow("age 0.5") << "80"
                             << "180"
                             << "0.5" << complete;
    QTest::newRow("age 100.5") << "80"
                               << "180"
                               << "100.5" << complete;
    // Zero feet fails the height's range check before the apostrophe is looked at, so no marker is
    // written either.
    QTest::newRow("0'11 stops before the apostrophe test")
        << "150"
        << "0'11"
        << "30" << QStringList{"Option1", "Option3", "Option7", "Option11", "Option14"};
    QTest::newRow("total beyond 16 bits")
        << "370"
        << "170"
        << "30" << QStringList{"Option2", "Option4", "Option10", "Option11", "Option13"};
    QTest::newRow("5'9999") << "150"
                            << "5'9999"
                            << "30"
                            << QStringList{"Option1", "Option3", "Option5", "Option11", "Option14"};
    // The rate alone would fit, but its total, larger by the activity factor, does not.
    QTest::newRow("BMR fits, total does not")
        << "5000"
        << "170"
        << "30" << QStringList{"Option1", "Option4", "Option5", "Option12", "Option14"};
    QTest::newRow("weight beyond double range") << "1E400"
                                                << "180"
                                                << "40" << complete;
}

void BasalMetabolicRateWindowTests::failedPressChangesNothing() {
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QString, age);
    QFETCH(QStringList, options);
    DesignedWindow *w = open();
    // Text left in the result boxes before the press must survive it, which shows that a stopped
    // press writes nothing, not even a blank.
    type(w, "Text3", "earlier");
    type(w, "Text5", "earlier");
    fill(w, weight, height, age, options);
    resetCounts();
    click(w, "Command1");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text1"), weight);
    QCOMPARE(textOf(w, "Text2"), height);
    QCOMPARE(textOf(w, "Text6"), age);
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("earlier"));
    QCOMPARE(textOf(w, "Text5"), QStringLiteral("earlier"));
    // A stopped press does not clear the chosen buttons either.
    for (const QString &option : options)
        QVERIFY(isChosen(w, qPrintable(option)));
}

void BasalMetabolicRateWindowTests::missingApostropheMarksTheHeightAndALaterPressStops() {
    DesignedWindow *w = open();
    fill(w, "150", "5'5", "30", {"Option1", "Option3", "Option7", "Option11", "Option14"});
    // A good press first, so the marker presses below can be seen to leave its results alone.
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("1449 cal's per day"));

    // A one-character height and one with no apostrophe both get the marker, and the first press's
    // results stay.
    for (const char *height : {"5", "511"}) {
        setText(w, "Text2", height);
        click(w, "Command1");
        QCOMPARE(textOf(w, "Text2"), QStringLiteral("error"));
        QCOMPARE(textOf(w, "Text3"), QStringLiteral("1449 cal's per day"));
        QCOMPARE(textOf(w, "Text5"), QStringLiteral("1884 cal's per day"));
    }

    // The marker reads as 0: the next press stops silently and leaves it.
    resetCounts();
    click(w, "Command1");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("error"));
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("1449 cal's per day"));

    // A valid height again: 6'0 gives 1479 against 1449 for 5'5. The beep count of 2 covers the
    // stopped press above and this one.
    setText(w, "Text2", "6'0");
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("1479 cal's per day"));
    QCOMPARE(beeps(), 2);
}

void BasalMetabolicRateWindowTests::clearEmptiesTheBoxesAndKeepsTheOptions() {
    DesignedWindow *w = open();
    const QStringList options{"Option1", "Option3", "Option7", "Option11", "Option14"};
    fill(w, "150", "5'5", "30", options);
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text5"), QStringLiteral("1884 cal's per day"));
    const QString paragraph = textOf(w, "Text4");
    // Results the user typed over go too.
    type(w, "Text3", " mine");
    type(w, "Text5", " mine");

    resetCounts();
    // Clear beeps once, empties all five boxes, keeps every chosen button and leaves the paragraph
    // as it was.
    click(w, "Command2");
    QCOMPARE(beeps(), 1);
    for (const char *box : kInputBoxes)
        QCOMPARE(textOf(w, box), QString());
    for (const QString &option : options)
        QVERIFY(isChosen(w, qPrintable(option)));
    QCOMPARE(textOf(w, "Text4"), paragraph);

    // Nothing to calculate from now; the options still count once boxes are filled.
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text3"), QString());
    // No buttons are chosen here, so the result rests on the ones kept through Clear.
    fill(w, "150", "5'5", "30", {});
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("1449 cal's per day"));
    // Three beeps since the reset: Clear and the two Calculate presses.
    QCOMPARE(beeps(), 3);
}

void BasalMetabolicRateWindowTests::reopenedWindowStartsFromItsDesign() {
    DesignedWindow *w = open();
    fill(w, "150", "5'5", "30", {"Option1", "Option3", "Option7", "Option11", "Option14"});
    click(w, "Command1");
    // close returns true only when the window accepts being closed.
    QVERIFY(w->close());
    // Once the event loop has run, no Basal Metabolic Rate window is reported, so the next open
    // must build a new one from its design.
    settle();
    QVERIFY(!window(WindowId::BasalMetabolicRate));

    resetCounts();
    w = open();
    QVERIFY(w);
    QCOMPARE(beeps(), 1);
    for (const char *box : kInputBoxes)
        QCOMPARE(textOf(w, box), QString());
    QCOMPARE(chosenOptions(w), QStringList());
}

void BasalMetabolicRateWindowTests::opensWithFocusInTextOneAndTabsThroughEachGroupOnce() {
    DesignedWindow *w = open();
    // Waits for activation, since QApplication::focusWidget reports focus only within the active
    // window.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Text1 holds focus on opening. The ten stops checked next end back at Text1, so they cover
    // the whole loop, and Text3, Text4 and Text5 never appear in it.
    QCOMPARE(QApplication::focusWidget(), control(w, "Text1"));
    // With nothing chosen, Tab enters each group at its first button.
    QCOMPARE(tabStops(10), (QStringList{"Option1", "Text2", "Option3", "Option5", "Option11",
                                        "Text6", "Option13", "Command1", "Command2", "Text1"}));
    // A chosen button is where Tab enters its group.
    choose(w, "Option12");
    // Option11's group comes just before Text6 in that order, so Shift+Tab from Text6 enters the
    // group at its chosen button, Option12, not at Option11.
    control(w, "Text6")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Option12"));
}

QTEST_MAIN(BasalMetabolicRateWindowTests)
#include "basal_metabolic_rate_window_tests.moc"
