/*
 * Runs the energy requirements window itself through the WindowTest fixture. Each test opens the
 * window from its menu command, types weight, height and age into Text2 to Text4, chooses option
 * buttons and clicks Command1, then reads the seven result labels. Data functions walk every row
 * of the energy table in both units, and each year of the children's figures, so the screen is
 * checked against the same stored texts the calculator tests use. Other tests cover the design
 * state, the note's fit, the height marker, clearing with Command2, reopening and the tab order.
 */
#include "support/window_test.h"

#include "calculators/energy_requirement_table.h"
#include "data/content_table.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

using namespace tavelin;

namespace {

// Resource path of the note that Label15 must show unchanged.
const char *const kNote = ":/content/calculators/energy_note.txt";
// Weight, height and age boxes, in the order press fills them.
const char *const kBoxes[] = {"Text2", "Text3", "Text4"};
// Result labels in screen order: energy, protein, carbohydrates, sugars, fats, fibre and
// cholesterol, as the worked examples show.
const char *const kResults[] = {"Label2",  "Label4",  "Label6", "Label8",
                                "Label10", "Label12", "Label14"};
// The text every completed press writes into the last result label.
const QString kCholesterol = QStringLiteral("Not more than 250 milligrams");

} // namespace

class EnergyRequirementsWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // Runs once before all tests; QtTest calls init and cleanup around each test function, so each
    // one starts and stops its own program.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensFromItsMenuCommandInItsDesignState();
    void noteFitsItsLabel();
    void workedExamples_data();
    void workedExamples();
    void storedIrregularitiesAndMendedFiguresReachTheScreen_data();
    void storedIrregularitiesAndMendedFiguresReachTheScreen();
    void everyRowOfTheTableIsReachable_data();
    void everyRowOfTheTableIsReachable();
    void everyYearOfTheChildrensTableIsReachable_data();
    void everyYearOfTheChildrensTableIsReachable();
    void captionsShowAndFiguresEmptyBeforeTheChecks();
    void missingApostropheMarksTheHeightAndALaterPressStops();
    void withoutAnEnergyRuleOnlyProteinFibreAndCholesterolShow();
    void clearEmptiesEverythingAndHidesTheCaptions();
    void reopenedWindowStartsFromItsDesign();
    void opensWithFocusOnFemaleAndTabsThroughEachGroupOnce();

private:
    DesignedWindow *open() { return openFromMenu("demr", WindowId::EnergyRequirements); }
    void press(QWidget *w, const QString &weight, const QString &height, const QString &age,
               const QStringList &options);
    static QStringList results(QWidget *w);
};

// The three boxes are always overwritten, even with empty text, but options are only ever chosen,
// never cleared. A later press with an empty list therefore keeps the earlier choices, which
// several tests rely on.
void EnergyRequirementsWindowTests::press(QWidget *w, const QString &weight, const QString &height,
                                          const QString &age, const QStringList &options) {
    setText(w, "Text2", weight);
    setText(w, "Text3", height);
    setText(w, "Text4", age);
    for (const QString &option : options)
        choose(w, qPrintable(option));
    // The click comes last so the calculation sees every text and choice already in place.
    click(w, "Command1");
}

// Label2, Label4, Label6, Label8, Label10, Label12 and Label14, in that order.
QStringList EnergyRequirementsWindowTests::results(QWidget *w) {
    QStringList texts;
    for (const char *label : kResults)
        texts << textOf(w, label);
    return texts;
}

void EnergyRequirementsWindowTests::opensFromItsMenuCommandInItsDesignState() {
    DesignedWindow *w = open();
    QVERIFY(w);
    // Counted from the fixture's start, opening the window gives exactly one beep.
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Calculate Your Daily Energy/Macronutrient Requirements"));
    for (const char *box : kBoxes)
        QCOMPARE(textOf(w, box), QString());
    // QStringList(7) is seven empty strings, one per result label.
    QCOMPARE(results(w), QStringList(7));
    QCOMPARE(chosenOptions(w), QStringList());
    QCOMPARE(w->findChildren<QRadioButton *>().size(), 14);
    for (const char *caption : {"Label16", "Label17"})
        QVERIFY(!control(w, caption)->isVisible());
    // The two captions differ only by a trailing blank, which these checks keep.
    QCOMPARE(textOf(w, "Label17"), QStringLiteral("Not More than"));
    QCOMPARE(textOf(w, "Label16"), QStringLiteral("Not More than "));
    QCOMPARE(textOf(w, "Option6"), QStringLiteral("Feet/Inches      (#'##)"));
    QCOMPARE(textOf(w, "Label5"), QStringLiteral("Complex Carbohydrates:"));

    const QString note = textOf(w, "Label15");
    QCOMPARE(note, contentText(kNote));
    // The exact size pins the note, so a change to the resource also shows up here and not only in
    // the fit test.
    QCOMPARE(note.size(), 352);
    QVERIFY(note.startsWith(
        QStringLiteral("NOTE: Vegans may require a slightly higher protein intake")));
}

