#include "support/window_test.h"

#include "shell/window_registry.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>

using namespace tavelin;

namespace {

// Runs `body` inside an event loop of its own, one level deeper than the
// caller's, as a handler of that loop.
void inLoop(const std::function<void()> &body) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        body();
        loop.quit();
    });
    loop.exec();
}

// Lets the loop running now wait for events, as it does when idle.
void idle() {
    QTest::qWait(20);
}

int windowsNamed(WindowId form) {
    int count = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        count += top->objectName() == test::WindowTest::nameOf(form) ? 1 : 0;
    return count;
}

} // namespace

// A closed window is deleted once no event loop that its handlers may have
// started is still running, and no earlier: a text drag runs such a loop
// under a box's mouse handler. The program's own loop is played by a loop of
// the test's.
class WindowReaperTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void windowBuiltBeforeTheLoopIsDeletedInIt();
    void windowOpenedInANestedLoopOutlivesADeeperLoop_data();
    void windowOpenedInANestedLoopOutlivesADeeperLoop();
    void windowBuiltOutsideTheRegistryWaitsForEveryLoop();
};

// The disclaimer is built before the program's loop runs, hidden by its OK,
// then shown again and closed inside the loop.
void WindowReaperTests::windowBuiltBeforeTheLoopIsDeletedInIt() {
    QPointer<DesignedWindow> first = openAnyWindow(WindowId::Disclaimer);
    QVERIFY(first);
    click(first, "Command1");
    settle();
    QVERIFY(first && first->isHidden());

    bool deletedInTheLoop = false;
    int builtAgain = 0;
    inLoop([&] {
        QCOMPARE(WindowRegistry::instance().open(WindowId::Disclaimer, mainWindow(), true),
                 first.data());
        first->unload();
        deletedInTheLoop = QTest::qWaitFor([&] { return first.isNull(); }, 1000);
        QPointer<DesignedWindow> second =
            WindowRegistry::instance().open(WindowId::Disclaimer, mainWindow(), true);
        idle();
        builtAgain = windowsNamed(WindowId::Disclaimer);
        second->unload();
    });
    QVERIFY(deletedInTheLoop);
    QCOMPARE(builtAgain, 1);
}

void WindowReaperTests::windowOpenedInANestedLoopOutlivesADeeperLoop_data() {
    QTest::addColumn<bool>("nestedLoopEndsFirst");
    // A menu's loop ends, and the window's events pass to the program's loop;
    // a drag started from there runs at the level the window was opened at.
    QTest::newRow("nested loop ended before the drag") << true;
    QTest::newRow("drag inside the nested loop") << false;
}

void WindowReaperTests::windowOpenedInANestedLoopOutlivesADeeperLoop() {
    QFETCH(bool, nestedLoopEndsFirst);
    QPointer<DesignedWindow> w;
    bool aliveThroughTheDrag = false;
    const auto drag = [&] {
        inLoop([&] {
            w->unload();
            idle();
            aliveThroughTheDrag = !w.isNull();
        });
    };
    bool deletedAfterTheDrag = false;
    inLoop([&] {     // the program's loop
        inLoop([&] { // a menu's or a dialog's
            w = WindowRegistry::instance().open(WindowId::About, mainWindow(), true);
            if (!nestedLoopEndsFirst)
                drag();
        });
        if (nestedLoopEndsFirst) {
            idle();
            drag();
        }
        deletedAfterTheDrag = QTest::qWaitFor([&] { return w.isNull(); }, 1000);
    });
    QVERIFY(aliveThroughTheDrag);
    QVERIFY(deletedAfterTheDrag);
}

// Built and shown directly, a window cannot know which loop it belongs to:
// it waits until no loop runs at all.
void WindowReaperTests::windowBuiltOutsideTheRegistryWaitsForEveryLoop() {
    QPointer<DesignedWindow> w = new DesignedWindow(WindowId::About);
    w->show();
    bool aliveInTheLoop = false;
    inLoop([&] {
        w->close();
        idle();
        aliveInTheLoop = !w.isNull();
    });
    QVERIFY(aliveInTheLoop);
    QTRY_VERIFY(!w);
}

QTEST_MAIN(WindowReaperTests)
#include "window_reaper_tests.moc"
