/*
 * Drives the glossary window through its menu command and checks its lettered tab pages. The tests
 * cover which terms and definitions each page shows, how the tabs answer clicks and keys, how the
 * two rows of tabs are drawn, the serve frame, the pictures, and that every text fits. The helpers
 * at the top find the tab control by object name, collect the visible text labels of the current
 * page from the top down, and pick out the blue ones as terms. Each test function and each data
 * row runs against a freshly started program, because init starts it and cleanup stops it, so no
 * test inherits another's chosen tab.
 */
#include "support/window_test.h"

#include "support/label_text.h"

#include "library/glossary_window.h"
#include "library/lettered_tabs.h"
#include "shell/colours.h"
#include "shell/fonts.h"

#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <utility>

using namespace tavelin;
using tavelin::test::fitsItsLabel;

namespace {

// Terms are told apart from definitions only by this colour, so shownTerms and the definition loop
// both rely on term labels using exactly this palette colour.
const QColor kTermColour = colourFromBgr(kBlue);

// Returns null when no window opened, so callers can QVERIFY the result instead of crashing after
// a failed openFromMenu.
LetteredTabs *tabsOf(QWidget *glossary) {
    return glossary ? glossary->findChild<LetteredTabs *>(QStringLiteral("SSTab1")) : nullptr;
}

// The text labels the user sees on the current page, from the top down.
QList<QLabel *> shownLabels(LetteredTabs *tabs) {
    QList<QLabel *> labels;
    // Labels hidden on this page, empty ones such as pictures, and ornaments named "...Glyph" are
    // left out, so the list holds only terms, definitions and frame texts.
    for (QLabel *label : tabs->currentWidget()->findChildren<QLabel *>())
        if (label->isVisibleTo(tabs->window()) && !label->text().isEmpty() &&
            !label->objectName().endsWith(QLatin1String("Glyph")))
            labels << label;
    // Sorting by the position mapped into the window lets labels nested in the frame be ordered
    // with the page's own labels; the stable sort keeps findChildren order for labels on the same
    // line.
    std::ranges::stable_sort(labels, {},
                             [](const QLabel *l) { return l->mapTo(l->window(), QPoint()).y(); });
    return labels;
}

// The blue texts of the current page: its terms, or its "No Entries" line.
QStringList shownTerms(LetteredTabs *tabs) {
    QStringList terms;
    // A blue label inside a group box is skipped, so the serve frame's texts never count as terms.
    for (const QLabel *label : shownLabels(tabs))
        if (label->palette().color(QPalette::WindowText) == kTermColour &&
            !qobject_cast<QGroupBox *>(label->parentWidget()))
            terms << label->text();
    return terms;
}

// tabRect is in the tab control's coordinates, so its centre is mapped into the tab-rows widget,
// which is where the click is sent.
void clickTab(LetteredTabs *tabs, int index) {
    QTest::mouseClick(tabs->tabRows(), Qt::LeftButton, {},
                      tabs->tabRows()->mapFrom(tabs, tabs->tabRect(index).center()));
}

} // namespace

// Each private slot is a QtTest test; a slot ending in _data feeds rows to the slot of the same
// name.
class GlossaryTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // setUpOnce runs once for the class, while init and cleanup bracket every test and every data
    // row.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensOnFWithItsTermsAndGlyph();
    void everyTabShowsItsEntries_data();
    void everyTabShowsItsEntries();
    void reopeningShowsFAgain();
    void keysMoveBetweenTabs_data();
    void keysMoveBetweenTabs();
    void theCurrentTabLeavesTheTabAboveWhole_data();
    void theCurrentTabLeavesTheTabAboveWhole();
    void serveFrameNamesTheFiveGroups();
    void everyTextFitsItsLabel();
    void definitionsAgreeWithTheProgramsFigures_data();
    void definitionsAgreeWithTheProgramsFigures();
    void fixedDefinitionsKeepTheirWording();
    void pictureShowsOnItsTab_data();
    void pictureShowsOnItsTab();
};

