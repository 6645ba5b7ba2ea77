/*
 * Opens the program's article and quick-reference windows and checks them against their stored
 * designs. The tests cover captions, window buttons and focus at opening, article texts read from
 * resources, quoted texts, table columns whose entries stand level on a fixed line pitch, and the
 * focus cycle of the macronutrient chart. They also cover copying from the tips boxes, the vitamin
 * and mineral grids against their stored rows and rules, and that every text fits its place.
 * Positions are written in twips as stored and turned into pixels with px. The helpers find labels
 * by name, by grid row or by row height, and read painted pixels to find where lines of ink begin.
 */
#include "support/text_layout.h"
#include "support/window_test.h"

#include "library/page_catalogue.h"
#include "library/table_grid.h"
#include "shell/colours.h"
#include "shell/line_control.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>

using namespace tavelin;
using tavelin::test::lastTextLineBottom;

namespace {

// Expected positions are written in twips, as the designs store them; every one passes through
// here so comparisons are made in pixels.
int px(int twips) {
    return twipsToPixels(twips);
}

// An unreadable resource gives an empty string, which the caller rejects, so a missing file cannot
// pass as an empty article.
QString stored(const QString &resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Returns null when the window has no grid; it is only dereferenced for the two grid windows.
const TableGridDesign *gridOf(WindowId form) {
    for (const TableGridDesign &grid : tableGrids())
        if (grid.window == form)
            return &grid;
    return nullptr;
}

// The labels of a window whose top edge stands at `y` pixels, from left to right.
QList<QLabel *> labelsAt(QWidget *window, int y) {
    QList<QLabel *> row;
    // Empty labels, pictures among them, are skipped. The match on y is exact, so a label one
    // pixel off belongs to no row.
    for (auto *label : window->findChildren<QLabel *>())
        if (label->y() == y && !label->text().isEmpty())
            row.append(label);
    std::ranges::sort(row, {}, &QLabel::x);
    return row;
}

// A grid row found by its name cell; empty when there is none.
QList<QLabel *> gridRow(QWidget *window, const QString &name) {
    // The first label whose text is exactly name fixes the row's y. The row is then every text
    // label at that y, ordered left to right.
    for (auto *label : window->findChildren<QLabel *>())
        if (label->text() == name)
            return labelsAt(window, label->y());
    return {};
}

// A place on a window: a control's name, "name|column" for a cell of a grid
// row, or "@y|column" for a label of the row at y twips.
QLabel *labelAt(QWidget *window, const QString &where) {
    // For example, "Label5" is found by object name, "Thiamin|1" is the second cell of Thiamin's
    // row, and "@6360|0" is the leftmost label whose top is at px(6360).
    const QStringList parts = where.split(QLatin1Char('|'));
    if (parts.size() == 1)
        return window->findChild<QLabel *>(where);
    const QList<QLabel *> row = parts[0].startsWith(QLatin1Char('@'))
                                    ? labelsAt(window, px(parts[0].mid(1).toInt()))
                                    : gridRow(window, parts[0]);
    // QList::value gives null for a column past the row's end, which the caller reports together
    // with the place string.
    return row.value(parts[1].toInt());
}

// The first pixel row of ink in each band of `pitch` rows of the label as
// painted; -1 for a band without ink.
QList<int> inkTops(QLabel *label, int pitch) {
    // The label is painted into an image, so the test sees what is drawn and not only its text.
    const QImage image = label->grab().toImage();
    const QColor back = label->palette().color(label->backgroundRole());
    QList<int> tops;
    for (int band = 0; band * pitch < image.height(); ++band) {
        int top = -1;
        // The search in a band stops at its first row holding ink; the last band may be shorter
        // than pitch.
        for (int y = band * pitch; y < std::min(image.height(), (band + 1) * pitch) && top < 0; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < qGray(back.rgb()) - 60) {
                    top = y;
                    break;
                }
        tops.append(top);
    }
    return tops;
}

// Counts the bands holding any ink, which are the lines of text painted at that pitch.
int linesWithInk(QLabel *label, int pitch) {
    const QList<int> tops = inkTops(label, pitch);
    return int(std::ranges::count_if(tops, [](int top) { return top >= 0; }));
}

// Cells whose texts the program has always shown; the rest are ours and must
// fit without condensing.
bool isQuotedRow(const QString &name) {
    // Rows are named by the text of their leftmost cell.
    static const QStringList rows{"Thiamin",   "Vitamin B6", "Biotin",
                                  "Vitamin D", "Iodine",     "Chromium"};
    return rows.contains(name);
}

// createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it when it
// goes out of scope.
std::unique_ptr<QMenu> contextMenu(QPlainTextEdit *box) {
    return std::unique_ptr<QMenu>(box->createStandardContextMenu());
}

void copyAll(QPlainTextEdit *box) {
    // A fresh menu is built for each step, and the action is found by its standard object name, so
    // Select All is triggered before Copy.
    for (const char *step : {"select-all", "edit-copy"}) {
        auto menu = contextMenu(box);
        for (QAction *a : menu->actions())
            if (a->objectName() == QLatin1String(step))
                a->trigger();
    }
}

} // namespace

class IllustratedPageTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    // Each test and each data row starts a fresh program, and cleanup stops it afterwards.
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void opensFromItsMenuCommand_data();
    void opensFromItsMenuCommand();
    void quotedTextsShowExactly_data();
    void quotedTextsShowExactly();
    void wrappedFibreRowKeepsItsColumn();
    void tableEntriesStandLevel_data();
    void tableEntriesStandLevel();
    void chartAndFocusBoxTakeTurns();
    void eachTipsBoxCopiesOnlyItsOwnTips();
    void gridsFollowTheirStoredRows_data();
    void gridsFollowTheirStoredRows();
    void everyTextFitsItsPlace_data();
    void everyTextFitsItsPlace();
};

