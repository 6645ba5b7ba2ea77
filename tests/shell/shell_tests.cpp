/*
 * Qt Test suite that runs the whole program and checks what a user would see: the main window and
 * its menu rule, the menu tree against its design, every command's window, shortcuts, the Quit
 * dialog's answers, modal blocking and how labels and boxes draw. Each test slot gets a freshly
 * started program from init() and has it stopped again in cleanup(), so beep and end-request
 * counts begin anew per test and per data row. The helpers flatten and collect walk the menu
 * design and the live QAction tree in the same order and with the same path format, so their rows
 * can be paired by index. Qt Test runs the slots in the order they are declared, which is why the
 * ending test is declared last although it is defined earlier.
 */
#include "support/mouse_drag.h"
#include "support/window_test.h"

#include "shell/control_builder.h"
#include "shell/line_control.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/window_registry.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace tavelin;

namespace {

// The main menu's design, flattened in menu order as the bar shows it, with
// the path of drop-down menus that holds each item.
void flatten(const std::vector<MenuItemDesign> &items, const QString &path,
             QList<const MenuItemDesign *> &rows, QStringList &paths) {
    // Depth-first and pre-order: a drop-down's own row is pushed before its children's. rows and
    // paths grow together, so paths[i] is the path of rows[i]. A top-level item gets an empty
    // path; a child of "&File" gets "File", and a grandchild under "Edit" gets "File > Edit".
    for (const MenuItemDesign &item : items) {
        rows << &item;
        paths << path;
        if (item.isDropDown()) {
            QString caption =
                QString::fromUtf8(item.caption.data(), qsizetype(item.caption.size()));
            // The mnemonic ampersands are stripped only from the path, the same way collect strips
            // them, while captions themselves are still compared with their ampersands.
            caption.remove(QLatin1Char('&'));
            flatten(item.items, path.isEmpty() ? caption : path + " > " + caption, rows, paths);
        }
    }
}

// Only the rows are needed by the data functions, so the paths are built and dropped.
QList<const MenuItemDesign *> menuRows() {
    QList<const MenuItemDesign *> rows;
    QStringList paths;
    flatten(mainMenu(), QString(), rows, paths);
    return rows;
}

// The length is passed explicitly because a string_view need not end in a null character.
QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), qsizetype(view.size()));
}

// One row of the live menu bar, in the same shape as a design row, so both can be compared field
// by field.
struct SeenItem {
    QString path, name, caption, shortcut;
};

// Every item of the bar in menu order, with the path of menus that holds it.
void collect(const QList<QAction *> &actions, const QString &path, QList<SeenItem> &out) {
    // Mirrors flatten so that index i in both lists names the same item. A separator is recorded
    // with caption "-", so the design has to spell separators that way to compare equal. Shortcuts
    // use PortableText so they compare with the design's shortcut text.
    for (QAction *a : actions) {
        out << SeenItem{path, a->objectName(), a->isSeparator() ? "-" : a->text(),
                        a->shortcut().toString(QKeySequence::PortableText)};
        if (QMenu *menu = a->menu()) {
            QString caption = a->text();
            caption.remove(QLatin1Char('&'));
            collect(menu->actions(), path.isEmpty() ? caption : path + " > " + caption, out);
        }
    }
}

} // namespace

