#include "support/window_test.h"

#include "shell/control_builder.h"
#include "shell/line_control.h"
#include "shell/program.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace tavelin;

namespace {

struct MenuRow {
    const char *path; // drop-down menus holding the item, " > " between them
    const char *name;
    const char *caption;
    const char *shortcut;
    const char *opens;
    const char *windowCaption;
};

// The main menu as users see it, top to bottom.
const MenuRow kMenu[] = {
    {"", "Calcmenu", "&Calculate", "", "", ""},
    {"Calculate", "demr", "Daily Energy/Macronutrient Requirements", "", "Form56",
     "Calculate Your Daily Energy/Macronutrient Requirements"},
    {"Calculate", "Enma", "Daily Vitamin/Mineral Requirements", "", "Form55",
     "Calculate Your Daily Vitamin and Mineral Requirements"},
    {"Calculate", "s1", "-", "", "", ""},
    {"Calculate", "bmr", "Basal Metabolic Rate", "", "Form54", "Basal Metabolic Rate"},
    {"Calculate", "bmi", "Body Mass Index", "", "Form51", "Body Mass Index"},
    {"Calculate", "IWFH", "Ideal Weight-for-Height", "", "Form52", "Ideal Weight-for-Height"},
    {"Calculate", "s2", "-", "", "", ""},
    {"Calculate", "MaxH", "Maximum Heart Rate", "", "Form50", "Calculate Your Maximum Heart Rate"},
    {"Calculate", "DesH", "Ideal Exercise Heart Rate", "", "Form53", "Ideal Exercise Heart Rate"},
    {"", "conv", "Con&verter", "", "", ""},
    {"Converter", "kcc", "Kilojoule / Calorie Converter", "", "Form48",
     "Kilojoule / Calorie Converter"},
    {"Converter", "kipo", "Metric / Imperial Converter", "", "Form49",
     "Metric / Imperial Measurement Converter"},
    {"", "wext", "&Text", "", "", ""},
    {"Text", "Etxt", "Energy", "", "Form40", "Energy"},
    {"Text", "macnut", "Macronutrients", "", "", ""},
    {"Text > Macronutrients", "Prot", "Protein", "", "Form42", "Protein"},
    {"Text > Macronutrients", "fats", "Fats", "", "Form43", "Fats"},
    {"Text > Macronutrients", "carbs", "Carbohydrates", "", "Form44", "Carbohydrates"},
    {"Text", "Vtxt", "Vitamins", "", "", ""},
    {"Text > Vitamins", "vo", "Vitamins - Overview", "", "Form5", "Vitamins - Overview"},
    {"Text > Vitamins", "va", "Vitamins A", "", "Form6", "Vitamin A"},
    {"Text > Vitamins", "vb1", "Vitamin B1 (Thiamin)", "", "Form7", "Thiamin (Vitamin B1)"},
    {"Text > Vitamins", "vb2", "Vitamin B2 (Riboflavin)", "", "Form8", "Riboflavin (Vitamin B2)"},
    {"Text > Vitamins", "vb3", "Vitamin B3 (Niacin)", "", "Form9", "Niacin (Vitamin B3)"},
    {"Text > Vitamins", "vb5", "Vitamin B5 (Pantothenic Acid)", "", "Form10",
     "Vitamin B5 - Pantothenic Acid"},
    {"Text > Vitamins", "vb6", "Vitamin B6 (Pyridoxine)", "", "Form11", "Vitamin B6"},
    {"Text > Vitamins", "folic", "Folic Acid (Folate)", "", "Form12", "Folic Acid"},
    {"Text > Vitamins", "vb12", "Vitamin B12 (Cobalamin)", "", "Form13", "Vitamin B12"},
    {"Text > Vitamins", "biot", "Biotin", "", "Form14", "Biotin"},
    {"Text > Vitamins", "vc", "Vitamin C (Ascorbic acid)", "", "Form15",
     "Vitamin C (Ascorbic acid)"},
    {"Text > Vitamins", "vd", "Vitamin D (Calciferol)", "", "Form16", "Vitamin D"},
    {"Text > Vitamins", "ve", "Vitamin E (Tocopherol)", "", "Form17", "Vitamin E"},
    {"Text > Vitamins", "vk", "Vitamin K", "", "Form18", "Vitamin K"},
    {"Text", "mtxt", "Minerals", "", "", ""},
    {"Text > Minerals", "mino", "Minerals - Overview", "", "Form34", "Minerals - Overview"},
    {"Text > Minerals", "cal", "Calcium", "", "Form19", "Calcium"},
    {"Text > Minerals", "phos", "Phosphorus", "", "Form20", "Phosphorus"},
    {"Text > Minerals", "Ir", "Iron", "", "Form21", "Iron"},
    {"Text > Minerals", "Io", "Iodine", "", "Form22", "Iodine"},
    {"Text > Minerals", "Zn", "Zinc", "", "Form23", "Zinc"},
    {"Text > Minerals", "K", "Potassium", "", "Form24", "Potassium"},
    {"Text > Minerals", "Na", "Sodium", "", "Form25", "Sodium"},
    {"Text > Minerals", "Mg", "Magnesium", "", "Form26", "Magnesium"},
    {"Text > Minerals", "Se", "Selenium", "", "Form27", "Selenium"},
    {"Text > Minerals", "Cu", "Copper", "", "Form28", "Copper"},
    {"Text > Minerals", "Flu", "Fluorine", "", "Form29", "Fluoride"},
    {"Text > Minerals", "Mn", "Manganese", "", "Form30", "Manganese"},
    {"Text > Minerals", "Moly", "Molybdenum", "", "Form31", "Molybdenum"},
    {"Text > Minerals", "Chro", "Chromium", "", "Form32", "Chromium"},
    {"Text > Minerals", "otms", "Other trace minerals", "", "Form33", "Other Trace Minerals"},
    {"Text", "cho", "Cholesterol", "", "Form41", "Cholesterol"},
    {"Text", "diefib", "Dietary Fibre", "", "Form45", "Dietary Fibre"},
    {"Text", "s3", "-", "", "", ""},
    {"Text", "qref", "Quick Reference", "", "", ""},
    {"Text > Quick Reference", "damint", "Daily Macronutrient Intake", "Ctrl+F5", "Form47",
     "Quick Reference - Daily Macronutrient Intake"},
    {"Text > Quick Reference", "qvit", "Vitamins", "Ctrl+F6", "Form37",
     "Quick Reference - Vitamins"},
    {"Text > Quick Reference", "Qmin", "Minerals", "Ctrl+F7", "Form38",
     "Quick Reference - Minerals"},
    {"Text", "s4", "-", "", "", ""},
    {"Text", "quiz", "&Quiz", "", "Form36", "Quiz"},
    {"Text", "s5", "-", "", "", ""},
    {"Text", "gloss", "&Glossary", "", "Form35", "Glossary"},
    {"", "food", "&Food Components", "", "", ""},
    {"Food Components", "ProtCont", "Protein Content of Common Foods", "Ctrl+P", "Form64",
     "Protein Content of Common Foods"},
    {"Food Components", "fat", "Fat Content of Common Foods", "Ctrl+F", "Form60",
     "Fat Content of Common Foods"},
    {"Food Components", "salt", "Sodium Content of Common Foods", "Ctrl+S", "Form58",
     "Sodium Content of Common Foods"},
    {"Food Components", "fibre", "Dietary Fibre Content of Common Foods", "Ctrl+D", "Form59",
     "Dietary Fibre Content of Common Foods"},
    {"Food Components", "chol", "Cholesterol Content of Common Foods", "Ctrl+C", "Form61",
     "Cholesterol Content of Common Foods"},
    {"Food Components", "ccocf", "Calcium Content of Common Foods", "Ctrl+A", "Form57",
     "Calcium Content of Common Foods"},
    {"Food Components", "icocf", "Iron Content of Common Foods", "Ctrl+I", "Form62",
     "Iron Content of Common Foods"},
    {"Food Components", "bgccf", "B-Group Content of Common Foods", "Ctrl+B", "Form63",
     "B-Group Vitamin Content of Common Foods"},
    {"", "WL", "&Weight-Loss", "", "", ""},
    {"Weight-Loss", "wddw", "Why Diets Don't Work", "", "Form84", "Why Diets Don't Work "},
    {"Weight-Loss", "ibmr", "What You Eat vs How Much You Eat", "", "Form86",
     "What You Eat vs How Much You Eat"},
    {"Weight-Loss", "lfaS", " Low-Fat Alternatives to High-Fat Foods", "", "Form87",
     "Low-Fat/Energy Alternatives to High-Fat/Energy Foods"},
    {"Weight-Loss", "WLB", "The \"Permanent Weight-Loss\" Program", "", "Form88",
     "The \"Permanent Weight-Loss\" Program"},
    {"Weight-Loss", "WLT", "Weight-Loss Tips", "", "Form85", "Weight-Loss Tips"},
    {"Weight-Loss", "CYWL", "Calculate Your Weight-Loss Timetable", "", "Form89",
     "Calculate Your Weight-Loss Timetable"},
    {"Weight-Loss", "s6", "-", "", "", ""},
    {"Weight-Loss", "tioe", "The Importance of Exercise in pro ...", "", "Form65",
     "The Importance of Exercise in Promoting Weight-Loss"},
    {"Weight-Loss", "Ae", "Aerobic Exercise", "", "Form66", "Aerobic Exercise"},
    {"Weight-Loss", "boae", "Benefits of Aerobic Exercise", "", "Form67",
     "The Benefits of Aerobic Exercise"},
    {"Weight-Loss", "att", "Aerobic Training Tips", "", "Form68", "Aerobic Training Tips"},
    {"Weight-Loss", "iae", "Indoor Aerobic Exercises", "", "", ""},
    {"Weight-Loss > Indoor Aerobic Exercises", "Aerd", "Aerobic Dancing", "", "Form69",
     "Aerobic Dancing"},
    {"Weight-Loss > Indoor Aerobic Exercises", "ccs", "Cross Country Skiing", "", "Form70",
     "Cross Country Skiing"},
    {"Weight-Loss > Indoor Aerobic Exercises", "exbi", "Exercise Bikes", "", "Form71",
     "Exercise Bikes"},
    {"Weight-Loss > Indoor Aerobic Exercises", "tramp", "Rebounding", "", "Form73", "Rebounding"},
    {"Weight-Loss > Indoor Aerobic Exercises", "rowm", "Rowing Machines", "", "Form72",
     "Rowing Machines"},
    {"Weight-Loss > Indoor Aerobic Exercises", "stair", "Stairclimbing", "", "Form74",
     "Stairclimbing"},
    {"Weight-Loss > Indoor Aerobic Exercises", "stepa", "Step Aerobics", "", "Form75",
     "Step Aerobics"},
    {"Weight-Loss > Indoor Aerobic Exercises", "walk", "Treadmills", "", "Form76", "Treadmills"},
    {"Weight-Loss", "oae", "Outdoor Aerobic Exercises", "", "", ""},
    {"Weight-Loss > Outdoor Aerobic Exercises", "cyco", "Cycling", "", "Form77", "Cycling"},
    {"Weight-Loss > Outdoor Aerobic Exercises", "roller", "Rollerblading", "", "Form78",
     "Rollerblading"},
    {"Weight-Loss > Outdoor Aerobic Exercises", "rjog", "Running/Jogging", "", "Form79",
     "Running and Jogging"},
    {"Weight-Loss > Outdoor Aerobic Exercises", "swim", "Swimming", "", "Form80", "Swimming"},
    {"Weight-Loss", "AnE", "Anaerobic Exercise", "", "Form81", "Anaerobic Exercise"},
    {"Weight-Loss", "s7", "-", "", "", ""},
    {"Weight-Loss", "eeve", "Exercise - Energy Expenditure Calculator", "", "Form82",
     "Exercise Energy Expenditure Table"},
    {"Weight-Loss", "Ovaero", "Overview of Aerobic Exercises", "", "Form83",
     "Overview of Aerobic Exercises"},
    {"", "quitmenu", "&Quit", "", "Form2", "Quit?"},
    {"", "help", "&Help", "", "", ""},
    {"Help", "about", "&About", "F1", "Form46", "About - Copyright"},
    {"Help", "s8", "-", "", "", ""},
    {"Help", "nos", "Notes on Spelling", "F2", "Form95", "Help"},
    {"Help", "s9", "-", "", "", ""},
    {"Help", "pct", "Copying / Printing Text", "F3", "Form96", "Copying / Printing Text"},
    {"Help", "s10", "-", "", "", ""},
    {"Help", "disclaim", "Disclaimer", "F7", "Form4", "Disclaimer !"},
};

struct SeenItem {
    QString path, name, caption, shortcut;
};

// Every item of the bar in menu order, with the path of menus that holds it.
void collect(const QList<QAction *> &actions, const QString &path, QList<SeenItem> &out) {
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

void ShellTests::startsWithTheMaximisedMainWindowOnly() {
    MainWindow *main = mainWindow();
    QCOMPARE(main->objectName(), QStringLiteral("Form1"));
    QCOMPARE(main->windowTitle(), QStringLiteral("Tavelin"));
    QVERIFY(main->isMaximized());
    QCOMPARE(beeps(), 0);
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
    const auto siblings = grey->parentWidget()->children();
    QVERIFY2(siblings.indexOf(grey) > siblings.indexOf(white), "the grey line lies on top");
}

void ShellTests::mainWindowRestoresToItsDesignBounds() {
    MainWindow *main = mainWindow();
    main->showNormal();
    settle();
    const QWidget *client = main->centralWidget();
    QCOMPARE(client->size(), QSize(567, 344));                   // 8505 x 5160 twips
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(38, 85)); // 570, 1275 twips
}

void ShellTests::menuTreeIsExactlyAsDesigned() {
    QList<SeenItem> actual;
    collect(mainWindow()->menuBar()->actions(), QString(), actual);
    QCOMPARE(actual.size(), qsizetype(std::size(kMenu)));
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const MenuRow &want = kMenu[i];
        const SeenItem &got = actual[i];
        QCOMPARE(got.name, QString::fromUtf8(want.name));
        QCOMPARE(got.path, QString::fromUtf8(want.path));
        QCOMPARE(got.caption, QString::fromUtf8(want.caption));
        QCOMPARE(got.shortcut, QString::fromUtf8(want.shortcut));
    }
    int commands = 0;
    for (const MenuRow &row : kMenu)
        commands += *row.opens ? 1 : 0;
    QCOMPARE(commands, 88);
}