void GlossaryTests::opensOnFWithItsTermsAndGlyph() {
    DesignedWindow *glossary = openFromMenu("gloss", WindowId::Glossary);
    QVERIFY(glossary);
    QCOMPARE(modalWindow(), glossary);
    LetteredTabs *tabs = tabsOf(glossary);
    QVERIFY(tabs);
    // Twenty-six tabs, one per letter, so a letter's index is its offset from 'A'; index 5 is F,
    // the page the window opens on.
    QCOMPARE(tabs->count(), 26);
    QCOMPARE(tabs->currentIndex(), 5);
    QCOMPARE(tabs->tabText(5), QStringLiteral("F"));
    // Comparing the exact list, in order, proves that the page shows only F's terms and that
    // shownLabels puts them top-down.
    QCOMPARE(shownTerms(tabs),
             (QStringList{"Fat", "Fat-Soluable Vitamins", "Fluoride", "Folic Acid"}));
    // The glyph is looked up by name because shownLabels leaves out every label ending in "Glyph".
    auto *glyph = tabs->currentWidget()->findChild<QLabel *>(QStringLiteral("FGlyph"));
    QVERIFY(glyph && glyph->isVisibleTo(glossary));
    QCOMPARE(glyph->text(), faceText("Tapestry", "_"));
    QVERIFY(glyph->text() != QStringLiteral("_")); // an ornament, not a bare underscore
    QVERIFY(glyph->font().bold());
    QCOMPARE(glyph->font().pointSizeF(), 36.0);
    // Rows of 13: "F" in the row of A to M, which lies next to the page.
    QCOMPARE(tabs->tabsPerRow(), 13);
    QCOMPARE(tabs->rowCount(), 2);
    QVERIFY(tabs->tabRect(5).top() > tabs->tabRect(13).top());
    QVERIFY(tabs->tabRows()->font().bold());
}

void GlossaryTests::everyTabShowsItsEntries_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("terms");
    const auto row = [](const char *tab, QStringList terms) {
        QTest::newRow(tab) << QString::fromLatin1(tab) << terms;
    };
    // Each row names a tab by its letter and lists its terms top-down exactly as shown. The four
    // empty pages give their "No Entries" line instead, with or without a stop, and the comparison
    // is exact.
    row("A", {"Alcohol", "Alpha Tocopherol", "Arsenic", "Ascorbic Acid"});
    row("B", {"Basal Metabolic Rate", "Beriberi", "B-Group Vitamins", "Biotin",
              "Breast Milk (Vitamin and Mineral Content)"});
    row("C", {"Calcium", "Carbohydrates", "Carotene", "Chromium", "Cobalamin", "Copper"});
    row("D", {"Dietary Fibre"});
    row("E", {"Energy", "Ergocalciferol", "Essential fatty acids"});
    row("F", {"Fat", "Fat-Soluable Vitamins", "Fluoride", "Folic Acid"});
    row("G", {"Gum"});
    row("H", {"Haem Iron (US: Heme Iron)", "Haemochromatosis (US: Hemochromatosis)",
              "Haemoglobin (US: Hemoglobin)", "HDL (High-Density Lipoproteins)", "Hemi-Cellulose"});
    row("I", {"Iodine", "Iron", "Iron Deficiency Anaemia"});
    row("J", {"No Entries"});
    row("K", {"Kilocalorie", "Kilojoule", "Kwashiorkor Syndrome"});
    row("L", {"Lactovegetarians", "LDL (Low-Density Lipoproteins)", "Legumes", "Lignin"});
    row("M",
        {"Magnesium", "Manganese", "Metabolism", "Molybdenum", "Monounsaturated Fats", "Mucilage"});
    row("N", {"Niacin", "Niacin Equivalents", "Non-Haem Iron  (US: Non-Heme Iron)",
              "Nutritional Acronyms"});
    row("O", {"Omega 3", "Omega 6", "Ovolactovegetarian"});
    row("P", {"Pantothenic Acid", "Phosphorus", "Polyunsaturated Fats", "Potassium", "Protein"});
    row("Q", {"No Entries"});
    row("R", {"RDAs (Recommended Daily Allowance) - United States",
              "RDIs (Recommended Dietary Intakes) - Australia", "Retinol", "Riboflavin"});
    row("S", {"Saturated Fats", "Selenium", "Sodium"});
    row("T", {"Thiamin", "Tocopherols", "Trace Minerals", "Trans-fatty Acids / Hydrogenation",
              "Triglycerides"});
    row("U", {"USDA Food Pyramid - United States"});
    row("V",
        {"Vanadium", "Vegan", "VLDL (Very Low-Density Lipoproteins)", "Vitamins", "Vitamin D"});
    row("W", {"Water-Soluable Vitamins", "Wernicke-Korsikoff Syndrome"});
    row("X", {"No Entries."});
    row("Y", {"No Entries."});
    row("Z", {"Zinc"});
}

