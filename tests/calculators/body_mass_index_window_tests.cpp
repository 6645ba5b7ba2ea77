/*
 * Drives the designed Body Mass Index window through the running program. The tests cover its
 * opening state, look, grid rules, fitted texts, results, failed presses, the clear button,
 * reopening and tab order. Each test opens the window from its menu command. press types the
 * weight into Text1 and the height into Text2, chooses the named unit options and clicks Command1.
 * Text3 holds the result and Text4 its caption. Beep counts are checked after resetCounts, so each
 * check sees only the beeps of its own steps.
 */
#include "support/window_test.h"

#include "data/content_table.h"
#include "shell/control_text.h"
#include "shell/line_control.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tavelin;

namespace {

// Resource paths whose contents the introduction label Label7 and the note label Label29 must show
// word for word.
const char *const kIntroduction = ":/content/calculators/bmi_intro.txt";
const char *const kNote = ":/content/calculators/bmi_note.txt";

} // namespace

class BodyMassIndexWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once for the class and calls init and cleanup around every test
    // function.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensFromItsMenuCommandWithEverythingEmpty();
    void controlsLookAsDesigned();
    void gridRulesAreGreyUnderWhite();
    void introductionAndNoteFitTheirLabels();
    void workedExamples_data();
    void workedExamples();
    void failedPressLeavesTheResultAndItsCaption_data();
    void failedPressLeavesTheResultAndItsCaption();
    void nothingHappensUntilBothUnitsAreChosen();
    void clearEmptiesAndHidesAndKeepsTheOptions();
    void reopenedWindowStartsFromItsDesign();
    void opensWithFocusInTextOneAndTabsThroughEachGroupOnce();

private:
    DesignedWindow *open() { return openFromMenu("bmi", WindowId::BodyMassIndex); }
    void press(QWidget *w, const QString &weight, const QString &height,
               const QStringList &options);
};

// Options are only ever chosen here, never unchosen, so an empty list keeps whatever units are
// already chosen. Command1 is clicked even when the texts or units cannot give a result.
void BodyMassIndexWindowTests::press(QWidget *w, const QString &weight, const QString &height,
                                     const QStringList &options) {
    setText(w, "Text1", weight);
    setText(w, "Text2", height);
    for (const QString &option : options)
        choose(w, qPrintable(option));
    click(w, "Command1");
}

void BodyMassIndexWindowTests::opensFromItsMenuCommandWithEverythingEmpty() {
    DesignedWindow *w = open();
    QVERIFY(w);
    // Opening the window is expected to beep exactly once.
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Body Mass Index"));
    for (const char *box : {"Text1", "Text2", "Text3"})
        QCOMPARE(textOf(w, box), QString());
    // The caption box stays hidden until a result is written.
    QVERIFY(!control(w, "Text4")->isVisible());
    for (const char *option : {"Option1", "Option2", "Option3", "Option4"})
        QVERIFY(!isChosen(w, option));
    QCOMPARE(textOf(w, "Label7"), contentText(kIntroduction));
    QCOMPARE(textOf(w, "Label29"), contentText(kNote));
    // Ensures neither text is empty; two empty strings would let the comparisons above pass
    // without checking anything.
    QVERIFY(!textOf(w, "Label7").isEmpty() && !textOf(w, "Label29").isEmpty());
}

