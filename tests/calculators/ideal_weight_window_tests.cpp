/*
 * Drives the ideal weight window through its menu entry. It checks the opening state and look, the
 * ideal weight and status the calculate button writes for many people, presses that fail or write
 * no status, the error mark for a height without an apostrophe, the need for a choice in every
 * option group, and the clear button. A Person holds the three typed texts and the four chosen
 * option names. press types them into Text1, Text2 and Text4, chooses the options and clicks
 * Command1. verifyResults then checks both result boxes together with whether their captions are
 * visible.
 */
#include "support/window_test.h"
#include "typing.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <string>

using namespace tavelin;

namespace {

// A person as typed and chosen: the sex and the three units by the option
// buttons' names (Option1 female, Option2 male; Option3 inches, Option4 cm's
// for the wrist; Option5 feet and inches, Option6 cm's for the height;
// Option7 kg's, Option8 lb's for the current weight and the result).
struct Person {
    const char *sex;
    const char *wrist;
    const char *wristUnit;
    const char *height;
    const char *heightUnit;
    const char *weight;
    const char *weightUnit;
};

// The first worked example: a 17 cm wrist is about 6.7 inches, a medium male frame, so 5'10 gives
// 166 lb, shown as 75 kg's. A weight of 95 is 26.7% above 75, shown as 27%.
constexpr Person kFirstExample{"Option2", "17", "Option4", "5'10", "Option5", "95", "Option7"};
const QString kFirstIdeal = QStringLiteral("75 kg's");
const QString kFirstStatus = QStringLiteral("27% above your ideal weight");

// Every text box: the three inputs, plus the two result boxes Text3 and Text5.
const char *const kBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5"};

} // namespace

// Lets a Person be stored in a QTest data column.
Q_DECLARE_METATYPE(Person)

class IdealWeightWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensInItsDesignState();
    void controlsLookAsDesignedAndTheNoteFits();
    void idealWeightAndStatus_data();
    void idealWeightAndStatus();
    void failedPressChangesNothing_data();
    void failedPressChangesNothing();
    void pressWithoutAStatusKeepsTheEarlierOne_data();
    void pressWithoutAStatusKeepsTheEarlierOne();
    void missingApostropheMarksTheHeightAndALaterPressStops_data();
    void missingApostropheMarksTheHeightAndALaterPressStops();
    void nothingHappensUntilEveryGroupHasAChoice();
    void clearEmptiesHidesAndKeepsTheOptions();

private:
    DesignedWindow *open() { return openFromMenu("IWFH", WindowId::IdealWeight); }
    void press(QWidget *w, const Person &p);
    void verifyResults(QWidget *w, const QString &ideal, const QString &status);
};

void IdealWeightWindowTests::press(QWidget *w, const Person &p) {
    tavelin::test::enterText(control(w, "Text1"), QString::fromUtf8(p.wrist));
    tavelin::test::enterText(control(w, "Text2"), QString::fromUtf8(p.height));
    tavelin::test::enterText(control(w, "Text4"), QString::fromUtf8(p.weight));
    // The options are chosen after the typing, sex first, then the wrist, height and weight units.
    for (const char *option : {p.sex, p.wristUnit, p.heightUnit, p.weightUnit})
        choose(w, option);
    click(w, "Command1");
}

// An empty status means none was ever written: its caption stays hidden.
void IdealWeightWindowTests::verifyResults(QWidget *w, const QString &ideal,
                                           const QString &status) {
    QCOMPARE(textOf(w, "Text3"), ideal);
    // Each caption is visible exactly when its result box has text.
    QCOMPARE(control(w, "Label7")->isVisible(), !ideal.isEmpty());
    QCOMPARE(textOf(w, "Text5"), status);
    QCOMPARE(control(w, "Label8")->isVisible(), !status.isEmpty());
}

