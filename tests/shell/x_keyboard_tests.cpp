#include "quiz/quiz_test.h"
#include "support/x_desktop.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>

using namespace tavelin;

// The keyboard as a user's own key presses reach the program: through the X
// server, with openbox deciding which window is active and which has the
// keyboard. Events sent inside the program skip all of that, and the focus
// the X server gives can differ from what Qt believes.
class XKeyboardTests : public tavelin::test::QuizTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { stopProgram(); }

    void closingTheQuizGivesTheKeyboardBackToTheMainWindow_data();
    void closingTheQuizGivesTheKeyboardBackToTheMainWindow();
    void enterTypeTabEnterKeepsTheQuizGoing();
    void quitBringsBackAMinimisedQuitDialog_data();
    void quitBringsBackAMinimisedQuitDialog();
    void keysWithAltTypeNothing_data();
    void keysWithAltTypeNothing();
    void altGrStillTypes();

private:
    // The window is active and has the keyboard, as Qt, the window manager
    // and the X server each see it.
    bool hasKeyboard(QWidget *window) const {
        return window && window->isActiveWindow() && x_.inputFocus() == window->winId() &&
               x_.activeWindow() == window->winId();
    }
    QByteArray whoHasTheKeyboard() const;

    test::XDesktop x_;
};

void XKeyboardTests::initTestCase() {
    setUpOnce();
    QVERIFY2(x_.isOpen(), "no X display");
}

void XKeyboardTests::init() {
    startQuizProgram();
    QTRY_VERIFY2(hasKeyboard(mainWindow()), whoHasTheKeyboard());
}

QByteArray XKeyboardTests::whoHasTheKeyboard() const {
    const auto name = [](WId id) -> QByteArray {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->internalWinId() == id)
                return w->objectName().toLatin1();
        return "0x" + QByteArray::number(qulonglong(id), 16);
    };
    QWidget *active = QApplication::activeWindow();
    return "X input focus " + name(x_.inputFocus()) + ", _NET_ACTIVE_WINDOW " +
           name(x_.activeWindow()) + ", Qt's active window " +
           (active ? active->objectName().toLatin1() : QByteArray("none"));
}

void XKeyboardTests::closingTheQuizGivesTheKeyboardBackToTheMainWindow_data() {
    QTest::addColumn<bool>("playAgain");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("No in the play-again dialog") << true << QStringList{"Tab", "Return"};
    QTest::newRow("End Quiz button") << false << QStringList{"Tab", "Tab", "Return"};
    QTest::newRow("End Quiz menu command") << false << QStringList{"Alt+e"};
}

// The main window must take the keyboard back at once, or its menus and
// shortcuts ignore every key until it is clicked. Where that goes wrong it
// does so in some runs only, so each way is tried several times.
void XKeyboardTests::closingTheQuizGivesTheKeyboardBackToTheMainWindow() {
    QFETCH(bool, playAgain);
    QFETCH(QStringList, keys);
    for (int run = 0; run < 8; ++run) {
        QPointer<DesignedWindow> quiz = openQuiz();
        QVERIFY(quiz);
        QTRY_VERIFY2(hasKeyboard(quiz), whoHasTheKeyboard());
        if (playAgain) {
            reachPlayAgain(quiz);
            QTRY_VERIFY2(hasKeyboard(window(WindowId::PlayAgain)), whoHasTheKeyboard());
        }
        for (const QString &key : keys) {
            if (key.startsWith(QLatin1String("Alt+")))
                x_.press(qPrintable(key.mid(4)), {"Alt_L"});
            else
                x_.press(qPrintable(key));
        }
        QTRY_VERIFY(!quiz);
        QTRY_VERIFY2(hasKeyboard(mainWindow()),
                     "run " + QByteArray::number(run) + ": " + whoHasTheKeyboard());
    }
}

// Enter on Question, the answer typed, Tab to Submit Answer, Enter: and again,
// with no Enter landing on End Quiz.
void XKeyboardTests::enterTypeTabEnterKeepsTheQuizGoing() {
    QPointer<DesignedWindow> quiz = openQuiz();
    QVERIFY(quiz);
    QTRY_VERIFY2(hasKeyboard(quiz), whoHasTheKeyboard());
    for (int n = 1; n <= 3; ++n) {
        x_.press("Return");
        QTRY_COMPARE(textOf(quiz, "Text1"), QString::number(n));
        x_.type(QStringLiteral("x"));
        QTRY_COMPARE(textOf(quiz, "Text3"), QStringLiteral("x"));
        x_.press("Tab");
        x_.press("Return");
        QTRY_COMPARE(textOf(quiz, "Text5"), QString::number(n));
    }
    QVERIFY(quiz);
}

