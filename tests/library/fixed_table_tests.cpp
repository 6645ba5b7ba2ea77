/*
 * Opens three fixed-content windows from their menu commands, the aerobic overview, the low-fat
 * alternatives and the weight-loss rules, and checks their labels by position, text, font and
 * colour. Positions in the data are twips, put through twipsToPixels before they meet widget
 * geometry. Three helpers find labels: labelsOf lists them top down then left to right,
 * labelShowing matches exact text and labelAt an exact top-left corner, the last two giving null
 * when nothing matches. The first two test functions share one data table, so each window gets the
 * same open and text-fit checks.
 */
#include "support/window_test.h"

#include "support/label_text.h"

#include "shell/colours.h"
#include "shell/fonts.h"
#include "shell/line_control.h"

#include <QLabel>
#include <QTest>
#include <algorithm>

using namespace tavelin;
using tavelin::test::fitsItsLabel;
using tavelin::test::shownLines;

namespace {

// The labels of a window, from the top down and left to right.
QList<QLabel *> labelsOf(QWidget *window) {
    // Ties in y are broken by x, so labels on one row come out left to right.
    QList<QLabel *> labels = window->findChildren<QLabel *>();
    std::ranges::sort(labels, [](const QLabel *a, const QLabel *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return labels;
}

// The first label whose text matches exactly, spaces included; null when none does.
QLabel *labelShowing(QWidget *window, const QString &text) {
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The label whose top-left corner lies at this place, in twips.
QLabel *labelAt(QWidget *window, int left, int top) {
    // Both coordinates are converted before the compare, so a label one pixel off is not found.
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->pos() == QPoint(twipsToPixels(left), twipsToPixels(top)))
            return label;
    return nullptr;
}

} // namespace

// Each test starts its own program and stops it afterwards, so no window opened by one test is
// seen by the next.
class FixedTableTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void windowOpensFromItsCommand_data();
    void windowOpensFromItsCommand();
    void everyTextFitsItsLabel_data() { windowOpensFromItsCommand_data(); }
    void everyTextFitsItsLabel();

    void aerobicRowsShowTheirNamesAndEnergy_data();
    void aerobicRowsShowTheirNamesAndEnergy();
    void aerobicQuotedCellsAndGrid();
    void aerobicTextsEndAboveTheRuleBelow();

    void alternativesStandOneRowALine_data();
    void alternativesStandOneRowALine();
    void alternativeColumnsLineUp();

    void rulesShowTheirNumeralsAndHeadings_data();
    void rulesShowTheirNumeralsAndHeadings();
    void ruleParagraphsGiveTheFigures_data();
    void ruleParagraphsGiveTheFigures();
};

void FixedTableTests::windowOpensFromItsCommand_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("aerobic overview") << "Ovaero" << WindowId::AerobicOverview << true;
    QTest::newRow("low-fat alternatives") << "lfaS" << WindowId::LowFatAlternatives << false;
    QTest::newRow("weight-loss rules") << "WLB" << WindowId::WeightLossProgram << true;
}

void FixedTableTests::windowOpensFromItsCommand() {
    QFETCH(QString, item);
    QFETCH(WindowId, form);
    QFETCH(bool, maximised);
    DesignedWindow *window = openFromMenu(qPrintable(item), form);
    QVERIFY(window);
    // Each window must be modal, maximised or not as its row says, and beep once on opening.
    QCOMPARE(modalWindow(), window);
    QCOMPARE(window->isMaximized(), maximised);
    QCOMPARE(beeps(), 1);
    // Nothing takes the focus: no control is a tab stop.
    for (QWidget *w : window->clientArea()->findChildren<QWidget *>())
        QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    // Once closed and settled, no window of this form may remain.
    window->close();
    settle();
    QVERIFY(!this->window(form));
}

