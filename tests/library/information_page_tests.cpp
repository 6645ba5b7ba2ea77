/*
 * Qt Test suite that opens each information page of the program and checks it against its
 * catalogue row. It checks the window's caption and size, the article box's geometry, stored text,
 * font, colours and scroll bars, and the focus box that waits below the visible area. The init and
 * cleanup slots start a fresh program before every test function and data row and stop it
 * afterwards. Data-driven tests take one WindowId per row, mostly from addPageRows, which covers
 * the catalogue pages and adds the Copying / Printing Text window. Other tests cover Tab order,
 * locked articles resisting edits, copying through the context menu, edits lost on reopening,
 * resizing, and the maximised pages.
 */
#include "support/catalogue_rows.h"
#include "support/text_layout.h"
#include "support/window_test.h"

#include "library/page_catalogue.h"
#include "shell/help_windows.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <set>

using namespace tavelin;
using tavelin::test::findInformationPage;
using tavelin::test::lastTextLineBottom;

namespace {

// Passes the size explicitly, so the view does not need a terminating null.
QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The stored article, read straight from the resource.
QString storedArticle(const InformationPageDesign &page) {
    QFile file(QString::fromStdString(articleResource(page)));
    // A failed open yields an empty string, which pageOpensAsDesigned rejects with its isEmpty
    // check.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Converts each twips value on its own, so rounding applies to the width and height rather than to
// the right and bottom edges.
QRect pixels(int left, int top, int width, int height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// The window each main-menu command opens, by item name.
// The page in the catalogue, or the Copying / Printing Text window, which is a
// page of the same kind opened from the Help menu.
const InformationPageDesign *pageRow(WindowId form) {
    // The Copying / Printing Text window is looked up through copyingHintsPage rather than through
    // the catalogue search. Callers dereference the result without checking it.
    if (form == WindowId::CopyingHints)
        return &copyingHintsPage();
    return findInformationPage(form);
}

// Adds one row per catalogue page, named by windowName. With withFocusBoxOnly set, only pages that
// have a focus box get a row. The Copying / Printing Text row is appended in both cases.
void addPageRows(bool withFocusBoxOnly = false) {
    QTest::addColumn<WindowId>("form");
    for (const InformationPageDesign &page : informationPages())
        if (!withFocusBoxOnly || page.focusBox)
            QTest::newRow(windowName(page.window).data()) << page.window;
    QTest::newRow(qPrintable(test::WindowTest::nameOf(WindowId::CopyingHints)))
        << WindowId::CopyingHints;
}

// Finds the article by its object name and returns nullptr if no such child exists; several tests
// check this with QVERIFY.
QPlainTextEdit *articleOf(QWidget *page) {
    return page->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
}

// Returns nullptr without searching when the row has no focus box. Otherwise it looks up a
// QLineEdit by the designed name, which the catalogue test limits to Text2 or Text3.
QWidget *focusBoxOf(QWidget *page, const InformationPageDesign &row) {
    return row.focusBox ? page->findChild<QLineEdit *>(qs(row.focusBox->name)) : nullptr;
}

// The page's tab stops in order: a picture box comes before the focus box.
QList<QWidget *> tabStopsOf(QWidget *page, const InformationPageDesign &row) {
    // The article is never added, because the Tab tests expect Tab to skip it. The list can be
    // empty, or hold one or two widgets.
    QList<QWidget *> stops;
    if (auto *chart = page->findChild<QWidget *>(QStringLiteral("Picture1")))
        stops.append(chart);
    if (QWidget *box = focusBoxOf(page, row))
        stops.append(box);
    return stops;
}

// createStandardContextMenu hands ownership of the new menu to the caller, so the unique_ptr
// deletes it when it is replaced or goes out of scope.
std::unique_ptr<QMenu> contextMenu(QPlainTextEdit *box) {
    return std::unique_ptr<QMenu>(box->createStandardContextMenu());
}

// Matches on the object names Qt gives its standard context-menu actions, such as "edit-copy".
// Returns nullptr when no action has that name, which the locked-page check accepts.
QAction *menuAction(const QMenu &menu, const char *name) {
    for (QAction *a : menu.actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

} // namespace

class InformationPageTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // setUpOnce runs once per run, while startProgram and stopProgram bracket every test function
    // and data row. Counts such as beeps() are therefore expected to start over for each row.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void catalogueKeepsTheRulesOfThePages();
    void pageOpensAsDesigned_data() { addPageRows(); }
    void pageOpensAsDesigned();
    void keysTypedAtOnceGoIntoTheFocusBox_data() { addPageRows(); }
    void keysTypedAtOnceGoIntoTheFocusBox();
    void tabNeverEntersTheArticle_data() { addPageRows(); }
    void tabNeverEntersTheArticle();
    void clickShowsTheCaretAndLockedTextStays_data() { addPageRows(); }
    void clickShowsTheCaretAndLockedTextStays();
    void contextMenuCopiesTheWholeArticle_data() { addPageRows(); }
    void contextMenuCopiesTheWholeArticle();
    void editsAreGoneWhenThePageOpensAgain_data();
    void editsAreGoneWhenThePageOpensAgain();
    // Only pages with a focus box, plus the Copying / Printing Text window, because the test reads
    // the box's geometry without a null check.
    void resizingMovesNothingAndUncoversTheFocusBox_data() { addPageRows(true); }
    void resizingMovesNothingAndUncoversTheFocusBox();
    void articleFitsItsBox_data();
    void articleFitsItsBox();
    void form5AndForm42UncoverTheirFocusBoxesWhereDesigned();
    void maximisedPagesKeepTheArticleInTheCorner();
};

// Walks the catalogue without opening any window. It checks per-page rules and collects sets that
// are compared exactly at the end.
void InformationPageTests::catalogueKeepsTheRulesOfThePages() {
    std::set<WindowId> names, unlocked, withoutFocusBox, scrolling;
    for (const InformationPageDesign &page : informationPages()) {
        const WindowId name = page.window;
        const QByteArray form = nameOf(name).toLatin1();
        // insert().second is false for a repeated window id, so each page may appear only once.
        QVERIFY2(names.insert(name).second, form);
        const WindowSettings *window = &windowSettings(page.window);
        QVERIFY2(page.points == 8.25 || page.points == 9.75, form);
        QCOMPARE(page.face, std::string_view("MS Sans Serif"));
        // The row carries no article text; the text comes from the resource that storedArticle
        // reads.
        QVERIFY2(page.article.empty(), form);
        QVERIFY2(page.width > 0 && page.height > 0, form);
        if (!page.locked)
            unlocked.insert(name);
        if (page.scrolls)
            scrolling.insert(name);
        if (!page.focusBox) {
            withoutFocusBox.insert(name);
            continue;
        }
        const FocusBox &box = *page.focusBox;
        // Only these two pages name their box Text3; every other page uses Text2.
        const bool third = name == WindowId::AerobicDancing || name == WindowId::WeightLossTips;
        QCOMPARE(box.name, std::string_view(third ? "Text3" : "Text2"));
        const bool indented = name == WindowId::FolicAcid || name == WindowId::Zinc ||
                              name == WindowId::AerobicTrainingTips ||
                              name == WindowId::WhatVersusHowMuch;
        QCOMPARE(box.left, indented ? 240 : 120);
        // The box's top must lie 45 to 525 twips past the window's designed height, which puts it
        // just out of view. For example, a window height of 6000 and a box top of 6100 give 100,
        // which passes.
        const int below = box.top - window->height;
        QVERIFY2(below >= 45 && below <= 525, form);
        // Only these width and height pairs, in twips, are allowed for a focus box.
        const std::set<std::pair<int, int>> sizes{
            {150, 285}, {255, 285}, {375, 285}, {150, 375}, {150, 195}};
        QVERIFY2(sizes.count({box.width, box.height}), form);
        // Protein is the only page whose box has a border.
        QCOMPARE(box.bordered, name == WindowId::Protein);
    }
    QCOMPARE(names.size(), size_t(57)); // with the four that add a table or a picture
    QCOMPARE(unlocked, (std::set<WindowId>{WindowId::VitaminB6, WindowId::RunningAndJogging}));
    QCOMPARE(withoutFocusBox,
             (std::set<WindowId>{WindowId::VitaminA, WindowId::Energy, WindowId::Cholesterol,
                                 WindowId::DietaryFibre, WindowId::Rollerblading}));
    QCOMPARE(scrolling, std::set<WindowId>{WindowId::Protein});
}

void InformationPageTests::pageOpensAsDesigned() {
    QFETCH(WindowId, form);
    const InformationPageDesign &row = *pageRow(form);
    DesignedWindow *page = openWindow(form);
    QVERIFY(page);
    // Opening one page should give exactly one beep.
    QCOMPARE(beeps(), 1);
    QCOMPARE(modalWindow(), page);
    const WindowSettings &settings = windowSettings(row.window);
    QCOMPARE(page->windowTitle(), qs(settings.caption));
    QCOMPARE(page->isMaximized(), settings.maximised);
    // A maximised page's size depends on the screen, so the designed size is compared only for
    // normal windows.
    if (!settings.maximised)
        QCOMPARE(page->clientArea()->size(),
                 QSize(twipsToPixels(settings.width), twipsToPixels(settings.height)));

    QPlainTextEdit *article = articleOf(page);
    QVERIFY(article);
    QCOMPARE(article->geometry(), pixels(row.left, row.top, row.width, row.height));
    const QString stored = storedArticle(row);
    QVERIFY(!stored.isEmpty());
    QCOMPARE(article->toPlainText(), stored);
    QCOMPARE(article->isReadOnly(), row.locked);
    QCOMPARE(article->font().pointSizeF(), row.points);
    // The article's background is expected to be light grey.
    QCOMPARE(article->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    // ClickFocus lets a mouse click reach the article while Tab cannot.
    QCOMPARE(article->focusPolicy(), Qt::ClickFocus);
    // A frame and a visible vertical scroll bar are expected exactly when the row scrolls.
    QCOMPARE(article->frameShape() != QFrame::NoFrame, row.scrolls);
    QCOMPARE(article->verticalScrollBar()->isVisible(), row.scrolls);
    QVERIFY(!article->horizontalScrollBar()->isVisible());
    // The article opens scrolled to the top, with the caret at position 0 and nothing selected.
    QVERIFY(!article->textCursor().hasSelection());
    QCOMPARE(article->textCursor().position(), 0);
    QCOMPARE(article->verticalScrollBar()->value(), 0);

    // Focus checks are only meaningful once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto *box = static_cast<QLineEdit *>(focusBoxOf(page, row));
    // value(0) gives nullptr when the list is empty, so a page with no picture and no focus box
    // must have no focus widget.
    QCOMPARE(QApplication::focusWidget(), tabStopsOf(page, row).value(0));
    if (!row.focusBox)
        return;
    QVERIFY(box);
    const FocusBox &design = *row.focusBox;
    QCOMPARE(box->geometry(), pixels(design.left, design.top, design.width, design.height));
    // The box starts at or below the bottom edge of the client area unless the page is maximised.
    QVERIFY2(box->y() >= page->clientArea()->height() || settings.maximised,
             "below the visible area");
    // A bordered box shows "Text2" as its text; any other box starts empty.
    QCOMPARE(box->text(), design.bordered ? QStringLiteral("Text2") : QString());
    QCOMPARE(box->hasFrame(), design.bordered);
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
}

void InformationPageTests::keysTypedAtOnceGoIntoTheFocusBox() {
    QFETCH(WindowId, form);
    const InformationPageDesign &row = *pageRow(form);
    DesignedWindow *page = openWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(page));
    const QString before = articleOf(page)->toPlainText();
    // Iterates the four characters of "diet"; a QByteArray built from a literal excludes the
    // terminating null.
    for (char key : QByteArray("diet"))
        QTest::keyClick(page->windowHandle(), key);
    // Neither Return nor Escape may close the page or alter the article.
    QTest::keyClick(page->windowHandle(), Qt::Key_Return);
    QTest::keyClick(page->windowHandle(), Qt::Key_Escape);
    settle();
    QVERIFY(page->isVisible());
    QCOMPARE(articleOf(page)->toPlainText(), before);
    // The caret starts at the beginning of the box: a bordered box keeps its "Text2" after it.
    // Where a picture takes the focus first, the keys change nothing.
    auto *box = qobject_cast<QLineEdit *>(focusBoxOf(page, row));
    // When the box holds focus first, the keys go in at caret position 0. A bordered box therefore
    // reads "dietText2". Where a picture takes focus first, the box stays empty. box being
    // non-null keeps first() from reading an empty list.
    if (box && tabStopsOf(page, row).first() == box)
        QCOMPARE(box->text(),
                 row.focusBox->bordered ? QStringLiteral("dietText2") : QStringLiteral("diet"));
    else if (box)
        QCOMPARE(box->text(), QString());
    // The keys must add no beep beyond the one made on opening.
    QCOMPARE(beeps(), 1);
}

void InformationPageTests::tabNeverEntersTheArticle() {
    QFETCH(WindowId, form);
    const InformationPageDesign &row = *pageRow(form);
    DesignedWindow *page = openWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(page));
    QPlainTextEdit *article = articleOf(page);
    const QList<QWidget *> stops = tabStopsOf(page, row);
    // Indexes wrap around, so with one stop both Tab and Backtab expect it. For [Picture1, Text2],
    // stop(1) is Text2 and stop(0) is Picture1. With only [Text2], 1 % 1 is 0, so stop(1) is Text2
    // too. An empty list expects no focus widget.
    const auto stop = [&](qsizetype i) {
        return stops.isEmpty() ? nullptr : stops[i % stops.size()];
    };
    // Three rounds show that focus keeps cycling among the tab stops without ever landing on the
    // article.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(page->windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stop(1));
        QTest::keyClick(page->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), stop(0));
    }
    // From inside the article, Tab leaves it for the first tab stop where there is one.
    QTest::mouseClick(article->viewport(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), article);
    const QString before = article->toPlainText();
    QTest::keyClick(page->windowHandle(), Qt::Key_Tab);
    // On a page without tab stops, only the unchanged text is checked. That shows Tab did not
    // insert a tab character.
    if (!stops.isEmpty())
        QCOMPARE(QApplication::focusWidget(), stop(0));
    QCOMPARE(article->toPlainText(), before);
}

