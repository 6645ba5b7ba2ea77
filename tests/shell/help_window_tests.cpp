/*
 * Tests for the help windows: About, Notes on Spelling, Disclaimer and the copying hints page,
 * each opened through its menu item with the WindowTest helpers. Content checks compare labels and
 * boxes with the resource texts that `stored` reads, and check that each text fits its label.
 * Behaviour checks press OK by click, Enter or Space, and also try Escape and the close box.
 * Afterwards they count beeps and see which window is modal or still registered. The HelpWindow
 * rows link each menu item to its window, the beeps its OK adds and whether OK only hides it.
 */
#include "support/window_test.h"

#include "support/label_text.h"

#include "shell/fonts.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace tavelin;
using tavelin::test::fitsItsLabel;
using tavelin::test::shownLines;

namespace {

// Reads a resource as UTF-8. If the resource cannot be opened, the result is an empty string.
QString stored(const char *resource) {
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// A row for the OK tests: the menu item that opens the window, its id, and how its OK behaves.
struct HelpWindow {
    const char *item;
    WindowId form;
    int beepsOnOk;   // besides the menu's own beep
    bool onlyHidden; // OK hides instead of closing
};

// The About and Notes rows expect one extra beep from OK and a closed window. For About pressed
// with Enter that means two beeps in all. The Disclaimer row expects no extra beep and a window
// that is only hidden.
const HelpWindow kAbout{"about", WindowId::About, 1, false};
const HelpWindow kSpelling{"nos", WindowId::SpellingNotes, 1, false};
const HelpWindow kDisclaimer{"disclaim", WindowId::Disclaimer, 0, true};

} // namespace

class HelpWindowTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    // init and cleanup run around each test function, and around each data row. Beep counts and
    // open windows therefore start afresh with every run.
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void aboutShowsTheNameTheSignAndTwoIcons();
    void disclaimerShowsItsWholeText();
    void spellingNotesPairEachWordWithItsAmericanSpelling();
    void copyingHintsAreAnEditablePage();
    void okRunsItsHandlerByClickEnterOrSpace_data();
    void okRunsItsHandlerByClickEnterOrSpace();
    void escapeDoesNothing_data();
    void escapeDoesNothing();
    void closeBoxClosesWithoutABeep_data();
    void closeBoxClosesWithoutABeep();
    void disclaimerIsHiddenAndShownAgainAsTheSameWindow();
    void keysTypedIntoCopyingHintsGoIntoTheHiddenBox();
    void aboutOpenedFromAnotherWindowClosesBackToIt();
    void closingTheMainWindowWhileTheDisclaimerIsHiddenEndsTheProgram();
};

void HelpWindowTests::aboutShowsTheNameTheSignAndTwoIcons() {
    DesignedWindow *about = openFromMenu("about", WindowId::About);
    QVERIFY(about);
    QCOMPARE(textOf(about, "Label2"), QStringLiteral("Tavelin"));
    QCOMPARE(textOf(about, "Label6"), QString(QChar(0x00A9)));
    auto *line = about->findChild<QLabel *>(QStringLiteral("Label3"));
    QVERIFY(!line->text().trimmed().isEmpty());
    QVERIFY(line->alignment() & Qt::AlignHCenter);
    // The centred caption must show as a single line and must not wrap.
    QCOMPARE(shownLines(line).size(), 1);
    QVERIFY(fitsItsLabel(line));
    QVERIFY(fitsItsLabel(about->findChild<QLabel *>(QStringLiteral("Label2"))));
    for (const char *name : {"Image1", "Image2"}) {
        auto *image = about->findChild<QLabel *>(QString::fromLatin1(name));
        QVERIFY2(image, name);
        // Stretched to the image, which is wider than tall.
        QCOMPARE(image->pixmap().size(), image->size());
        QVERIFY(image->width() > image->height());
        QVERIFY(!image->pixmap().toImage().isNull());
    }
    auto *ok = about->findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->font().bold());
}

