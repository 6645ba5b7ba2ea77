/*
 * Drives the exercise energy window through the shared window-test fixture. A test opens the
 * window from its menu command, types a weight into Text3, picks one weight-unit option (Option1
 * kg, Option2 lb) and one energy-unit option (Option3 kj, Option4 cal), then clicks Command1.
 * After that it reads the 68 figure labels. Label2–Label18 hold the left list's 10-minute figures
 * and Label19–Label35 its 60-minute figures. Label36–Label52 and Label53–Label69 hold the same for
 * the right list. The program is started before each test and stopped after it, so every test
 * begins with a newly loaded window. Beyond the figures, the tests check layout, focus order and
 * the beep count.
 */
#include "support/window_test.h"

#include "calculators/exercise_energy.h"
#include "data/content_table.h"
#include "shell/line_control.h"
#include "shell/widgets/whole_line_label.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

using namespace tavelin;

namespace {

// Labels of the four figures that the worked examples show, by activity:
// Aerobic Dancing, Running (16 km/h), Lawn Bowls, Wrestling; 10 then 60 minutes.
const char *const kExampleLabels[] = {"Label2",  "Label19", "Label40", "Label57",
                                      "Label36", "Label53", "Label52", "Label69"};

// For example, 36 gives "Label36", the right list's first 10-minute figure.
QString labelName(int number) {
    return QStringLiteral("Label%1").arg(number);
}

// Every figure label's text, Label2 to Label69.
QStringList allFigures(QWidget *w) {
    // Keeps label order, so two calls can be compared position by position. A freshly opened
    // window yields 68 empty strings.
    QStringList figures;
    for (int n = 2; n <= 69; ++n)
        figures << w->findChild<QLabel *>(labelName(n))->text();
    return figures;
}

} // namespace

// QtTest runs the private slots as tests in declaration order, with init and cleanup around each
// one. A slot ending in _data supplies the rows for the slot of the same name.
class ExerciseEnergyWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // Runs setUpOnce once before all tests, while startProgram and stopProgram run around every
    // single test.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensFromItsMenuCommandWithEverythingEmpty();
    void nameBoxesHoldTheActivitiesLevelWithTheirFigures();
    void editedNamesChangeNothingElseAndAreGoneAtTheNextOpening();
    void headerAndRulesAsDesigned();
    void headerWordsStandOverTheirColumns();
    void instructionFitsItsLabel();
    void workedExamples_data();
    void workedExamples();
    void referenceWeightShowsTheTableItself();
    void failedPressChangesNothing_data();
    void failedPressChangesNothing();
    void bothUnitGroupsMustBeAnswered();
    void secondPressRewritesEveryFigureWithTheNewUnit();
    void clearEmptiesWeightAndFiguresAndKeepsTheOptions();
    void focusOpensInTheWeightAndTabsInDesignOrder();

private:
    // Opens the window through the menu command named "eeve" and returns it. Callers check the
    // result with QVERIFY because it may be null.
    DesignedWindow *open() { return openFromMenu("eeve", WindowId::ExerciseEnergy); }
    void press(QWidget *w, const QString &weight, const QStringList &options);
};

// Types the weight first, chooses the options in the given order, then clicks Command1. An empty
// or partial option list leaves the earlier choices of that window in place.
void ExerciseEnergyWindowTests::press(QWidget *w, const QString &weight,
                                      const QStringList &options) {
    setText(w, "Text3", weight);
    for (const QString &option : options)
        choose(w, qPrintable(option));
    click(w, "Command1");
}

// Opening the window is expected to beep exactly once. Neither option group has a choice, so a
// calculation needs both groups answered first.
void ExerciseEnergyWindowTests::opensFromItsMenuCommandWithEverythingEmpty() {
    DesignedWindow *w = open();
    QVERIFY(w);
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Exercise Energy Expenditure Table"));
    QCOMPARE(textOf(w, "Text3"), QString());
    QCOMPARE(allFigures(w), QStringList(68, QString()));
    for (const char *option : {"Option1", "Option2", "Option3", "Option4"})
        QVERIFY(!isChosen(w, option));
    QCOMPARE(textOf(w, "Frame1"), QStringLiteral("Weight "));
    QCOMPARE(textOf(w, "Frame2"), QStringLiteral("List Values in"));
    QCOMPARE(textOf(w, "Label70"), contentText(":/content/calculators/exercise_energy_intro.txt"));
    // Rules out the case where the label and the resource content are both empty and so compare
    // equal.
    QVERIFY(!textOf(w, "Label70").isEmpty());
}