// Each row gives the menu item, the window it opens, and what that window must show. This covers
// the caption, whether it opens maximised, whether it has a maximise button, the focused control's
// name ("" for none), pairs of article box and resource, an optional picture with its logical
// size, and the number of grid rows (0 for no grid).
void IllustratedPageTests::opensFromItsMenuCommand_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("maxBox");
    QTest::addColumn<QString>("focus");     // the control with the focus at opening
    QTest::addColumn<QStringList>("boxes"); // article boxes and their stored texts
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<int>("rowCount");
    const QString articles = QStringLiteral(":/content/articles/");
    QTest::newRow("Energy") << "Etxt" << WindowId::Energy << "Energy" << false << false << ""
                            << QStringList{"Text1", articles + "Form40.txt"} << "" << QSize() << 0;
    QTest::newRow("Dietary Fibre")
        << "diefib" << WindowId::DietaryFibre << "Dietary Fibre" << true << false << ""
        << QStringList{"Text1", articles + "Form45.txt"} << "" << QSize() << 0;
    QTest::newRow("Daily Macronutrient Intake")
        << "damint" << WindowId::MacronutrientQuickReference
        << "Quick Reference - Daily Macronutrient Intake" << false << true << "Picture1"
        << QStringList{"Text1", articles + "Form47.txt"} << "Picture1" << QSize(317, 307) << 0;
    QTest::newRow("Weight-Loss Tips")
        << "WLT" << WindowId::WeightLossTips << "Weight-Loss Tips" << false << false << "Text3"
        << QStringList{"Text1", articles + "Form85.txt", "Text2", articles + "Form85_Text2.txt"}
        << "Image1" << QSize(102, 97) << 0;
    QTest::newRow("Vitamins grid")
        << "qvit" << WindowId::VitaminsQuickReference << "Quick Reference - Vitamins" << true
        << false << "" << QStringList{} << "" << QSize() << 13;
    QTest::newRow("Minerals grid")
        << "Qmin" << WindowId::MineralsQuickReference << "Quick Reference - Minerals" << true
        << true << "" << QStringList{} << "" << QSize() << 14;
}