void GlossaryTests::everyTabShowsItsEntries() {
    QFETCH(QString, tab);
    QFETCH(QStringList, terms);
    DesignedWindow *glossary = openFromMenu("gloss", WindowId::Glossary);
    LetteredTabs *tabs = tabsOf(glossary);
    QVERIFY(tabs);
    // The letter maps to an index by its offset from 'A', e.g. "J" gives 9; the next line checks
    // that the tab there carries that letter.
    const int index = tab.at(0).unicode() - 'A';
    QCOMPARE(tabs->tabText(index), tab);
    clickTab(tabs, index);
    QCOMPARE(tabs->currentIndex(), index);
    // Only this page shows.
    for (int i = 0; i < tabs->count(); ++i)
        QCOMPARE(tabs->widget(i)->isVisibleTo(glossary), i == index);
    QCOMPARE(shownTerms(tabs), terms);
    // Below each term its definition, in black; a "No Entries" page shows nothing else.
    const QList<QLabel *> labels = shownLabels(tabs);
    // Both forms of the empty line, with or without a stop, start with "No Entries", so this one
    // flag covers J, Q, X and Y.
    const bool empty = terms.first().startsWith(QLatin1String("No Entries"));
    int definitions = 0;
    // Walks the labels top-down; each blue label outside a group box is a term, and the label
    // right after it must be its definition.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (labels[i]->palette().color(QPalette::WindowText) != kTermColour ||
            qobject_cast<QGroupBox *>(labels[i]->parentWidget()))
            continue;
        if (empty)
            continue;
        // A term that is the last label has no definition; the failure message names the term.
        QVERIFY2(i + 1 < labels.size(), qPrintable(labels[i]->text()));
        const QLabel *definition = labels[i + 1];
        QCOMPARE(definition->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(definition->y() - labels[i]->y(), 16); // 240 twips below its term
        // Requiring more than 30 characters rules out a stray short label standing in as a
        // definition.
        QVERIFY(definition->text().size() > 30);
        ++definitions;
    }
    // On a filled page there is exactly one definition per term; on an empty page the single "No
    // Entries" label is all the page shows.
    QCOMPARE(definitions, empty ? 0 : terms.size());
    if (empty)
        QCOMPARE(labels.size(), 1);
}

void GlossaryTests::reopeningShowsFAgain() {
    DesignedWindow *glossary = openFromMenu("gloss", WindowId::Glossary);
    LetteredTabs *tabs = tabsOf(glossary);
    QVERIFY(tabs);
    // Index 25 is Z, in the second row of tabs.
    clickTab(tabs, 25);
    QCOMPARE(tabs->currentIndex(), 25);
    QCOMPARE(shownTerms(tabs), QStringList{"Zinc"});
    // The row of N to Z now lies next to the page.
    QVERIFY(tabs->tabRect(25).top() > tabs->tabRect(0).top());
    // settle lets the close be processed before the check that the window is gone, so the next
    // openFromMenu makes a new window.
    glossary->close();
    settle();
    QVERIFY(!window(WindowId::Glossary));
    glossary = openFromMenu("gloss", WindowId::Glossary);
    tabs = tabsOf(glossary);
    QVERIFY(tabs);
    // The new window opens on F again, not Z, so the chosen tab is not carried from one opening to
    // the next.
    QCOMPARE(tabs->currentIndex(), 5);
    QCOMPARE(shownTerms(tabs).first(), QStringLiteral("Fat"));
}

