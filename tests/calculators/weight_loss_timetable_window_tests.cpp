/*
 * Drives the weight-loss timetable window through its menu command and checks what it shows. Each
 * test starts a fresh program, opens the window and works it as a user would. press() types both
 * weights, may pick a unit option and clicks Command1, and results() reads back the six result
 * labels in a fixed order. The window opens short with its results below the client area and grows
 * to a fixed tall height only after a successful calculation, while Command2 shrinks it again.
 * Heights are compared in twips through outerTwips(), at 15 twips per pixel plus the frame.
 */
#include "support/window_test.h"

#include "data/content_table.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

using namespace tavelin;

namespace {

// The results in the order the rows below give them.
const char *const kResults[] = {"Label6", "Label7", "Label8", "Label13", "Label9", "Label10"};

// Reads the six texts in kResults order, so row data lists them as two rate captions, the loss,
// the percentage and the two week counts; every label named in kResults must exist.
QStringList results(QWidget *w) {
    QStringList shown;
    for (const char *label : kResults)
        shown << w->findChild<QLabel *>(QString::fromLatin1(label))->text();
    return shown;
}

// The rate captions that fill Label6 and Label7: kilograms under Option1, pounds under Option2.
const QString kKgRates[] = {QStringLiteral("1 kg per week:"), QStringLiteral("½ kg per week:")};
const QString kLbRates[] = {QStringLiteral("2.2 lbs per week:"),
                            QStringLiteral("1.1 lbs per week:")};

// Outer heights in twips, frame and title bar included.
constexpr int kShort = 2955;
// kTall less the 405-twip frame leaves a 5040-twip client area for every result and the note;
// kShort less the frame is exactly kDesignClient.
constexpr int kTall = 5445;
// The client height as designed, at opening.
constexpr int kDesignClient = 2550;

} // namespace

class WeightLossTimetableWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensShortWithTheResultsOutOfView();
    void noteFitsItsLabel();
    void workedExamples_data();
    void workedExamples();
    void failedPressChangesNothing_data();
    void failedPressChangesNothing();
    void switchingTheUnitRewritesEveryResult();
    void clearMakesTheWindowShortAndKeepsOptionsAndResults();
    void focusOpensInTheCurrentWeightAndTabsInDesignOrder();

private:
    DesignedWindow *open() { return openFromMenu("CYWL", WindowId::WeightLossTimetable); }
    void press(QWidget *w, const QString &current, const QString &desired, const char *unit);
    // The outer height in twips: the client area under the standard 405-twip frame.
    static int outerTwips(DesignedWindow *w) { return w->height() * 15 + 405; }
    static bool inView(DesignedWindow *w, const char *name) {
        return w->clientArea()->rect().contains(control(w, name)->geometry());
    }
};

void WeightLossTimetableWindowTests::press(QWidget *w, const QString &current,
                                           const QString &desired, const char *unit) {
    setText(w, "Text1", current);
    setText(w, "Text2", desired);
    // A null unit leaves whichever option is already chosen, so tests can check that the unit
    // persists across presses and clears.
    if (unit)
        choose(w, unit);
    click(w, "Command1");
}

void WeightLossTimetableWindowTests::opensShortWithTheResultsOutOfView() {
    DesignedWindow *w = open();
    QVERIFY(w);
    QCOMPARE(beeps(), 1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Calculate Your Weight-Loss Timetable"));
    // The client area opens at the designed 2550 twips, 170 pixels, with Command1 inside it and
    // the result and note labels below its bottom edge.
    QCOMPARE(w->clientArea()->height(), twipsToPixels(kDesignClient));
    QVERIFY(inView(w, "Command1"));
    for (const char *label : {"Label4", "Label8", "Label11"})
        QVERIFY2(control(w, label)->y() >= w->clientArea()->height(), label);
    QCOMPARE(results(w), QStringList(6, QString()));
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
    QVERIFY(!isChosen(w, "Option1") && !isChosen(w, "Option2"));
    QCOMPARE(textOf(w, "Label12"), QStringLiteral("Loss as a % of body weight:"));
    QCOMPARE(textOf(w, "Label11"), contentText(":/content/calculators/weight_loss_note.txt"));
}

void WeightLossTimetableWindowTests::noteFitsItsLabel() {
    DesignedWindow *w = open();
    auto *label = qobject_cast<QLabel *>(control(w, "Label11"));
    QVERIFY(!label->text().isEmpty());
    QCOMPARE(label->font().pointSizeF(), 6.75);
    // Measured at the label's width with an open 10000-pixel height, so a note that wraps to more
    // lines than the label holds fails.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, label->width(), 10000),
                                           Qt::TextWordWrap | Qt::AlignHCenter, label->text());
    QVERIFY2(needed.height() <= label->height(),
             qPrintable(QStringLiteral("%1 px needed").arg(needed.height())));
}