void IllustratedPageTests::opensFromItsMenuCommand() {
    QFETCH(QString, item);
    QFETCH(WindowId, form);
    QFETCH(QString, caption);
    QFETCH(bool, maximised);
    QFETCH(bool, maxBox);
    QFETCH(QString, focus);
    QFETCH(QStringList, boxes);
    QFETCH(QString, picture);
    QFETCH(QSize, pictureSize);
    QFETCH(int, rowCount);

    DesignedWindow *page = openFromMenu(qPrintable(item), form);
    QVERIFY(page);
    QCOMPARE(beeps(), 1);
    QCOMPARE(modalWindow(), page);
    QCOMPARE(page->windowTitle(), caption);
    QCOMPARE(page->isMaximized(), maximised);
    QCOMPARE(bool(page->windowFlags() & Qt::WindowMaximizeButtonHint), maxBox);
    QVERIFY(page->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(page->windowFlags() & Qt::WindowCloseButtonHint);
    // The focus is read only once the window is active, because focusWidget reports the focus
    // within the active window.
    QVERIFY(QTest::qWaitForWindowActive(page));
    QWidget *focused = QApplication::focusWidget();
    // A null focus widget compares as an empty name, matching the rows that expect no focus.
    QCOMPARE(focused ? focused->objectName() : QString(), focus);

    // boxes alternates object name and resource path, hence the step of two.
    for (qsizetype i = 0; i < boxes.size(); i += 2) {
        auto *box = page->findChild<QPlainTextEdit *>(boxes[i]);
        QVERIFY2(box, qPrintable(boxes[i]));
        const QString text = stored(boxes[i + 1]);
        QVERIFY(!text.isEmpty());
        QCOMPARE(box->toPlainText(), text);
        QVERIFY(box->isReadOnly());
        QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(box->frameShape(), QFrame::NoFrame);
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    }
    if (!picture.isEmpty()) {
        auto *image = page->findChild<QLabel *>(picture);
        QVERIFY(image);
        // The logical size is compared, and the ratio must equal the window's, so the picture's
        // pixels map one to one onto the window's device pixels.
        QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), pictureSize);
        QCOMPARE(image->pixmap().devicePixelRatio(), page->devicePixelRatio());
        // The picture's ground is the window's light grey.
        QCOMPARE(image->pixmap().toImage().pixelColor(1, 1), QColor(0xC0, 0xC0, 0xC0));
    }
    // On grid windows only, each stored row must appear as exactly three labels at its name's
    // height: name, deficiency and overdose.
    if (rowCount) {
        const std::vector<GridRow> rows = gridRows(*gridOf(form));
        QCOMPARE(int(rows.size()), rowCount);
        for (const GridRow &row : rows)
            QCOMPARE(gridRow(page, row.name).size(), 3);
    }
    // Nothing in the window may be typed into but a focus box below the visible area.
    const QList<QLineEdit *> typable = page->findChildren<QLineEdit *>();
    // The position is checked against clientArea's height, so a box starting exactly at the bottom
    // edge already counts as out of view.
    QVERIFY(typable.size() <= 1);
    for (auto *box : typable)
        QVERIFY(box->y() >= page->clientArea()->height());
}