void XKeyboardTests::quitBringsBackAMinimisedQuitDialog_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Alt+Q") << false;
    QTest::newRow("menu command") << true;
}

// With no task bar, Quit is the one way back to a minimised "Quit?" dialog.
void XKeyboardTests::quitBringsBackAMinimisedQuitDialog() {
    QFETCH(bool, byMenu);
    x_.press("q", {"Alt_L"});
    QTRY_VERIFY(window(WindowId::Quit));
    QPointer<DesignedWindow> dialog = window(WindowId::Quit);
    QTRY_VERIFY2(hasKeyboard(dialog), whoHasTheKeyboard());

    x_.minimise(dialog->winId());
    QTRY_VERIFY(dialog->isMinimized() && !x_.isViewable(dialog->winId()));
    mainWindow()->activateWindow();
    QTRY_VERIFY2(hasKeyboard(mainWindow()), whoHasTheKeyboard());

    if (byMenu)
        openFromMenu("quitmenu", WindowId::Quit);
    else
        x_.press("q", {"Alt_L"});
    QTRY_VERIFY2(x_.isViewable(dialog->winId()), "the dialog stays minimised");
    QVERIFY(!dialog->isMinimized());
    QTRY_VERIFY2(hasKeyboard(dialog), whoHasTheKeyboard());
    QCOMPARE(window(WindowId::Quit), dialog.data());
}

void XKeyboardTests::keysWithAltTypeNothing_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<QString>("letters"); // each pressed with Alt
    QTest::newRow("calculator box")
        << WindowId::EnergyConverter << QByteArray("Text1") << QStringLiteral("cxa");
    QTest::newRow("quiz answer box")
        << WindowId::Quiz << QByteArray("Text3") << QStringLiteral("q");
}

// Alt with a letter that is no shortcut of the window types nothing, and the
// window's own Alt shortcuts still work.
void XKeyboardTests::keysWithAltTypeNothing() {
    QFETCH(WindowId, form);
    QFETCH(QByteArray, box);
    QFETCH(QString, letters);
    QPointer<DesignedWindow> w = openWindow(form);
    QVERIFY(w);
    QTRY_VERIFY2(hasKeyboard(w), whoHasTheKeyboard());
    control(w, box)->setFocus();
    x_.type(QStringLiteral("150"));
    for (const QChar letter : letters)
        x_.press(QString(letter).toLatin1().constData(), {"Alt_L"});
    // A key typed after them shows they have all been handled.
    x_.type(QStringLiteral("7"));
    QTRY_COMPARE(textOf(w, box), QStringLiteral("1507"));

    if (form == WindowId::Quiz) {
        x_.press("s", {"Alt_L"});
        QTRY_VERIFY2(QApplication::activePopupWidget(), "Alt+S opens no menu");
        x_.press("Escape");
        x_.press("Escape");
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
}

// On a German keyboard AltGr+Q types @ and AltGr+E types the euro sign: AltGr
// is a level of the keyboard, not Alt.
void XKeyboardTests::altGrStillTypes() {
    QPointer<DesignedWindow> w = openWindow(WindowId::EnergyConverter);
    QVERIFY(w);
    QTRY_VERIFY2(hasKeyboard(w), whoHasTheKeyboard());
    QVERIFY(x_.setKeyboardLayout(QStringLiteral("de")));
    const auto restore = qScopeGuard([this] { x_.setKeyboardLayout(QStringLiteral("us")); });
    control(w, "Text1")->setFocus();
    x_.type(QStringLiteral("150"));
    x_.press("q", {"ISO_Level3_Shift"});
    x_.press("e", {"ISO_Level3_Shift"});
    x_.type(QStringLiteral("7"));
    QTRY_COMPARE(textOf(w, "Text1"), QStringLiteral("150@\u20AC7"));
}

QTEST_MAIN(XKeyboardTests)
#include "x_keyboard_tests.moc"