void FixedTableTests::everyTextFitsItsLabel() {
    QFETCH(QString, item);
    QFETCH(WindowId, form);
    DesignedWindow *window = openFromMenu(qPrintable(item), form);
    QVERIFY(window);
    for (const QLabel *label : labelsOf(window)) {
        // Wingdings is replaced by a substitute face, so numeral labels are picked out by that
        // face's family.
        if (label->font().family() == substituteFace("Wingdings")) {
            // A numeral: its ink, not its line, lies within the label.
            const QFontMetrics metrics(label->font());
            // tightBoundingRect measures from the baseline with y negative upward, so adding the
            // ascent places the ink in the label's own coordinates: its top must not rise above 0
            // and its bottom must stay inside the height.
            const QRect ink = metrics.tightBoundingRect(label->text().trimmed());
            QVERIFY(metrics.ascent() + ink.top() >= 0);
            QVERIFY(metrics.ascent() + ink.bottom() < label->height());
            QVERIFY(ink.width() <= label->width());
            continue;
        }
        QVERIFY2(fitsItsLabel(label), qPrintable(label->objectName() + ": " + label->text()));
    }
}

void FixedTableTests::aerobicRowsShowTheirNamesAndEnergy_data() {
    QTest::addColumn<QString>("name");
    // rule is each row's top rule in twips: rows start at 240 and lie 600 apart, so row n starts
    // at 240 + 600 × (n − 1) and row 11 at 6240.
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("energy");
    QTest::newRow("1") << "Aerobic Dancing" << 240 << "500 - 1400 kj 120 - 335 cal";
    QTest::newRow("2") << "Cross Country Skiing" << 840 << "830 - 2200 kj 190 - 526 cal";
    QTest::newRow("3") << "Exercise Bikes" << 1440 << "550 - 1350 kj 131 - 323 cal";
    QTest::newRow("4") << "Rebounding" << 2040 << "700 - 1200 kj 167 - 287 cal";
    QTest::newRow("5") << "Rowing" << 2640 << "830 - 1700 kj 198 - 406 cal";
    QTest::newRow("6") << "Stair Climbing" << 3240 << "500 - 1500 kj 120 - 359 cal";
    // The trailing space here and the extra spaces in the running row are the exact label texts,
    // since both lookups compare exactly.
    QTest::newRow("7") << "Step Aerobics " << 3840 << "500 - 1400 kj 120 - 335 cal";
    QTest::newRow("8") << "Cycling" << 4440 << "550 - 1350 kj 131 - 323 cal";
    QTest::newRow("9") << "Rollerblading" << 5040 << "500 - 1000 kj 120 - 239 cal";
    QTest::newRow("10") << "Running and Jogging" << 5640 << "1200 - 2300 kj    287 - 550 cal";
    QTest::newRow("11") << "Swimming" << 6240 << "700 - 1600 kj 167 - 382 cal";
}

void FixedTableTests::aerobicRowsShowTheirNamesAndEnergy() {
    QFETCH(QString, name);
    QFETCH(int, rule);
    QFETCH(QString, energy);
    DesignedWindow *window = openFromMenu("Ovaero", WindowId::AerobicOverview);
    QVERIFY(window);
    QLabel *exercise = labelShowing(window, name);
    QVERIFY2(exercise, qPrintable(name));
    // Between its two rules.
    const int top = twipsToPixels(rule), bottom = twipsToPixels(rule + 600);
    QVERIFY(exercise->y() >= top && exercise->geometry().bottom() < bottom + 2);
    QCOMPARE(exercise->font().pointSizeF(), 9.75);
    // The energy cell sits 120 twips under the row's top rule and 8280 twips across, or 8160 in
    // the running row.
    QLabel *used =
        labelAt(window, name == QLatin1String("Running and Jogging") ? 8160 : 8280, rule + 120);
    QVERIFY2(used, qPrintable(energy));
    QCOMPARE(used->text(), energy);
    QVERIFY(used->y() > top && used->geometry().bottom() < bottom);
    // The kilojoules over the Calories.
    const QStringList lines = shownLines(used);
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].trimmed().endsWith(QLatin1String("kj")));
    QVERIFY(lines[1].endsWith(QLatin1String("cal")));
    // Its advantages and disadvantages, written into the same row.
    int cells = 0;
    for (const QLabel *label : labelsOf(window))
        if (label->y() > top && label->y() < bottom && label->x() > exercise->x() &&
            label != used) {
            QVERIFY(label->text().size() > 20);
            QVERIFY(label->geometry().bottom() < bottom);
            ++cells;
        }
    QCOMPARE(cells, 2);
}