void ShellTests::everyCommandBeepsOnceAndOpensItsWindow_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    for (const MenuRow &row : kMenu)
        if (*row.opens)
            QTest::newRow(row.name) << row.name << row.opens << row.windowCaption;
}

void ShellTests::everyCommandBeepsOnceAndOpensItsWindow() {
    QFETCH(QString, action);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    DesignedWindow *w = openFromMenu(qPrintable(action), qPrintable(form));
    QVERIFY(w);
    QCOMPARE(beeps(), 1);
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), caption);
    const bool modal = form != "Form2";
    QCOMPARE(w->windowModality(), modal ? Qt::ApplicationModal : Qt::NonModal);
    QCOMPARE(modalWindow() == w, modal);

    // Its own settings: client size (or maximised), title-bar boxes.
    const WindowSettings &s = w->settings();
    if (s.maximised) {
        QVERIFY(w->isMaximized());
    } else {
        QCOMPARE(w->clientArea()->size(), QSize(twipsToPixels(s.width), twipsToPixels(s.height)));
        QCOMPARE(w->clientArea()->mapToGlobal(QPoint(0, 0)),
                 QPoint(twipsToPixels(s.left), twipsToPixels(s.top)));
    }
    const Qt::WindowFlags f = w->windowFlags();
    QCOMPARE(bool(f & Qt::WindowCloseButtonHint), s.controlBox);
    QCOMPARE(bool(f & Qt::WindowMaximizeButtonHint), s.controlBox && s.maxBox);
    QCOMPARE(bool(f & Qt::WindowMinimizeButtonHint), s.controlBox && s.minBox);

    // No other window opened with it.
    int shown = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        shown += qobject_cast<DesignedWindow *>(top) && top->isVisible() ? 1 : 0;
    QCOMPARE(shown, 1);
    w->unload();
    settle();
}