void IdealWeightWindowTests::opensInItsDesignState() {
    DesignedWindow *w = open();
    QVERIFY(w);
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Ideal Weight-for-Height"));
    // Unlike the heart rate window, this one can be maximized.
    QVERIFY(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    for (const char *box : kBoxes)
        QCOMPARE(textOf(w, box), QString());
    verifyResults(w, {}, {});
    QCOMPARE(textOf(w, "Label7"), QStringLiteral(" Your ideal body weight is"));
    QCOMPARE(textOf(w, "Label8"), QStringLiteral("You are currently"));
    for (QRadioButton *option : w->findChildren<QRadioButton *>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Text1"));
    // With nothing chosen, Tab stops once per option group, on Option3, Option1, Option5 and
    // Option7, each between the boxes it follows.
    for (const char *next : {"Option3", "Option1", "Text2", "Option5", "Text4", "Option7",
                             "Command1", "Command2", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

void IdealWeightWindowTests::controlsLookAsDesignedAndTheNoteFits() {
    DesignedWindow *w = open();
    for (const char *name : {"Text1", "Text2", "Text4", "Text3", "Text5", "Option5", "Label7"})
        QCOMPARE(control(w, name)->font().pointSizeF(), 9.75);
    for (const char *name : {"Command1", "Command2"})
        QVERIFY(control(w, name)->font().bold());
    QCOMPARE(textOf(w, "Frame1"), QStringLiteral("Calculate Your Ideal Weight-for-Height "));
    QCOMPARE(textOf(w, "Option5"), QStringLiteral("Feet and Inches (#'##)"));
    for (const char *name : {"Text3", "Text5"}) {
        auto *result = qobject_cast<QLineEdit *>(control(w, name));
        QVERIFY(!result->hasFrame());
        QVERIFY(!result->isReadOnly());
        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
        QCOMPARE(result->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    }

    // The note sits directly in the client area, centred, and must fit its label when word-wrapped
    // at 8.25 points.
    auto *note = qobject_cast<QLabel *>(control(w, "Label11"));
    QCOMPARE(note->parentWidget(), w->clientArea());
    QVERIFY(note->alignment() & Qt::AlignHCenter);
    QCOMPARE(note->font().pointSizeF(), 8.25);
    QVERIFY(note->text().startsWith(QStringLiteral(
        "NOTE: This calculator is designed to calculate the ideal body weight of an average "
        "adult.")));
    const QRect needed = QFontMetrics(note->font())
                             .boundingRect(QRect(0, 0, note->width(), 10000),
                                           Qt::TextWordWrap | Qt::AlignHCenter, note->text());
    QVERIFY2(needed.height() <= note->height(),
             qPrintable(QStringLiteral("%1 px too tall").arg(needed.height() - note->height())));
}

void IdealWeightWindowTests::idealWeightAndStatus_data() {
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("ideal");
    QTest::addColumn<QString>("status");
    // Each row gives a tag, a person, the expected ideal weight and an optional status. An empty
    // status means the status box stays empty and its caption hidden.
    const auto row = [](const char *tag, Person p, const char *ideal, const char *status = "") {
        QTest::newRow(tag) << p << QString::fromUtf8(ideal) << QString::fromUtf8(status);
    };
    // The worked examples.
    row("man, wrist in cm's, kg's", kFirstExample, "75 kg's", "27% above your ideal weight");
    row("man, current weight within 9%",
        {"Option2", "17", "Option4", "5'10", "Option5", "80", "Option7"}, "75 kg's");
    // 6'1 is 73 inches, and an 8 inch wrist is a large frame: 106 plus 6 per inch over 60 gives
    // 184, and 184 times 1.1 is 202.4 lb. A weight of 150 lb is 25.9% below that, shown as 26%.
    row("man, large frame, lb's", {"Option2", "8", "Option3", "6'1", "Option5", "150", "Option8"},
        "202.4 lb's", "26% below your ideal weight");
    // 163 cm is 64.2 inches, taken as 64. With a medium 6 inch wrist, 100 plus 5 per inch over 60
    // gives 120 lb, and 150 lb is 25% above it.
    row("woman, height in cm's", {"Option1", "6", "Option3", "163", "Option6", "150", "Option8"},
        "120 lb's", "25% above your ideal weight");
    row("woman, 5' with no inches", {"Option1", "6", "Option3", "5'", "Option5", "120", "Option8"},
        "110 lb's");
    row("man, 4'11.5", {"Option2", "7", "Option3", "4'11.5", "Option5", "104.5", "Option8"},
        "104.5 lb's");
    // The same 202.4 lb is shown as 92 kg's. A weight of 150 typed as kg's is then 63% above it.
    row("same man as above in kg's",
        {"Option2", "8", "Option3", "6'1", "Option5", "150", "Option7"}, "92 kg's",
        "63% above your ideal weight");

    // A man's wrist, converted from cm's before the frame test, or as typed.
    row("wrist 16.5 cm's: small",
        {"Option2", "16.5", "Option4", "5'10", "Option5", "160", "Option8"}, "149.4 lb's");
    // 16.5 cm is 6.496 inches, a small frame, so 166 times 0.9 gives 149.4. 16.6 cm is 6.535
    // inches and 19.05 cm is exactly 7.5, both medium. 19.1 cm goes past 7.5, a large frame giving
    // 182.6 lb.
    row("wrist 16.6 cm's: medium",
        {"Option2", "16.6", "Option4", "5'10", "Option5", "160", "Option8"}, "166 lb's");
    row("wrist 19.05 cm's: medium",
        {"Option2", "19.05", "Option4", "5'10", "Option5", "160", "Option8"}, "166 lb's");
    row("wrist 19.1 cm's: large",
        {"Option2", "19.1", "Option4", "5'10", "Option5", "160", "Option8"}, "182.6 lb's",
        "12% below your ideal weight");
    row("wrist 6.49 in: small", {"Option2", "6.49", "Option3", "5'10", "Option5", "160", "Option8"},
        "149.4 lb's");
    row("wrist 6.5 in: medium", {"Option2", "6.5", "Option3", "5'10", "Option5", "160", "Option8"},
        "166 lb's");
    row("wrist 7.5 in: medium", {"Option2", "7.5", "Option3", "5'10", "Option5", "160", "Option8"},
        "166 lb's");
    row("wrist 7.51 in: large", {"Option2", "7.51", "Option3", "5'10", "Option5", "160", "Option8"},
        "182.6 lb's", "12% below your ideal weight");

    // A woman's height bands, with a wrist of 6.1 that is large, medium and
    // small in the three bands.
    row("woman 5'1: below 62", {"Option1", "6.1", "Option3", "5'1", "Option5", "110", "Option8"},
        "115.5 lb's");
    // 61.9 inches is still below 62, where a 6.1 wrist is large: 109.5 times 1.1 gives 120.45.
    row("woman 5'1.9: below 62",
        {"Option1", "6.1", "Option3", "5'1.9", "Option5", "110", "Option8"}, "120.45 lb's",
        "9% below your ideal weight");
    row("woman 5'2: 62 to 66", {"Option1", "6.1", "Option3", "5'2", "Option5", "110", "Option8"},
        "110 lb's");
    row("woman 5'5.5: 62 to 66",
        {"Option1", "6.1", "Option3", "5'5.5", "Option5", "110", "Option8"}, "127.5 lb's",
        "14% below your ideal weight");
    // From 66 inches up a 6.1 wrist is small: 130 times 0.9 gives 117.
    row("woman 5'6: 66 and over", {"Option1", "6.1", "Option3", "5'6", "Option5", "110", "Option8"},
        "117 lb's");
    row("157.5 cm's makes 62", {"Option1", "6.1", "Option3", "157.5", "Option6", "110", "Option8"},
        "110 lb's");
    row("156.2 cm's makes 61", {"Option1", "6.1", "Option3", "156.2", "Option6", "110", "Option8"},
        "115.5 lb's");
    // 157.5 cm is 62.01 inches and 156.2 cm is 61.5, rounding to 62 and 61. 158.75 cm is exactly
    // 62.5 inches and rounds to the even 62.
    row("158.75 cm's makes 62, half to even",
        {"Option1", "6.1", "Option3", "158.75", "Option6", "110", "Option8"}, "110 lb's");

    // The split between the formulas at 60 inches.
    row("man at 60", {"Option2", "7", "Option3", "5'0", "Option5", "106", "Option8"}, "106 lb's");
    // Below 60 inches a woman loses 2 lb per inch, so 59.5 inches gives 99, and 99 times 1.1 is
    // 108.9. A man loses 3 lb per inch, so at 12 inches he gets 106 minus 144, which is -38.
    row("woman at 60", {"Option1", "6.1", "Option3", "5'0", "Option5", "110", "Option8"},
        "110 lb's");
    row("woman at 59.5", {"Option1", "6.1", "Option3", "4'11.5", "Option5", "110", "Option8"},
        "108.9 lb's");

    // No upper bound and no plausibility test.
    row("negative ideal weight", {"Option2", "7", "Option3", "1'0", "Option5", "50", "Option8"},
        "-38 lb's", "-232% above your ideal weight");
    // The -38 lb from the row above is shown as -17 kg's. A weight of 50 typed as kg's then gives
    // a negative percentage that keeps its sign.
    row("negative ideal weight in kg's",
        {"Option2", "7", "Option3", "1'0", "Option5", "50", "Option7"}, "-17 kg's",
        "-394% above your ideal weight");
    // 12.7 cm is 5 inches: 100 minus 110 is -10, and times 1.1 for a large frame below 62 that
    // gives -11.
    row("woman 12.7 cm's tall", {"Option1", "6", "Option3", "12.7", "Option6", "50", "Option8"},
        "-11 lb's", "-555% above your ideal weight");
    // 5'99999 gives 106 plus 6 per inch for 99999 inches over 60, which is 600100 lb.
    row("huge height in lb's", {"Option2", "7", "Option3", "5'99999", "Option5", "50", "Option8"},
        "600100 lb's", "100% below your ideal weight");
    // This row stops at 5'9999 so the kilograms fit in 16 bits; 5'99999 in kg's makes the press
    // fail instead.
    row("huge height in kg's", {"Option2", "7", "Option3", "5'9999", "Option5", "50", "Option7"},
        "27256 kg's", "100% below your ideal weight");
    // 25.4 cm is 10 inches, where the woman's formula reaches 0. With a zero ideal weight, no
    // status is written.
    row("ideal weight 0 lb's: no status",
        {"Option1", "6", "Option3", "25.4", "Option6", "50", "Option8"}, "0 lb's");
    row("ideal weight 0 kg's: no status",
        {"Option1", "6", "Option3", "1'-1.5", "Option5", "50", "Option7"}, "0 kg's");
    // 1'-1.5 is 10.5 inches, giving 1 times 1.1, which is 1.1 lb, just under 0.5 kg and so shown
    // as 0 kg's. A weight of 1000 lb is about 90809% above 1.1 lb, which is beyond 16 bits, so no
    // status is written.
    row("percentage beyond 16 bits: no status",
        {"Option1", "6", "Option3", "1'-1.5", "Option5", "1000", "Option8"}, "1.1 lb's");
    // Blanks inside a number are skipped and letters after it are ignored, so these texts read as
    // the first example.
    row("typed with units and blanks",
        {"Option2", " 1 7cm", "Option4", "5'1 0\"", "Option5", "95kg", "Option7"}, "75 kg's",
        "27% above your ideal weight");
}

void IdealWeightWindowTests::idealWeightAndStatus() {
    QFETCH(Person, person);
    QFETCH(QString, ideal);
    QFETCH(QString, status);
    DesignedWindow *w = open();
    resetCounts();
    press(w, person);
    QCOMPARE(beeps(), 1);
    verifyResults(w, ideal, status);
    // After a successful press, the height box keeps the text as typed.
    QCOMPARE(textOf(w, "Text2"), QString::fromUtf8(person.height));
}

void IdealWeightWindowTests::failedPressChangesNothing_data() {
    QTest::addColumn<Person>("person");
    Person p = kFirstExample;
    // Each row copies p at the moment it is called and changes one field through the member
    // pointer, so only rows added after p changes see the change.
    const auto row = [&p](const char *tag, const char *Person::*field, const char *text) {
        Person changed = p;
        changed.*field = text;
        QTest::newRow(tag) << changed;
    };
    row("wrist empty", &Person::wrist, "");
    row("wrist just below 1", &Person::wrist, "0.99");
    row("wrist letters", &Person::wrist, "wide");
    row("wrist beyond the double range", &Person::wrist, "1E400");
    // Zero feet fails the height bound before the apostrophe is checked, so the text is not
    // marked.
    row("height 0'11 stops before the apostrophe test", &Person::height, "0'11");
    row("inches beyond the double range", &Person::height, "5'1E400");
    // 600100 lb in kilograms is beyond 16 bits, so the whole press fails.
    row("kilograms beyond 16 bits", &Person::height, "5'99999");
    row("weight empty", &Person::weight, "");
    row("weight just below 1", &Person::weight, "0.999");
    row("weight negative", &Person::weight, "-95");
    row("weight lone sign", &Person::weight, "+");
    row("weight emoji", &Person::weight, "\xF0\x9F\x8D\x8E");
    row("weight beyond the double range", &Person::weight, "1E400");
    // The rows from here on read the height in cm's.
    p.heightUnit = "Option6";
    // In feet and inches the same text is marked: its second character is no apostrophe.
    row("height beyond the double range", &Person::height, "1E400");
    // 1000000 cm is about 393700 inches, which is beyond 16 bits.
    row("inches from cm's beyond 16 bits", &Person::height, "1000000");
    // The string is static so its c_str pointer stays valid after this function returns, because
    // the row stores the pointer rather than the characters.
    static const std::string manyDigits(3000, '9');
    row("thousands of digits", &Person::height, manyDigits.c_str());
}

void IdealWeightWindowTests::failedPressChangesNothing() {
    QFETCH(Person, person);
    DesignedWindow *w = open();
    press(w, kFirstExample);
    // The first example fills both results, so the test can show that a failed press keeps them
    // and leaves the three typed boxes exactly as typed.
    verifyResults(w, kFirstIdeal, kFirstStatus);
    resetCounts();
    press(w, person);
    QCOMPARE(beeps(), 1);
    verifyResults(w, kFirstIdeal, kFirstStatus);
    QCOMPARE(textOf(w, "Text1"), QString::fromUtf8(person.wrist));
    QCOMPARE(textOf(w, "Text2"), QString::fromUtf8(person.height));
    QCOMPARE(textOf(w, "Text4"), QString::fromUtf8(person.weight));
}

void IdealWeightWindowTests::pressWithoutAStatusKeepsTheEarlierOne_data() {
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("ideal");
    QTest::newRow("current weight within 9%")
        << Person{"Option2", "17", "Option4", "5'10", "Option5", "80", "Option7"} << kFirstIdeal;
    QTest::newRow("ideal weight 0")
        << Person{"Option1", "6", "Option3", "25.4", "Option6", "50", "Option8"}
        << QStringLiteral("0 lb's");
    QTest::newRow("percentage beyond 16 bits")
        << Person{"Option1", "6", "Option3", "1'-1.5", "Option5", "1000", "Option8"}
        << QStringLiteral("1.1 lb's");
}

void IdealWeightWindowTests::pressWithoutAStatusKeepsTheEarlierOne() {
    QFETCH(Person, person);
    QFETCH(QString, ideal);
    DesignedWindow *w = open();
    // The second press writes its own ideal weight but no status, so the first example's status
    // and its caption stay.
    press(w, kFirstExample);
    press(w, person);
    verifyResults(w, ideal, kFirstStatus);
}

void IdealWeightWindowTests::missingApostropheMarksTheHeightAndALaterPressStops_data() {
    QTest::addColumn<QString>("height");
    // Each text lacks an ASCII apostrophe as its second character; the single digit has no second
    // character at all.
    QTest::newRow("blank for the apostrophe") << "5 10";
    QTest::newRow("single digit") << "5";
    QTest::newRow("no apostrophe") << "510";
    QTest::newRow("double quote") << "5\"10";
    QTest::newRow("typographic apostrophe") << QString::fromUtf8("5\xE2\x80\x99"
                                                                 "10");
    QTest::newRow("emoji second") << QString::fromUtf8("5\xF0\x9F\x91\xA3"
                                                       "10");
}

void IdealWeightWindowTests::missingApostropheMarksTheHeightAndALaterPressStops() {
    QFETCH(QString, height);
    DesignedWindow *w = open();
    press(w, kFirstExample);
    tavelin::test::enterText(control(w, "Text2"), height);
    tavelin::test::enterText(control(w, "Text4"), "60");
    resetCounts();
    click(w, "Command1");
    QCOMPARE(beeps(), 1);
    // Only the height box is overwritten with error; the results and the weight box keep their
    // earlier values.
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("error"));
    verifyResults(w, kFirstIdeal, kFirstStatus);
    QCOMPARE(textOf(w, "Text4"), QStringLiteral("60"));
    // "error" reads as 0, so the next press stops silently.
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("error"));
    verifyResults(w, kFirstIdeal, kFirstStatus);
    // The same text as a height in cm's is no feet-and-inches text.
    choose(w, "Option6");
    tavelin::test::enterText(control(w, "Text2"), "178");
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("75 kg's"));
    QCOMPARE(textOf(w, "Text5"), QStringLiteral("20% below your ideal weight"));
}

void IdealWeightWindowTests::nothingHappensUntilEveryGroupHasAChoice() {
    DesignedWindow *w = open();
    tavelin::test::enterText(control(w, "Text1"), "17");
    tavelin::test::enterText(control(w, "Text2"), "5'10");
    tavelin::test::enterText(control(w, "Text4"), "95");
    // The groups are chosen one at a time, and until the fourth choice every press writes nothing.
    for (const char *option : {"Option4", "Option2", "Option5"}) {
        choose(w, option);
        click(w, "Command1");
        verifyResults(w, {}, {});
    }
    // While the weight unit is still unchosen, a press does not even mark a height that lacks its
    // apostrophe.
    tavelin::test::enterText(control(w, "Text2"), "5 10");
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text2"), QStringLiteral("5 10"));
    choose(w, "Option7");
    tavelin::test::enterText(control(w, "Text2"), "5'10");
    click(w, "Command1");
    verifyResults(w, kFirstIdeal, kFirstStatus);
}

void IdealWeightWindowTests::clearEmptiesHidesAndKeepsTheOptions() {
    DesignedWindow *w = open();
    press(w, kFirstExample);
    resetCounts();
    click(w, "Command2");
    QCOMPARE(beeps(), 1);
    for (const char *box : kBoxes)
        QCOMPARE(textOf(w, box), QString());
    verifyResults(w, {}, {});
    for (const char *option : {"Option2", "Option4", "Option5", "Option7"})
        QVERIFY(isChosen(w, option));
    QVERIFY(!textOf(w, "Label11").isEmpty());
    // A press within the band after Clear leaves the status hidden and empty.
    press(w, {"Option2", "17", "Option4", "5'10", "Option5", "80", "Option7"});
    verifyResults(w, kFirstIdeal, {});

    // Closing and reopening the window gives a fresh one with no option chosen and no results.
    QVERIFY(w->close());
    settle();
    w = open();
    for (QRadioButton *option : w->findChildren<QRadioButton *>())
        QVERIFY(!option->isChecked());
    verifyResults(w, {}, {});
}

QTEST_MAIN(IdealWeightWindowTests)
#include "ideal_weight_window_tests.moc"