// Each name box holds its list a line, in table order, and each row's figures
// stand on its line's baseline; the boxes can be edited but are no tab stops.
void ExerciseEnergyWindowTests::nameBoxesHoldTheActivitiesLevelWithTheirFigures() {
    DesignedWindow *w = open();
    // A calculation first gives the figure labels a caption, because shownCaption needs a shown
    // caption to measure a baseline.
    press(w, QStringLiteral("80"), {QStringLiteral("Option1"), QStringLiteral("Option3")});
    const auto table = ActivityEnergyTable();
    struct Box {
        const char *name;
        int firstActivity, firstLabel;
    };
    // Text1 pairs activities 0–16 with Label2 onward, and Text2 pairs activities 17–33 with
    // Label36 onward.
    for (const Box &box : {Box{"Text1", 0, 2}, Box{"Text2", 17, 36}}) {
        auto *names = w->findChild<QTextEdit *>(QString::fromLatin1(box.name));
        QVERIFY(names);
        QVERIFY(!names->isReadOnly());
        // A name box must not take focus by Tab, which the tab-order test below also depends on.
        QVERIFY(!(names->focusPolicy() & Qt::TabFocus));
        QCOMPARE(names->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
        const QStringList lines = names->toPlainText().split(QLatin1Char('\n'));
        // With 17 names and a line break after each, splitting on the line feeds yields 18 pieces.
        QCOMPARE(lines.size(), 18); // the last line end leaves an empty line
        QCOMPARE(lines.last(), QString());
        QTextBlock block = names->document()->firstBlock();
        for (int row = 0; row < 17; ++row, block = block.next()) {
            const Activity &activity = table[std::size_t(box.firstActivity + row)];
            QCOMPARE(lines[row], QString::fromUtf8(activity.line.data(), activity.line.size()));
            // The name and its figures share one baseline.
            const QTextLine name = block.layout()->lineAt(0);
            // Both baselines are measured in window coordinates. For the name: the viewport's
            // origin mapped to the window, plus the block's layout position, the line's top and
            // its ascent. For the figure: the label's origin, plus its caption area, line top and
            // ascent. They must agree within 0.01 px.
            const qreal nameBaseline = names->viewport()->mapTo(w, QPoint(0, 0)).y() +
                                       block.layout()->position().y() + name.y() + name.ascent();
            auto *figure = w->findChild<QLabel *>(labelName(box.firstLabel + row));
            const std::optional<ShownCaption> shown = shownCaption(*figure);
            QVERIFY(shown && shown->fit.lineCount == 1);
            const QTextLine value = shown->fit.layout->lineAt(0);
            const qreal figureBaseline =
                figure->mapTo(w, QPoint(0, 0)).y() + shown->area.top() + value.y() + value.ascent();
            QVERIFY2(std::abs(nameBaseline - figureBaseline) < 0.01,
                     qPrintable(
                         lines[row] +
                         QStringLiteral(": %1 against %2").arg(nameBaseline).arg(figureBaseline)));
        }
    }
    // The tab in the Weight Training name survives into the box's plain text.
    QVERIFY(textOf(w, "Text2").contains(QStringLiteral("\nWeight Training\t\nWrestling\n")));
}

// Editing a name box must change only that box: the figures recompute the same from the weight,
// and reopening the window restores the designed text.
void ExerciseEnergyWindowTests::editedNamesChangeNothingElseAndAreGoneAtTheNextOpening() {
    DesignedWindow *w = open();
    press(w, "80", {"Option1", "Option3"});
    const QStringList figures = allFigures(w);
    const QString designed = textOf(w, "Text1");
    auto *names = w->findChild<QTextEdit *>(QStringLiteral("Text1"));
    names->setFocus();
    // Moving to the start makes "Fast " and Return form a new first line, so Aerobic Dancing
    // becomes block 1 and Basketball block 2.
    names->moveCursor(QTextCursor::Start);
    QTest::keyClicks(names, QStringLiteral("Fast "));
    QTest::keyClick(names, Qt::Key_Return);
    settle();
    QVERIFY(textOf(w, "Text1").startsWith(QStringLiteral("Fast \nAerobic Dancing\n")));
    // A new line keeps the rows' step.
    const int step = names->cursorRect(QTextCursor(names->document()->findBlockByNumber(2))).y() -
                     names->cursorRect(QTextCursor(names->document()->findBlockByNumber(1))).y();
    // The gap between consecutive blocks must equal 240 twips converted to pixels.
    QCOMPARE(step, twipsToPixels(240));
    click(w, "Command1");
    QCOMPARE(allFigures(w), figures);

    // The window is unloaded and the events settled before reopening, so the next open loads a new
    // copy with its designed text.
    w->unload();
    settle();
    w = open();
    QCOMPARE(textOf(w, "Text1"), designed);
}

void ExerciseEnergyWindowTests::headerAndRulesAsDesigned() {
    DesignedWindow *w = open();
    const QString header = textOf(w, "Label1");
    // Adding the parts gives the 113 characters: 1+8+22+7+7+7+7+8+26+7+6+7.
    QCOMPARE(header.size(), 113);
    QCOMPARE(header, QStringLiteral(" Exercise") + QString(22, ' ') + "10 mins" + QString(7, ' ') +
                         "60 mins" + QString(7, ' ') + "Exercise" + QString(26, ' ') + "10 mins" +
                         QString(6, ' ') + "60 mins");
    QVERIFY(control(w, "Label1")->font().bold());
    // The whole header shows on its one line.
    auto *label = qobject_cast<QLabel *>(control(w, "Label1"));
    // Requires the header's whole width to fit inside the label, so no part of it is clipped.
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(header) <= label->width());

    // The eight lines are four rules, each drawn twice: a grey line of width 2 and a white line.
    const QList<LineControl *> lines = w->clientArea()->findChildren<LineControl *>();
    QCOMPARE(lines.size(), 8);
    const QObjectList stacking = w->clientArea()->children();
    const auto at = [](int x1, int y1, int x2, int y2) {
        return QLine(twipsToPixels(x1), twipsToPixels(y1), twipsToPixels(x2), twipsToPixels(y2));
    };
    // Positions are in twips. Horizontal rules run at y 1200, 1560 and 5880 from x 0 to 9600. The
    // divider runs at x 4680 from y 1200 to 5880.
    for (const QLine &rule : {at(0, 1200, 9600, 1200), at(0, 1560, 9600, 1560),
                              at(0, 5880, 9600, 5880), at(4680, 1200, 4680, 5880)}) {
        LineControl *grey = nullptr;
        LineControl *white = nullptr;
        for (LineControl *line : lines)
            if (line->line() == rule)
                (line->lineWidth() == 2 ? grey : white) = line;
        QVERIFY(grey && white);
        QCOMPARE(grey->colour(), QColor(0x80, 0x80, 0x80));
        QCOMPARE(white->colour(), QColor(0xFF, 0xFF, 0xFF));
        // Qt paints later siblings over earlier ones, so the white line must come after the grey
        // one among the client area's children.
        QVERIFY(stacking.indexOf(white) > stacking.indexOf(grey));
    }
}