void HelpWindowTests::disclaimerShowsItsWholeText() {
    DesignedWindow *disclaimer = openFromMenu("disclaim", WindowId::Disclaimer);
    QVERIFY(disclaimer);
    auto *label = disclaimer->findChild<QLabel *>(QStringLiteral("Label1"));
    const QString text = stored(":/content/help/disclaimer.txt");
    // This guards the comparison below: if the resource were missing, `stored` and an empty label
    // would both be empty, and QCOMPARE would pass.
    QVERIFY(text.startsWith(
        QLatin1String("Always consult a doctor before beginning a diet or exercise routine.")));
    QCOMPARE(label->text(), text);
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    QVERIFY(fitsItsLabel(label));
    QCOMPARE(textOf(disclaimer, "Command1"), QStringLiteral("OK"));
    const Qt::WindowFlags flags = disclaimer->windowFlags();
    // None of these title-bar boxes may be present. This is why close() fails for the Disclaimer
    // later on, and why it is missing from the close-box rows.
    for (Qt::WindowType box : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint,
                               Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!(flags & box));
}

void HelpWindowTests::spellingNotesPairEachWordWithItsAmericanSpelling() {
    DesignedWindow *notes = openFromMenu("nos", WindowId::SpellingNotes);
    QVERIFY(notes);
    QCOMPARE(textOf(notes, "Label1"), QStringLiteral("Notes on Spelling"));
    auto *note = notes->findChild<QLabel *>(QStringLiteral("Label2"));
    QCOMPARE(note->text(), stored(":/content/help/spelling_note.txt"));
    QVERIFY(fitsItsLabel(note));
    QCOMPARE(textOf(notes, "Label3"), QStringLiteral("Non-U.S. Spelling"));
    QCOMPARE(textOf(notes, "Label4"), QStringLiteral("U.S. Spelling"));

    // The two lists run in parallel: line i of Label5 pairs with line i of Label7. For example,
    // Haem Iron sits on the same row as Heme Iron. The same y and font keep the rows level.
    const QStringList british{"Anaemia",   "Centimetre",  "Fibre",      "Foetal",   "Foetus",
                              "Haem Iron", "Haemoglobin", "Oesophagus", "Oestrogen"};
    const QStringList american{"Anemia",    "Centimeter", "Fiber",     "Fetal",   "Fetus",
                               "Heme Iron", "Hemoglobin", "Esophagus", "Estrogen"};
    auto *left = notes->findChild<QLabel *>(QStringLiteral("Label5"));
    auto *right = notes->findChild<QLabel *>(QStringLiteral("Label7"));
    // Row by row, one entry a line, every line within the label.
    QCOMPARE(shownLines(left), british);
    QCOMPARE(shownLines(right), american);
    QCOMPARE(left->y(), right->y());
    QCOMPARE(left->font(), right->font());
    QVERIFY(fitsItsLabel(left));
    QVERIFY(fitsItsLabel(right));
}

void HelpWindowTests::copyingHintsAreAnEditablePage() {
    DesignedWindow *hints = openFromMenu("pct", WindowId::CopyingHints);
    QVERIFY(hints);
    auto *text = hints->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    const QString hintsText = stored(":/content/help/copying_hints.txt");
    QCOMPARE(text->toPlainText(), hintsText);
    // The hint text holds a line of six tabs, and comparing the box's whole text shows those tabs
    // survive loading.
    QVERIFY(hintsText.contains(QLatin1String("\n\t\t\t\t\t\t\n")));
    QVERIFY(!text->isReadOnly());
    // The family is compared with whatever substituteFace gives for MS Serif, not with a fixed
    // face name.
    QCOMPARE(text->font().family(), substituteFace("MS Serif"));
    QCOMPARE(text->font().pointSizeF(), 9.75);
    QCOMPARE(textOf(hints, "Text2"), QStringLiteral("Text2"));
    // The page has no buttons at all, so no OK can leave it.
    QVERIFY(hints->findChildren<QPushButton *>().isEmpty());
}

