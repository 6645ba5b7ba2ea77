/*
 * Drives the Kilojoule / Calorie Converter window. Each test opens the window from its menu
 * command, places text in one box and clicks a direction's button, then checks the other box and
 * the beep count. Command2 reads kilojoules from Text1 and writes calories to Text2, and Command3
 * does the reverse. Command1 empties both boxes. The data rows fix how typed text is read, which
 * amounts are refused and how results round to whole numbers; a refused text leaves the target box
 * as it was.
 */
#include "support/window_test.h"

#include "shell/control_text.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

using namespace tavelin;

namespace {

// The button that reads each box, and the box it writes.
struct Direction {
    const char *button, *source, *target;
};
const Direction kToCalories{"Command2", "Text1", "Text2"};
const Direction kToKilojoules{"Command3", "Text2", "Text1"};

} // namespace

class EnergyConverterWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensEmptyWithFocusInKilojoulesAndTabsInOrder();
    void captionsReadAsDesignedAndFit();
    void conversions_data();
    void conversions();
    void refusedTextsChangeNothing_data();
    void refusedTextsChangeNothing();
    void convertingBackNeedNotReturnTheStart();
    void clearEmptiesBothBoxes();

private:
    DesignedWindow *open() { return openFromMenu("kcc", WindowId::EnergyConverter); }
    // Puts the text straight into the box, as a paste would: any character,
    // line breaks included.
    static void put(QWidget *w, const char *box, const QString &text) {
        setControlText(control(w, box), text);
    }
};

void EnergyConverterWindowTests::opensEmptyWithFocusInKilojoulesAndTabsInOrder() {
    DesignedWindow *w = open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Kilojoule / Calorie Converter"));
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(QApplication::focusWidget(), control(w, "Text1"));
    // From Text1, Tab runs through the calorie box and then the three buttons in this order,
    // ending back at Text1.
    QCOMPARE(tabStops(5), (QStringList{"Text2", "Command2", "Command3", "Command1", "Text1"}));
}

void EnergyConverterWindowTests::captionsReadAsDesignedAndFit() {
    DesignedWindow *w = open();
    const std::pair<const char *, const char *> captions[] = {
        {"Label2", "Kilojoules"},
        {"Label3", "(max input: 32,635)"},
        {"Label1", "Calories"},
        {"Label4", "(max input 7,800)"},
        {"Command2", "Kilojoules to Calories"},
        {"Command3", "Calories to Kilojoules"},
        {"Command1", "Clear All Values"},
    };
    for (const auto &[name, caption] : captions) {
        QWidget *shown = control(w, name);
        QCOMPARE(textOf(w, name), QString::fromLatin1(caption));
        // Each caption must fit on one line within its control's width, measured in the control's
        // own font.
        QVERIFY2(QFontMetrics(shown->font()).horizontalAdvance(QString::fromLatin1(caption)) <=
                     shown->width(),
                 name);
    }
    for (const char *sized : {"Label2", "Label1", "Text1", "Text2"})
        QCOMPARE(control(w, sized)->font().pointSizeF(), 9.75);
}

