/*
 * Drives the vitamin and mineral requirements window through the running program and compares what
 * it shows with NutrientRequirementTable. The user types an age into Text1 and picks a sex
 * (Option1 female, Option2 male) and a status (Option6 normal, Option7 pregnant, Option8
 * lactating). Command1 then fills eighteen value labels and Command2 clears them, and press wraps
 * that sequence. kResultRows lists the value labels in the table's column order, so shownValues
 * and groupTexts give lists that compare element by element. Besides results, the tests fix the
 * layout in twips, colours, fonts, the footnote's lines, the tab order, and that a refused press
 * changes nothing.
 */
#include "support/window_test.h"

#include "calculators/vitamin_mineral_requirements.h"
#include "shell/control_text.h"
#include "shell/fonts.h"
#include "shell/widgets/whole_line_label.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>

using namespace tavelin;

namespace {

// A row of the result frames as the user reads it: name, value label, unit.
struct ResultRow {
    const char *frame;
    const char *nameLabel;
    const char *name;
    const char *valueLabel;
    const char *unitLabel;
    // The unit caption exactly, footnote marks included; a degree sign in it calls for the wider
    // unit label.
    const char *unit;
};

// In the order of a group's eighteen texts in NutrientRequirementTable; the first nine rows sit in
// Frame11, the rest in Frame12.
const ResultRow kResultRows[] = {
    {"Frame11", "Label15", "Vitamin A", "Label66", "Label38", "µg °'"},
    {"Frame11", "Label16", "Thiamin", "Label67", "Label39", "mg"},
    {"Frame11", "Label17", "Riboflavin", "Label68", "Label40", "mg"},
    {"Frame11", "Label18", "Niacin", "Label69", "Label42", "mg"},
    {"Frame11", "Label19", "Vitamin B6", "Label70", "Label43", "mg"},
    {"Frame11", "Label20", "Folic Acid", "Label71", "Label44", "µg"},
    {"Frame11", "Label21", "Vitamin B12", "Label72", "Label45", "µg"},
    {"Frame11", "Label22", "Vitamin C", "Label73", "Label46", "mg"},
    {"Frame11", "Label23", "Vitamin E", "Label74", "Label47", "mg °²"},
    {"Frame12", "Label24", "Zinc", "Label75", "Label48", "mg"},
    {"Frame12", "Label25", "Iron", "Label76", "Label49", "mg"},
    {"Frame12", "Label26", "Iodine", "Label77", "Label50", "µg"},
    {"Frame12", "Label27", "Magnesium", "Label78", "Label51", "mg"},
    {"Frame12", "Label28", "Calcium", "Label79", "Label52", "mg"},
    {"Frame12", "Label29", "Phosphorus", "Label80", "Label53", "mg"},
    {"Frame12", "Label30", "Selenium", "Label81", "Label54", "µg"},
    {"Frame12", "Label31", "Sodium", "Label82", "Label55", "mg"},
    {"Frame12", "Label32", "Potassium", "Label83", "Label56", "mg"},
};

// Reads the value labels by object name, in kResultRows order.
QStringList shownValues(QWidget *w) {
    QStringList values;
    for (const ResultRow &row : kResultRows)
        values << controlText(w->findChild<QWidget *>(QString::fromLatin1(row.valueLabel)));
    return values;
}

// The group's texts converted from the table's UTF-8 views, group g taken from row g - 1.
QStringList groupTexts(RequirementGroup group) {
    QStringList texts;
    for (std::string_view text : NutrientRequirementTable.at(std::size_t(group - 1)))
        texts << QString::fromUtf8(text.data(), qsizetype(text.size()));
    return texts;
}

// The colour the widget fills its background with when it paints it itself.
QColor background(QWidget *w) {
    return w->palette().color(QPalette::Window);
}

// Whether `w` paints its own background rather than its container's.
bool opaque(QWidget *w) {
    return w->autoFillBackground();
}

} // namespace

class VitaminMineralRequirementsWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // Each test function and data row gets a program of its own, started in init and stopped in
    // cleanup.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensFromItsMenuCommandInItsDesignState();
    void opensWithFocusOnTheSexGroupAndTabsInOrder();
    void resultRowsAsDesigned_data();
    void resultRowsAsDesigned();
    void controlsLookAsDesigned();
    void footnoteFitsItsLabel();
    void footnoteExplainsOneMarkALine();
    void workedExamples();
    void groupChosen_data();
    void groupChosen();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void missingChoiceRefusesUntilMade_data();
    void missingChoiceRefusesUntilMade();
    void clearEmptiesAgeAndValuesAndKeepsTheOptions();
    void reopenedWindowStartsFromItsDesign();