// initTestCase runs once for the whole suite, while init and cleanup run around every test
// function and every data row.
class ShellTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void startsWithTheMaximisedMainWindowOnly();
    void mainWindowRestoresToItsDesignBounds();
    void menuTreeIsExactlyAsDesigned();
    void everyCommandBeepsOnceAndOpensItsWindow_data();
    void everyCommandBeepsOnceAndOpensItsWindow();
    void shortcutsOpenTheirWindows_data();
    void shortcutsOpenTheirWindows();
    void altQRunsQuitAtOnce();
    void mainWindowTakesNoInputWhileAModalWindowIsOpen();
    void closedWindowIsBuiltAfreshAtTheNextOpening();
    void windowClosedInsideANestedLoopOutlivesTheLoop();
    void pressInChosenTextStartsANewChoice_data();
    void pressInChosenTextStartsANewChoice();
    void quitAsksAndYesEndsTheProgram();
    void quitKeysOnAFreshDialog();
    void quitNoHidesAndTheNextQuitShowsTheSameDialog();
    void quitWhileVisibleBringsItToTheFrontWithOneMoreBeep();
    void quitDialogClosedByItsCloseBoxIsBuiltAnew();
    void quitDialogIsBlockedByAModalWindowOpenedMeanwhile();
    void closingTheMainWindowEndsTheProgramWithoutAsking_data();
    void closingTheMainWindowEndsTheProgramWithoutAsking();
    void clicksOnTheMainWindowDoNothingWhileAModalWindowIsOpen();
    void windowWithoutControlBoxIgnoresTheWindowManagersClose();
    void enterInABoxPressesOnlyADefaultButton();
    void symbolFontShowsItsPictures();
    void labelShowsTheLinesThatFit_data();
    void labelShowsTheLinesThatFit();
    // Last: it asks the application to quit.
    void endingTheProgramTakesEveryWindowAway();
};