void FixedTableTests::aerobicQuotedCellsAndGrid() {
    DesignedWindow *window = openFromMenu("Ovaero", WindowId::AerobicOverview);
    QVERIFY(window);
    for (const char *header : {"Exercise", "Advantages", "Disadvantages", "Energy Used"}) {
        QLabel *label = labelShowing(window, QString::fromLatin1(header));
        QVERIFY2(label && label->y() == 0 && label->font().bold(), header);
    }
    // Four cells found by their twip corners, their texts compared in full, "exer- cises" as
    // written.
    const struct {
        int left, top;
        const char *text;
    } quoted[] = {
        {1680, 2160,
         "Low-impact. Allows for a variety of exer- cises. They are inexpensive and compact."},
        {4920, 2160,
         "In dry climates static electricity builds up in mat. May mildly zap you when "
         "dismounting."},
        {1680, 4560,
         "No impact. Tones legs and buttocks. Not as boring as using an exercise bike."},
        {4920, 4560,
         "Traffic, pollution, dogs, bad weather, flat tyres, broken chains, falls, big trucks."},
    };
    for (const auto &cell : quoted) {
        QLabel *label = labelAt(window, cell.left, cell.top);
        QVERIFY2(label, cell.text);
        QCOMPARE(label->text(), QString::fromLatin1(cell.text));
    }
    // Twelve rules across and three down, each grey under white.
    const QList<LineControl *> lines = window->findChildren<LineControl *>();
    // Fifteen rules, each drawn as two line controls, make 30.
    QCOMPARE(lines.size(), 2 * (12 + 3));
}

void FixedTableTests::aerobicTextsEndAboveTheRuleBelow() {
    DesignedWindow *window = openFromMenu("Ovaero", WindowId::AerobicOverview);
    QVERIFY(window);
    int checked = 0;
    for (const QLabel *label : labelsOf(window)) {
        // Labels above the first rule at 240 twips form the header row and are left out.
        if (label->y() < twipsToPixels(240))
            continue;
        // Steps down 600 twips at a time to the first rule below the label's top: a label at 2160
        // twips, 144 pixels, passes 240, 840, 1440 and 2040 and stops at 2640, so its text must
        // end by 176 pixels.
        int ruleBelow = 240;
        while (twipsToPixels(ruleBelow) <= label->y())
            ruleBelow += 600;
        // The whole text, descenders included, clear of the rule under its row.
        const QFontMetrics metrics(label->font());
        // Measured with the label's contents width and alignment and an open height, so this is
        // the height of the wrapped text rather than of the label.
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                 label->alignment() | Qt::TextWordWrap, label->text());
        QVERIFY2(label->y() + needed.height() <= twipsToPixels(ruleBelow),
                 qPrintable(label->text()));
        ++checked;
    }
    // Eleven rows of four labels: the name, two text cells and the energy.
    QCOMPARE(checked, 11 * 4);
}

void FixedTableTests::alternativesStandOneRowALine_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("food");
    QTest::addColumn<QString>("energy");
    QTest::addColumn<QString>("alternative");
    QTest::addColumn<QString>("alternativeEnergy");
    // Each row holds a food, its energy, the alternative and the alternative's energy; the row
    // index is the line number within each of the four column labels.
    const char *rows[][5] = {
        {"Baked Pork Leg", "1407 kj / 338 cal", "Pork Butterfly Steak (lean)", "683 kj / 163 cal"},
        {"Cheddar Cheese", "1690 kj / 404 cal", "Ricotta Cheese", "616 kj / 147 cal"},
        {"Cola", "185 kj / 44 cal", "Diet Cola", "4 kj / 1 cal"},
        {"Croissant", "1643 kj / 393 cal", "Bread Roll", "970 kj / 232 cal"},
        {"Fish Cake (fried)", "1235 kj / 295 cal", "Crabmeat", "227 kj / 54 cal"},
        {"Gemfish (fried)", "1199 kj / 287 cal", "Whiting (fried)", "644 kj / 154 cal"},
        {"Margarine", "3030 kj / 724 cal", "Margarine (fat-reduced)", "1600 kj / 382 cal"},
        {"Middle Bacon (lean)", "1006 kj / 240 cal", "Breakfast Bacon", "693 kj / 166 cal"},
        {"Peaches in heavy syrup", "397 kj / 95 cal", "Peaches in Natural Juice",
         "132 kj / 32 cal"},
        {"Potato Crisps", "2290 kj / 547 cal", "Pop Corn (Hot Air Popped)", "147 kj / 35 cal"},
        {"Rump Steak (grilled)", "1110 kj / 265 cal", "Kangaroo (Forequarter)", "347 kj / 83 cal"},
        {"Spam", "1364 kj / 326 cal", "Lean Shoulder Ham", "407 kj / 97 cal"},
        {"Sweetened condensed milk", "1380 kj / 330 cal", "Evapourated Milk", "602 kj / 144 cal"},
        // 560 kJ is 134 Calories.
        {"Tartare Sauce", "2090 kj / 500 cal", "Cocktail Sauce", "560 kj / 134 cal"},
        {"Thicken Cream", "1440 kj / 344 cal", "Whipped Cream", "260 kj / 61 cal"},
        {"Toasted Muesli", "1860 kj / 445 cal", "Natural Muesli", "1420 kj / 340 cal"},
        {"Tuna in Oil (canned)", "1206 kj / 288 cal", "Tuna in Brine (canned)", "455 kj / 109 cal"},
        {"White Bread (toasted)", "1175 kj / 281 cal", "White Bread (not toasted)",
         "965 kj / 231 cal"},
        {"Yogurt (plain)", "410 kj / 98 cal", "Yogurt (low-fat)", "270 kj / 65 cal"},
    };
    int row = 0;
    for (const auto &r : rows)
        QTest::newRow(r[0]) << row++ << r[0] << r[1] << r[2] << r[3];
}