private:
    // Opens the window through its menu command; it comes up modal.
    DesignedWindow *open() { return openFromMenu("Enma", WindowId::VitaminMineralRequirements); }
    void press(QWidget *w, const QString &age, const QStringList &options);
};

// Sets the age, chooses each listed option, then presses Command1; unlisted options keep their
// state, which several tests rely on.
void VitaminMineralRequirementsWindowTests::press(QWidget *w, const QString &age,
                                                  const QStringList &options) {
    setText(w, "Text1", age);
    for (const QString &option : options)
        choose(w, qPrintable(option));
    click(w, "Command1");
}

void VitaminMineralRequirementsWindowTests::opensFromItsMenuCommandInItsDesignState() {
    DesignedWindow *w = open();
    QVERIFY(w);
    // Nothing was reset, so this one beep is the opening's.
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(),
             QStringLiteral("Calculate Your Daily Vitamin and Mineral Requirements"));
    QVERIFY(w->isModal());
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(shownValues(w), QStringList(18, QString()));
    // Two sex and three status buttons, none chosen at first.
    QCOMPARE(w->findChildren<QRadioButton *>().size(), 5);
    QCOMPARE(chosenOptions(w), QStringList());
}

void VitaminMineralRequirementsWindowTests::opensWithFocusOnTheSexGroupAndTabsInOrder() {
    DesignedWindow *w = open();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Option1 holds the first focus even though nothing is chosen.
    QCOMPARE(QApplication::focusWidget(), control(w, "Option1"));
    // An option group is one stop of the tab order.
    QCOMPARE(tabStops(5), (QStringList{"Text1", "Option6", "Command1", "Command2", "Option1"}));
    // Once chosen, a group's stop is its chosen button.
    choose(w, "Option2");
    // Option8 is now the status group's chosen button, so Tab from Text1 lands on it.
    choose(w, "Option8");
    control(w, "Text1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(w, "Option8"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // The first Backtab returns to Text1, the second reaches the sex group at its chosen Option2.
    QCOMPARE(QApplication::focusWidget(), control(w, "Option2"));
}

void VitaminMineralRequirementsWindowTests::resultRowsAsDesigned_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kResultRows)); ++i)
        QTest::newRow(kResultRows[i].name) << i;
}

// Nine rows a frame, one every 360 twips: the name at x 120, the bordered
// value label at x 1320 and the unit at x 2400 (wider with a footnote mark).
void VitaminMineralRequirementsWindowTests::resultRowsAsDesigned() {
    QFETCH(int, row);
    const ResultRow &r = kResultRows[row];
    DesignedWindow *w = open();
    // Rows start at 240 twips and step 360 within each frame; Iron is row 10, so 10 % 9 = 1 and
    // its top is 600 twips.
    const int top = 240 + 360 * (row % 9);
    const auto px = [](int twips) { return twipsToPixels(twips); };

    auto *name = qobject_cast<QLabel *>(control(w, r.nameLabel));
    auto *value = qobject_cast<QLabel *>(control(w, r.valueLabel));
    auto *unit = qobject_cast<QLabel *>(control(w, r.unitLabel));
    QVERIFY(name && value && unit);
    for (QLabel *label : {name, value, unit})
        QCOMPARE(label->parentWidget()->objectName(), QString::fromLatin1(r.frame));

    QCOMPARE(name->text(), QString::fromUtf8(r.name));
    QCOMPARE(name->pos(), QPoint(px(120), px(top)));
    QCOMPARE(name->height(), px(255));
    // The name label may be 495 to 1095 twips wide, provided the name fits it.
    QVERIFY(name->width() >= px(495) && name->width() <= px(1095));
    QVERIFY2(QFontMetrics(name->font()).horizontalAdvance(name->text()) <= name->width(), r.name);
    QCOMPARE(name->font().pointSizeF(), 9.75);

    QCOMPARE(value->geometry(), QRect(px(1320), px(top), px(975), px(255)));
    QCOMPARE(value->text(), QString());
    QVERIFY(value->frameShape() != QFrame::NoFrame);
    QVERIFY(value->alignment() & Qt::AlignHCenter);
    QCOMPARE(value->font().pointSizeF(), 9.75);

    const QString unitText = QString::fromUtf8(r.unit);
    // The degree sign begins each footnote mark; only the Vitamin A and Vitamin E units have one,
    // and their labels are 375 twips wide instead of 255.
    const bool marked = unitText.contains(QChar(0xB0));
    QCOMPARE(unit->text(), unitText);
    QCOMPARE(unit->geometry(), QRect(px(2400), px(top), px(marked ? 375 : 255), px(255)));
    QCOMPARE(unit->font().pointSizeF(), 8.25);
    // On one line, every mark visible.
    const std::optional<ShownCaption> shown = shownCaption(*unit);
    QVERIFY(shown);
    QCOMPARE(shown->fit.lineCount, 1);
    QVERIFY2(shown->fit.showsWhole(), r.unit);
    // The tight bounding box must end inside the label, so the raised marks are not clipped at its
    // right edge.
    QVERIFY2(QFontMetrics(unit->font()).tightBoundingRect(unitText).right() < unit->width(),
             r.unit);
}