void BodyMassIndexWindowTests::controlsLookAsDesigned() {
    DesignedWindow *w = open();
    // The result and caption boxes share this grey background.
    const QColor grey(0xC0, 0xC0, 0xC0);
    for (const char *heading : {"Label8", "Label9", "Label10"}) {
        QCOMPARE(control(w, heading)->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
        QCOMPARE(control(w, heading)->font().pointSizeF(), 9.75);
    }
    for (const char *centred : {"Label12", "Label16", "Label19", "Label25", "Label28", "Label29"})
        QVERIFY2(qobject_cast<QLabel *>(control(w, centred))->alignment() & Qt::AlignHCenter,
                 centred);
    // Label11 is checked to stay left aligned, unlike the centred labels above.
    QVERIFY(!(qobject_cast<QLabel *>(control(w, "Label11"))->alignment() & Qt::AlignHCenter));

    auto *caption = qobject_cast<QLineEdit *>(control(w, "Text4"));
    auto *result = qobject_cast<QLineEdit *>(control(w, "Text3"));
    QVERIFY(caption && result);
    QVERIFY(!caption->isReadOnly());
    QVERIFY(result->isReadOnly());
    for (QLineEdit *box : {caption, result}) {
        QVERIFY(!box->hasFrame());
        QCOMPARE(box->palette().color(QPalette::Base), grey);
        QVERIFY(box->font().bold());
        QCOMPARE(box->font().pointSizeF(), 9.75);
        // Tab never stops in either box, so focus passes only through the inputs and buttons.
        QVERIFY(!(box->focusPolicy() & Qt::TabFocus));
    }
    for (const char *option : {"Option1", "Option2", "Option3", "Option4"})
        QCOMPARE(control(w, option)->font().pointSizeF(), 9.75);
    for (const char *button : {"Command1", "Command2"}) {
        QVERIFY(control(w, button)->font().bold());
        QCOMPARE(control(w, button)->font().pointSizeF(), 8.25);
    }
}

void BodyMassIndexWindowTests::gridRulesAreGreyUnderWhite() {
    DesignedWindow *w = open();
    QWidget *grid = control(w, "Frame4");
    QList<QLine> expected;
    // Rule positions are in twips and are converted with twipsToPixels. Six horizontal rules span
    // the grid's width, and two vertical rules split it into three columns.
    for (int y : {480, 840, 1200, 1800, 2160, 2760})
        expected << QLine(0, twipsToPixels(y), twipsToPixels(3720), twipsToPixels(y));
    for (int x : {1200, 2400})
        expected << QLine(twipsToPixels(x), twipsToPixels(120), twipsToPixels(x),
                          twipsToPixels(3360));

    const QList<LineControl *> lines = grid->findChildren<LineControl *>();
    // Each rule is drawn by two LineControls on the same line, so there are twice as many controls
    // as rules.
    QCOMPARE(lines.size(), 2 * expected.size());
    const QObjectList stacking = grid->children();
    for (const QLine &rule : expected) {
        LineControl *grey = nullptr;
        LineControl *white = nullptr;
        for (LineControl *line : lines)
            if (line->line() == rule)
                (line->lineWidth() == 2 ? grey : white) = line;
        QVERIFY(grey && white);
        QCOMPARE(grey->colour(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(white->colour(), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(white->lineWidth(), 1);
        // The white copy must come later among the grid's children than the grey one, which stacks
        // it on top.
        QVERIFY(stacking.indexOf(white) > stacking.indexOf(grey));
        // The band labels lie on top of the rules.
        QVERIFY(stacking.indexOf(control(w, "Label11")) > stacking.indexOf(white));
    }
}

void BodyMassIndexWindowTests::introductionAndNoteFitTheirLabels() {
    DesignedWindow *w = open();
    for (const char *name : {"Label7", "Label29"}) {
        auto *label = qobject_cast<QLabel *>(control(w, name));
        // Measures the trimmed text wrapped to the label's width with room for nearly unlimited
        // height. The check fails if the wrapped text needs more height than the label has.
        const QRect needed =
            QFontMetrics(label->font())
                .boundingRect(QRect(0, 0, label->width(), 10000),
                              Qt::TextWordWrap | int(label->alignment()), label->text().trimmed());
        QVERIFY2(needed.height() <= label->height(), name);
    }
}

void BodyMassIndexWindowTests::workedExamples_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("index");
    // Kilograms and centimetres, shared by several rows.
    const QStringList kgCm{"Option1", "Option3"};
    QTest::newRow("kg's, cm's") << "70"
                                << "175" << kgCm << "22.8571428571429";
    QTest::newRow("lb's, inch's") << "154"
                                  << "69" << QStringList{"Option2", "Option4"}
                                  << "22.7376989628939";
    QTest::newRow("kg's, inch's") << "70"
                                  << "69" << QStringList{"Option1", "Option4"}
                                  << "22.7893755514459";
    QTest::newRow("lb's, cm's") << "154"
                                << "175" << QStringList{"Option2", "Option3"} << "22.805312601231";
    QTest::newRow("whole index") << "80"
                                 << "200" << kgCm << "20";
    // Letters after the number are ignored, so 70kg reads as 70 and gives the same index as 70.
    QTest::newRow("70kg typed") << "70kg"
                                << "175" << kgCm << "22.8571428571429";
    QTest::newRow("weight 0.001") << "0.001"
                                  << "175" << kgCm << "0.000326530612244898";
    // 0.01 cm is 0.0001 m, and 70 / 0.0001² = 7E9 is written in plain digits instead of with an
    // exponent.
    QTest::newRow("height 0.01") << "70"
                                 << "0.01" << kgCm << "7000000000";
}

void BodyMassIndexWindowTests::workedExamples() {
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QStringList, options);
    QFETCH(QString, index);
    DesignedWindow *w = open();
    QStringList bandGrid;
    for (QWidget *cell : control(w, "Frame4")->findChildren<QWidget *>())
        bandGrid << cell->objectName() + ": " + controlText(cell);
    // Resets the counts after opening, so only the press's beep is counted.
    resetCounts();
    press(w, weight, height, options);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text3"), index);
    QVERIFY(control(w, "Text4")->isVisible());
    // A long result shows its beginning.
    QCOMPARE(qobject_cast<QLineEdit *>(control(w, "Text3"))->cursorPosition(), 0);
    // The band grid stays as it opened whatever the result.
    QStringList after;
    for (QWidget *cell : control(w, "Frame4")->findChildren<QWidget *>())
        after << cell->objectName() + ": " + controlText(cell);
    QCOMPARE(after, bandGrid);
    // Confirms the snapshot holds the grid's cells, so the equality above does not compare two
    // empty lists.
    QVERIFY(bandGrid.size() > 10);
}

void BodyMassIndexWindowTests::failedPressLeavesTheResultAndItsCaption_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    // Each row is a weight and height that cannot give a result: empty, zero, negative, letters,
    // or values beyond what a double holds.
    QTest::newRow("emptied weight") << ""
                                    << "175";
    QTest::newRow("weight 0") << "0"
                              << "175";
    QTest::newRow("weight -1") << "-1"
                               << "175";
    QTest::newRow("letters") << "heavy"
                             << "175";
    QTest::newRow("height 0") << "70"
                              << "0";
    QTest::newRow("weight beyond double range") << "1E400"
                                                << "175";
    QTest::newRow("height squared is 0") << "70"
                                         << "1E-300";
    QTest::newRow("index beyond double range") << "1E300"
                                               << "1E-10";
}

void BodyMassIndexWindowTests::failedPressLeavesTheResultAndItsCaption() {
    QFETCH(QString, weight);
    QFETCH(QString, height);
    DesignedWindow *w = open();
    // A valid first press writes a result and leaves both units chosen, so the later press can
    // fail only because of its texts.
    press(w, "70", "175", {"Option1", "Option3"});
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("22.8571428571429"));
    resetCounts();
    // No options are passed; kilograms and centimetres stay chosen from the first press.
    press(w, weight, height, {});
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("22.8571428571429"));
    QVERIFY(control(w, "Text4")->isVisible());
    // The refused texts stay in their boxes as typed.
    QCOMPARE(textOf(w, "Text1"), weight);
    QCOMPARE(textOf(w, "Text2"), height);
}