// The label shows only the lines that fit its height, so the whole note must
// fit in the stand-in face.
void EnergyRequirementsWindowTests::noteFitsItsLabel() {
    DesignedWindow *w = open();
    auto *label = qobject_cast<QLabel *>(control(w, "Label15"));
    QVERIFY(label);
    QCOMPARE(label->font().pointSizeF(), 6.75);
    // The 10000-pixel-high rectangle leaves the height free, so the box returned is the height the
    // wrapped text needs at the label's width and alignment.
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, label->width(), 10000),
                          Qt::TextWordWrap | int(label->alignment()), label->text());
    QVERIFY2(needed.height() <= label->height(),
             qPrintable(QStringLiteral("%1 > %2").arg(needed.height()).arg(label->height())));
}

// Each row gives the three texts, the option names in the order they are chosen, and the seven
// label texts expected.
void EnergyRequirementsWindowTests::workedExamples_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("shown");
    const QString fibre = QStringLiteral("30 to 40 grams");
    QTest::newRow("woman of 25")
        << "60"
        << "165"
        << "25" << QStringList{"Option7", "Option4", "Option5", "Option9", "Option12", "Option15"}
        << QStringList{"7900 to 9000 kilojoules", "45 grams", "247 to 281 grams", "49 to 56 grams",
                       "64 to 73 grams",          fibre,      kCholesterol};
    QTest::newRow("American man of 40")
        << "150"
        << "5'10"
        << "40" << QStringList{"Option8", "Option3", "Option6", "Option9", "Option13", "Option16"}
        << QStringList{
               "2271 to 2581 calories", "54 grams",       "297 to 338 grams", "59 to 68 grams",
               "77 to 88 grams",        "25 to 35 grams", kCholesterol};
    QTest::newRow("boy of 5") << "20"
                              << "110"
                              << "5" << QStringList{"Option8", "Option4",  "Option5",
                                                    "Option9", "Option14", "Option16"}
                              << QStringList{"1816 calories", "15 grams", "238 grams", "48 grams",
                                             "62 grams",      fibre,      kCholesterol};
    QTest::newRow("pregnant woman of 24")
        << "58"
        << "172"
        << "24" << QStringList{"Option7", "Option4", "Option5", "Option10", "Option12", "Option15"}
        << QStringList{
               "9350 to 10800 kilojoules", "50 grams", "292 to 338 grams", "58  to 68 grams",
               "76 to 88 grams",           fibre,      kCholesterol};
    QTest::newRow("lactating woman of 24")
        << "58"
        << "172"
        << "24" << QStringList{"Option7", "Option4", "Option5", "Option1", "Option12", "Option15"}
        << QStringList{
               "10000 to 13200 kilojoules", "60 grams", "313 to 413 grams", "63 to 83 grams",
               "81 to 107 grams",           fibre,      kCholesterol};
}

void EnergyRequirementsWindowTests::workedExamples() {
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(QString, age);
    QFETCH(QStringList, options);
    QFETCH(QStringList, shown);
    DesignedWindow *w = open();
    // Counts are reset after opening, so the single beep checked next belongs to the press.
    resetCounts();
    press(w, weight, height, age, options);
    QCOMPARE(beeps(), 1);
    QCOMPARE(results(w), shown);
    QVERIFY(control(w, "Label16")->isVisible() && control(w, "Label17")->isVisible());
    // A height text that passes is left as typed, unlike one that gets the marker.
    QCOMPARE(textOf(w, "Text3"), height);
}