// The header sets its words out with runs of blanks: each stands over its
// column, and the right list's heading clear of the divider.
void ExerciseEnergyWindowTests::headerWordsStandOverTheirColumns() {
    DesignedWindow *w = open();
    auto *header = qobject_cast<QLabel *>(control(w, "Label1"));
    const QString text = header->text();
    const QFontMetricsF metrics(header->font());
    // Returns the word's left and right x in the parent's coordinates. It starts from the header's
    // x and contents margin, then adds the advance of all the text before the word.
    const auto span = [&](qsizetype at, const QString &word) {
        const qreal left =
            header->x() + header->contentsRect().left() + metrics.horizontalAdvance(text.left(at));
        return std::pair{left, left + metrics.horizontalAdvance(word)};
    };
    // Passes when the midpoint of the word's span lies within the figure label's horizontal
    // extent.
    const auto centreOver = [&](qsizetype at, const QString &word, const char *figure) {
        const auto [left, right] = span(at, word);
        const QRect column = control(w, figure)->geometry();
        return column.left() <= (left + right) / 2 && (left + right) / 2 <= column.right();
    };
    // Searching from index 2 skips the first heading, which starts at index 1, so this finds the
    // right list's "Exercise".
    const qsizetype rightList = text.indexOf(QStringLiteral("Exercise"), 2);
    // The right list's heading must begin more than one pixel past the divider at 4680 twips.
    QVERIFY(span(rightList, QStringLiteral("Exercise")).first > twipsToPixels(4680) + 1);
    const QString ten = QStringLiteral("10 mins");
    const QString sixty = QStringLiteral("60 mins");
    QVERIFY(centreOver(text.indexOf(ten), ten, "Label2"));
    QVERIFY(centreOver(text.indexOf(sixty), sixty, "Label19"));
    // Searching from rightList finds the second "10 mins", the one over the right list.
    QVERIFY(centreOver(text.indexOf(ten, rightList), ten, "Label36"));
    QVERIFY(centreOver(text.indexOf(sixty, rightList), sixty, "Label53"));
}