void IllustratedPageTests::quotedTextsShowExactly_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("twips"); // where the grid's cell stands, for cells of a grid row
    // The default null rectangle makes the test skip the geometry check, as for the non-grid
    // texts.
    const auto row = [](const char *name, WindowId form, const char *where, const char *text,
                        QRect twips = {}) {
        QTest::newRow(name) << form << where << text << twips;
    };
    const WindowId energy = WindowId::Energy, fibre = WindowId::DietaryFibre;
    const WindowId vitamins = WindowId::VitaminsQuickReference;
    const WindowId minerals = WindowId::MineralsQuickReference;
    row("energy names", energy, "Label5",
        "Fat  ...................... Alcohol ............... Protein ................ "
        "Carbohydrates ... Water .................. Dietary Fibre ......");
    row("fat", energy, "Label6", "  yields 37 kilojoules / 9 calories per gram");
    row("alcohol", energy, "Label7", "  yields 29 kilojoules / 7 calories per gram");
    row("protein", energy, "Label8", "  yields 17 kilojoules / 4 calories per gram");
    row("carbohydrates", energy, "Label9", "  yields 16 kilojoules / 4 calories per gram");
    row("water", energy, "Label10", "  yields 0 kilojoules / 0 calories per gram");
    row("fibre", energy, "Label11",
        "  yields 0 to 16 kilojoules / 0 to 4                      calories per gram "
        "depending                  on the degree to which it is digested.");
    row("fibre headings", fibre, "Label5", "Type of Fibre");
    row("solubility heading", fibre, "Label6", "Soluability");
    row("source heading", fibre, "Label7", "Source");
    row("fibre types", fibre, "Label8",
        "Cellulose ............................ Hemi-cellulose ................. Lignin "
        "................................... Pectin .................................. Gum "
        "(guar) ........................ Mucilage ............................");
    row("solubility", fibre, "Label9",
        "Insoluable ....... Insoluable ....... Insoluable ....... Soluable .......... Soluable "
        ".......... Soluable ..........");
    row("sources", fibre, "Label10",
        "Bran, nuts, wholegrains, vegetable skins Vegetables, fruit, nuts, wholegrains      Bran, "
        "fruit skins, nuts, wholegrains         Legumes, some fruits / vegetables, nuts Seeds of "
        "the guar bean                Seeds");
    // The header at "@0|0" is the leftmost label of the row at top 0, and it must cover px(240),
    // px(0), px(975), px(255).
    row("vitamins header", vitamins, "@0|0", "Vitamins", {240, 0, 975, 255});
    row("deficiency header", vitamins, "@0|1", "Signs of Deficiency", {2400, 0, 2055, 255});
    row("overdose header", vitamins, "@0|2", "Signs of Overdose", {6480, 0, 1935, 255});
    row("key", vitamins, "@6360|0", "KEY:");
    row("key red", vitamins, "@6360|1", "Fat-Soluable Vitamins", {600, 6360, 1680, 255});
    row("key blue", vitamins, "@6360|2", "Water-Soluable Vitamins", {2280, 6360, 2055, 255});
    row("thiamin lack", vitamins, "Thiamin|1", "Beriberi, Wernicke Korsikoff Syndrome.",
        {1560, 1080, 3735, 255});
    row("thiamin excess", vitamins, "Thiamin|2",
        "The only reports of toxicity have followed its injection.", {5520, 1080, 3975, 255});
    row("B6 lack", vitamins, "Vitamin B6|1", "Deficiencies are virtually unkown.",
        {1560, 2760, 3735, 255});
    row("B6 excess", vitamins, "Vitamin B6|2",
        "Nerve ending problems in fingers/toes, trouble walking.", {5520, 2760, 3975, 255});
    row("biotin lack", vitamins, "Biotin|1", "Deficiencies are virtually unknown.",
        {1560, 4080, 3735, 255});
    row("biotin excess", vitamins, "Biotin|2", "Unknown of from dietary sources.",
        {5520, 4080, 3975, 255});
    row("D lack", vitamins, "Vitamin D|1",
        "Osteoporosis, osteomalacia, rickets, muscle twitch- ing, cramps, and convulsions.",
        {1560, 5040, 3735, 375});
    row("D excess", vitamins, "Vitamin D|2",
        "Nausea, weakness, excess urination, hypercalcaemia, kidney damage or failure, and "
        "possibly even death.",
        {5520, 5040, 3975, 495});
    row("mineral header", minerals, "@0|0", "Mineral", {120, 0, 855, 255});
    row("mineral deficiency header", minerals, "@0|1", "Signs of Deficiency", {2160, 0, 2055, 255});
    row("iodine lack", minerals, "Iodine|1",
        "Goitre (enlargement of thyroid gland), cretinism (in fetus).", {1200, 1920, 3975, 255});
    row("iodine excess", minerals, "Iodine|2", "Overactive thyroid gland and possibly goitre.",
        {5400, 1920, 4215, 255});
    row("chromium lack", minerals, "Chromium|1", "Chromium deficiency is almost unheard of.",
        {1200, 6120, 3975, 255});
    row("chromium excess", minerals, "Chromium|2", "An overdose of chromium from food is unknown.",
        {5400, 6120, 4215, 255});
}

// Columns broken into lines by hand read as stored once their breaks are blanks again.
void IllustratedPageTests::quotedTextsShowExactly() {
    QFETCH(WindowId, form);
    QFETCH(QString, where);
    QFETCH(QString, text);
    QFETCH(QRect, twips);
    DesignedWindow *page = openWindow(form);
    QVERIFY(page);
    QLabel *label = labelAt(page, where);
    QVERIFY2(label, qPrintable(where));
    // text() returns a copy, so the replace changes only what is compared and leaves the label as
    // it is.
    QCOMPARE(label->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), text);
    QVERIFY(label->isVisible());
    // The quoted texts must be shown but not be selectable by mouse.
    QVERIFY(!(label->textInteractionFlags() & Qt::TextSelectableByMouse));
    if (!twips.isNull())
        QCOMPARE(label->geometry(),
                 QRect(px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())));
}