void VitaminMineralRequirementsWindowTests::controlsLookAsDesigned() {
    DesignedWindow *w = open();
    const QColor grey(0xC0, 0xC0, 0xC0);
    // On a window of the era's face grey, the face colour is that grey.
    const QColor face = grey;
    // The window background is the grey.
    QCOMPARE(background(w), grey);

    for (const char *frame : {"Frame1", "Frame2", "Frame3", "Frame11", "Frame12"})
        QCOMPARE(control(w, frame)->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    // Both result frames fill their own background: Frame11 in grey, Frame12 in the face colour,
    // here the same grey.
    QVERIFY(opaque(control(w, "Frame11")) && background(control(w, "Frame11")) == grey);
    QVERIFY(opaque(control(w, "Frame12")) && background(control(w, "Frame12")) == face);

    // Vitamin A's name alone is on grey; every other label keeps the face colour.
    for (const ResultRow &row : kResultRows)
        for (const char *label : {row.nameLabel, row.valueLabel, row.unitLabel}) {
            // Only Label15, the Vitamin A name, expects grey; since face equals grey, every label
            // is compared with the same colour.
            const QColor expected = QByteArray(label) == "Label15" ? grey : face;
            QVERIFY2(opaque(control(w, label)), label);
            QCOMPARE(background(control(w, label)), expected);
            // Label text keeps the main window's text colour, not the blue of the frame captions.
            QCOMPARE(control(w, label)->palette().color(QPalette::WindowText),
                     mainWindow()->palette().color(QPalette::WindowText));
        }

    for (const char *option : {"Option1", "Option2", "Option6", "Option7", "Option8"})
        QCOMPARE(control(w, option)->font().pointSizeF(), 9.75);
    QCOMPARE(control(w, "Text1")->font().pointSizeF(), 9.75);
    for (const char *button : {"Command1", "Command2"}) {
        QVERIFY(control(w, button)->font().bold());
        QCOMPARE(control(w, button)->font().pointSizeF(), 8.25);
    }
    QWidget *footnote = control(w, "Label59");
    QCOMPARE(footnote->font().family(), substituteFace("MS Serif"));
    QCOMPARE(footnote->font().pointSizeF(), 6.75);
    QCOMPARE(footnote->palette().color(QPalette::WindowText), QColor(0, 0, 0));

    // The leftover label: one pixel wide, under the niacin unit, never changed.
    QWidget *leftover = control(w, "Label41");
    QCOMPARE(leftover->width(), 1);
    // Label41 lies wholly inside the niacin unit label and comes earlier among Frame11's children,
    // so Label42 is painted over it.
    QVERIFY(control(w, "Label42")->geometry().contains(leftover->geometry()));
    const QObjectList stacking = control(w, "Frame11")->children();
    QVERIFY(stacking.indexOf(control(w, "Label42")) > stacking.indexOf(leftover));
    press(w, "30", {"Option1", "Option6"});
    click(w, "Command2");
    // Neither a calculation nor Clear writes to Label41, so it keeps its design text.
    QCOMPARE(textOf(w, "Label41"), QStringLiteral("Label41"));
}

void VitaminMineralRequirementsWindowTests::footnoteFitsItsLabel() {
    auto *label = qobject_cast<QLabel *>(control(open(), "Label59"));
    QVERIFY(label->wordWrap());
    // Laid out word-wrapped at the label's width in a 10000 px tall area, so the measured height
    // is the whole text's, which must fit the label.
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
    QVERIFY(needed.height() <= label->height());
}

void VitaminMineralRequirementsWindowTests::footnoteExplainsOneMarkALine() {
    auto *label = dynamic_cast<WholeLineLabel *>(control(open(), "Label59"));
    QVERIFY(label);
    // Uses the lines the WholeLineLabel actually shows, so the check follows its real layout.
    const TextFit fit = label->shown().fit;
    QVERIFY(fit.layout);
    QStringList lines;
    for (int i = 0; i < fit.shownLines; ++i) {
        const QTextLine line = fit.layout->lineAt(i);
        // Each shown line is cut from the text by its start and length, then trimmed of wrapping
        // blanks.
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    QCOMPARE(lines, (QStringList{"µg °'  = microgram retinol equivalents",
                                 "mg °² = milligram alpha tocopherol", "equivalents."}));
}

// A woman of 30 in normal status is group 13, its eighteen texts written out here rather than read
// from the table.
void VitaminMineralRequirementsWindowTests::workedExamples() {
    DesignedWindow *w = open();
    resetCounts();
    press(w, "30", {"Option1", "Option6"});
    QCOMPARE(beeps(), 1);
    QCOMPARE(shownValues(w),
             (QStringList{"750", "0.8", "1.2", "13", "0.9 - 1.4", "200", "2.0", "30", "7.0", "12",
                          "12-16", "120", "270", "800", "1000", "70", "920-2300", "1950-5460"}));

    // Only Option7 is added; Option1 stays chosen, so this is a pregnant girl of 17, group 2,
    // whose iron and calcium differ from group 13's.
    press(w, "17", {"Option7"});
    QCOMPARE(textOf(w, "Label76"), QStringLiteral("20-33"));
    QCOMPARE(textOf(w, "Label79"), QStringLiteral("1300"));
    QCOMPARE(shownValues(w), groupTexts(2));
    // Two beeps since the reset, one per press.
    QCOMPARE(beeps(), 2);
}

// The first sixteen rows reach every group once; the rest sit on the bounds between groups.
void VitaminMineralRequirementsWindowTests::groupChosen_data() {
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("group");
    const QString female = "Option1", male = "Option2";
    const QString normal = "Option6", pregnant = "Option7", lactating = "Option8";
    // Every group, through the window.
    QTest::newRow("group 1: pregnant woman") << female << pregnant << "25" << 1;
    QTest::newRow("group 2: pregnant girl of 2") << female << pregnant << "2" << 2;
    QTest::newRow("group 3: lactating woman of 19") << female << lactating << "19" << 3;
    QTest::newRow("group 4: lactating girl of 18") << female << lactating << "18" << 4;
    QTest::newRow("group 5: age exactly 1") << male << normal << "1" << 5;
    QTest::newRow("group 6: boy of 4") << male << normal << "4" << 6;
    QTest::newRow("group 7: boy of 8") << male << normal << "8" << 7;
    QTest::newRow("group 8: boy of 15.9") << male << normal << "15.9" << 8;
    QTest::newRow("group 9: youth of 16") << male << normal << "16" << 9;
    QTest::newRow("group 10: girl of 11.9") << female << normal << "11.9" << 10;
    QTest::newRow("group 11: girl of 12") << female << normal << "12" << 11;
    QTest::newRow("group 12: girl of 18.9") << female << normal << "18.9" << 12;
    QTest::newRow("group 13: woman of 54.9") << female << normal << "54.9" << 13;
    QTest::newRow("group 14: man of 64.9") << male << normal << "64.9" << 14;
    QTest::newRow("group 15: woman of 55") << female << normal << "55" << 15;
    QTest::newRow("group 16: man of exactly 100") << male << normal << "100" << 16;
    // The edges between them.
    QTest::newRow("boy of 3.99") << male << normal << "3.99" << 5;
    QTest::newRow("woman of 19") << female << normal << "19" << 13;
    QTest::newRow("man of 65") << male << normal << "65" << 16;
    QTest::newRow("lactating woman of 64") << female << lactating << "64" << 3;
    QTest::newRow("lactating woman of 70") << female << lactating << "70" << 15;
    // From 65 status no longer counts, so a pregnant woman of 100 joins the women of 55 and over,
    // group 15.
    QTest::newRow("pregnant woman of 100") << female << pregnant << "100" << 15;
    // Reading stops at the first word, so the age is 30.
    QTest::newRow("30 followed by a word") << female << normal << "30 years old" << 13;
}

void VitaminMineralRequirementsWindowTests::groupChosen() {
    QFETCH(QString, sex);
    QFETCH(QString, status);
    QFETCH(QString, age);
    QFETCH(int, group);
    DesignedWindow *w = open();
    resetCounts();
    press(w, age, {sex, status});
    QCOMPARE(beeps(), 1);
    QCOMPARE(shownValues(w), groupTexts(group));
    // The age box keeps the typed text, words included.
    QCOMPARE(textOf(w, "Text1"), age);
}

void VitaminMineralRequirementsWindowTests::refusalChangesNothing_data() {
    QTest::addColumn<QString>("age");
    QTest::addColumn<QStringList>("options");
    const QStringList woman{"Option1", "Option6"};
    QTest::newRow("age 0.5") << "0.5" << woman;
    QTest::newRow("age 0.99") << "0.99" << woman;
    QTest::newRow("age 100.5") << "100.5" << woman;
    QTest::newRow("age 100.01") << "100.01" << woman;
    QTest::newRow("empty age") << "" << woman;
    QTest::newRow("no leading number") << "thirty" << woman;
    QTest::newRow("negative age") << "-30" << woman;
    QTest::newRow("age beyond the double range") << "1E400" << woman;
    QTest::newRow("pregnant man") << "30" << QStringList{"Option2", "Option7"};
    QTest::newRow("lactating man") << "30" << QStringList{"Option2", "Option8"};
}

// Each refusal comes after a calculation of group 16, whose texts must stay.
void VitaminMineralRequirementsWindowTests::refusalChangesNothing() {
    QFETCH(QString, age);
    QFETCH(QStringList, options);
    DesignedWindow *w = open();
    // A man of 70 is group 16, whose filled texts would reveal a refusal that cleared or changed
    // them.
    press(w, "70", {"Option2", "Option6"});
    QCOMPARE(shownValues(w), groupTexts(16));
    resetCounts();
    press(w, age, options);
    QCOMPARE(beeps(), 1);
    QCOMPARE(shownValues(w), groupTexts(16));
    QCOMPARE(textOf(w, "Text1"), age);
    for (const QString &option : options)
        QVERIFY(isChosen(w, qPrintable(option)));
}

// first is chosen alone and pressed, then second is added; group is what the second press must
// show.
void VitaminMineralRequirementsWindowTests::missingChoiceRefusesUntilMade_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("group");
    QTest::newRow("sex without status") << "Option1"
                                        << "Option6" << 13;
    QTest::newRow("status without sex") << "Option7"
                                        << "Option1" << 1;
    QTest::newRow("lactating without sex") << "Option8"
                                           << "Option1" << 3;
}

void VitaminMineralRequirementsWindowTests::missingChoiceRefusesUntilMade() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, group);
    DesignedWindow *w = open();
    press(w, "30", {first});
    // With one of the two choices missing the press is refused and the values stay empty.
    QCOMPARE(shownValues(w), QStringList(18, QString()));
    press(w, "30", {second});
    // The first choice was kept, so adding the other is enough: Option7 then Option1 at 30 gives a
    // pregnant woman, group 1.
    QCOMPARE(shownValues(w), groupTexts(group));
}