void ExerciseEnergyWindowTests::instructionFitsItsLabel() {
    DesignedWindow *w = open();
    auto *label = qobject_cast<QLabel *>(control(w, "Label70"));
    // The width is fixed to the label's and the height is left at 10000, so the wrapped text's
    // height is the only limit measured.
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
    QVERIFY2(needed.height() <= label->height(),
             qPrintable(QStringLiteral("%1 px needed").arg(needed.height())));
}

// Each row gives the figures for Label2, Label19, Label36 and Label53, then Label40, Label57,
// Label52 and Label69.
void ExerciseEnergyWindowTests::workedExamples_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("figures"); // in the order of kExampleLabels
    const QStringList kgKj{"Option1", "Option3"};
    const QStringList kgCal{"Option1", "Option4"};
    const QStringList lbKj{"Option2", "Option3"};
    const QStringList lbCal{"Option2", "Option4"};
    QTest::newRow("68 kg's in kj's")
        << "68" << kgKj << QStringList{"481 kj", "2891 kj", "715 kj", "5356 kj",
                                       "164 kj", "979 kj",  "586 kj", "3347 kj"};
    // Consistent with scaling the 68 kg table by the weight: 481 × 80 / 68 ≈ 565.9 is shown as 566
    // kj, and 5356 × 80 / 68 ≈ 6301.2 as 6301 kj.
    QTest::newRow("80 kg's in kj's")
        << "80" << kgKj << QStringList{"566 kj", "3401 kj", "841 kj", "6301 kj",
                                       "193 kj", "1152 kj", "689 kj", "3938 kj"};
    QTest::newRow("150 lb's in cal's")
        << "150" << lbCal << QStringList{"115 cal", "691 cal", "171 cal", "1281 cal",
                                         "39 cal",  "234 cal", "140 cal", "800 cal"};
    // This row shows 1280 cal for running where 150 lb shows 1281, so a pound weight is not read
    // as exactly 68 kg.
    QTest::newRow("68 kg's in cal's")
        << "68" << kgCal << QStringList{"115 cal", "691 cal", "171 cal", "1280 cal",
                                        "39 cal",  "234 cal", "140 cal", "800 cal"};
    // The trailing unit letters are ignored, so this row gives the same figures as a plain 80.
    QTest::newRow("80kg typed with its unit")
        << "80kg" << kgKj << QStringList{"566 kj", "3401 kj", "841 kj", "6301 kj",
                                         "193 kj", "1152 kj", "689 kj", "3938 kj"};
    // A pound weight followed by letters is taken at its leading number.
    QTest::newRow("150lb typed with its unit")
        << "150lb" << lbCal << QStringList{"115 cal", "691 cal", "171 cal", "1281 cal",
                                           "39 cal",  "234 cal", "140 cal", "800 cal"};
    // 10 is the lowest weight accepted; 9.99 fails in the rows of failedPressChangesNothing.
    QTest::newRow("lowest weight 10 kg's")
        << "10" << kgKj
        << QStringList{"71 kj", "425 kj", "105 kj", "788 kj", "24 kj", "144 kj", "86 kj", "492 kj"};
    QTest::newRow("highest weight 500 lb's")
        << "500" << lbKj << QStringList{"1604 kj", "9641 kj", "2384 kj", "17860 kj",
                                        "547 kj",  "3265 kj", "1954 kj", "11161 kj"};
    // 500 kg passes in calories, but in kilojoules it fails.
    QTest::newRow("highest weight 500 kg's in cal's")
        << "500" << kgCal << QStringList{"845 cal", "5081 cal", "1257 cal", "9413 cal",
                                         "288 cal", "1720 cal", "1030 cal", "5882 cal"};
    // A comma that separates no thousands ends the number.
    QTest::newRow("150,9 lb's") << "150,9" << lbCal
                                << QStringList{"115 cal", "691 cal", "171 cal", "1281 cal",
                                               "39 cal",  "234 cal", "140 cal", "800 cal"};
    // The largest kilojoule weight whose figures all fit the 16-bit range.
    QTest::newRow("416 kg's in kj's")
        << "416" << kgKj << QStringList{"2943 kj", "17686 kj", "4374 kj", "32766 kj",
                                        "1003 kj", "5989 kj",  "3585 kj", "20476 kj"};
}