void ShellTests::shortcutsOpenTheirWindows_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("form");
    for (const MenuRow &row : kMenu)
        if (*row.shortcut)
            QTest::newRow(row.shortcut)
                << QKeySequence(QString::fromLatin1(row.shortcut)) << row.opens;
}

void ShellTests::shortcutsOpenTheirWindows() {
    QFETCH(QKeySequence, keys);
    QFETCH(QString, form);
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::keySequence(mainWindow(), keys);
    settle();
    DesignedWindow *w = window(qPrintable(form));
    QVERIFY(w && w->isVisible());
    QCOMPARE(beeps(), 1);
    for (QMenu *menu : mainWindow()->findChildren<QMenu *>())
        QVERIFY2(!menu->isVisible(), "no menu opens");
}

void ShellTests::altQRunsQuitAtOnce() {
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::keyClick(mainWindow(), Qt::Key_Q, Qt::AltModifier);
    settle();
    DesignedWindow *quit = window("Form2");
    QVERIFY(quit && quit->isVisible());
    QCOMPARE(beeps(), 1);
}

void ShellTests::mainWindowTakesNoInputWhileAModalWindowIsOpen() {
    DesignedWindow *bmr = openFromMenu("bmr", "Form54");
    QVERIFY(bmr);
    QCOMPARE(modalWindow(), bmr);
    resetCounts();
    QTest::keyClick(mainWindow(), Qt::Key_F1);
    QTest::keyClick(mainWindow(), Qt::Key_C, Qt::ControlModifier);
    mainWindow()->findChild<QAction *>("about")->trigger();
    settle();
    QCOMPARE(beeps(), 0);
    QVERIFY(!window("Form46"));
    QVERIFY(!window("Form61"));
    bmr->unload();
    settle();
    mainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow()));
    QTest::keyClick(mainWindow(), Qt::Key_F1);
    settle();
    QVERIFY(window("Form46"));
}

