#include "support/mouse_drag.h"
#include "support/window_test.h"

#include "shell/qt_text.h"
#include "shell/window_registry.h"
#include "shell/window_settings.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

using namespace tavelin;

namespace {

// The multi-line boxes of a window, in building order.
QList<QAbstractScrollArea *> multiLineBoxes(QWidget *window) {
    QList<QAbstractScrollArea *> boxes;
    for (QAbstractScrollArea *area : window->findChildren<QAbstractScrollArea *>())
        if (qobject_cast<QPlainTextEdit *>(area) || qobject_cast<QTextEdit *>(area))
            boxes << area;
    return boxes;
}

// Puts the caret at the start of the box's text, scrolled into view, with
// the whole text chosen or nothing; returns a point on the first character.
template <class Box> QPoint prepare(Box *box, bool chooseAll) {
    QTextCursor cursor(box->document());
    if (chooseAll)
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

QPoint prepare(QAbstractScrollArea *box, bool chooseAll) {
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return prepare(plain, chooseAll);
    return prepare(qobject_cast<QTextEdit *>(box), chooseAll);
}

// The window the X server's WM_TRANSIENT_FOR of `window` names, 0 when none,
// as a window manager reads it.
WId transientFor(QWidget *window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("WM_TRANSIENT_FOR")});
    if (!xprop.waitForFinished())
        return 0;
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x1a00007"
    const QString said = QString::fromLatin1(xprop.readAllStandardOutput());
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("# (0x[0-9a-f]+)")).match(said);
    return id.hasMatch() ? id.captured(1).toULongLong(nullptr, 16) : 0;
}

// Whatever a platform's drag loop waits for: the button let go, or Escape.
void letGo(QWidget *main) {
    QTest::mouseRelease(main, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(main, Qt::Key_Escape);
}

} // namespace

// A press in a multi-line box, a move past its edge and the window closed
// with the button held or just after its release, as a user does in haste;
// the box's own handlers may still be running when the close comes. On a
// real display (the test runs on an X server).
class XServerTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void dragPastTheEdgeThenClose_data();
    void dragPastTheEdgeThenClose();
    void windowStaysAboveItsOpener_data() { addEveryWindowRow(); }
    void windowStaysAboveItsOpener();
    void windowOpenedFromTheQuizStaysAboveTheQuiz();
};

void XServerTests::dragPastTheEdgeThenClose_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<bool>("closeWhileHeld");
    QTest::addColumn<bool>("withSelection");
    const QList<std::tuple<const char *, bool, bool>> ways{
        {"selection, closed while held", true, true},
        {"selection, closed after release", false, true},
        {"no selection, closed while held", true, false},
    };
    for (const WindowSettings &settings : allWindowSettings()) {
        for (const auto &[way, whileHeld, selection] : ways)
            QTest::newRow(qPrintable(nameOf(settings.id) + ", " + way))
                << settings.id << whileHeld << selection;
    }
}

void XServerTests::dragPastTheEdgeThenClose() {
    QFETCH(WindowId, form);
    QFETCH(bool, closeWhileHeld);
    QFETCH(bool, withSelection);
    // A window closes for good, so it is opened afresh for each of its boxes.
    for (int index = 0;; ++index) {
        QPointer<DesignedWindow> w = openAnyWindow(form);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QList<QAbstractScrollArea *> boxes = multiLineBoxes(w);
        if (index >= boxes.size()) {
            w->unload();
            settle();
            break;
        }
        QAbstractScrollArea *box = boxes[index];
        QWidget *viewport = box->viewport();
        const QPoint start = prepare(box, withSelection);
        const QPoint outside(viewport->width() / 2, viewport->height() + 40);

        // On a real display a press on chosen text and a move start a text
        // drag. Whatever loop is running, the button is let go again soon.
        QTimer letter;
        QObject::connect(&letter, &QTimer::timeout, mainWindow(),
                         [main = mainWindow()] { letGo(main); });
        letter.start(80);
        // The test runs outside any event loop: a box destroyed inside one
        // was destroyed under the handler that started that loop.
        int loopLevelAtDestruction = -1;
        QObject::connect(box, &QObject::destroyed, &letter, [&loopLevelAtDestruction] {
            loopLevelAtDestruction = QThread::currentThread()->loopLevel();
        });
        // The window manager's close (Alt+F4) comes with the button down.
        if (closeWhileHeld)
            QTimer::singleShot(30, w, [w] { w->unload(); });

        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        if (w)
            test::moveWithButtonHeld(viewport, start + QPoint(20, 0));
        if (w)
            test::moveWithButtonHeld(viewport, outside);
        if (closeWhileHeld)
            QTRY_VERIFY(!w || w->isClosing());
        if (w)
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, outside);
        if (w && !closeWhileHeld)
            w->unload();
        // Time for the box's auto-scroll timer (100 ms) to fire.
        QTest::qWait(120);
        QTRY_VERIFY(!w);
        letter.stop();
        QCOMPARE(loopLevelAtDestruction, 0);
        settle();
        QVERIFY(mainWindow()->isVisible());
    }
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