void ExerciseEnergyWindowTests::workedExamples() {
    QFETCH(QString, weight);
    QFETCH(QStringList, options);
    QFETCH(QStringList, figures);
    DesignedWindow *w = open();
    // The count is reset after opening, so the opening beep is not counted and the single beep
    // comes from the press.
    resetCounts();
    press(w, weight, options);
    QCOMPARE(beeps(), 1);
    QStringList shown;
    for (const char *label : kExampleLabels)
        shown << textOf(w, label);
    QCOMPARE(shown, figures);
    for (const QString &figure : allFigures(w))
        QVERIFY(figure.endsWith(options.contains("Option3") ? " kj" : " cal"));
}

// At the reference weight every label shows its own cell of the table, which
// proves the grid's layout; at 17 kg the single-precision quotient decides
// two halves that exact arithmetic would round the other way.
void ExerciseEnergyWindowTests::referenceWeightShowsTheTableItself() {
    DesignedWindow *w = open();
    press(w, "68", {"Option1", "Option3"});
    const auto table = ActivityEnergyTable();
    for (int i = 0; i < ActivityCount; ++i) {
        // For i below 17 the 10-minute label is Label2+i; from i 17 it is Label19+i, so i 17 gives
        // Label36. The 60-minute label is 17 further on, e.g. Label53.
        const int ten = i < 17 ? 2 + i : 19 + i;
        const Activity &activity = table[std::size_t(i)];
        QCOMPARE(textOf(w, qPrintable(labelName(ten))),
                 QStringLiteral("%1 kj").arg(activity.kilojoules10));
        QCOMPARE(textOf(w, qPrintable(labelName(ten + 17))),
                 QStringLiteral("%1 kj").arg(activity.kilojoules60));
    }
    // An empty option list keeps kg and kj from the previous press. At 17 kg, a quarter of 68,
    // canoeing's exact 126/4 = 31.5 shows as 31, while 410/4 = 102.5 shows as 103.
    press(w, "17", {});
    QCOMPARE(textOf(w, "Label8"), QStringLiteral("31 kj"));   // Canoeing (leisurely)
    QCOMPARE(textOf(w, "Label50"), QStringLiteral("103 kj")); // Walking Up Stairs
}

// Each row is a weight whose press must beep and leave the earlier figures in place.
void ExerciseEnergyWindowTests::failedPressChangesNothing_data() {
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QStringList>("options");
    const QStringList kgKj{"Option1", "Option3"};
    const QStringList lbCal{"Option2", "Option4"};
    QTest::newRow("9.99 kg's") << "9.99" << kgKj;
    QTest::newRow("9.99 lb's") << "9.99" << lbCal;
    QTest::newRow("500.01 kg's") << "500.01" << kgKj;
    QTest::newRow("500.01 lb's") << "500.01" << lbCal;
    QTest::newRow("empty") << "" << kgKj;
    QTest::newRow("letters") << "heavy" << lbCal;
    QTest::newRow("negative") << "-80" << kgKj;
    // The exponent makes this number too large for a double.
    QTest::newRow("beyond the double range") << "1E400" << kgKj;
    // Running (16 km/h) over 60 minutes would pass 32767 kilojoules.
    QTest::newRow("416.02 kg's in kj's") << "416.02" << kgKj;
    // For Running (16 km/h), 5356 × 500 / 68 ≈ 39382 kJ, above 32767. At 416 kg the same row is ≈
    // 32766.1, which still fits.
    QTest::newRow("500 kg's in kj's") << "500" << kgKj;
    // Pounds with thousands separators meet the bounds whole, never as the
    // leading digits.
    QTest::newRow("1,000 lb's") << "1,000" << lbCal;
    QTest::newRow("100,000 lb's") << "100,000" << lbCal;
    QTest::newRow("500,000 lb's") << "500,000" << lbCal;
}

