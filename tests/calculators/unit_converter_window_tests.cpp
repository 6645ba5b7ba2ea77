/*
 * Drives the unit converter window through the running program and checks what the user sees:
 * which controls show, caption texts, fonts and colours, the tab order, and the exact text Convert
 * writes for each mode. A test opens the window from its menu command and presses a mode button
 * (Command1 to Command6). It then puts text into Text1 and presses Command7 to convert or Command8
 * to clear, and reads the boxes back by control name. Entries go in through setControlText, so any
 * character reaches the box, including ones no test keyboard has. Each test function and data row
 * runs against a freshly started program.
 */
#include "support/window_test.h"

#include "shell/control_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

using namespace tavelin;

namespace {

// Written into Text1 in place of an entry that is empty, blank, has no leading number or comes to
// zero, as the marked rows of refusedValuesWriteNoResult show.
const QString kMarker = QStringLiteral("Error - Try Again");
// Written into Text1 in Command4 when the entry reads as a positive number but is not one feet
// digit, an apostrophe, one or two inch digits and at most one inch mark.
const QString kFeetInchesMarker = QStringLiteral("try again (#'##)");

// What the three labels say for each mode button.
struct Mode {
    // button is the mode button's object name; kind, direction and prompt are what Label1, Label2
    // and Label3 must show once it is pressed.
    const char *button, *kind, *direction, *prompt;
};
// In button order, so an index here matches one in kModeButtons; even indexes convert metric to
// imperial, odd ones back.
const Mode kModes[] = {
    {"Command1", "Body Weight", "Metric to Imperial Converter", "(Enter weight in kg's)"},
    {"Command2", "Body Weight", "Imperial to Metric Converter", "(Enter weight in lb's)"},
    {"Command3", "Body Height", "Metric to Imperial Converter", "(Enter height in cm's)"},
    {"Command4", "Body Height", "Imperial to Metric Converter",
     "(Enter height in feet and inches - #'##)"},
    {"Command5", "Food Weight", "Metric to Imperial Converter", "(Enter weight in grams)"},
    {"Command6", "Food Weight", "Imperial to Metric Converter", "(Enter weight in ounces)"},
};

const char *const kModeButtons[] = {"Command1", "Command2", "Command3",
                                    "Command4", "Command5", "Command6"};

} // namespace

class UnitConverterWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // QtTest calls initTestCase once, and init and cleanup around every test function and every
    // data row, so no window state carries between rows.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensWithOnlyTheModeButtons();
    void modeButtonSetsTheLabelsAndShowsTheInput_data();
    void modeButtonSetsTheLabelsAndShowsTheInput();
    void captionsFitAtTheSubstituteFonts();
    void resultBoxAndCaptionLookAsDesigned();
    void conversions_data();
    void conversions();
    void refusedValuesWriteNoResult_data();
    void refusedValuesWriteNoResult();
    void resultAndCaptionShowBeforeTheChecks();
    void otherModeEmptiesBothBoxesAndKeepsTheResultShown();
    void clearHidesTheResultAndKeepsTheMode();
    void tabsThroughTheModesThenTheInput();

private:
    // Opens the converter through its menu command, so the window comes up as the program itself
    // builds it.
    DesignedWindow *open() { return openFromMenu("kipo", WindowId::UnitConverter); }
    // A mode, a value put into Text1 as a paste would (any character), and Convert.
    void convert(QWidget *w, const char *mode, const QString &typed) {
        click(w, mode);
        setControlText(control(w, "Text1"), typed);
        click(w, "Command7");
    }
    // isVisible is false while the control or any ancestor is hidden, so this asks whether the
    // control is actually on screen.
    static bool shown(QWidget *w, const char *name) { return control(w, name)->isVisible(); }
};

void UnitConverterWindowTests::opensWithOnlyTheModeButtons() {
    DesignedWindow *w = open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Metric / Imperial Measurement Converter"));
    // The group frame captions end in a blank, which the comparison keeps.
    for (const auto &[frame, caption] :
         {std::pair{"Frame1", "Body Weight "}, std::pair{"Frame2", "Body Height "},
          std::pair{"Frame3", "Food Weight "}}) {
        QVERIFY(shown(w, frame));
        QCOMPARE(textOf(w, frame), QString::fromLatin1(caption));
    }
    for (int i = 0; i < 6; ++i) {
        QVERIFY(shown(w, kModeButtons[i]));
        // Command1, 3 and 5 read Metric to Imperial and the others Imperial to Metric, matching
        // kModes.
        QCOMPARE(textOf(w, kModeButtons[i]), i % 2 == 0 ? QStringLiteral("Metric to Imperial")
                                                        : QStringLiteral("Imperial to Metric"));
    }
    // Before a mode is chosen, the input, both command buttons, the result caption and the result
    // box are all hidden.
    for (const char *hidden : {"Text1", "Command7", "Command8", "Label4", "Text2"})
        QVERIFY2(!shown(w, hidden), hidden);
    for (const char *label : {"Label1", "Label2", "Label3"})
        QCOMPARE(textOf(w, label), QString());
    // The focus widget is only set once the window is active, so activation is awaited before
    // checking that the first mode button holds focus.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Command1"));
}