// Every row starts from F with the focus on the tab rows. Right gives G, Left gives E, and Down
// moves one row of 13 to S. Up ends on A, and Ctrl+Tab acts like Right.
void GlossaryTests::keysMoveBetweenTabs_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Right") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << "G";
    QTest::newRow("Left") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << "E";
    QTest::newRow("Down to the other row") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << "S";
    QTest::newRow("Up stays in the first row") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << "A";
    QTest::newRow("End") << int(Qt::Key_End) << Qt::KeyboardModifiers() << "Z";
    QTest::newRow("Home") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << "A";
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers(Qt::ControlModifier)
                              << "G";
}

void GlossaryTests::keysMoveBetweenTabs() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, shown);
    DesignedWindow *glossary = openFromMenu("gloss", WindowId::Glossary);
    LetteredTabs *tabs = tabsOf(glossary);
    QVERIFY(tabs);
    // The key click only reaches the tab rows when they hold the focus, so the focus is set first.
    tabs->tabRows()->setFocus();
    QTest::keyClick(tabs->tabRows(), Qt::Key(key), modifiers);
    QCOMPARE(tabs->tabText(tabs->currentIndex()), shown);
}

// The letters take both ends of each row (A, M, N, Z) and one tab inside each row (F, S).
void GlossaryTests::theCurrentTabLeavesTheTabAboveWhole_data() {
    QTest::addColumn<QString>("current");
    for (const char *letter : {"A", "F", "M", "N", "S", "Z"})
        QTest::newRow(letter) << QString::fromLatin1(letter);
}

// The tab behind the current one shows as much of itself as every other tab
// of its row: down its left side, away from the caption, the pixels match
// those of a tab two columns over.
void GlossaryTests::theCurrentTabLeavesTheTabAboveWhole() {
    QFETCH(QString, current);
    LetteredTabs *tabs = tabsOf(openFromMenu("gloss", WindowId::Glossary));
    QVERIFY(tabs);
    int index = 0;
    // Finds the tab by its caption rather than by arithmetic, and fails if no tab carries it.
    while (index < tabs->count() && tabs->tabText(index) != current)
        ++index;
    QVERIFY(index < tabs->count());
    clickTab(tabs, index);
    const int perRow = tabs->tabsPerRow();
    // The tab in the same column of the other row: for F (5) with 13 per row it is (5 + 13) % 26 =
    // 18, S; for Z (25) it is 38 % 26 = 12, M.
    const int above = (index + perRow) % (2 * perRow);
    // Two columns along within the row of above, wrapping at its end: for S (18) it is (5 + 2) %
    // 13 + 13 = 20, U; for M (12) it is (12 + 2) % 13 + 0 = 1, B.
    const int other = (above % perRow + 2) % perRow + above / perRow * perRow;
    const QImage rows = tabs->tabRows()->grab().toImage();
    const int frontTop = tabs->tabRect(index).top();
    // Both sample columns sit the same 4 pixels in from their tabs' left edges, so equally drawn
    // tabs give equal pixels.
    const int x = tabs->tabRect(above).left() + 4;
    const int otherX = tabs->tabRect(other).left() + 4;
    // Only pixel rows above the current tab's top are compared, the part of the back tab that
    // stays in view.
    for (int y = 0; y < frontTop; ++y)
        QVERIFY2(rows.pixel(x, y) == rows.pixel(otherX, y), qPrintable(QString::number(y)));
}