void InformationPageTests::clickShowsTheCaretAndLockedTextStays() {
    QFETCH(WindowId, form);
    const InformationPageDesign &row = *pageRow(form);
    DesignedWindow *page = openWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(page));
    QPlainTextEdit *article = articleOf(page);
    // A click inside the viewport gives focus, as ClickFocus allows.
    QTest::mouseClick(article->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(QApplication::focusWidget(), article);
    // The caret moves with the keys, locked or not.
    QVERIFY(article->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QTest::keyClick(article, Qt::Key_Home);
    const int start = article->textCursor().position();
    QTest::keyClick(article, Qt::Key_Down);
    QVERIFY(article->textCursor().position() > start);
    QTest::keyClick(article, Qt::Key_End, Qt::ControlModifier);
    // characterCount includes the final paragraph separator, so the last caret position is one
    // less.
    QCOMPARE(article->textCursor().position(), article->document()->characterCount() - 1);
    // Unlocked pages end here; the edit attempts below apply only to locked articles.
    if (!row.locked)
        return;

    const QString stored = storedArticle(row);
    // The clipboard is filled first so that a paste that got through would show up in the text.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(article, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(article, QStringLiteral("typed"));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Delete, Qt::Key_Backspace})
        QTest::keyClick(article, key);
    QTest::keyClick(article, Qt::Key_A, Qt::ControlModifier);
    for (Qt::Key key : {Qt::Key_X, Qt::Key_V, Qt::Key_Z})
        QTest::keyClick(article, key, Qt::ControlModifier);
    QTest::keyClick(article, Qt::Key_Delete);
    settle();
    QCOMPARE(article->toPlainText(), stored);
}

void InformationPageTests::contextMenuCopiesTheWholeArticle() {
    QFETCH(WindowId, form);
    const InformationPageDesign &row = *pageRow(form);
    DesignedWindow *page = openWindow(form);
    QPlainTextEdit *article = articleOf(page);
    // The default policy makes a right-click build the standard menu that contextMenu reproduces.
    QCOMPARE(article->contextMenuPolicy(), Qt::DefaultContextMenu);
    // Clearing the clipboard first proves that the text compared later came from Copy.
    QApplication::clipboard()->clear();

    auto menu = contextMenu(article);
    QAction *selectAll = menuAction(*menu, "select-all");
    QVERIFY(selectAll && selectAll->isEnabled());
    // On a locked article, each editing action must be either missing or disabled.
    if (row.locked)
        for (const char *edit : {"edit-cut", "edit-paste", "edit-delete", "edit-undo"}) {
            QAction *a = menuAction(*menu, edit);
            QVERIFY2(!a || !a->isEnabled(), edit);
        }
    selectAll->trigger();

    // The menu is created again after select-all so that its Copy action reflects the new
    // selection.
    menu = contextMenu(article);
    QAction *copy = menuAction(*menu, "edit-copy");
    QVERIFY(copy && copy->isEnabled());
    copy->trigger();
    // Line ends and tabs come out as stored.
    QCOMPARE(QApplication::clipboard()->text(), storedArticle(row));
    QCOMPARE(article->toPlainText(), storedArticle(row));
}

// Rows for the pages whose article accepts typing.
void InformationPageTests::editsAreGoneWhenThePageOpensAgain_data() {
    QTest::addColumn<WindowId>("form");
    for (WindowId form : {WindowId::VitaminB6, WindowId::RunningAndJogging, WindowId::CopyingHints})
        QTest::newRow(qPrintable(nameOf(form))) << form;
}

void InformationPageTests::editsAreGoneWhenThePageOpensAgain() {
    QFETCH(WindowId, form);
    const InformationPageDesign &row = *pageRow(form);
    DesignedWindow *page = openWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(page));
    QPlainTextEdit *article = articleOf(page);
    QTest::mouseClick(article->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::keyClick(article, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(article, QStringLiteral("My note"));
    QTest::keyClick(article, Qt::Key_Return);
    const QString stored = storedArticle(row);
    // The typed note and its line break come before the stored text.
    QCOMPARE(article->toPlainText(), "My note\n" + stored);
    QVERIFY(page->close());
    settle();
    // Closing must remove the page, so no window is registered for the form.
    QVERIFY(!window(form));

    page = openWindow(form);
    QVERIFY(page);
    QCOMPARE(articleOf(page)->toPlainText(), stored);
    // Opening the page twice makes two beeps.
    QCOMPARE(beeps(), 2);
}

void InformationPageTests::resizingMovesNothingAndUncoversTheFocusBox() {
    QFETCH(WindowId, form);
    const InformationPageDesign &row = *pageRow(form);
    DesignedWindow *page = openWindow(form);
    // Restoring first lets a page designed as maximised be resized.
    page->showNormal();
    settle();
    QPlainTextEdit *article = articleOf(page);
    QWidget *box = focusBoxOf(page, row);
    const QRect articleAt = article->geometry();
    const QRect boxAt = box->geometry();
    // Grows the window by 1200 twips each way. The box must then lie wholly inside the client
    // area, and neither widget may move. Halving the size afterwards must not move them either.
    const QSize grown = page->size() + QSize(twipsToPixels(1200), twipsToPixels(1200));
    page->resize(grown);
    settle();
    QCOMPARE(page->size(), grown);
    QCOMPARE(article->geometry(), articleAt);
    QCOMPARE(box->geometry(), boxAt);
    QVERIFY(page->clientArea()->rect().contains(box->geometry()));
    page->resize(page->size() / 2);
    settle();
    QCOMPARE(article->geometry(), articleAt);
    QCOMPARE(box->geometry(), boxAt);
}

// Only catalogue pages without a scroll bar get a row, so the Copying / Printing Text window is
// left out.
void InformationPageTests::articleFitsItsBox_data() {
    QTest::addColumn<WindowId>("form");
    for (const InformationPageDesign &page : informationPages())
        if (!page.scrolls)
            QTest::newRow(windowName(page.window).data()) << page.window;
}

// A box without a scroll bar shows only what fits: the whole article must,
// at the substitute face and size the page uses.
void InformationPageTests::articleFitsItsBox() {
    QFETCH(WindowId, form);
    const InformationPageDesign &row = *pageRow(form);
    DesignedWindow *page = openWindow(form);
    QVERIFY(page);
    settle();
    const QPlainTextEdit &article = *articleOf(page);
    // The text takes the box's designed width, less where it is kept clear
    // of a window edge that the box runs up to or past.
    const int designed = twipsToPixels(row.width);
    // If the box's right edge stays more than 2 pixels inside the client area, the viewport must
    // be exactly the designed width; otherwise it may be narrower. For example, x 8, designed
    // width 400 and client width 500 give 408 < 498, so the widths must match.
    if (article.x() + designed < page->clientArea()->width() - 2)
        QCOMPARE(article.viewport()->width(), designed);
    else
        QVERIFY(article.viewport()->width() <= designed);
    const qreal bottom = lastTextLineBottom(article);
    const int height = article.viewport()->height();
    // Converts the overflow into lines for the failure message. For example, 26 px at a line
    // spacing of 13 reports 2.0 lines.
    const qreal lines = (bottom - height) / QFontMetricsF(article.font()).lineSpacing();
    QVERIFY2(bottom <= height, qPrintable(QStringLiteral("%1 px below the box (%2 lines)")
                                              .arg(bottom - height)
                                              .arg(lines, 0, 'f', 1)));
}

void InformationPageTests::form5AndForm42UncoverTheirFocusBoxesWhereDesigned() {
    // Each case names the menu item, the form, and the extra client height in twips at which the
    // box's top first comes into view and at which the whole box fits.
    struct Case {
        const char *item;
        WindowId form;
        int firstUncoveredTwips, wholeTwips;
    };
    for (const Case &c : {Case{"vo", WindowId::VitaminsOverview, 165, 435},
                          Case{"Prot", WindowId::Protein, 225, 495}}) {
        DesignedWindow *page = openFromMenu(c.item, c.form);
        QVERIFY(page);
        QWidget *client = page->clientArea();
        // The client height at opening is the base that every grow step adds to.
        const int height = client->height();
        auto *box = page->findChild<QLineEdit *>(QStringLiteral("Text2"));
        const auto grow = [&](int twips) {
            // Sets the client height to the base plus twips, adding the frame's share taken from
            // the current page and client heights.
            page->resize(page->width(),
                         page->height() - client->height() + height + twipsToPixels(twips));
            settle();
        };
        // 15 twips short of the threshold the box is still hidden; at the threshold its top shows.
        grow(c.firstUncoveredTwips - 15);
        QVERIFY2(box->y() >= client->height(), qPrintable(nameOf(c.form)));
        grow(c.firstUncoveredTwips);
        QVERIFY2(box->y() < client->height(), qPrintable(nameOf(c.form)));
        grow(c.wholeTwips);
        QVERIFY2(client->rect().contains(box->geometry()), qPrintable(nameOf(c.form)));
        // The page is unloaded and events settled before the next case opens another page.
        page->unload();
        settle();
    }
    DesignedWindow *protein = openFromMenu("Prot", WindowId::Protein);
    auto *box = protein->findChild<QLineEdit *>(QStringLiteral("Text2"));
    QCOMPARE(box->text(), QStringLiteral("Text2"));
    QVERIFY(box->hasFrame());
    // Protein's bordered box keeps the application's default base colour, unlike the grey article.
    QCOMPARE(box->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
    QPlainTextEdit *article = articleOf(protein);
    QScrollBar *bar = article->verticalScrollBar();
    // Protein's article scrolls. After scrolling to the end, a point near the viewport's
    // bottom-left must lie in one of the last two blocks.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    const QPoint bottomLeft(4, article->viewport()->height() - 4);
    QVERIFY(article->cursorForPosition(bottomLeft).blockNumber() >=
            article->document()->blockCount() - 2);
}

void InformationPageTests::maximisedPagesKeepTheArticleInTheCorner() {
    // These two pages open maximised, yet their article keeps its designed geometry.
    for (WindowId form : {WindowId::Iron, WindowId::Cholesterol}) {
        const InformationPageDesign &row = *pageRow(form);
        DesignedWindow *page = openWindow(form);
        QVERIFY(page);
        QVERIFY(page->isMaximized());
        QCOMPARE(articleOf(page)->geometry(), pixels(row.left, row.top, row.width, row.height));
        page->unload();
        settle();
    }
    // Form21's focus box stands in view on a screen this size, holding the focus.
    DesignedWindow *iron = openFromMenu("Ir", WindowId::Iron);
    QVERIFY(QTest::qWaitForWindowActive(iron));
    QWidget *box = iron->findChild<QLineEdit *>(QStringLiteral("Text2"));
    // The client area must be taller than 6720 plus 285 twips. The box must fit inside it and hold
    // the focus.
    QVERIFY(iron->clientArea()->height() > twipsToPixels(6720 + 285));
    QVERIFY(iron->clientArea()->rect().contains(box->geometry()));
    QCOMPARE(QApplication::focusWidget(), box);
}

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(InformationPageTests)
#include "information_page_tests.moc"