void FixedTableTests::alternativesStandOneRowALine() {
    QFETCH(int, row);
    QFETCH(QString, food);
    QFETCH(QString, energy);
    QFETCH(QString, alternative);
    QFETCH(QString, alternativeEnergy);
    DesignedWindow *window = openFromMenu("lfaS", WindowId::LowFatAlternatives);
    QVERIFY(window);
    QStringList columns[4];
    for (int i = 0; i < 4; ++i) {
        auto *label = window->control<QLabel>(qPrintable(QStringLiteral("Label%1").arg(i + 1)));
        QVERIFY(label);
        columns[i] = shownLines(label);
        // Each column is one label with a line per food, so exactly 19 lines means no entry
        // wrapped or split.
        QCOMPARE(columns[i].size(), 19); // no entry wraps or splits
    }
    // simplified() trims and collapses inner spaces, so alignment padding does not affect these
    // compares.
    const auto simplified = [](const QString &s) { return s.simplified(); };
    // A name, then a run of full stops filling the line.
    QVERIFY(columns[0][row].startsWith(food + QLatin1String(" ..")));
    QVERIFY(columns[0][row].endsWith(QLatin1String(". ")));
    QVERIFY(columns[2][row].startsWith(alternative + QLatin1String(" ..")));
    QCOMPARE(simplified(columns[1][row]), energy + QLatin1String(" -"));
    // The two spaces before the dash are folded away by simplified(), so the raw line is checked
    // for them separately.
    QVERIFY(columns[1][row].endsWith(QLatin1String(" cal  -")));
    QCOMPARE(simplified(columns[3][row]), alternativeEnergy);
}

void FixedTableTests::alternativeColumnsLineUp() {
    DesignedWindow *window = openFromMenu("lfaS", WindowId::LowFatAlternatives);
    QVERIFY(window);
    for (const char *header : {"Food", "Low-Energy/Fat Alternative"})
        QVERIFY2(labelShowing(window, QString::fromLatin1(header)), header);
    QCOMPARE(
        std::ranges::count_if(window->findChildren<QLabel *>(),
                              [](const QLabel *l) { return l->text() == QLatin1String("Energy"); }),
        2);
    // First lines compared exactly, padding included: the alternative's energy is led by two
    // spaces.
    const QStringList first{"1407 kj / 338 cal  -", "  683 kj / 163 cal"};
    QCOMPARE(window->control<QLabel>("Label2")->text().section(QLatin1Char('\n'), 0, 0), first[0]);
    QCOMPARE(window->control<QLabel>("Label4")->text().section(QLatin1Char('\n'), 0, 0), first[1]);
    // Same top, same font and every line within its label's width: row i is
    // line i of all four columns.
    const QLabel *reference = window->control<QLabel>("Label1");
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"}) {
        const QLabel *column = window->control<QLabel>(name);
        QCOMPARE(column->y(), reference->y());
        QCOMPARE(column->font(), reference->font());
        const QFontMetrics metrics(column->font());
        for (const QString &line : column->text().split(QLatin1Char('\n')))
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= column->width(),
                     qPrintable(line));
    }
    // The wider stored leaders would not fit; ours fill the line.
    const QString food = shownLines(reference).first();
    const QFontMetrics metrics(reference->font());
    QVERIFY(metrics.horizontalAdvance(food.trimmed() + QLatin1String(" .")) >
            reference->width() - metrics.horizontalAdvance(QLatin1String("..")) - 4);
}