void GlossaryTests::serveFrameNamesTheFiveGroups() {
    DesignedWindow *glossary = openFromMenu("gloss", WindowId::Glossary);
    LetteredTabs *tabs = tabsOf(glossary);
    QVERIFY(tabs);
    // 'U' - 'A' is 20, the page holding the frame.
    clickTab(tabs, 'U' - 'A');
    auto *frame = tabs->currentWidget()->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QVERIFY(frame && frame->isVisibleTo(glossary));
    QCOMPARE(frame->title(), QStringLiteral("What Is A Serve ?"));
    const QStringList expected{
        "Grain Products (Bread, Cereal, Rice, and Pasta)",
        "One slice of bread, or one ounce of ready-to-eat cereal, or half a cup of cereal, "
        "rice, or pasta.",
        "Vegetables",
        "One cup of raw leafy vegetables, or half a cup of other chopped vegetables (raw or "
        "cooked), or three quarters of a cup of vegetable juice.",
        "Fruit",
        "One medium apple, banana, or orange; or half a cup of chopped, cooked, or canned fruit; "
        "or three quarters of a cup of fruit juice.",
        "Milk and Dairy Products",
        "One cup of milk or yogurt, or one and a half ounces of natural cheese, or two ounces of "
        "processed cheese.",
        "Meat (meat, poultry, fish, beans, eggs, and nuts)",
        "Three ounces of cooked lean meat, poultry, or fish; or half a cup of cooked dry beans, "
        "or one egg, or two table -spoons of peanut butter, or one third of a cup of nuts."};
    QList<QLabel *> labels = frame->findChildren<QLabel *>();
    // Sorting by y puts each group's name just before its serve, the order of expected.
    std::ranges::sort(labels, {}, &QLabel::y);
    QCOMPARE(labels.size(), expected.size());
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels[i]->text(), expected[i]);
        // Each group's name in red, its serve in black below it, all shown whole.
        QCOMPARE(labels[i]->palette().color(QPalette::WindowText),
                 i % 2 ? QColor(Qt::black) : colourFromBgr(kRed));
        QVERIFY2(fitsItsLabel(labels[i]), qPrintable(labels[i]->text()));
        // Each label's geometry must lie inside the frame's own rectangle, so no text stands past
        // the frame's edges.
        QVERIFY(frame->rect().contains(labels[i]->geometry()));
    }
}

void GlossaryTests::everyTextFitsItsLabel() {
    DesignedWindow *glossary = openFromMenu("gloss", WindowId::Glossary);
    LetteredTabs *tabs = tabsOf(glossary);
    QVERIFY(tabs);
    int checked = 0;
    // Each tab is clicked before its labels are checked, so its page is the one shown when the
    // labels are measured.
    for (int i = 0; i < tabs->count(); ++i) {
        clickTab(tabs, i);
        for (const QLabel *label : tabs->widget(i)->findChildren<QLabel *>()) {
            // Labels with no text, such as pictures, and ornament glyphs are not measured.
            if (label->text().isEmpty() || label->objectName().endsWith(QLatin1String("Glyph")))
                continue;
            QVERIFY2(fitsItsLabel(label), qPrintable(label->text()));
            ++checked;
        }
    }
    // Two labels per entry, a term and its definition. With 78 entries the total is 156 + 4 + 10 =
    // 170, where the 4 and 10 match in number the four "No Entries" pages and the ten texts of the
    // serve frame.
    QCOMPARE(checked, 2 * int(glossaryEntries().size()) + 4 + 10);
    // Pins the entry count on its own, so a change to the list shows up here and not only as a
    // wrong total.
    QCOMPARE(glossaryEntries().size(), std::size_t(78));
}

// The energy table, the fibre page and the weight-loss rules state these
// figures; a definition that gives them must say the same.
void GlossaryTests::definitionsAgreeWithTheProgramsFigures_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<QStringList>("stated");
    QTest::newRow("fat") << "Fat" << QStringList{"37 kilojoules"};
    QTest::newRow("alcohol") << "Alcohol" << QStringList{"29 kilojoules"};
    QTest::newRow("protein") << "Protein" << QStringList{"17 kilojoules"};
    QTest::newRow("carbohydrates") << "Carbohydrates" << QStringList{"16 kilojoules"};
    QTest::newRow("energy") << "Energy"
                            << QStringList{"37 kJ", "29 kJ", "protein 17 kJ", "carbohydrate 16 kJ"};
    QTest::newRow("fibre") << "Dietary Fibre" << QStringList{"25 grams", "30 grams"};
}