void WeightLossTimetableWindowTests::workedExamples_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("desired");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("shown"); // rates, loss, %, weeks, weeks
    const auto kg = [](const char *loss, const char *percent, const char *first,
                       const char *second) {
        return QStringList{kKgRates[0], kKgRates[1], loss, percent, first, second};
    };
    const auto lb = [](const char *loss, const char *percent, const char *first,
                       const char *second) {
        return QStringList{kLbRates[0], kLbRates[1], loss, percent, first, second};
    };
    // 10 / 80 is 12.5 %, shown as 12 % with the half going to the even side; the 72.5 row does the
    // same to its 2.5 kg loss.
    QTest::newRow("80 to 70 kgs: 12.5 % to even")
        << "80"
        << "70"
        << "Option1" << kg("10 kgs", "12 %", "10 weeks", "20 weeks");
    // 17 / 27.2 is also exactly 62.5 %, yet 63 % is expected, so this row pins down how the
    // percentage is worked out and not just the rounding.
    QTest::newRow("27.2 to 10.2 kgs: order of operations")
        << "27.2"
        << "10.2"
        << "Option1" << kg("17 kgs", "63 %", "17 weeks", "34 weeks");
    QTest::newRow("80.4 to 70 kgs") << "80.4"
                                    << "70"
                                    << "Option1" << kg("10 kgs", "12 %", "10 weeks", "20 weeks");
    QTest::newRow("72.5 to 70 kgs: loss 2.5 to even")
        << "72.5"
        << "70"
        << "Option1" << kg("2 kgs", "3 %", "2 weeks", "4 weeks");
    QTest::newRow("200 to 178 lbs") << "200"
                                    << "178"
                                    << "Option2" << lb("22 lbs", "11 %", "10 weeks", "20 weeks");
    // 10 and 1600 are the smallest and largest weights accepted, as the failing 9.9 and 1600.1
    // rows show; 1590 / 1600 is 99.4 %, shown as 99 %.
    QTest::newRow("bounds 1600 to 10 kgs")
        << "1600"
        << "10"
        << "Option1" << kg("1590 kgs", "99 %", "1590 weeks", "3180 weeks");
    // 1590 / 2.2 = 722.7 and 1590 / 1.1 = 1445.45 give 723 and 1445 weeks.
    QTest::newRow("bounds 1600 to 10 lbs")
        << "1600"
        << "10"
        << "Option2" << lb("1590 lbs", "99 %", "723 weeks", "1445 weeks");
    // Pound weeks are whole weeks: 23 / 2.2 = 10.45 and 23 / 1.1 = 20.9.
    QTest::newRow("200 to 177 lbs: whole weeks")
        << "200"
        << "177"
        << "Option2" << lb("23 lbs", "12 %", "10 weeks", "21 weeks");
    QTest::newRow("equal weights: nothing to lose")
        << "70"
        << "70"
        << "Option1" << kg("0 kgs", "0 %", "0 weeks", "0 weeks");
    // A 0.5 lb loss rounds to 0, and every later figure follows from that 0.
    QTest::newRow("half a pound apart goes to 0")
        << "150.5"
        << "150"
        << "Option2" << lb("0 lbs", "0 %", "0 weeks", "0 weeks");
    // Unit letters after a number and spaces between digits are passed over, so these read as 80
    // and 70.
    QTest::newRow("units typed after the weights")
        << "80kg"
        << " 7 0 kg"
        << "Option1" << kg("10 kgs", "12 %", "10 weeks", "20 weeks");
}

void WeightLossTimetableWindowTests::workedExamples() {
    QFETCH(QString, current);
    QFETCH(QString, desired);
    QFETCH(QString, unit);
    QFETCH(QStringList, shown);
    DesignedWindow *w = open();
    resetCounts();
    // The buffer from qPrintable lives to the end of the full expression, which covers the whole
    // press call.
    press(w, current, desired, qPrintable(unit));
    QCOMPARE(beeps(), 1);
    QCOMPARE(results(w), shown);
    // The window has grown to show every result, the note included.
    QCOMPARE(outerTwips(w), kTall);
    for (const char *label : {"Label8", "Label13", "Label9", "Label10", "Label6", "Label7"})
        QVERIFY2(inView(w, label), label);
    QVERIFY(control(w, "Label11")->y() < w->clientArea()->height());
}