void UnitConverterWindowTests::modeButtonSetsTheLabelsAndShowsTheInput_data() {
    QTest::addColumn<int>("mode");
    for (int i = 0; i < 6; ++i)
        QTest::newRow(kModes[i].button) << i;
}

// Each mode press beeps once, fills the three labels and shows the input row, while the result box
// and its caption wait for Convert.
void UnitConverterWindowTests::modeButtonSetsTheLabelsAndShowsTheInput() {
    QFETCH(int, mode);
    DesignedWindow *w = open();
    resetCounts();
    click(w, kModes[mode].button);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Label1"), QString::fromLatin1(kModes[mode].kind));
    QCOMPARE(textOf(w, "Label2"), QString::fromLatin1(kModes[mode].direction));
    QCOMPARE(textOf(w, "Label3"), QString::fromLatin1(kModes[mode].prompt));
    for (const char *now : {"Text1", "Command7", "Command8"})
        QVERIFY2(shown(w, now), now);
    QVERIFY(!shown(w, "Text2") && !shown(w, "Label4"));
    QCOMPARE(textOf(w, "Text1"), QString());
}

// Measures every caption in its own font against its own width, so texts still fit at whatever
// fonts stand in for the designed ones on the test machine.
void UnitConverterWindowTests::captionsFitAtTheSubstituteFonts() {
    DesignedWindow *w = open();
    for (const Mode &mode : kModes) {
        click(w, mode.button);
        for (const char *label : {"Label1", "Label2", "Label3"}) {
            QWidget *shownLabel = control(w, label);
            QVERIFY2(QFontMetrics(shownLabel->font()).horizontalAdvance(textOf(w, label)) <=
                         shownLabel->width(),
                     qPrintable(textOf(w, label)));
        }
    }
    for (const char *name : {"Command1", "Command7", "Command8", "Label4"}) {
        QWidget *fixed = control(w, name);
        QVERIFY2(QFontMetrics(fixed->font()).horizontalAdvance(textOf(w, name)) <= fixed->width(),
                 name);
    }
    // Either marker shows whole in the input box, within its frame and margins.
    auto *input = qobject_cast<QLineEdit *>(control(w, "Text1"));
    // Builds the frame option the line edit paints with, so the contents rect the style reports is
    // the one the box really uses for its text.
    QStyleOptionFrame frame;
    frame.initFrom(input);
    frame.rect = input->contentsRect();
    frame.lineWidth = input->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, input);
    frame.state |= QStyle::State_Sunken;
    // Taken as two pixels each side between the line edit's contents rect and its text.
    const int lineEditMargins = 2 * 2;
    const int room =
        input->style()->subElementRect(QStyle::SE_LineEditContents, &frame, input).width() -
        lineEditMargins;
    // Both markers are measured because either can end up in the box: kMarker from any mode,
    // kFeetInchesMarker from Command4.
    for (const QString &marker : {kMarker, kFeetInchesMarker})
        QVERIFY2(QFontMetrics(input->font()).horizontalAdvance(marker) <= room,
                 qPrintable(marker + QStringLiteral(" in %1 px").arg(room)));
}

// Converts once first so the result box and its caption are shown while their looks are checked.
void UnitConverterWindowTests::resultBoxAndCaptionLookAsDesigned() {
    DesignedWindow *w = open();
    convert(w, "Command1", QStringLiteral("70"));
    auto *result = qobject_cast<QLineEdit *>(control(w, "Text2"));
    QVERIFY(result);
    QVERIFY(result->isReadOnly());
    QCOMPARE(result->palette().color(QPalette::Base), QColor(0, 0xFF, 0xFF));
    QCOMPARE(result->palette().color(QPalette::Text), QColor(0, 0, 0));
    // The result box is read-only and outside the tab order, which tabsThroughTheModesThenTheInput
    // also relies on.
    QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
    QWidget *caption = control(w, "Label4");
    QCOMPARE(textOf(w, "Label4"), QStringLiteral("Result:"));
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    QCOMPARE(caption->font().pointSizeF(), 14.25);
    QVERIFY(caption->font().bold());
    for (const char *label : {"Label1", "Label2"}) {
        QVERIFY(control(w, label)->font().bold());
        QCOMPARE(control(w, label)->font().pointSizeF(), 9.75);
    }
    for (const char *button : {"Command7", "Command8"})
        QVERIFY(control(w, button)->font().bold());
}