// Each row names one label and the exact text it must show, blanks and capitals included; the test
// adds weight 60 and Option4, Option5 and Option12 to every row.
void EnergyRequirementsWindowTests::storedIrregularitiesAndMendedFiguresReachTheScreen_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("mended Calories of a pregnant girl of 16")
        << "150"
        << "16" << QStringList{"Option7", "Option10", "Option16"} << "Label2"
        << "2306 to 2653 calories";
    QTest::newRow("mended fats of a tall lactating woman")
        << "205"
        << "25" << QStringList{"Option7", "Option1", "Option15"} << "Label10"
        << "91 to 118 grams";
    QTest::newRow("two blanks") << "175"
                                << "20" << QStringList{"Option7", "Option10", "Option15"}
                                << "Label8"
                                << "58  to 68 grams";
    QTest::newRow("capitals in kilojoules")
        << "150"
        << "45" << QStringList{"Option7", "Option10", "Option15"} << "Label2"
        << "8050 TO 9400 kilojoules";
    QTest::newRow("capitals in Calories")
        << "155"
        << "30" << QStringList{"Option7", "Option10", "Option16"} << "Label2"
        << "1924 TO 2247 calories";
    QTest::newRow("girl of 12 in Calories")
        << "150"
        << "12" << QStringList{"Option7", "Option9", "Option16"} << "Label2"
        << "1912 to 2175 calories";
    QTest::newRow("boy of 10 in Calories")
        << "150"
        << "10.5" << QStringList{"Option8", "Option9", "Option16"} << "Label2"
        << "1936 to 2175 calories";
}

void EnergyRequirementsWindowTests::storedIrregularitiesAndMendedFiguresReachTheScreen() {
    QFETCH(QString, height);
    QFETCH(QString, age);
    QFETCH(QStringList, options);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    DesignedWindow *w = open();
    press(w, "60", height, age, options + QStringList{"Option4", "Option5", "Option12"});
    QCOMPARE(textOf(w, qPrintable(label)), shown);
}

namespace {

// A value inside [from, below) and inside the limits, away from both ends.
double inside(HalfOpenRange key, double low, double high) {
    // Midpoint of the key clipped to the limits, so an open end is replaced by a limit. With
    // limits 100 and 250, [160, 170) gives 165, a key from kAnyLow up to 160 gives 130, and a key
    // from 200 upward gives 225.
    return (std::max(key.from, low) + std::min(key.below, high)) / 2;
}

// Normal leaves the switch and takes Option9, as does any value outside the three cases.
const char *statusOption(EnergyStatusGroup group) {
    switch (group) {
    case EnergyStatusGroup::Pregnant:
        return "Option10";
    case EnergyStatusGroup::Lactating:
        return "Option1";
    case EnergyStatusGroup::Normal:
        break;
    }
    return "Option9";
}

} // namespace

// Every row of every block, in both units, chosen through the window by a
// height or age inside its key: the window shows its stored texts unchanged.
void EnergyRequirementsWindowTests::everyRowOfTheTableIsReachable_data() {
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("shown");
    int rows = 0;
    for (const EnergyRequirementPair &pair : EnergyRequirementTable()) {
        for (const EnergyRequirementRow &row : pair.rows) {
            const bool byAge = pair.rowsBy == RowKey::Age;
            // Age-keyed rows take an age from the part of the row's key inside the pair's band,
            // kept between 10 and 100. Other rows take any age inside the band, and their row is
            // then chosen by height.
            const double age = byAge ? inside({std::max(row.key.from, pair.ages.from),
                                               std::min(row.key.below, pair.ages.below)},
                                              10, 100)
                                     : inside(pair.ages, 10, 100);
            // Only height-band rows need a height inside the key; otherwise 170 serves, because
            // height does not select the row.
            const double height =
                pair.rowsBy == RowKey::HeightBand ? inside(row.key, 100, 250) : 170;
            for (const bool calories : {false, true}) {
                // Always kilograms, centimetres and Option12, so the compared texts cannot depend
                // on weight units; the protein label is not compared at all.
                const QStringList options{pair.sex == Sex::Female ? "Option7" : "Option8",
                                          statusOption(pair.group),
                                          calories ? "Option16" : "Option15",
                                          "Option4",
                                          "Option5",
                                          "Option12"};
                // Only the energy text depends on the unit; the gram texts are the same in both.
                const QString energy =
                    QString::fromLatin1(calories ? row.calories : row.kilojoules);
                // The running row number keeps every data tag unique, even when two rows share an
                // age and a height.
                QTest::addRow("%d %s, age %g, %g cm", ++rows, calories ? "Calories" : "kilojoules",
                              age, height)
                    << QString::number(height) << QString::number(age) << options
                    << QStringList{energy + (calories ? " calories" : " kilojoules"),
                                   QString::fromLatin1(row.carbohydrates) + " grams",
                                   QString::fromLatin1(row.sugars) + " grams",
                                   QString::fromLatin1(row.fats) + " grams"};
            }
        }
    }
    // 79 rows, each checked in two units.
    QCOMPARE(rows, 158);
}