// Each row fails: a weight under 10 or over 1600, an empty field, a desired weight above the
// current one, letters, a value past the double range, or negative weights.
void WeightLossTimetableWindowTests::failedPressChangesNothing_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("desired");
    QTest::newRow("current 9.9") << "9.9"
                                 << "9.9";
    QTest::newRow("current 1600.1") << "1600.1"
                                    << "70";
    QTest::newRow("desired 9.9") << "80"
                                 << "9.9";
    QTest::newRow("desired 1600.1") << "1600"
                                    << "1600.1";
    QTest::newRow("empty current") << ""
                                   << "70";
    QTest::newRow("empty desired") << "80"
                                   << "";
    QTest::newRow("desired above current") << "70"
                                           << "70.01";
    QTest::newRow("letters") << "eighty"
                             << "70";
    QTest::newRow("beyond the double range") << "1E400"
                                             << "70";
    QTest::newRow("negative") << "-80"
                              << "-90";
}

// A failed press after a good one: the tall window keeps its old results.
void WeightLossTimetableWindowTests::failedPressChangesNothing() {
    QFETCH(QString, current);
    QFETCH(QString, desired);
    DesignedWindow *w = open();
    // A good kilogram press makes the window tall first; the failing press also switches to
    // Option2, so unchanged results show it neither recalculated nor rewrote the captions.
    press(w, "80", "70", "Option1");
    const QStringList before = results(w);
    resetCounts();
    press(w, current, desired, "Option2");
    QCOMPARE(beeps(), 1);
    QCOMPARE(results(w), before);
    QCOMPARE(outerTwips(w), kTall);

    // On a short window nothing grows either.
    w->unload();
    settle();
    // The reopened window is short with empty results, so the same failing input is checked as the
    // first press.
    w = open();
    press(w, current, desired, "Option1");
    QCOMPARE(results(w), QStringList(6, QString()));
    QCOMPARE(w->clientArea()->height(), twipsToPixels(kDesignClient));
}

void WeightLossTimetableWindowTests::switchingTheUnitRewritesEveryResult() {
    DesignedWindow *w = open();
    // An empty desired weight fails and the window keeps its designed height; the next press, with
    // both fields empty and no option given, fails the same way.
    press(w, "80", "", "Option1");
    QCOMPARE(w->clientArea()->height(), twipsToPixels(kDesignClient));
    press(w, "", "", nullptr);
    QCOMPARE(w->clientArea()->height(), twipsToPixels(kDesignClient));
    // Option1 is still chosen from the first press, so 200 to 178 is worked in kilograms: 22 kgs,
    // 22 / 200 = 11 %, and 22 and 44 weeks.
    press(w, "200", "178", nullptr);
    QCOMPARE(results(w),
             (QStringList{kKgRates[0], kKgRates[1], "22 kgs", "11 %", "22 weeks", "44 weeks"}));
    // Only the unit changes, and the kept weights are worked again in pounds: the same 22 loss
    // gives 10 and 20 weeks at 2.2 and 1.1 lbs a week.
    choose(w, "Option2");
    click(w, "Command1");
    QCOMPARE(results(w),
             (QStringList{kLbRates[0], kLbRates[1], "22 lbs", "11 %", "10 weeks", "20 weeks"}));
}

void WeightLossTimetableWindowTests::clearMakesTheWindowShortAndKeepsOptionsAndResults() {
    DesignedWindow *w = open();
    press(w, "200", "178", "Option2");
    const QStringList shown = results(w);
    resetCounts();
    // Command2 beeps once, sets the outer height to kShort, empties both weights and leaves the
    // chosen option and the result texts as they were.
    click(w, "Command2");
    QCOMPARE(beeps(), 1);
    QCOMPARE(outerTwips(w), kShort);
    // The results keep their texts out of view, whatever frame the platform draws.
    for (const char *label : {"Label4", "Label8", "Label11"})
        QVERIFY2(control(w, label)->y() >= w->clientArea()->height(), label);
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
    QVERIFY(isChosen(w, "Option2"));
    QCOMPARE(results(w), shown);

    // Clear on a short window keeps it short; a new press grows it again.
    click(w, "Command2");
    QCOMPARE(outerTwips(w), kShort);
    press(w, "80", "70", nullptr);
    QCOMPARE(outerTwips(w), kTall);
    QCOMPARE(textOf(w, "Label8"), QStringLiteral("10 lbs"));
}

void WeightLossTimetableWindowTests::focusOpensInTheCurrentWeightAndTabsInDesignOrder() {
    DesignedWindow *w = open();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Text1"));
    // Each Tab moves on from the current focus widget; Option2 is no stop in this order, and the
    // cycle wraps from Command2 back to Text1.
    for (const char *next : {"Text2", "Option1", "Command1", "Command2", "Text1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
    }
}

QTEST_MAIN(WeightLossTimetableWindowTests)
#include "weight_loss_timetable_window_tests.moc"