// The fibre row's text wraps inside a run of blanks; the lines after the
// first start in the column its blanks set, under "yields".
void IllustratedPageTests::wrappedFibreRowKeepsItsColumn() {
    DesignedWindow *page = openWindow(WindowId::Energy);
    QVERIFY(page);
    QLabel *label = labelAt(page, QStringLiteral("Label11"));
    QVERIFY(label);
    // The wrapped lines are held as explicit newlines in the label's text, three for this row.
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    const QFontMetricsF metrics(label->font());
    const auto lead = [&](const QString &line) {
        // The lead is the width of the blanks before the first non-blank character, measured in
        // the label's font, so it is a column position and not a character count.
        const qsizetype words = line.indexOf(QRegularExpression(QStringLiteral("\\S")));
        return metrics.horizontalAdvance(line.left(words));
    };
    // A zero lead on the first line would make the equality below say nothing, so it must be
    // positive.
    QVERIFY(lead(lines[0]) > 0);
    for (const QString &line : lines)
        QCOMPARE(lead(line), lead(lines[0]));
}

void IllustratedPageTests::tableEntriesStandLevel_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QStringList>("columns"); // the labels of row {row}, "name:line"
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("lineCounts"); // "name:lines" for every label of the table
    // For energy, row 2 becomes "Label5:2" and "Label8:0": the third name in Label5 must stand
    // level with the first line of Label8, its value.
    QTest::newRow("energy") << WindowId::Energy << QStringList{"Label5:{row}", "Label{row+6}:0"}
                            << 6 << QStringList{"Label5:6", "Label6:1",  "Label7:1", "Label8:1",
                                                "Label9:1", "Label10:1", "Label11:3"};
    QTest::newRow("fibre") << WindowId::DietaryFibre
                           << QStringList{"Label8:{row}", "Label9:{row}", "Label10:{row}"} << 6
                           << QStringList{"Label5:1", "Label6:1", "Label7:1",
                                          "Label8:6", "Label9:6", "Label10:6"};
}

// Every entry of a column takes a line of its own, 240 twips below the one
// above, level with its neighbours in the other columns.
void IllustratedPageTests::tableEntriesStandLevel() {
    QFETCH(WindowId, form);
    QFETCH(QStringList, columns);
    QFETCH(int, rows);
    QFETCH(QStringList, lineCounts);
    DesignedWindow *page = openWindow(form);
    QVERIFY(page);
    // Lets pending layout and paint work finish before labels are grabbed.
    settle();
    auto *frame = page->findChild<QGroupBox *>(QStringLiteral("Frame1"));
    QVERIFY(frame);
    // One line of text every 240 twips; inkTops inspects bands of this height.
    const int pitch = px(240);
    for (const QString &count : lineCounts) {
        auto *label = frame->findChild<QLabel *>(count.section(QLatin1Char(':'), 0, 0));
        QVERIFY2(label, qPrintable(count));
        // Energy's fibre label must paint three lines and each other value one, in line with the
        // three-line wrap checked in wrappedFibreRowKeepsItsColumn.
        QCOMPARE(linesWithInk(label, pitch), count.section(QLatin1Char(':'), 1).toInt());
    }
    int firstLine = -1;
    for (int row = 0; row < rows; ++row) {
        QList<int> tops;
        for (const QString &column : columns) {
            const QString place = QString(column)
                                      .replace(QStringLiteral("{row+6}"), QString::number(row + 6))
                                      .replace(QStringLiteral("{row}"), QString::number(row));
            auto *label = frame->findChild<QLabel *>(place.section(QLatin1Char(':'), 0, 0));
            QVERIFY2(label, qPrintable(place));
            const int line = place.section(QLatin1Char(':'), 1).toInt();
            const int top = inkTops(label, pitch).value(line, -1);
            QVERIFY2(top >= 0, qPrintable(place));
            // Adding the label's y turns the ink top into frame coordinates, so labels with
            // different tops can be compared.
            tops.append(label->y() + top);
        }
        const auto [low, high] = std::ranges::minmax(tops);
        // The entries of one row may differ by one pixel at most, which allows for rounding.
        QVERIFY2(high - low <= 1, qPrintable(QStringLiteral("row %1").arg(row + 1)));
        if (firstLine < 0)
            firstLine = low;
        // The first row sets the base and row n must stand n pitches lower, within one pixel; e.g.
        // with a base of 40 and a 16-pixel pitch, row index 3 must lie between 87 and 89.
        QVERIFY2(std::abs(low - (firstLine + row * pitch)) <= 1,
                 qPrintable(QStringLiteral("row %1").arg(row + 1)));
    }
}