// A fresh start shows only the maximised main window and has not beeped yet.
void ShellTests::startsWithTheMaximisedMainWindowOnly() {
    MainWindow *main = mainWindow();
    QCOMPARE(main->objectName(), QStringLiteral("Form1"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Tavelin"));
    QVERIFY(main->isMaximized());
    QCOMPARE(beeps(), 0);
    // Open popup menus are top-level widgets in Qt, so they are skipped rather than reported as
    // stray windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible() && w->isWindow() && !qobject_cast<QMenu *>(w))
            QFAIL(qPrintable("unexpected window " + w->objectName()));

    // The rule under the menu bar: grey 1 pixel over white 3, 640 pixels long.
    auto *grey = main->findChild<LineControl *>("Line2");
    auto *white = main->findChild<LineControl *>("Line1");
    QVERIFY(grey && white);
    QCOMPARE(grey->line(), QLine(0, 0, 640, 0));
    QCOMPARE(white->line(), QLine(0, 0, 640, 0));
    QCOMPARE(grey->colour(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(white->colour(), QColor(0xFF, 0xFF, 0xFF));
    QCOMPARE(grey->lineWidth(), 1);
    QCOMPARE(white->lineWidth(), 3);
    // Qt paints sibling widgets in child order, later children over earlier ones, so a higher
    // index means the grey line is drawn on top.
    const auto siblings = grey->parentWidget()->children();
    QVERIFY2(siblings.indexOf(grey) > siblings.indexOf(white), "the grey line lies on top");
}

void ShellTests::mainWindowRestoresToItsDesignBounds() {
    MainWindow *main = mainWindow();
    // The window starts maximised, so it is restored first, and settle() lets the window system
    // apply the new geometry before it is measured.
    main->showNormal();
    settle();
    const QWidget *client = main->centralWidget();
    // The twip figures are fifteen times the pixel figures: 8505 / 15 = 567 and 5160 / 15 = 344.
    QCOMPARE(client->size(), QSize(567, 344));                   // 8505 x 5160 twips
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(38, 85)); // 570, 1275 twips
}

void ShellTests::menuTreeIsExactlyAsDesigned() {
    QList<SeenItem> actual;
    // The sizes are compared before the loop, so rows[i] and paths[i] stay in range for every
    // index of actual.
    collect(mainWindow()->menuBar()->actions(), QString(), actual);
    QList<const MenuItemDesign *> rows;
    QStringList paths;
    flatten(mainMenu(), QString(), rows, paths);
    QCOMPARE(actual.size(), rows.size());
    int commands = 0;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const MenuItemDesign &want = *rows[i];
        const SeenItem &got = actual[i];
        QCOMPARE(got.name, text(want.name));
        QCOMPARE(got.path, paths[i]);
        QCOMPARE(got.caption, text(want.caption));
        QCOMPARE(got.shortcut, text(want.shortcut));
        // Only items with a window to open count as commands; headings and separators have no
        // opens value.
        commands += want.opens ? 1 : 0;
    }
    // Pins the number of window-opening commands, so adding or dropping one fails here even when
    // the bar still matches the design.
    QCOMPARE(commands, 88);
}

void ShellTests::everyCommandBeepsOnceAndOpensItsWindow_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("caption");
    // One data row per command, named after its action's objectName, carrying the window it opens
    // and that window's designed caption.
    for (const MenuItemDesign *row : menuRows()) {
        if (!row->opens)
            continue;
        QTest::newRow(qPrintable(text(row->name)))
            << text(row->name) << *row->opens << text(windowSettings(*row->opens).caption);
    }
}

void ShellTests::everyCommandBeepsOnceAndOpensItsWindow() {
    QFETCH(QString, action);
    QFETCH(WindowId, form);
    QFETCH(QString, caption);
    DesignedWindow *w = openFromMenu(qPrintable(action), form);
    QVERIFY(w);
    QCOMPARE(beeps(), 1);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    // The Quit dialog is the only form expected to be modeless; every other form must be
    // application-modal and reported as the modal window.
    const bool modal = form != WindowId::Quit;
    QCOMPARE(w->windowModality(), modal ? Qt::ApplicationModal : Qt::NonModal);
    QCOMPARE(modalWindow() == w, modal);

    // Its own settings: client size (or maximised), title-bar boxes.
    const WindowSettings &s = w->settings();
    // Maximised forms are checked by state alone; the others by their client area's size and
    // screen position, converted from twips.
    if (s.maximised) {
        QVERIFY(w->isMaximized());
    } else {
        QCOMPARE(w->clientArea()->size(), QSize(twipsToPixels(s.width), twipsToPixels(s.height)));
        QCOMPARE(w->clientArea()->mapToGlobal(QPoint(0, 0)),
                 QPoint(twipsToPixels(s.left), twipsToPixels(s.top)));
    }
    // The close box follows controlBox alone, while the maximise and minimise boxes need
    // controlBox as well as their own setting.
    const Qt::WindowFlags f = w->windowFlags();
    QCOMPARE(bool(f & Qt::WindowCloseButtonHint), s.controlBox);
    QCOMPARE(bool(f & Qt::WindowMaximizeButtonHint), s.controlBox && s.maxBox);
    QCOMPARE(bool(f & Qt::WindowMinimizeButtonHint), s.controlBox && s.minBox);

    // No other window opened with it.
    int shown = 0;
    // Counts visible DesignedWindows; exactly one means the command opened no companion window.
    for (QWidget *top : QApplication::topLevelWidgets())
        shown += qobject_cast<DesignedWindow *>(top) && top->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
    w->unload();
    settle();
}

void ShellTests::shortcutsOpenTheirWindows_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<WindowId>("form");
    for (const MenuItemDesign *row : menuRows()) {
        // Items without a shortcut produce no row. A shortcut that opens nothing fails the data
        // function itself, naming that shortcut.
        if (row->shortcut.empty())
            continue;
        QVERIFY2(row->opens, qPrintable(text(row->shortcut) + " opens no window"));
        QTest::newRow(qPrintable(text(row->shortcut)))
            << QKeySequence(text(row->shortcut)) << *row->opens;
    }
}