void FixedTableTests::rulesShowTheirNumeralsAndHeadings_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("heading");
    const char *headings[] = {"Have a Medical Check-Up",
                              "Slow and steady wins the race",
                              "Reduce Your Fat Intake",
                              "Don't Skip Meals. Snack When Hungry.",
                              "Increase Your Dietary Fibre and Water Intake",
                              "Aerobic Exercise",
                              "Once You Reach Your Desired Weight ..."};
    for (int i = 0; i < 7; ++i)
        QTest::newRow(headings[i]) << i + 1 << headings[i];
}

void FixedTableTests::rulesShowTheirNumeralsAndHeadings() {
    QFETCH(int, rule);
    QFETCH(QString, heading);
    DesignedWindow *window = openFromMenu("WLB", WindowId::WeightLossProgram);
    QVERIFY(window);
    QLabel *title = labelShowing(window, QStringLiteral("The Rules"));
    QVERIFY(title && title->font().underline());
    QLabel *head = labelShowing(window, heading);
    QVERIFY(head);
    QVERIFY(head->font().bold() && head->font().italic());
    QCOMPARE(head->palette().color(QPalette::WindowText), colourFromBgr(kRed));
    // The numeral beside it: a solid circle with the white digit.
    QLabel *numeral = labelAt(window, 240, head->y() * 15);
    QVERIFY(numeral);
    // Rule 1 expects U+2776 and rule 7 U+277C.
    const QString solidDigit(QChar(char16_t(0x2775 + rule)));
    QCOMPARE(numeral->text().trimmed(), solidDigit);
    // symbolText must map byte 139 + rule, 140 to 146, to that digit; only rule 1 also keeps a
    // trailing space, which trimmed() hid in the compare above.
    QCOMPARE(numeral->text(),
             symbolText(std::string(1, char(139 + rule)) + (rule == 1 ? " " : "")));
    QCOMPARE(numeral->palette().color(QPalette::WindowText), colourFromBgr(kRed));
}

void FixedTableTests::ruleParagraphsGiveTheFigures_data() {
    QTest::addColumn<int>("rule");
    QTest::addColumn<QStringList>("figures");
    QTest::newRow("2") << 2 << QStringList{"one kilogram (2.2 lbs)", "a week"};
    QTest::newRow("3") << 3
                       << QStringList{"Reduce your fat intake to no more than 40 grams per day or "
                                      "20% of your total daily energy intake (whichever is "
                                      "lower)."};
    QTest::newRow("4") << 4 << QStringList{"70% of the RDI (United States: RDA)"};
    QTest::newRow("5") << 5 << QStringList{"30 grams of dietary fibre", "4 litres of water"};
    QTest::newRow("6") << 6
                       << QStringList{"15-20 minutes three times a week", "70% to 85%",
                                      "maximum heart rate", "15 to 25 minutes"};
}

void FixedTableTests::ruleParagraphsGiveTheFigures() {
    QFETCH(int, rule);
    QFETCH(QStringList, figures);
    DesignedWindow *window = openFromMenu("WLB", WindowId::WeightLossProgram);
    QVERIFY(window);
    QList<QLabel *> paragraphs;
    for (QLabel *label : labelsOf(window))
        if (label->x() == twipsToPixels(720) &&
            label->palette().color(QPalette::WindowText) == QColor(Qt::black))
            paragraphs << label;
    QCOMPARE(paragraphs.size(), 7);
    const QString text = paragraphs[rule - 1]->text();
    // Rule 3 must match its one figure word for word; the others need only contain each figure.
    if (rule == 3)
        QCOMPARE(text, figures.first());
    for (const QString &figure : figures)
        QVERIFY2(text.contains(figure), qPrintable(figure));
}

QTEST_MAIN(FixedTableTests)
#include "fixed_table_tests.moc"