void EnergyRequirementsWindowTests::everyRowOfTheTableIsReachable() {
    QFETCH(QString, height);
    QFETCH(QString, age);
    QFETCH(QStringList, options);
    QFETCH(QStringList, shown);
    DesignedWindow *w = open();
    press(w, "60", height, age, options);
    // Energy, carbohydrates, sugars and fats; protein and fibre depend on weight and country and
    // are left out.
    QCOMPARE((QStringList{textOf(w, "Label2"), textOf(w, "Label6"), textOf(w, "Label8"),
                          textOf(w, "Label10")}),
             shown);
}

// Kilojoules a day of children under 10: under 2, then each year from 2 to 9.
void EnergyRequirementsWindowTests::everyYearOfTheChildrensTableIsReachable_data() {
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("age");
    QTest::addColumn<QString>("energy");
    const int boys[] = {5000, 5900, 6500, 7100, 7600, 7900, 8300, 8700, 9000};
    const int girls[] = {4800, 5500, 6000, 6400, 6800, 7100, 7400, 7700, 7900};
    for (int year = 1; year <= 9; ++year) {
        // Half-year ages fall inside each year from 1.5 to 9.5; year 1 stands for under 2, which
        // gives 5000 for a boy.
        const QString age = QString::number(year + 0.5);
        QTest::addRow("boy of %s", qPrintable(age))
            << "Option8" << age << QStringLiteral("%1 kilojoules").arg(boys[year - 1]);
        QTest::addRow("girl of %s", qPrintable(age))
            << "Option7" << age << QStringLiteral("%1 kilojoules").arg(girls[year - 1]);
    }
}

void EnergyRequirementsWindowTests::everyYearOfTheChildrensTableIsReachable() {
    QFETCH(QString, sex);
    QFETCH(QString, age);
    QFETCH(QString, energy);
    DesignedWindow *w = open();
    // Weight and height stay fixed, so only sex and age vary across the rows.
    press(w, "20", "110", age, {sex, "Option9", "Option4", "Option5", "Option12", "Option15"});
    QCOMPARE(textOf(w, "Label2"), energy);
}

void EnergyRequirementsWindowTests::captionsShowAndFiguresEmptyBeforeTheChecks() {
    DesignedWindow *w = open();
    // A press that stops at once still shows both captions.
    press(w, "", "", "", {});
    QVERIFY(control(w, "Label16")->isVisible() && control(w, "Label17")->isVisible());
    QCOMPARE(results(w), QStringList(7));

    press(w, "60", "165", "25",
          {"Option7", "Option4", "Option5", "Option9", "Option13", "Option15"});
    QCOMPARE(textOf(w, "Label2"), QStringLiteral("7900 to 9000 kilojoules"));
    // Stopped by the age check: the five figures are gone, the fibre and
    // cholesterol texts of the last full press stay.
    resetCounts();
    // No options are given, so the previous choices stay and only the age of 0.5 is out of range.
    press(w, "60", "165", "0.5", {});
    QCOMPARE(beeps(), 1);
    QCOMPARE(results(w), (QStringList{"", "", "", "", "", "25 to 35 grams", kCholesterol}));
    QVERIFY(control(w, "Label16")->isVisible() && control(w, "Label17")->isVisible());

    // A male with Pregnant is refused the same way.
    press(w, "60", "165", "25", {"Option8", "Option10"});
    QCOMPARE(results(w), (QStringList{"", "", "", "", "", "25 to 35 grams", kCholesterol}));
}