void ShellTests::shortcutsOpenTheirWindows() {
    QFETCH(QKeySequence, keys);
    QFETCH(WindowId, form);
    // The main window has to be active before the key sequence is sent, or the shortcut would not
    // reach its actions.
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::keySequence(mainWindow(), keys);
    settle();
    DesignedWindow *w = window(form);
    QVERIFY(w && w->isVisible());
    QCOMPARE(beeps(), 1);
    // The shortcut must open its window directly, without leaving any drop-down menu open.
    for (QMenu *menu : mainWindow()->findChildren<QMenu *>())
        QVERIFY2(!menu->isVisible(), "no menu opens");
}

void ShellTests::altQRunsQuitAtOnce() {
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    // Alt+Q opens the Quit dialog straight away, with a single beep and no menu shown.
    QTest::keyClick(mainWindow(), Qt::Key_Q, Qt::AltModifier);
    settle();
    DesignedWindow *quit = window(WindowId::Quit);
    QVERIFY(quit && quit->isVisible());
    QCOMPARE(beeps(), 1);
}

void ShellTests::mainWindowTakesNoInputWhileAModalWindowIsOpen() {
    DesignedWindow *bmr = openFromMenu("bmr", WindowId::BasalMetabolicRate);
    QVERIFY(bmr);
    QCOMPARE(modalWindow(), bmr);
    // Clears the beep that opening the calculator made, so the following checks see only what the
    // blocked input causes.
    resetCounts();
    QTest::keyClick(mainWindow(), Qt::Key_F1);
    QTest::keyClick(mainWindow(), Qt::Key_C, Qt::ControlModifier);
    // trigger() emits the action directly, past Qt's input blocking, so this checks that the
    // command's own handling refuses to run while a modal window is open.
    mainWindow()->findChild<QAction *>("about")->trigger();
    settle();
    QCOMPARE(beeps(), 0);
    QVERIFY(!window(WindowId::About));
    QVERIFY(!window(WindowId::CholesterolFoods));
    bmr->unload();
    settle();
    // Once the modal window is gone, the same F1 opens About, which shows the earlier refusal came
    // from the modal window and not from a dead shortcut.
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::keyClick(mainWindow(), Qt::Key_F1);
    settle();
    QVERIFY(window(WindowId::About));
}

void ShellTests::closedWindowIsBuiltAfreshAtTheNextOpening() {
    DesignedWindow *first = openFromMenu("vo", WindowId::VitaminsOverview);
    QVERIFY(first);
    // Marks the first instance with a property and a new size, so any reuse of it would show up in
    // the second one.
    first->setProperty("touched", true);
    first->resize(100, 100);
    QVERIFY(first->close());
    settle();
    QVERIFY(!window(WindowId::VitaminsOverview));
    DesignedWindow *second = openFromMenu("vo", WindowId::VitaminsOverview);
    QVERIFY(second);
    QVERIFY(!second->property("touched").toBool());
    // Fresh design size: 6690 / 15 = 446 and 2970 / 15 = 198.
    QCOMPARE(second->clientArea()->size(), QSize(446, 198)); // 6690 x 2970 twips
}

// On a real display a text drag runs an event loop of its own under a box's
// mouse handler, and the window may be closed meanwhile (Alt+F4). Here a
// button's handler runs such a loop: the window goes only after the loop
// and the handler have returned, never under them.
void ShellTests::windowClosedInsideANestedLoopOutlivesTheLoop() {
    // QPointer becomes null when the window is deleted, so its deletion can be observed instead of
    // leaving a dangling pointer.
    QPointer<DesignedWindow> w = openFromMenu("bmr", WindowId::BasalMetabolicRate);
    QVERIFY(w);
    QPointer<QPushButton> button = w->findChild<QPushButton *>();
    QVERIFY(button);
    bool aliveAfterLoop = false;
    // The handler runs a nested event loop: a zero-delay timer closes the window while the loop is
    // running, and a 50 ms timer ends the loop. The button must still exist once loop.exec()
    // returns.
    connect(button, &QPushButton::clicked, w, [&] {
        QEventLoop loop;
        QTimer::singleShot(0, w, [&] { QVERIFY(w->close()); });
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        aliveAfterLoop = !button.isNull();
        if (button)
            button->setDown(false); // the handler goes on using its widget
    });
    button->click();
    QVERIFY(aliveAfterLoop);
    // Deletion is expected only after control has returned to the outer event loop, so this waits
    // for the pointer to become null.
    QTRY_VERIFY(!w);
    QVERIFY(!window(WindowId::BasalMetabolicRate));
}