void HelpWindowTests::okRunsItsHandlerByClickEnterOrSpace_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<int>("key"); // 0: a mouse click
    QTest::addColumn<int>("beepsOnOk");
    QTest::addColumn<bool>("onlyHidden");
    // Three windows by three ways of pressing give nine rows, named like "<window name> Enter".
    for (const HelpWindow &w : {kAbout, kSpelling, kDisclaimer})
        for (auto [how, key] : {std::pair{"click", 0}, std::pair{"Enter", int(Qt::Key_Return)},
                                std::pair{"Space", int(Qt::Key_Space)}})
            QTest::addRow("%s %s", qPrintable(nameOf(w.form)), how)
                << w.item << w.form << key << w.beepsOnOk << w.onlyHidden;
}

void HelpWindowTests::okRunsItsHandlerByClickEnterOrSpace() {
    QFETCH(QString, item);
    QFETCH(WindowId, form);
    QFETCH(int, key);
    QFETCH(int, beepsOnOk);
    QFETCH(bool, onlyHidden);
    DesignedWindow *w = openFromMenu(qPrintable(item), form);
    QVERIFY(w);
    // The single beep comes from opening the window through the menu.
    QCOMPARE(beeps(), 1);
    QCOMPARE(modalWindow(), w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The focus must be on OK before the key is sent, so that Enter or Space reaches it.
    QCOMPARE(QApplication::focusWidget(), control(w, "Command1"));
    if (key == 0) {
        click(w, "Command1");
    } else {
        QTest::keyClick(w->windowHandle(), Qt::Key(key));
        settle();
    }
    // For example, Spelling Notes by Space expects 1 + 1 = 2 beeps, and the Disclaimer by click
    // expects 1 + 0 = 1.
    QCOMPARE(beeps(), 1 + beepsOnOk);
    QVERIFY(!modalWindow());
    // A window that is only hidden stays registered as the same object. The others are gone from
    // the registry.
    if (onlyHidden) {
        QCOMPARE(window(form), w);
        QVERIFY(!w->isVisible());
    } else {
        QVERIFY(!window(form));
    }
}

void HelpWindowTests::escapeDoesNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<WindowId>("form");
    QTest::newRow("About") << "about" << WindowId::About;
    QTest::newRow("Notes on Spelling") << "nos" << WindowId::SpellingNotes;
    QTest::newRow("Disclaimer") << "disclaim" << WindowId::Disclaimer;
    QTest::newRow("Copying / Printing Text") << "pct" << WindowId::CopyingHints;
}

void HelpWindowTests::escapeDoesNothing() {
    QFETCH(QString, item);
    QFETCH(WindowId, form);
    DesignedWindow *w = openFromMenu(qPrintable(item), form);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    settle();
    QCOMPARE(window(form), w);
    QVERIFY(w->isVisible());
    QCOMPARE(modalWindow(), w);
    // Escape must leave the focus where it was and add no beep.
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(beeps(), 1);
}

void HelpWindowTests::closeBoxClosesWithoutABeep_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<WindowId>("form");
    // There is no Disclaimer row, because the Disclaimer has no close box.
    QTest::newRow("About") << "about" << WindowId::About;
    QTest::newRow("Notes on Spelling") << "nos" << WindowId::SpellingNotes;
    QTest::newRow("Copying / Printing Text") << "pct" << WindowId::CopyingHints;
}

void HelpWindowTests::closeBoxClosesWithoutABeep() {
    QFETCH(QString, item);
    QFETCH(WindowId, form);
    DesignedWindow *w = openFromMenu(qPrintable(item), form);
    // close() returns true only when the window accepts the close.
    QVERIFY(w && w->close());
    settle();
    QVERIFY(!window(form));
    QVERIFY(!modalWindow());
    QCOMPARE(beeps(), 1);
}