void EnergyRequirementsWindowTests::missingApostropheMarksTheHeightAndALaterPressStops() {
    DesignedWindow *w = open();
    const QStringList options{"Option7", "Option4", "Option6", "Option9", "Option12", "Option15"};
    press(w, "60", "5'5", "25", options);
    QCOMPARE(textOf(w, "Label2"), QStringLiteral("7900 to 9000 kilojoules"));
    // The height lacks the apostrophe after the 5, so the box gets the marker; fibre still reads
    // 30 to 40 because Option12 remains chosen.
    press(w, "60", "5 6", "25", {});
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("error"));
    QCOMPARE(results(w), (QStringList{"", "", "", "", "", "30 to 40 grams", kCholesterol}));
    // The marker reads as 0 and stops the next press at the height check.
    click(w, "Command1");
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("error"));
    QCOMPARE(textOf(w, "Label2"), QString());
    // 0'11 stops at the height check too, before the apostrophe test.
    press(w, "60", "0'11", "25", {});
    // 0'11 is left as typed, because the press stops before any marking.
    QCOMPARE(textOf(w, "Text3"), QStringLiteral("0'11"));
    QCOMPARE(textOf(w, "Label2"), QString());
}

void EnergyRequirementsWindowTests::withoutAnEnergyRuleOnlyProteinFibreAndCholesterolShow() {
    DesignedWindow *w = open();
    press(w, "60", "165", "25", {"Option4", "Option5", "Option9", "Option12", "Option15"});
    // With no sex chosen, protein shows as a bare 45 without " grams" and the other figures stay
    // empty.
    QCOMPARE(results(w), (QStringList{"", "45", "", "", "", "30 to 40 grams", kCholesterol}));
}

void EnergyRequirementsWindowTests::clearEmptiesEverythingAndHidesTheCaptions() {
    DesignedWindow *w = open();
    const QStringList options{"Option7", "Option4", "Option5", "Option9", "Option12", "Option15"};
    press(w, "60", "165", "25", options);
    resetCounts();
    click(w, "Command2");
    // The clear also counts one beep, the same as a press.
    QCOMPARE(beeps(), 1);
    for (const char *box : kBoxes)
        QCOMPARE(textOf(w, box), QString());
    QCOMPARE(results(w), QStringList(7));
    QVERIFY(!control(w, "Label16")->isVisible() && !control(w, "Label17")->isVisible());
    // Choices survive the clear, so the press right after it needs no options.
    for (const QString &option : options)
        QVERIFY(isChosen(w, qPrintable(option)));
    QCOMPARE(textOf(w, "Label15"), contentText(kNote));

    press(w, "60", "165", "25", {});
    QCOMPARE(textOf(w, "Label2"), QStringLiteral("7900 to 9000 kilojoules"));
}

void EnergyRequirementsWindowTests::reopenedWindowStartsFromItsDesign() {
    DesignedWindow *w = open();
    press(w, "60", "165", "25",
          {"Option7", "Option4", "Option5", "Option9", "Option12", "Option15"});
    QVERIFY(w->close());
    // Lets the close finish before the window is looked up again.
    settle();
    QVERIFY(!window(WindowId::EnergyRequirements));
    w = open();
    QVERIFY(w);
    // A reopened window shows no results and no choices from the earlier press.
    QCOMPARE(results(w), QStringList(7));
    QVERIFY(!control(w, "Label16")->isVisible());
    QCOMPARE(chosenOptions(w), QStringList());
}

void EnergyRequirementsWindowTests::opensWithFocusOnFemaleAndTabsThroughEachGroupOnce() {
    DesignedWindow *w = open();
    // Waits for activation so the focus is in place before it is read.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Option7"));
    // Eleven stops: the three boxes, one stop per option group, the two command buttons, then back
    // to Option7, where focus started.
    QCOMPARE(tabStops(11),
             (QStringList{"Text2", "Option3", "Text3", "Option6", "Text4", "Option9", "Option12",
                          "Option15", "Command1", "Command2", "Option7"}));
}

// QTEST_MAIN supplies main with a QApplication; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(EnergyRequirementsWindowTests)
#include "energy_requirements_window_tests.moc"