void BodyMassIndexWindowTests::nothingHappensUntilBothUnitsAreChosen() {
    DesignedWindow *w = open();
    // Only the weight unit is chosen, so this click writes nothing.
    press(w, "70", "175", {"Option1"});
    QCOMPARE(textOf(w, "Text3"), QString());
    QVERIFY(!control(w, "Text4")->isVisible());
    choose(w, "Option3");
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("22.8571428571429"));
    QVERIFY(control(w, "Text4")->isVisible());
    // No counts are reset in this test: one beep comes from opening and one from each of the two
    // clicks, including the click that wrote nothing.
    QCOMPARE(beeps(), 3);
}

void BodyMassIndexWindowTests::clearEmptiesAndHidesAndKeepsTheOptions() {
    DesignedWindow *w = open();
    press(w, "154", "69", {"Option2", "Option4"});
    QVERIFY(control(w, "Text4")->isVisible());
    resetCounts();
    click(w, "Command2");
    QCOMPARE(beeps(), 1);
    for (const char *box : {"Text1", "Text2", "Text3"})
        QCOMPARE(textOf(w, box), QString());
    QVERIFY(!control(w, "Text4")->isVisible());
    QCOMPARE(textOf(w, "Text4"), QStringLiteral("Your BMI is"));
    // The clear keeps the chosen units, which is why the press below needs no options.
    QVERIFY(isChosen(w, "Option2") && isChosen(w, "Option4"));
    QCOMPARE(textOf(w, "Label7"), contentText(kIntroduction));
    // The band labels keep their texts through the clear.
    QCOMPARE(textOf(w, "Label25"), QStringLiteral("Severely Overweight"));

    press(w, "154", "69", {});
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("22.7376989628939"));
    // One beep comes from the clear and one from the press.
    QCOMPARE(beeps(), 2);
}

void BodyMassIndexWindowTests::reopenedWindowStartsFromItsDesign() {
    DesignedWindow *w = open();
    press(w, "70", "175", {"Option1", "Option3"});
    QVERIFY(w->close());
    // The close is given time to take effect before the window is looked up.
    settle();
    QVERIFY(!window(WindowId::BodyMassIndex));
    resetCounts();
    w = open();
    QVERIFY(w);
    QCOMPARE(beeps(), 1);
    for (const char *box : {"Text1", "Text2", "Text3"})
        QCOMPARE(textOf(w, box), QString());
    QVERIFY(!control(w, "Text4")->isVisible());
    // Units chosen before closing are not carried into the new window.
    QVERIFY(!isChosen(w, "Option1") && !isChosen(w, "Option3"));
}

void BodyMassIndexWindowTests::opensWithFocusInTextOneAndTabsThroughEachGroupOnce() {
    DesignedWindow *w = open();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Text1"));
    // Only Option1 and Option3 appear, one stop for each unit group, and the sixth Tab returns to
    // Text1.
    QCOMPARE(tabStops(6),
             (QStringList{"Option1", "Text2", "Option3", "Command1", "Command2", "Text1"}));
    // The caption box, once shown, is still passed over.
    press(w, "70", "175", {"Option2", "Option4"});
    // Command2 is the last stop, so Tab from it wraps to Text1.
    control(w, "Command2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(w, "Text1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // With Option2 chosen, Tab enters the weight group at the chosen option instead of at Option1.
    QCOMPARE(QApplication::focusWidget(), control(w, "Option2"));
}

// Creates the QApplication and runs every private slot as a test.
QTEST_MAIN(BodyMassIndexWindowTests)
#include "body_mass_index_window_tests.moc"
