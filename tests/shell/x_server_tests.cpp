#include "support/mouse_drag.h"
#include "support/window_test.h"

#include "shell/widgets/no_text_drag.h"
#include "shell/window_registry.h"

#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

using namespace tavelin;

namespace {

// Chooses the box's whole text, its start scrolled into view; returns a
// point on the first character.
template <class Box> QPoint chooseAll(Box *box) {
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    const qsizetype first = box->toPlainText().indexOf(QRegularExpression(QStringLiteral("\\S")));
    if (first < 0)
        return QPoint(4, 4);
    QTextCursor on(box->document());
    on.setPosition(int(first) + 1);
    box->ensureCursorVisible();
    return box->cursorRect(on).center() - QPoint(1, 0);
}

QPoint chooseAll(QAbstractScrollArea *box) {
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return chooseAll(plain);
    return chooseAll(qobject_cast<QTextEdit *>(box));
}

// The window that `window`'s WM_TRANSIENT_FOR names on the X server, 0 when
// none, as a window manager reads it.
WId transientFor(QWidget *window) {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        qFatal("The X server tests run on the xcb platform only");
    xcb_connection_t *connection = x11->connection();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                         XCB_ATOM_WINDOW, 0, 1);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &free);
    if (!reply || xcb_get_property_value_length(reply.get()) < int(sizeof(xcb_window_t)))
        return 0;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// Whatever a platform's drag loop waits for: the button let go, or Escape.
void letGo(QWidget *main) {
    QTest::mouseRelease(main, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(main, Qt::Key_Escape);
}

} // namespace

// A press on a box's chosen text, a move past its edge and the window closed
// with the button held, as a user does in haste; the box's own handlers may
// still be running when the close comes. On a real display, where a text
// drag runs an event loop of its own.
class XServerTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void closedDuringADrag_data();
    void closedDuringADrag();
    void windowStaysAboveItsOpener_data() { addEveryWindowRow(); }
    void windowStaysAboveItsOpener();
    void windowOpenedFromTheQuizStaysAboveTheQuiz();
};

// Each box kind once, each twice: with text drags refused, when no drag's
// loop may run at all; and with them let through, when a real drag's loop
// runs and the reaper alone keeps the window alive until it has returned.
void XServerTests::closedDuringADrag_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("dragsRefused");
    struct Box {
        const char *kind;
        WindowId form;
        const char *name;
    };
    const Box boxes[]{
        {"plain editable box", WindowId::Quiz, "Text2"},
        {"stepped box", WindowId::ExerciseEnergy, "Text1"},
        {"locked article", WindowId::Protein, "Text1"},
        {"box among a calculator's frames", WindowId::BasalMetabolicRate, "Text4"},
        {"box with a scroll bar", WindowId::ProteinFoods, "Text1"},
        {"copying hints", WindowId::CopyingHints, "Text1"},
    };
    for (const Box &box : boxes)
        for (const bool refused : {true, false})
            QTest::newRow(qPrintable(QString::fromLatin1(box.kind) +
                                     (refused ? ", drags refused" : ", a real drag")))
                << box.form << QString::fromLatin1(box.name) << refused;
}

void XServerTests::closedDuringADrag() {
    QFETCH(WindowId, form);
    QFETCH(QString, boxName);
    QFETCH(bool, dragsRefused);
    setTextDragsRefused(dragsRefused);
    const auto refuseAgain = qScopeGuard([] { setTextDragsRefused(true); });
    QPointer<DesignedWindow> w = openAnyWindow(form);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    auto *box = w->findChild<QAbstractScrollArea *>(boxName);
    QVERIFY(box);
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box); plain && plain->toPlainText().isEmpty())
        plain->setPlainText(QStringLiteral("Some words to drag about"));
    QWidget *viewport = box->viewport();
    const QPoint start = chooseAll(box);
    const QPoint outside(viewport->width() / 2, viewport->height() + 40);

    // The test runs outside any event loop: a loop that waits runs deeper.
    int deepestLoop = 0;
    QObject watching;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &watching, [&deepestLoop] {
                         deepestLoop = std::max(deepestLoop, QThread::currentThread()->loopLevel());
                     });
    int loopLevelAtDestruction = -1;
    QObject::connect(box, &QObject::destroyed, &watching, [&loopLevelAtDestruction] {
        loopLevelAtDestruction = QThread::currentThread()->loopLevel();
    });
    // Whatever loop is running, the button is let go again soon.
    QTimer letter;
    QObject::connect(&letter, &QTimer::timeout, mainWindow(),
                     [main = mainWindow()] { letGo(main); });
    letter.start(80);
    // The window manager's close (Alt+F4) comes with the button down.
    QTimer::singleShot(30, w, [w] { w->unload(); });

    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    if (w)
        test::moveWithButtonHeld(viewport, start + QPoint(20, 0));
    if (w)
        test::moveWithButtonHeld(viewport, outside);
    QTRY_VERIFY(!w || w->isClosing());
    if (w)
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, outside);
    // Time for the box's auto-scroll timer (100 ms) to fire.
    QTest::qWait(120);
    QTRY_VERIFY(!w);
    letter.stop();
    QCOMPARE(loopLevelAtDestruction, 0);
    QCOMPARE(deepestLoop > 0, !dragsRefused);
    settle();
    QVERIFY(mainWindow()->isVisible());
}

// The window manager keeps a window above the one that opened it only when
// told so; otherwise raising the main window buries the modal window that
// blocks it, and the user faces a window that takes no input. The Quit
// dialog alone stands apart: the main window may cover it.
void XServerTests::windowStaysAboveItsOpener() {
    QFETCH(WindowId, form);
    QPointer<DesignedWindow> w = openAnyWindow(form);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const bool standsApart = form == WindowId::Quit;
    QCOMPARE(transientFor(w), standsApart ? WId(0) : mainWindow()->winId());
    w->unload();
    settle();
}

void XServerTests::windowOpenedFromTheQuizStaysAboveTheQuiz() {
    QPointer<DesignedWindow> quiz = openAnyWindow(WindowId::Quiz);
    QVERIFY(quiz);
    QPointer<DesignedWindow> about = WindowRegistry::instance().open(WindowId::About, quiz, true);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(transientFor(about), quiz->winId());
    about->unload();
    settle();
    quiz->unload();
    settle();
}

QTEST_MAIN(XServerTests)
#include "x_server_tests.moc"