void EnergyConverterWindowTests::conversions_data() {
    QTest::addColumn<bool>("toKilojoules");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Typed text is read as UTF-8, so the emoji rows keep their characters.
    auto row = [](const char *name, bool toKilojoules, const char *typed, const char *result) {
        QTest::newRow(name) << toKilojoules << QString::fromUtf8(typed)
                            << QString::fromLatin1(result);
    };
    // Results match dividing kilojoules by 4.184 and rounding to a whole number: 1000 gives
    // 239.006 and so 239, 100 gives 23.9 and so 24, and 1 gives 0.239 and so 0.
    row("1000 kJ", false, "1000", "239");
    row("100 kJ", false, "100", "24");
    // 32635 / 4.184 = 7800.03, so the largest accepted kilojoule amounts round to the caption's
    // 7800.
    row("32635 kJ", false, "32635", "7800");
    row("32635.9 kJ, just below the bound", false, "32635.9", "7800");
    row("1 kJ", false, "1", "0");
    // 31.38 / 4.184 is 7.5 and 39.748 / 4.184 is 9.5, the two half-way cases.
    row("31.38 kJ: 7.5 after 15 digits, to even", false, "31.38", "8");
    row("39.748 kJ", false, "39.748", "10");
    row("10 kJ", false, "10", "2");
    row("tiny amount", false, "0.000001", "0");
    row("exponent", false, "1E3", "239");
    // Blanks around and inside the number are skipped, and reading stops at the first character
    // that cannot continue the number. So 70kg converts 70, giving 16.73 and so 17.
    row("blanks around", false, "  1000 \t", "239");
    row("blank inside", false, "1 000", "239");
    row("number then letters", false, "70kg", "17");
    row("number then emoji", false, "1000\xF0\x9F\x98\x80", "239");
    row("number then line break", false, "1000\nkJ", "239");
    // Calories multiply by the same factor: 100 gives 418.4 and so 418, 3 gives 12.552 and so 13,
    // and +239 gives 999.976 and so 1000.
    row("100 Cal", true, "100", "418");
    row("3 Cal", true, "3", "13");
    row("7800 Cal", true, "7800", "32635");
    // Any calorie amount below 7801 is accepted, so 7800.9 and 7800.99 both give 32638.97 or more
    // and round to 32639.
    row("7800.9 Cal, just below the bound", true, "7800.9", "32639");
    row("7800.99 Cal, the largest result", true, "7800.99", "32639");
    row("2 Cal", true, "2", "8");
    row("plus sign", true, "+239", "1000");
    // Thousands separators: the whole amount converts.
    row("1,000 kJ", false, "1,000", "239");
    row("32,635 kJ, the caption's amount", false, "32,635", "7800");
    row("32,635.9 kJ, just below the bound", false, "32,635.9", "7800");
    row("12,345.6 kJ", false, "12,345.6", "2951");
    row("1,000 Cal", true, "1,000", "4184");
    row("7,800 Cal, the caption's amount", true, "7,800", "32635");
    row("1,000 kJ with blanks around", false, " 1,000 ", "239");
    // A comma that separates no thousands ends the number, as before.
    row("1,5 kJ", false, "1,5", "0");
    row("150,9 kJ", false, "150,9", "36");
    row("1,00 kJ", false, "1,00", "0");
    row("1,000kJ with letters", false, "1,000kJ", "0");
    row("1, 000 kJ with a blank", false, "1, 000", "0");
    row("7,8000 Cal", true, "7,8000", "29");
}

void EnergyConverterWindowTests::conversions() {
    QFETCH(bool, toKilojoules);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    const Direction &way = toKilojoules ? kToKilojoules : kToCalories;
    DesignedWindow *w = open();
    put(w, way.source, typed);
    resetCounts();
    // Counts are reset after the text is placed, so only the button's beep is counted.
    click(w, way.button);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, way.target), result);
    // The source text stays exactly as placed, blanks and line breaks included.
    QCOMPARE(textOf(w, way.source), typed);
}