void GlossaryTests::definitionsAgreeWithTheProgramsFigures() {
    QFETCH(QString, term);
    QFETCH(QStringList, stated);
    const auto &entries = glossaryEntries();
    // Finds the entry by exact term through a projection on GlossaryEntry::term; a missing term
    // fails with its name.
    const auto entry = std::ranges::find(entries, term.toStdString(), &GlossaryEntry::term);
    QVERIFY2(entry != entries.end(), qPrintable(term));
    const QString definition = QString::fromStdString(entry->definition);
    // Each figure must occur as written, case included; for example, the Energy entry must hold
    // "protein 17 kJ" word for word.
    for (const QString &figure : stated)
        QVERIFY2(definition.contains(figure), qPrintable(term + ": " + figure));
}

// These two definitions are fixed texts, kept letter for letter, old
// spelling included; the rest are the program's own wording.
void GlossaryTests::fixedDefinitionsKeepTheirWording() {
    const std::pair<std::string, std::string> fixed[] = {
        {"Ergocalciferol", "One of the two forms of vitamin D, also known as vitamin D2."},
        {"Mucilage", "A form of soluable dietary fibre found in seeds."}};
    const auto &entries = glossaryEntries();
    for (const auto &[term, definition] : fixed) {
        // The same exact-term lookup as above, but here the whole definition is compared, not just
        // figures within it.
        const auto entry = std::ranges::find(entries, term, &GlossaryEntry::term);
        QVERIFY2(entry != entries.end(), term.c_str());
        QCOMPARE(QString::fromStdString(entry->definition), QString::fromStdString(definition));
    }
}

void GlossaryTests::pictureShowsOnItsTab_data() {
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("name");
    // Eleven tabs carry a picture named after their letter, e.g. "BPicture"; A carries a glyph
    // label instead.
    for (const char *tab : {"B", "C", "D", "E", "I", "L", "O", "P", "U", "V", "W"})
        QTest::newRow(tab) << QString::fromLatin1(tab) << QString::fromLatin1(tab) + "Picture";
    QTest::newRow("skull") << "A"
                           << "AGlyph";
}

void GlossaryTests::pictureShowsOnItsTab() {
    QFETCH(QString, tab);
    QFETCH(QString, name);
    DesignedWindow *glossary = openFromMenu("gloss", WindowId::Glossary);
    LetteredTabs *tabs = tabsOf(glossary);
    QVERIFY(tabs);
    clickTab(tabs, tab.at(0).unicode() - 'A');
    auto *picture = tabs->currentWidget()->findChild<QLabel *>(name);
    QVERIFY(picture && picture->isVisibleTo(glossary));
    // The A glyph is a text label, so it is checked by its character and its white colour, not by
    // its pixels.
    if (name.endsWith(QLatin1String("Glyph"))) {
        QCOMPARE(picture->text(), QString(QChar(0x2620))); // skull and crossbones
        QCOMPARE(picture->palette().color(QPalette::WindowText), QColor(Qt::white));
        return;
    }
    const QPixmap pixmap = picture->pixmap();
    QVERIFY(!pixmap.isNull());
    const QSizeF size = pixmap.deviceIndependentSize();
    // deviceIndependentSize divides out the device pixel ratio, so the picture and the label are
    // compared in the same logical units.
    QVERIFY(size.width() <= picture->width() && size.height() <= picture->height());
    // A drawing, not an empty or flat picture: several colours cover much of it.
    const QImage image = pixmap.toImage();
    QSet<QRgb> colours;
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                colours.insert(image.pixel(x, y));
                ++drawn;
            }
    QVERIFY(colours.size() >= 3);
    // At least an eighth of the image must be drawn, e.g. 800 pixels of an 80 × 80 picture.
    QVERIFY(drawn >= image.width() * image.height() / 8);
}

QTEST_MAIN(GlossaryTests)
#include "glossary_tests.moc"