void ExerciseEnergyWindowTests::failedPressChangesNothing() {
    QFETCH(QString, weight);
    QFETCH(QStringList, options);
    DesignedWindow *w = open();
    // A good press first gives the window figures to keep. The check for 566 kj confirms they are
    // the 80 kg, kilojoule ones.
    press(w, "80", {"Option1", "Option3"});
    const QStringList before = allFigures(w);
    QCOMPARE(before.first(), QStringLiteral("566 kj"));
    resetCounts();
    press(w, weight, options);
    QCOMPARE(beeps(), 1);
    QCOMPARE(allFigures(w), before);
    // The rejected weight stays in the box as typed.
    QCOMPARE(textOf(w, "Text3"), weight);
}

// Each case answers only one group first, either the weight unit or the energy unit, and no
// figures may appear until the other group is also chosen.
void ExerciseEnergyWindowTests::bothUnitGroupsMustBeAnswered() {
    struct Case {
        const char *first, *second;
    };
    for (const Case &c : {Case{"Option1", "Option4"}, Case{"Option3", "Option2"}}) {
        // Each case opens and unloads its own window, because a choice made in one window would
        // otherwise carry into the next case.
        DesignedWindow *w = open();
        press(w, "80", {c.first});
        QCOMPARE(allFigures(w), QStringList(68, QString()));
        choose(w, c.second);
        click(w, "Command1");
        QVERIFY(!textOf(w, "Label2").isEmpty());
        w->unload();
        settle();
    }
}

void ExerciseEnergyWindowTests::secondPressRewritesEveryFigureWithTheNewUnit() {
    DesignedWindow *w = open();
    press(w, "80", {"Option1", "Option3"});
    for (const QString &figure : allFigures(w))
        QVERIFY(figure.endsWith(" kj"));
    // Re-choosing only the energy unit keeps kg, so every figure is recomputed at 80 kg in
    // calories.
    press(w, "80", {"Option4"});
    for (const QString &figure : allFigures(w))
        QVERIFY2(figure.endsWith(" cal") && figure.size() > 4, qPrintable(figure));
    // Label69 is Wrestling's 60-minute figure, which showed 3938 kj before the switch.
    QCOMPARE(textOf(w, "Label69"), QStringLiteral("941 cal"));
}

void ExerciseEnergyWindowTests::clearEmptiesWeightAndFiguresAndKeepsTheOptions() {
    DesignedWindow *w = open();
    press(w, "80", {"Option2", "Option4"});
    const QString left = textOf(w, "Text1");
    resetCounts();
    // Command2 is expected to beep once, like a press.
    click(w, "Command2");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text3"), QString());
    QCOMPARE(allFigures(w), QStringList(68, QString()));
    QVERIFY(isChosen(w, "Option2") && isChosen(w, "Option4"));
    QCOMPARE(textOf(w, "Text1"), left);
    QVERIFY(!textOf(w, "Label1").isEmpty());

    // No option is chosen again; the kept lb and cal choices give 150 lb's worked figure of 115
    // cal.
    setText(w, "Text3", "150");
    click(w, "Command1");
    QCOMPARE(textOf(w, "Label2"), QStringLiteral("115 cal"));
}

void ExerciseEnergyWindowTests::focusOpensInTheWeightAndTabsInDesignOrder() {
    DesignedWindow *w = open();
    // Waits until the window is active, so that the application's focus widget refers to this
    // window.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Text3"));
    // Option buttons of one frame are one stop; Option4 is reached by arrow.
    for (const char *next : {"Option1", "Option3", "Command1", "Command2", "Text3"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

QTEST_MAIN(ExerciseEnergyWindowTests)
#include "exercise_energy_window_tests.moc"