void ShellTests::closedWindowIsBuiltAfreshAtTheNextOpening() {
    DesignedWindow *first = openFromMenu("vo", "Form5");
    QVERIFY(first);
    first->setProperty("touched", true);
    first->resize(100, 100);
    QVERIFY(first->close());
    settle();
    QVERIFY(!window("Form5"));
    DesignedWindow *second = openFromMenu("vo", "Form5");
    QVERIFY(second);
    QVERIFY(!second->property("touched").toBool());
    QCOMPARE(second->clientArea()->size(), QSize(446, 198)); // 6690 x 2970 twips
}

void ShellTests::quitAsksAndYesEndsTheProgram() {
    DesignedWindow *quit = openFromMenu("quitmenu", "Form2");
    QVERIFY(quit);
    QCOMPARE(beeps(), 1);
    QCOMPARE(textOf(quit, "Label1"), QStringLiteral("Are you sure you want to quit ?"));
    QCOMPARE(textOf(quit, "Command1"), QStringLiteral("Yes"));
    QCOMPARE(textOf(quit, "Command2"), QStringLiteral("No"));
    QVERIFY(!modalWindow());
    click(quit, "Command1");
    QCOMPARE(endRequests(), 1);
    QCOMPARE(beeps(), 1);
}

void ShellTests::quitKeysOnAFreshDialog() {
    // Enter answers Yes (the focus is on Yes); Esc answers No.
    DesignedWindow *quit = openFromMenu("quitmenu", "Form2");
    QVERIFY(QTest::qWaitForWindowActive(quit));
    QCOMPARE(QApplication::focusWidget(), control(quit, "Command1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    QCOMPARE(endRequests(), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    QVERIFY(!quit->isVisible());
    QCOMPARE(window("Form2"), quit);
    QCOMPARE(endRequests(), 1);
    QCOMPARE(beeps(), 1);
}

void ShellTests::quitNoHidesAndTheNextQuitShowsTheSameDialog() {
    DesignedWindow *quit = openFromMenu("quitmenu", "Form2");
    click(quit, "Command2");
    QVERIFY(!quit->isVisible());
    QCOMPARE(endRequests(), 0);
    QCOMPARE(beeps(), 1);
    QCOMPARE(openFromMenu("quitmenu", "Form2"), quit);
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

void ShellTests::quitWhileVisibleBringsItToTheFrontWithOneMoreBeep() {
    DesignedWindow *quit = openFromMenu("quitmenu", "Form2");
    mainWindow()->activateWindow();
    settle();
    QCOMPARE(openFromMenu("quitmenu", "Form2"), quit);
    QCOMPARE(beeps(), 2);
    int dialogs = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        dialogs += w->objectName() == "Form2" ? 1 : 0;
    QCOMPARE(dialogs, 1);
}

void ShellTests::quitDialogClosedByItsCloseBoxIsBuiltAnew() {
    DesignedWindow *quit = openFromMenu("quitmenu", "Form2");
    click(quit, "Command2");
    openFromMenu("quitmenu", "Form2");
    QVERIFY(quit->close());
    settle();
    QVERIFY(!window("Form2"));
    DesignedWindow *fresh = openFromMenu("quitmenu", "Form2");
    QVERIFY(fresh);
    QVERIFY(QTest::qWaitForWindowActive(fresh));
    QCOMPARE(fresh->focusWidget(), control(fresh, "Command1"));
}

void ShellTests::quitDialogIsBlockedByAModalWindowOpenedMeanwhile() {
    DesignedWindow *quit = openFromMenu("quitmenu", "Form2");
    mainWindow()->activateWindow();
    DesignedWindow *bmi = openFromMenu("bmi", "Form51");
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
    QTest::mouseClick(quit->windowHandle(), Qt::LeftButton, {},
                      yes->mapTo(quit, yes->rect().center()));
    settle();
    QCOMPARE(endRequests(), 1);
}

void ShellTests::closingTheMainWindowEndsTheProgramWithoutAsking_data() {
    QTest::addColumn<bool>("quitDialogVisible");
    QTest::newRow("Quit? hidden by No") << false;
    QTest::newRow("Quit? on show") << true;
}

void ShellTests::closingTheMainWindowEndsTheProgramWithoutAsking() {
    QFETCH(bool, quitDialogVisible);
    DesignedWindow *quit = openFromMenu("quitmenu", "Form2");
    if (!quitDialogVisible)
        click(quit, "Command2");
    mainWindow()->activateWindow();
    resetCounts();
    mainWindow()->close();
    settle();
    QCOMPARE(endRequests(), 1);
    QCOMPARE(beeps(), 0);
    QCOMPARE(quit->isVisible(), quitDialogVisible); // no question asked, nothing changed
}

void ShellTests::clicksOnTheMainWindowDoNothingWhileAModalWindowIsOpen() {
    DesignedWindow *bmr = openFromMenu("bmr", "Form54");
    QVERIFY(QTest::qWaitForWindowActive(bmr));
    resetCounts();
    QMenuBar *bar = mainWindow()->menuBar();
    QAction *help = mainWindow()->findChild<QMenu *>("help")->menuAction();
    const QPoint onHelp = bar->mapTo(mainWindow(), bar->actionGeometry(help).center());
    QTest::mouseClick(mainWindow()->windowHandle(), Qt::LeftButton, {}, onHelp);
    settle();
    QVERIFY(!mainWindow()->findChild<QMenu *>("help")->isVisible());
    QCOMPARE(modalWindow(), bmr);
    QCOMPARE(beeps(), 0);
}

void ShellTests::endingTheProgramTakesEveryWindowAway() {
    // The real end, not the tests' stand-in: every window goes at once,
    // shown or hidden, and nothing else happens.
    openFromMenu("quitmenu", "Form2");
    mainWindow()->activateWindow();
    openFromMenu("vo", "Form5");
    setEndProgramHook({});
    endProgram();
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void ShellTests::windowWithoutControlBoxIgnoresTheWindowManagersClose() {
    DesignedWindow *disclaimer = openFromMenu("disclaim", "Form4");
    QVERIFY(disclaimer);
    QVERIFY(!disclaimer->close());
    QVERIFY(disclaimer->isVisible());
    disclaimer->unload();
    settle();
    QVERIFY(!window("Form4"));
}

void ShellTests::enterInABoxPressesOnlyADefaultButton() {
    // The calculator has no default button: Enter in its weight box presses nothing.
    DesignedWindow *bmr = openFromMenu("bmr", "Form54");
    QVERIFY(QTest::qWaitForWindowActive(bmr));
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
    const QFontMetrics metrics(makeFont(symbols));
    for (char16_t glyph : {u'\u2620', u'\u2776', u'\u277C'})
        QVERIFY(metrics.inFont(QChar(glyph)));
}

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
    client.resize(200, 200);
    buildControls(design, &client);
    QWidget *label = control(&client, "Label1");
    const QImage drawn = label->grab().toImage();
    const QColor face = label->palette().color(QPalette::Window);
    const QFontMetrics metrics(label->font());
    const int pitch = metrics.boundingRect(QRect(0, 0, 500, 500), 0, "X\nX").height() -
                      metrics.boundingRect(QRect(0, 0, 500, 500), 0, "X").height();
    for (int line = 0; line * pitch < drawn.height(); ++line) {
        bool inked = false;
        for (int y = line * pitch; y < std::min(drawn.height(), (line + 1) * pitch); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                inked = inked || drawn.pixelColor(x, y) != face;
        QCOMPARE(inked, line < linesShown);
    }
}

QTEST_MAIN(ShellTests)
#include "shell_tests.moc"