void IllustratedPageTests::chartAndFocusBoxTakeTurns() {
    DesignedWindow *page = openFromMenu("damint", WindowId::MacronutrientQuickReference);
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto *chart = page->findChild<QLabel *>(QStringLiteral("Picture1"));
    auto *box = page->findChild<QLineEdit *>(QStringLiteral("Text2"));
    auto *article = page->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(chart && box && article);
    // The chart label takes the focus at opening, not the article.
    QCOMPARE(QApplication::focusWidget(), chart);
    QVERIFY(box->y() >= page->clientArea()->height()); // below the visible area
    // The chart is cut off at the edges of its box.
    QCOMPARE(chart->size(), QSize(px(4695), px(4575)));
    QVERIFY(chart->pixmap().deviceIndependentSize().width() > chart->width());
    // Tab and Shift+Tab alternate between only these two controls. The article box never takes the
    // keyboard focus, its focus policy being click only.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(page->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(page->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), chart);
    }
    QTest::keyClick(page->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(page->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), chart);

    // Maximising leaves the article and the chart in the top-left part.
    const QRect articleAt = article->geometry(), chartAt = chart->geometry();
    // The geometries taken just before maximising show whether the controls keep their place and
    // size instead of stretching.
    page->showMaximized();
    settle();
    QVERIFY(page->isMaximized());
    QCOMPARE(article->geometry(), articleAt);
    QCOMPARE(chart->geometry(), chartAt);
}

void IllustratedPageTests::eachTipsBoxCopiesOnlyItsOwnTips() {
    DesignedWindow *page = openFromMenu("WLT", WindowId::WeightLossTips);
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto *first = page->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    auto *second = page->findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
    QVERIFY(first && second);
    // The hidden line edit Text3 holds the focus at opening, not either tips box.
    QCOMPARE(QApplication::focusWidget(), page->findChild<QLineEdit *>(QStringLiteral("Text3")));

    // Numbers, stops and blanks as the list has always had them.
    const QStringList upper = first->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(upper.first(), QStringLiteral("1.   Drink more water."));
    // Splitting text that ends in a newline leaves an empty last piece, hence seven pieces for six
    // tips.
    QCOMPARE(upper.size(), 7); // six tips, each ending its line
    QVERIFY(upper.last().isEmpty());
    for (int i = 0; i < 6; ++i)
        QVERIFY2(upper[i].startsWith(QStringLiteral("%1.   ").arg(i + 1)), qPrintable(upper[i]));
    int next = 7;
    // Captures the number and the run of blanks after its stop. A line without a number must be a
    // continuation indented exactly six blanks.
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.( +)\\S"));
    for (const QString &line : second->toPlainText().split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch m = numbered.match(line);
        if (!m.hasMatch()) {
            QVERIFY2(line.startsWith(QStringLiteral("      ")) && !line.at(6).isSpace(),
                     qPrintable(line));
            continue;
        }
        QCOMPARE(m.captured(1).toInt(), next);
        // One-digit numbers take three blanks after the stop and two-digit numbers one, e.g. "9.
        // " and "10. ".
        QCOMPARE(m.captured(2).size(), next < 10 ? 3 : 1);
        ++next;
    }
    // The numbering runs on from the upper list, 7 to 15, nine tips, which leaves next at 16.
    QCOMPARE(next, 16);
    QVERIFY(second->toPlainText().contains(QChar(0xBD))); // ½

    // A click gives a box the focus; Select All and Copy take only its tips.
    for (QPlainTextEdit *box : {second, first}) {
        // A click near the viewport's top-left corner is enough to give the box the focus, its
        // policy being click focus.
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(QApplication::focusWidget(), box);
        // Clearing the clipboard first means the text read back must come from this copy.
        QApplication::clipboard()->clear();
        copyAll(box);
        // The clipboard must hold exactly this box's text, with none of the other box's tips.
        QCOMPARE(QApplication::clipboard()->text(), box->toPlainText());
    }
    // The picture stands to the right of the upper list.
    auto *image = page->findChild<QLabel *>(QStringLiteral("Image1"));
    QVERIFY(image && image->x() > first->geometry().right());
}