void VitaminMineralRequirementsWindowTests::clearEmptiesAgeAndValuesAndKeepsTheOptions() {
    DesignedWindow *w = open();
    press(w, "30", {"Option1", "Option8"});
    QCOMPARE(shownValues(w), groupTexts(3));
    resetCounts();
    click(w, "Command2");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(shownValues(w), QStringList(18, QString()));
    // Clear keeps the sex and status choices and leaves the name and unit captions as designed.
    QVERIFY(isChosen(w, "Option1") && isChosen(w, "Option8"));
    for (const ResultRow &row : kResultRows) {
        QCOMPARE(textOf(w, row.nameLabel), QString::fromUtf8(row.name));
        QCOMPARE(textOf(w, row.unitLabel), QString::fromUtf8(row.unit));
    }
    // The kept choices count as soon as an age is typed again.
    press(w, "17", {});
    // Option1 and Option8 kept, age 17: a lactating girl, group 4.
    QCOMPARE(shownValues(w), groupTexts(4));
}

void VitaminMineralRequirementsWindowTests::reopenedWindowStartsFromItsDesign() {
    DesignedWindow *w = open();
    press(w, "30", {"Option1", "Option6"});
    QVERIFY(w->close());
    settle();
    // After the close has settled the program holds no such window, so the next open builds a
    // fresh one.
    QVERIFY(!window(WindowId::VitaminMineralRequirements));
    w = open();
    QVERIFY(w);
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(shownValues(w), QStringList(18, QString()));
    QCOMPARE(chosenOptions(w), QStringList());
    // Nothing is chosen, so a press with an age is refused.
    press(w, "30", {});
    QCOMPARE(shownValues(w), QStringList(18, QString()));
}

// Supplies main and runs every private slot with its data rows.
QTEST_MAIN(VitaminMineralRequirementsWindowTests)
#include "vitamin_mineral_requirements_window_tests.moc"