// Each row gives the mode button, the entry and the exact text Text2 must show; rows named below
// the bound sit just under the entries refused as too large: 1001 kg, 2201 lb, 301 cm, 10001 g and
// 400 oz.
void UnitConverterWindowTests::conversions_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    auto row = [](const char *name, const char *mode, const char *typed, const char *result) {
        QTest::newRow(name) << QString::fromLatin1(mode) << QString::fromUtf8(typed)
                            << QString::fromLatin1(result);
    };
    row("70 kg", "Command1", "70", "154 lb's");
    row("1000 kg", "Command1", "1000", "2205 lb's");
    // 1000 kg gives 2205 and 1000.9 kg gives 2207, so the fraction is converted with the value,
    // not dropped first.
    row("1000.9 kg, below the bound", "Command1", "1000.9", "2207 lb's");
    // Only the leading number is read, so the unit letters after 70 change nothing.
    row("70kg typed", "Command1", "70kg", "154 lb's");
    row("154 lb", "Command2", "154", "70 kg's");
    row("2200 lb", "Command2", "2200", "998 kg's");
    row("2200.9 lb, below the bound", "Command2", "2200.9", "998 kg's");
    row("100 g", "Command5", "100", "3.5 ounces");
    // 1 g shows 0 ounces and 10000 g shows 350, not 0.0 or 350.0: a result without tenths is
    // written without a decimal point.
    row("1 g", "Command5", "1", "0 ounces");
    row("10000 g, below the bound", "Command5", "10000", "350 ounces");
    // Gram results round to tenths with halves going to the even tenth: 17.5 tenths becomes 18
    // (1.8), 24.5 becomes 24 (2.4).
    row("50 g: 17.5 tenths to even", "Command5", "50", "1.8 ounces");
    row("70 g: 24.5 tenths to even", "Command5", "70", "2.4 ounces");
    // Just below 31.5 tenths, so it rounds to 31 whichever way halves go.
    row("90 g: just below 31.5 tenths", "Command5", "90", "3.1 ounces");
    row("1 oz", "Command6", "1", "29 grams");
    row("16 oz", "Command6", "16", "457 grams");
    row("399.9 oz, below the bound", "Command6", "399.9", "11426 grams");
    row("180 cm", "Command3", "180", "5 feet 11 inches");
    // Feet and inches are rounded separately, so 182.8 cm shows 12 inches instead of carrying into
    // a sixth foot.
    row("182.8 cm: no carry into the feet", "Command3", "182.8", "5 feet 12 inches");
    row("15 cm", "Command3", "15", "0 feet 6 inches");
    // 0.5 cm is accepted, although 0 and 0.0 are marked, and rounds to zero feet and zero inches.
    row("0.5 cm", "Command3", "0.5", "0 feet 0 inches");
    row("300.9 cm, below the bound", "Command3", "300.9", "9 feet 10 inches");
    row("5'11", "Command4", "5'11", "180 cm's");
    row("6'0", "Command4", "6'0", "183 cm's");
    row("5'6", "Command4", "5'6", "168 cm's");
    // A leading zero in the inches changes nothing: 5'06 and 5'6 both give 168.
    row("5'06", "Command4", "5'06", "168 cm's");
    row("1'1, the smallest", "Command4", "1'1", "33 cm's");
    row("9'99, the largest", "Command4", "9'99", "526 cm's");
    // One trailing inch mark is allowed; two get the feet marker.
    row("5'11\" with an inch mark", "Command4", "5'11\"", "180 cm's");
    row("5'6\" with an inch mark", "Command4", "5'6\"", "168 cm's");
}

void UnitConverterWindowTests::conversions() {
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    DesignedWindow *w = open();
    click(w, qPrintable(mode));
    setControlText(control(w, "Text1"), typed);
    // Reset after the mode press, so the single beep counted is Convert's.
    resetCounts();
    click(w, "Command7");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text2"), result);
    // A successful conversion leaves the entry as typed, inch marks and unit letters included.
    QCOMPARE(textOf(w, "Text1"), typed);
    QVERIFY(shown(w, "Text2") && shown(w, "Label4"));
}