void IllustratedPageTests::gridsFollowTheirStoredRows_data() {
    QTest::addColumn<WindowId>("form");
    QTest::newRow("vitamins") << WindowId::VitaminsQuickReference;
    QTest::newRow("minerals") << WindowId::MineralsQuickReference;
}

// Each stored row stands at its place with its heights, name colour and the
// rule under it; the rules end at x 9600 however wide the maximised window is.
void IllustratedPageTests::gridsFollowTheirStoredRows() {
    QFETCH(WindowId, form);
    const TableGridDesign &grid = *gridOf(form);
    DesignedWindow *page = openWindow(form);
    QVERIFY(page && page->isMaximized());
    settle();
    // The maximised client area is wider than x 9600, so rules ending there show they do not
    // follow the window's width.
    QVERIFY(page->clientArea()->width() > px(9600));
    QList<LineControl *> lines = page->findChildren<LineControl *>();
    // Counts line controls with exactly this line and width. isRule asks for exactly one of each
    // kind, so a doubled or missing line fails.
    const auto ruleAt = [&](QLine line, int width) {
        return std::ranges::count_if(lines, [&](const LineControl *l) {
            return l->line() == line && l->lineWidth() == width;
        });
    };
    // A rule is a pair of lines sharing a start: a 2-wide line to greyEnd and a 1-wide line to
    // whiteEnd.
    const auto isRule = [&](QLine line, int greyEnd, int whiteEnd) {
        return ruleAt(QLine(line.p1(), QPoint(greyEnd, line.y2())), 2) == 1 &&
               ruleAt(QLine(line.p1(), QPoint(whiteEnd, line.y2())), 1) == 1;
    };
    // The header rule comes first; each row's name cell must start below the rule before it.
    int previousRule = px(grid.headerRule);
    QVERIFY(isRule(QLine(0, previousRule, px(9600), previousRule), px(9600), px(9600)));
    for (const GridRow &row : gridRows(grid)) {
        const QList<QLabel *> cells = gridRow(page, row.name);
        QCOMPARE(cells.size(), 3);
        QVERIFY2(cells[0]->y() > previousRule, qPrintable(row.name));
        // The name cell is 255 twips high in every row; the other two cells take their heights
        // from the stored row.
        QCOMPARE(cells[0]->height(), px(255));
        QCOMPARE(cells[0]->palette().color(QPalette::WindowText), colourFromBgr(row.colour));
        QCOMPARE(cells[1]->height(), px(row.deficiencyHeight));
        QCOMPARE(cells[2]->height(), px(row.overdoseHeight));
        QCOMPARE(cells[1]->x(), px(grid.deficiency.left));
        QCOMPARE(cells[2]->x(), px(grid.overdose.left));
        const int rule = px(row.ruleUnder);
        // Only Biotin's rule runs further, its 2-wide line to x 9720 and its 1-wide line to x
        // 9840.
        const bool longer = row.name == QLatin1String("Biotin");
        QVERIFY2(isRule(QLine(0, rule, px(9600), rule), longer ? px(9720) : px(9600),
                        longer ? px(9840) : px(9600)),
                 qPrintable(row.name));
        // After the loop, previousRule holds the last row's rule, which is where the column rules
        // must end.
        previousRule = rule;
    }
    // The column rules run from the top of the header to the last rule.
    for (const GridRule &r : grid.columnRules)
        QVERIFY(isRule(QLine(px(r.x1), px(r.y1), px(r.x2), previousRule), px(r.x2), px(r.x2)));
    // No line may end past x 9840, the end of Biotin's longer rule.
    for (LineControl *line : lines)
        QVERIFY(line->line().x2() <= px(9840));

    if (form == WindowId::VitaminsQuickReference) {
        // The key's line ends exactly at the bottom edge of the restored client area.
        const QList<QLabel *> key = labelsAt(page, px(6360));
        QCOMPARE(key.size(), 3);
        QCOMPARE(key[1]->palette().color(QPalette::WindowText), colourFromBgr(kRed));
        QCOMPARE(key[2]->palette().color(QPalette::WindowText), colourFromBgr(kBlue));
        // The key is found while the window is maximised and checked after restoring. bottom() is
        // the last pixel row inside the label, hence the + 1 to reach the client area's height.
        page->showNormal();
        settle();
        QCOMPARE(key[0]->geometry().bottom() + 1, page->clientArea()->height());
    }
}