void EnergyConverterWindowTests::refusedTextsChangeNothing_data() {
    QTest::addColumn<bool>("toKilojoules");
    QTest::addColumn<QString>("typed");
    auto row = [](const QByteArray &name, bool toKilojoules, const QString &typed) {
        QTest::newRow(name.constData()) << toKilojoules << typed;
    };
    // The common refusals are repeated for both directions, with the direction added to each row
    // name so the tags stay unique.
    for (const bool toKilojoules : {false, true}) {
        const auto name = [toKilojoules](const char *what) {
            return QByteArray(what) + (toKilojoules ? ", Cal" : ", kJ");
        };
        row(name("empty"), toKilojoules, QString());
        row(name("blanks"), toKilojoules, QStringLiteral("   "));
        row(name("0"), toKilojoules, QStringLiteral("0"));
        row(name("negative"), toKilojoules, QStringLiteral("-5"));
        row(name("letters"), toKilojoules, QStringLiteral("lots"));
        row(name("lone sign"), toKilojoules, QStringLiteral("-"));
        row(name("lone point"), toKilojoules, QStringLiteral("."));
        row(name("emoji"), toKilojoules, QString::fromUtf8("\xF0\x9F\x8D\x8E"));
        row(name("line breaks"), toKilojoules, QStringLiteral("\n\n"));
        row(name("beyond double range"), toKilojoules, QStringLiteral("1E400"));
        row(name("too small to hold"), toKilojoules, QStringLiteral("1E-400"));
        row(name("thousands of digits"), toKilojoules, QString(5000, QLatin1Char('9')));
    }
    // The bounds are 32636 kJ and 7801 Cal: amounts at or above them are refused, even with
    // letters after them.
    row("32636 kJ, the bound", false, QStringLiteral("32636"));
    row("32636kJ, the bound with letters", false, QStringLiteral("32636kJ"));
    row("99999 kJ", false, QStringLiteral("99999"));
    row("7801 Cal, the bound", true, QStringLiteral("7801"));
    row("7801.5 Cal", true, QStringLiteral("7801.5"));
    // Separated amounts meet the bounds whole, as if typed without commas.
    row("32,636 kJ, the bound", false, QStringLiteral("32,636"));
    row("33,000 kJ", false, QStringLiteral("33,000"));
    row("1,000,000 kJ", false, QStringLiteral("1,000,000"));
    row("7,801 Cal, the bound", true, QStringLiteral("7,801"));
    row("10,000 Cal", true, QStringLiteral("10,000"));
    // -1,000 is refused as negative, and 0,500 reads as 0, which is refused like a typed 0.
    row("-1,000 Cal", true, QStringLiteral("-1,000"));
    row("0,500 Cal: reads 0", true, QStringLiteral("0,500"));
}

void EnergyConverterWindowTests::refusedTextsChangeNothing() {
    QFETCH(bool, toKilojoules);
    QFETCH(QString, typed);
    const Direction &way = toKilojoules ? kToKilojoules : kToCalories;
    DesignedWindow *w = open();
    // The target is filled first, so a refused press can be seen to leave it unchanged.
    put(w, way.target, QStringLiteral("earlier result"));
    put(w, way.source, typed);
    resetCounts();
    click(w, way.button);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, way.target), QStringLiteral("earlier result"));
    QCOMPARE(textOf(w, way.source), typed);
}

void EnergyConverterWindowTests::convertingBackNeedNotReturnTheStart() {
    DesignedWindow *w = open();
    // Each button converts from its own box, whichever was typed last.
    const struct {
        const char *kilojoules, *calories, *back;
    } trips[] = {{"1000", "239", "1000"}, {"10", "2", "8"}, {"1", "0", "1"}};
    for (const auto &trip : trips) {
        setText(w, "Text1", QString::fromLatin1(trip.kilojoules));
        click(w, "Command2");
        QCOMPARE(textOf(w, "Text2"), QString::fromLatin1(trip.calories));
        click(w, "Command3");
        QCOMPARE(textOf(w, "Text1"), QString::fromLatin1(trip.back));
        QCOMPARE(textOf(w, "Text2"), QString::fromLatin1(trip.calories));
    }
}

void EnergyConverterWindowTests::clearEmptiesBothBoxes() {
    DesignedWindow *w = open();
    setText(w, "Text1", QStringLiteral("1000"));
    click(w, "Command2");
    resetCounts();
    click(w, "Command1");
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
    // Nothing left to convert in either direction.
    click(w, "Command2");
    click(w, "Command3");
    // Both presses are refused because the boxes are empty, so both boxes stay empty.
    QCOMPARE(textOf(w, "Text1"), QString());
    QCOMPARE(textOf(w, "Text2"), QString());
}

// Creates the QApplication and runs every private slot as a test.
QTEST_MAIN(EnergyConverterWindowTests)
#include "energy_converter_window_tests.moc"