// Each row gives a mode, an entry Convert must refuse, and the marker Text1 then shows, or an
// empty marker when the refused entry is left standing.
void UnitConverterWindowTests::refusedValuesWriteNoResult_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("marker"); // what replaces the typed text, if anything
    auto row = [](const QByteArray &name, const char *mode, const QByteArray &typed, bool marked) {
        QTest::newRow(name.constData()) << QString::fromLatin1(mode) << QString::fromUtf8(typed)
                                        << (marked ? kMarker : QString());
    };
    // A height not written #'##, which would be misread or cut short.
    auto notFeetAndInches = [](const QByteArray &name, const QByteArray &typed) {
        QTest::newRow(name.constData())
            << QStringLiteral("Command4") << QString::fromUtf8(typed) << kFeetInchesMarker;
    };
    // Refused without a marker, keeping the typed text: values past each mode's bound, negatives
    // in every mode, values beyond the double range and a 4000-digit number.
    row("1001 kg", "Command1", "1001", false);
    row("2201 lb", "Command2", "2201", false);
    row("301 cm", "Command3", "301", false);
    row("10001 g", "Command5", "10001", false);
    row("400 oz", "Command6", "400", false);
    row("negative kg", "Command1", "-70", false);
    row("negative lb", "Command2", "-154", false);
    row("negative cm", "Command3", "-1", false);
    // A minus sign is refused silently even in Command4, before the #'## form is looked at; -1E400
    // there behaves the same.
    row("negative feet and inches", "Command4", "-5'11", false);
    row("negative g", "Command5", "-100", false);
    row("negative oz", "Command6", "-1", false);
    row("beyond double range, kg", "Command1", "1E400", false);
    row("beyond double range, g", "Command5", "1E400", false);
    row("minus beyond double range, feet", "Command4", "-1E400", false);
    row("thousands of digits, cm", "Command3", QByteArray(4000, '9'), false);
    // Marked rows: empty, blank, no leading number, or zero, including 1E-400, which as a double
    // comes to zero.
    row("empty", "Command1", "", true);
    row("blanks and line breaks", "Command2", "  \r\n\t", true);
    row("letters", "Command5", "lots", true);
    row("0", "Command6", "0", true);
    row("0.0", "Command3", "0.0", true);
    row("too small to hold", "Command1", "1E-400", true);
    // In Command4 a zero feet digit, or none, gets the general marker rather than the feet one.
    row("0'11", "Command4", "0'11", true);
    row("'11", "Command4", "'11", true);
    row("emoji", "Command3", "\xF0\x9F\x8D\x8E", true);
    row("lone sign", "Command5", "-", true);
    // These entries read as a positive number but break the #'## form, so Command4 writes the feet
    // marker.
    notFeetAndInches("5 alone", "5");
    notFeetAndInches("5' without inches", "5'");
    notFeetAndInches("511 without an apostrophe", "511");
    notFeetAndInches("5'11.5: half an inch would be dropped", "5'11.5");
    notFeetAndInches("5' 11: a blank inside", "5' 11");
    notFeetAndInches("12'0: two feet digits", "12'0");
    notFeetAndInches("5ft 11in", "5ft 11in");
    notFeetAndInches("5'111: three inch digits", "5'111");
    notFeetAndInches("5'-1: signed inches", "5'-1");
    notFeetAndInches("5'.5: a point for inches", "5'.5");
    notFeetAndInches("5'1a: a letter after the inches", "5'1a");
    notFeetAndInches("5'11 with a blank after", "5'11 ");
    notFeetAndInches(" 5'11 with a blank before", " 5'11");
    notFeetAndInches("5'\" without inches", "5'\"");
    notFeetAndInches("5'11\"\" with two inch marks", "5'11\"\"");
    notFeetAndInches("5\xE2\x80\x99"
                     "11 with a curly apostrophe",
                     "5\xE2\x80\x99"
                     "11");
    notFeetAndInches("5'\xF0\x9F\x98\x80: emoji as inches", "5'\xF0\x9F\x98\x80");
    // 1E400 reads as positive, so Command4 reaches the form check and marks it rather than
    // refusing it as too large.
    notFeetAndInches("1E400: no upper bound", "1E400");
}