void IllustratedPageTests::everyTextFitsItsPlace_data() {
    QTest::addColumn<WindowId>("form");
    // Each window gives one data row, named by nameOf.
    for (WindowId form : {WindowId::Energy, WindowId::DietaryFibre,
                          WindowId::MacronutrientQuickReference, WindowId::WeightLossTips,
                          WindowId::VitaminsQuickReference, WindowId::MineralsQuickReference})
        QTest::newRow(qPrintable(nameOf(form))) << form;
}

// Articles show all their text; table columns show every entry's words on
// its own line; grid cells show their whole text in their fixed height, ours
// at the normal width of the face, the stored ones condensed where they must be.
void IllustratedPageTests::everyTextFitsItsPlace() {
    QFETCH(WindowId, form);
    DesignedWindow *page = openWindow(form);
    QVERIFY(page);
    settle();
    for (auto *box : page->findChildren<QPlainTextEdit *>()) {
        // A positive over is how far the last line of text falls below the box's viewport, and the
        // message reports it.
        const qreal over = lastTextLineBottom(*box) - box->viewport()->height();
        QVERIFY2(
            over <= 0,
            qPrintable(QStringLiteral("%1: %2 px below the box").arg(box->objectName()).arg(over)));
    }
    const int pitch = px(240);
    // Matches a trailing dot leader with the blanks around it, e.g. the dots after "Alcohol". The
    // leader is removed before measuring, so leaders may run to the edge.
    static const QRegularExpression leader(QStringLiteral("\\s*\\.{2,}\\s*$"));
    for (auto *label : page->findChildren<QLabel *>()) {
        // Pictures and empty labels have no text to measure.
        if (!label->pixmap().isNull() || label->text().isEmpty())
            continue;
        const QString where = label->objectName() + ": " + label->text();
        const QFontMetricsF metrics(label->font());
        // Labels in a group box are table columns with one entry per line. The line count times
        // the pitch may exceed the height by half a pitch at most; e.g. at 16 pixels, six lines
        // need a height of 88 or more.
        if (qobject_cast<QGroupBox *>(label->parentWidget())) {
            const QStringList lines = label->text().split(QLatin1Char('\n'));
            QVERIFY2(lines.size() * pitch <= label->height() + pitch / 2, qPrintable(where));
            for (QString line : lines)
                QVERIFY2(metrics.horizontalAdvance(line.remove(leader)) <= label->width(),
                         qPrintable(where));
            continue;
        }
        // Other labels wrap, so the text is laid out at the label's width in a very tall rectangle
        // to find the height it needs.
        const QRectF needed =
            metrics.boundingRect(QRectF(0, 0, label->width(), 1e6),
                                 Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        QVERIFY2(qRound(needed.height()) <= label->height(), qPrintable(where));
        // A single word wider than the label cannot be wrapped and would be cut off.
        for (const QString &word : label->text().split(QLatin1Char(' ')))
            QVERIFY2(metrics.horizontalAdvance(word) <= label->width(), qPrintable(where));
        const QList<QLabel *> row = labelsAt(page, label->y());
        // The row's leftmost label names the row, so every cell of a quoted grid row is spared the
        // stretch check.
        const bool quoted = !row.isEmpty() && isQuotedRow(row.first()->text());
        // Our own texts fit unsqueezed but for a hair that keeps them clear of
        // the column lines.
        if (!quoted)
            QVERIFY2(label->font().stretch() == QFont::AnyStretch || label->font().stretch() >= 95,
                     qPrintable("condensed: " + where));
    }
}

QTEST_MAIN(IllustratedPageTests)
#include "illustrated_page_tests.moc"