void ShellTests::pressInChosenTextStartsANewChoice_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("box");
    QTest::newRow("plain box (food table)") << WindowId::CalciumFoods << "Text1";
    // Both rows use a box named Text1, one a plain box and one holding stepped lines, to cover
    // both kinds of multi-line box.
    QTest::newRow("box of stepped lines (exercise names)") << WindowId::ExerciseEnergy << "Text1";
}

// A multi-line box starts no text drag: a press inside the chosen text and
// a move choose afresh from the press, as a press outside it would.
void ShellTests::pressInChosenTextStartsANewChoice() {
    QFETCH(WindowId, form);
    QFETCH(QString, box);
    DesignedWindow *w = openAnyWindow(form);
    QVERIFY(w);
    auto *area = qobject_cast<QAbstractScrollArea *>(control(w, qPrintable(box)));
    QVERIFY(area);
    // The box may be either a QPlainTextEdit or a QTextEdit. Both derive from QAbstractScrollArea,
    // but their cursor methods share no base, so each lambda tries one class and then the other.
    const auto cursorOf = [area] {
        if (auto *plain = qobject_cast<QPlainTextEdit *>(area))
            return plain->textCursor();
        return qobject_cast<QTextEdit *>(area)->textCursor();
    };
    const auto cursorAt = [area](QPoint p) {
        if (auto *plain = qobject_cast<QPlainTextEdit *>(area))
            return plain->cursorForPosition(p);
        return qobject_cast<QTextEdit *>(area)->cursorForPosition(p);
    };
    // selectAll is called by name because it is a slot on both editor classes, which avoids
    // casting to either.
    QMetaObject::invokeMethod(area, "selectAll");
    QVERIFY(cursorOf().hasSelection());
    QWidget *viewport = area->viewport();
    // Both points lie 8 pixels down, in the first line, at one third and two thirds of the
    // viewport's width.
    const QPoint press(viewport->width() / 3, 8), move(viewport->width() * 2 / 3, 8);
    QTest::mousePress(viewport, Qt::LeftButton, {}, press);
    test::moveWithButtonHeld(viewport, move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, move);
    const QTextCursor chosen = cursorOf();
    // An anchor at the press and a position at the move mean a new selection was made from the
    // press. A text drag would instead have kept or moved the whole-text selection.
    QCOMPARE(chosen.anchor(), cursorAt(press).position());
    QCOMPARE(chosen.position(), cursorAt(move).position());
}

void ShellTests::quitAsksAndYesEndsTheProgram() {
    DesignedWindow *quit = openFromMenu("quitmenu", WindowId::Quit);
    QVERIFY(quit);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(quit, "Label1"), QStringLiteral("Are you sure you want to quit ?"));
    QCOMPARE(textOf(quit, "Command1"), QStringLiteral("Yes"));
    QCOMPARE(textOf(quit, "Command2"), QStringLiteral("No"));
    // The Quit dialog is not modal, so no modal window is reported while it is open.
    QVERIFY(!modalWindow());
    click(quit, "Command1");
    QCOMPARE(endRequests(), 1);
    // Answering Yes requests the end of the program exactly once and adds no beep beyond the one
    // made on opening.
    QCOMPARE(beeps(), 1);
}