void HelpWindowTests::disclaimerIsHiddenAndShownAgainAsTheSameWindow() {
    DesignedWindow *disclaimer = openFromMenu("disclaim", WindowId::Disclaimer);
    QVERIFY(disclaimer);
    QVERIFY(!disclaimer->close()); // no close box: only OK leaves it
    QVERIFY(disclaimer->isVisible());
    click(disclaimer, "Command1");
    QVERIFY(!disclaimer->isVisible());
    QCOMPARE(beeps(), 1);

    // Opening it again returns the same object. The menu beeps a second time, and the OK pressed
    // by Enter below adds nothing, so the count stays at 2.
    QCOMPARE(openFromMenu("disclaim", WindowId::Disclaimer), disclaimer);
    QVERIFY(disclaimer->isVisible());
    QCOMPARE(modalWindow(), disclaimer);
    QCOMPARE(beeps(), 2);
    QVERIFY(QTest::qWaitForWindowActive(disclaimer));
    QTest::keyClick(disclaimer->windowHandle(), Qt::Key_Return);
    settle();
    QVERIFY(!disclaimer->isVisible());
    QCOMPARE(window(WindowId::Disclaimer), disclaimer);
    QCOMPARE(beeps(), 2);
}

void HelpWindowTests::keysTypedIntoCopyingHintsGoIntoTheHiddenBox() {
    DesignedWindow *hints = openFromMenu("pct", WindowId::CopyingHints);
    QVERIFY(QTest::qWaitForWindowActive(hints));
    auto *box = hints->findChild<QLineEdit *>(QStringLiteral("Text2"));
    QCOMPARE(QApplication::focusWidget(), box);
    // Text2 sits below the client area, so it is out of sight, yet it holds the focus. The typed
    // keys land in it and Text1 is left as stored.
    QVERIFY2(box->y() >= hints->clientArea()->height(), "out of sight");
    for (char key : QByteArray("abc"))
        QTest::keyClick(hints->windowHandle(), key);
    QVERIFY(box->text().contains(QLatin1String("abc")));
    QCOMPARE(textOf(hints, "Text1"), stored(":/content/help/copying_hints.txt"));
}

void HelpWindowTests::aboutOpenedFromAnotherWindowClosesBackToIt() {
    // As the quiz's About command does it: the same window, modal over its opener.
    DesignedWindow *opener = openFromMenu("vo", WindowId::VitaminsOverview);
    QVERIFY(opener);
    // Opening through the registry adds no beep of its own. The two beeps at the end are the menu
    // opening the overview and About's OK.
    DesignedWindow *about = WindowRegistry::instance().open(WindowId::About, opener, true);
    QVERIFY(about);
    QCOMPARE(about->objectName(), nameOf(WindowId::About));
    QCOMPARE(about->windowTitle(), QStringLiteral("About - Copyright"));
    QCOMPARE(modalWindow(), about);
    click(about, "Command1");
    QVERIFY(!window(WindowId::About));
    QCOMPARE(modalWindow(), opener);
    QVERIFY(opener->isVisible());
    QCOMPARE(beeps(), 2);
}

void HelpWindowTests::closingTheMainWindowWhileTheDisclaimerIsHiddenEndsTheProgram() {
    DesignedWindow *disclaimer = openFromMenu("disclaim", WindowId::Disclaimer);
    click(disclaimer, "Command1");
    QVERIFY(!disclaimer->isVisible());
    mainWindow()->close();
    settle();
    // Closing the main window asks once for the program to end, even though the hidden Disclaimer
    // is still registered. Its OK added no beep.
    QCOMPARE(endRequests(), 1);
    QCOMPARE(beeps(), 1);
}

QTEST_MAIN(HelpWindowTests)
#include "help_window_tests.moc"