// Each row first converts a valid entry so Text2 holds an earlier result; the refused press must
// beep once and leave that result and its caption showing.
void UnitConverterWindowTests::refusedValuesWriteNoResult() {
    QFETCH(QString, mode);
    QFETCH(QString, typed);
    QFETCH(QString, marker);
    DesignedWindow *w = open();
    // The earlier result is whatever a conversion wrote last.
    convert(w, qPrintable(mode), QString::fromLatin1(mode == "Command4" ? "5'11" : "1"));
    // Command4 converts 5'11 because 1 fails the #'## form and would leave Text2 empty.
    const QString earlier = textOf(w, "Text2");
    // Without an earlier result, the check that Text2 stays unchanged would prove nothing.
    QVERIFY(!earlier.isEmpty());
    setControlText(control(w, "Text1"), typed);
    resetCounts();
    click(w, "Command7");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text2"), earlier);
    QCOMPARE(textOf(w, "Text1"), marker.isEmpty() ? typed : marker);
    QVERIFY(shown(w, "Text2") && shown(w, "Label4"));
    if (marker.isEmpty())
        return;
    // Either marker reads as 0, so pressing again marks it as such.
    click(w, "Command7");
    // Even after the feet marker, the second press writes kMarker.
    QCOMPARE(textOf(w, "Text1"), kMarker);
    QCOMPARE(textOf(w, "Text2"), earlier);
    // A mode button empties it.
    click(w, qPrintable(mode));
    // A mode press empties both boxes, including the earlier result the refusal kept.
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
}

// Convert shows the result box and caption before it checks the entry, so a refused first press
// shows them empty.
void UnitConverterWindowTests::resultAndCaptionShowBeforeTheChecks() {
    DesignedWindow *w = open();
    convert(w, "Command1", QStringLiteral("1001"));
    QVERIFY(shown(w, "Text2") && shown(w, "Label4"));
    // Empty because nothing has converted yet in this window.
    QCOMPARE(textOf(w, "Text2"), QString());
    QCOMPARE(textOf(w, "Text1"), QStringLiteral("1001"));
    // Clear hides both again, so the next Convert must show them anew.
    click(w, "Command8");
    convert(w, "Command4", QString());
    QVERIFY(shown(w, "Text2") && shown(w, "Label4"));
    // An empty entry in Command4 gets the general marker, not the feet one.
    QCOMPARE(textOf(w, "Text1"), kMarker);
    QCOMPARE(textOf(w, "Text2"), QString());
}

void UnitConverterWindowTests::otherModeEmptiesBothBoxesAndKeepsTheResultShown() {
    DesignedWindow *w = open();
    convert(w, "Command1", QStringLiteral("70"));
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("154 lb's"));
    click(w, "Command3");
    QCOMPARE(textOf(w, "Label1"), QStringLiteral("Body Height"));
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
    QVERIFY(shown(w, "Text2") && shown(w, "Label4"));
    // The new mode converts by its own rule, and pressing one mode after
    // another ends in the last.
    convert(w, "Command3", QStringLiteral("180"));
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("5 feet 11 inches"));
    // Two mode presses in a row: the last, Command2, wins, so 154 converts as pounds to 70 kg's
    // rather than as ounces.
    click(w, "Command6");
    click(w, "Command2");
    setControlText(control(w, "Text1"), QStringLiteral("154"));
    click(w, "Command7");
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("70 kg's"));
}

// Clear beeps once, empties and hides the result, and keeps the mode labels and input row, so
// Convert works again without a mode press.
void UnitConverterWindowTests::clearHidesTheResultAndKeepsTheMode() {
    DesignedWindow *w = open();
    convert(w, "Command5", QStringLiteral("100"));
    resetCounts();
    click(w, "Command8");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
    QVERIFY(!shown(w, "Text2") && !shown(w, "Label4"));
    QCOMPARE(textOf(w, "Label1"), QStringLiteral("Food Weight"));
    QCOMPARE(textOf(w, "Label3"), QStringLiteral("(Enter weight in grams)"));
    for (const char *still : {"Text1", "Command7", "Command8"})
        QVERIFY2(shown(w, still), still);
    // Convert again in the same mode, no mode button needed.
    setText(w, "Text1", QStringLiteral("50"));
    click(w, "Command7");
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("1.8 ounces"));
    QVERIFY(shown(w, "Text2") && shown(w, "Label4"));
}

// Command4 is pressed first because Text1, Command7 and Command8 stay hidden, and so take no
// focus, until a mode is chosen.
void UnitConverterWindowTests::tabsThroughTheModesThenTheInput() {
    DesignedWindow *w = open();
    QVERIFY(QTest::qWaitForWindowActive(w));
    click(w, "Command4");
    control(w, "Command1")->setFocus();
    // Nine Tabs from Command1 pass the other five modes, the input and both buttons, then wrap to
    // Command1; the result box is not a stop.
    QCOMPARE(tabStops(9), (QStringList{"Command2", "Command3", "Command4", "Command5", "Command6",
                                       "Text1", "Command7", "Command8", "Command1"}));
}

// Supplies main, creating the application the window needs and running every private slot with its
// data rows.
QTEST_MAIN(UnitConverterWindowTests)
#include "unit_converter_window_tests.moc"