void ShellTests::quitKeysOnAFreshDialog() {
    // Enter answers Yes (the focus is on Yes); Esc answers No.
    DesignedWindow *quit = openFromMenu("quitmenu", WindowId::Quit);
    QVERIFY(QTest::qWaitForWindowActive(quit));
    // A fresh dialog starts with the focus on Yes, which is why Return answers Yes here.
    QCOMPARE(QApplication::focusWidget(), control(quit, "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    QCOMPARE(endRequests(), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    // Esc only hides the dialog: window(WindowId::Quit) still returns the same object, and neither
    // the end-request count nor the beep count changes.
    QVERIFY(!quit->isVisible());
    QCOMPARE(window(WindowId::Quit), quit);
    QCOMPARE(endRequests(), 1);
    QCOMPARE(beeps(), 1);
}

void ShellTests::quitNoHidesAndTheNextQuitShowsTheSameDialog() {
    DesignedWindow *quit = openFromMenu("quitmenu", WindowId::Quit);
    click(quit, "Command2");
    QVERIFY(!quit->isVisible());
    QCOMPARE(endRequests(), 0);
    QCOMPARE(beeps(), 1);
    // Reopening after No shows the very same object and beeps a second time.
    QCOMPARE(openFromMenu("quitmenu", WindowId::Quit), quit);
    QVERIFY(quit->isVisible());
    QCOMPARE(beeps(), 2);
    QVERIFY(QTest::qWaitForWindowActive(quit));
    QCOMPARE(quit->focusWidget(), control(quit, "Command2")); // where it was left
    // Enter now answers No.
    QTest::keyClick(quit->focusWidget(), Qt::Key_Return);
    settle();
    QVERIFY(!quit->isVisible());
    QCOMPARE(endRequests(), 0);
}

// Opening Quit while it is already showing does not create a second dialog: it returns the same
// one and beeps once more.
void ShellTests::quitWhileVisibleBringsItToTheFrontWithOneMoreBeep() {
    DesignedWindow *quit = openFromMenu("quitmenu", WindowId::Quit);
    mainWindow()->activateWindow();
    settle();
    QCOMPARE(openFromMenu("quitmenu", WindowId::Quit), quit);
    QCOMPARE(beeps(), 2);
    int dialogs = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        dialogs += w->objectName() == nameOf(WindowId::Quit) ? 1 : 0;
    QCOMPARE(dialogs, 1);
}

void ShellTests::quitDialogClosedByItsCloseBoxIsBuiltAnew() {
    DesignedWindow *quit = openFromMenu("quitmenu", WindowId::Quit);
    click(quit, "Command2");
    openFromMenu("quitmenu", WindowId::Quit);
    // Unlike No, which only hides the dialog, close() removes it, so the next opening builds a new
    // dialog with the focus back on Yes.
    QVERIFY(quit->close());
    settle();
    QVERIFY(!window(WindowId::Quit));
    DesignedWindow *fresh = openFromMenu("quitmenu", WindowId::Quit);
    QVERIFY(fresh);
    QVERIFY(QTest::qWaitForWindowActive(fresh));
    QCOMPARE(fresh->focusWidget(), control(fresh, "Command1"));
}

void ShellTests::quitDialogIsBlockedByAModalWindowOpenedMeanwhile() {
    DesignedWindow *quit = openFromMenu("quitmenu", WindowId::Quit);
    mainWindow()->activateWindow();
    DesignedWindow *bmi = openFromMenu("bmi", WindowId::BodyMassIndex);
    QVERIFY(bmi);
    QCOMPARE(beeps(), 2);
    QCOMPARE(modalWindow(), bmi);
    // A real click on Yes goes nowhere while the calculator is open.
    auto *yes = static_cast<QPushButton *>(control(quit, "Command1"));
    QTest::mouseClick(quit->windowHandle(), Qt::LeftButton, {},
                      yes->mapTo(quit, yes->rect().center()));
    settle();
    QCOMPARE(endRequests(), 0);
    bmi->unload();
    settle();
    // The same click, once the calculator has been unloaded, answers Yes.
    QTest::mouseClick(quit->windowHandle(), Qt::LeftButton, {},
                      yes->mapTo(quit, yes->rect().center()));
    settle();
    QCOMPARE(endRequests(), 1);
}

void ShellTests::closingTheMainWindowEndsTheProgramWithoutAsking_data() {
    QTest::addColumn<bool>("quitDialogVisible");
    // Covers the Quit dialog both when it has been hidden by No and when it is still on show.
    QTest::newRow("Quit? hidden by No") << false;
    QTest::newRow("Quit? on show") << true;
}

void ShellTests::closingTheMainWindowEndsTheProgramWithoutAsking() {
    QFETCH(bool, quitDialogVisible);
    DesignedWindow *quit = openFromMenu("quitmenu", WindowId::Quit);
    if (!quitDialogVisible)
        click(quit, "Command2");
    mainWindow()->activateWindow();
    resetCounts();
    // Closing the main window ends the program at once: one end request, no beep, and no question
    // asked.
    mainWindow()->close();
    settle();
    QCOMPARE(endRequests(), 1);
    QCOMPARE(beeps(), 0);
    QCOMPARE(quit->isVisible(), quitDialogVisible); // no question asked, nothing changed
}

void ShellTests::clicksOnTheMainWindowDoNothingWhileAModalWindowIsOpen() {
    DesignedWindow *bmr = openFromMenu("bmr", WindowId::BasalMetabolicRate);
    QVERIFY(QTest::qWaitForWindowActive(bmr));
    resetCounts();
    QMenuBar *bar = mainWindow()->menuBar();
    // The click goes to the centre of the Help title in the bar, mapped from the bar's coordinates
    // into the main window's.
    QAction *help = mainWindow()->findChild<QMenu *>("help")->menuAction();
    const QPoint onHelp = bar->mapTo(mainWindow(), bar->actionGeometry(help).center());
    QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {}, onHelp);
    settle();
    // The click must be swallowed while the calculator is open: the menu stays closed, the
    // calculator is still the modal window, and nothing beeps.
    QVERIFY(!mainWindow()->findChild<QMenu *>("help")->isVisible());
    QCOMPARE(modalWindow(), bmr);
    QCOMPARE(beeps(), 0);
}

void ShellTests::endingTheProgramTakesEveryWindowAway() {
    // The real end, not the tests' stand-in: every window goes at once,
    // shown or hidden, and nothing else happens.
    openFromMenu("quitmenu", WindowId::Quit);
    mainWindow()->activateWindow();
    openFromMenu("vo", WindowId::VitaminsOverview);
    // Resets the end hook before calling endProgram(). Afterwards no top-level widget may be
    // visible, whether it was shown or hidden before.
    setEndProgramHook({});
    endProgram();
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void ShellTests::windowWithoutControlBoxIgnoresTheWindowManagersClose() {
    DesignedWindow *disclaimer = openFromMenu("disclaim", WindowId::Disclaimer);
    QVERIFY(disclaimer);
    // A window without a control box refuses close(), so it stays visible; unload() still removes
    // it.
    QVERIFY(!disclaimer->close());
    QVERIFY(disclaimer->isVisible());
    disclaimer->unload();
    settle();
    QVERIFY(!window(WindowId::Disclaimer));
}

void ShellTests::enterInABoxPressesOnlyADefaultButton() {
    // The calculator has no default button: Enter in its weight box presses nothing.
    DesignedWindow *bmr = openFromMenu("bmr", WindowId::BasalMetabolicRate);
    QVERIFY(QTest::qWaitForWindowActive(bmr));
    // The focus starts in the weight box, Text1.
    QCOMPARE(QApplication::focusWidget(), control(bmr, "Text1"));
    resetCounts();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    QCOMPARE(beeps(), 0);
    QVERIFY(bmr->isVisible());

    // On a button, Enter presses that button.
    control(bmr, "Command2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    QCOMPARE(beeps(), 1);
}

void ShellTests::symbolFontShowsItsPictures() {
    // The symbol font's codes become the pictures they stand for, drawn by
    // the substitute face: skull and crossbones, solid circled 1 and 7.
    const FontSpec symbols{.face = "Wingdings", .points = 14.25};
    // Controls are built from a design straight into a bare widget, with no program window around
    // them.
    const WindowDesign design{
        .controls =
            {{.kind = ControlKind::Label, .name = "Skull", .text = "N", .font = symbols},
             {.kind = ControlKind::Label, .name = "One", .text = "\x8C ", .font = symbols},
             {.kind = ControlKind::Label, .name = "Seven", .text = "\x92", .font = symbols}},
    };
    QWidget client;
    buildControls(design, &client);
    QCOMPARE(textOf(&client, "Skull"), QString(QChar(0x2620)));
    QCOMPARE(textOf(&client, "One"), QString(QChar(0x2776)) + " ");
    QCOMPARE(textOf(&client, "Seven"), QString(QChar(0x277C)));
    // Checks that the face chosen by makeFont actually holds these code points, so the labels draw
    // pictures rather than missing-glyph boxes.
    const QFontMetrics metrics(makeFont(symbols));
    for (char16_t glyph : {u'\u2620', u'\u2776', u'\u277C'})
        QVERIFY(metrics.inFont(QChar(glyph)));
}

// At fifteen twips per pixel the label heights are 255 = 17 px, 375 = 25 px, 390 = 26 px and 135 =
// 9 px.
void ShellTests::labelShowsTheLinesThatFit_data() {
    QTest::addColumn<int>("heightTwips");
    QTest::addColumn<int>("linesShown");
    QTest::newRow("a line and a sliver: the sliver is hidden") << 255 << 1;
    QTest::newRow("second line short of its descenders") << 375 << 2;
    QTest::newRow("exactly two lines") << 390 << 2;
    QTest::newRow("shorter than one line") << 135 << 1;
}

// Lines below a label's height are not shown, nor the top of a line that is
// mostly cut off; a line that shows down to its baseline stays.
void ShellTests::labelShowsTheLinesThatFit() {
    QFETCH(int, heightTwips);
    QFETCH(int, linesShown);
    const WindowDesign design{
        .controls = {{.kind = ControlKind::Label,
                      .name = "Label1",
                      .width = 1500,
                      .height = heightTwips,
                      .text = "Hard\nHard\nHard"}},
    };
    QWidget client;
    // The label's width is 1500 twips, which is 100 pixels.
    client.resize(200, 200);
    buildControls(design, &client);
    QWidget *label = control(&client, "Label1");
    const QImage drawn = label->grab().toImage();
    const QColor face = label->palette().color(QPalette::Window);
    const QFontMetrics metrics(label->font());
    // The pitch is the height two lines take minus the height one line takes, which is the
    // distance between lines as they are drawn.
    const int pitch = metrics.boundingRect(QRect(0, 0, 500, 500), 0, "X\nX").height() -
                      metrics.boundingRect(QRect(0, 0, 500, 500), 0, "X").height();
    // The image is cut into bands one pitch high, starting at the top. A band counts as inked if
    // any of its pixels differs from the window colour. Only bands that start inside the image are
    // checked, and each must be inked exactly when its line index is below linesShown.
    for (int line = 0; line * pitch < drawn.height(); ++line) {
        bool inked = false;
        for (int y = line * pitch; y < std::min(drawn.height(), (line + 1) * pitch); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked = inked || drawn.pixelColor(x, y) != face;
        QCOMPARE(inked, line < linesShown);
    }
}

// QTEST_MAIN creates the QApplication and runs the slots. The moc include is needed because this
// class, with its Q_OBJECT macro, is declared in this .cpp file.
QTEST_MAIN(ShellTests)
#include "shell_tests.moc"
