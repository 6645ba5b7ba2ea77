#include "support/mouse_drag.h"
#include "support/window_test.h"

#include "shell/control_text.h"
#include "shell/window_settings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

using namespace tavelin;

namespace {

// Every text box of a window, one-line and multi-line, locked or not.
QList<QWidget *> textBoxes(QWidget *window) {
    QList<QWidget *> boxes;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
            qobject_cast<QTextEdit *>(w))
            boxes << w;
    return boxes;
}

bool isLocked(const QWidget *box) {
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(box))
        return plain->isReadOnly();
    return qobject_cast<const QTextEdit *>(box)->isReadOnly();
}

// The widget that takes a box's mouse events.
QWidget *mouseTarget(QWidget *box) {
    auto *area = qobject_cast<QAbstractScrollArea *>(box);
    return area ? area->viewport() : box;
}

// A point anywhere in `window` or up to 40 pixels beyond its edges, in `target`'s coordinates.
QPoint nearWindow(QRandomGenerator &random, QWidget *window, QWidget *target) {
    const QPoint inWindow(random.bounded(-40, window->width() + 40),
                          random.bounded(-40, window->height() + 40));
    return target->mapFrom(window, inWindow);
}

// Text as a careless paste brings it: letters, digits, blanks, line breaks,
// signs and characters from beyond ASCII.
QString randomText(QRandomGenerator &random, int length) {
    static const QString alphabet =
        QStringLiteral("abcXYZ0123456789 .,-+E'\t\n\r\u00e9\u4e2d\u200b");
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += alphabet[random.bounded(int(alphabet.size()))];
    return text;
}

} // namespace

// Whatever is typed into any box of any window, every button press ends
// without a crash (the sanitizer build runs this too).
class RobustnessTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void anyTextInEveryBoxThenEveryButton_data();
    void anyTextInEveryBoxThenEveryButton();
    void mouseChoosesInAndBeyondEveryBox_data() { addEveryWindowRow(); }
    void mouseChoosesInAndBeyondEveryBox();
    void longPasteIntoEveryBox_data() { addEveryWindowRow(); }
    void longPasteIntoEveryBox();
    void closedByKeysWhileAButtonIsHeld_data() { addEveryWindowRow(); }
    void closedByKeysWhileAButtonIsHeld();

private:
    static void pressEveryButtonThenClose(QPointer<DesignedWindow> &w);
};

// Clicks every visible, enabled button of the window, twice round (a marker
// or result written by one press is read by the next), then closes it.
void RobustnessTests::pressEveryButtonThenClose(QPointer<DesignedWindow> &w) {
    for (int round = 0; round < 2 && w; ++round) {
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton *button : w->findChildren<QPushButton *>())
            buttons << button;
        for (const QPointer<QPushButton> &button : buttons) {
            if (button && button->isVisible() && button->isEnabled())
                button->click();
            settle();
        }
    }
    if (w)
        w->unload();
    settle();
}

void RobustnessTests::anyTextInEveryBoxThenEveryButton_data() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QString>("typed");
    const QList<QPair<const char *, QString>> inputs{
        {"empty", QString()},
        {"huge number", QString(20000, QLatin1Char('9'))},
        {"beyond double", QStringLiteral("1E400")},
        {"tiny", QStringLiteral("1E-400")},
        {"negative", QStringLiteral("-32769")},
        {"words", QStringLiteral("NaN inf -inf")},
        {"feet no inches", QStringLiteral("5'")},
        {"feet huge inches", QStringLiteral("9'") + QString(400, QLatin1Char('9'))},
        {"apostrophe only", QStringLiteral("'")},
        {"blanks and breaks", QStringLiteral(" \t\n\r ")},
        {"not ASCII", QStringLiteral("\u00e9\u4e2d\U0001F600\u200b")},
        {"signs", QStringLiteral("+-.E-E+.")},
    };
    for (const WindowSettings &settings : allWindowSettings()) {
        if (settings.id == WindowId::PlayAgain)
            continue; // opened only by the quiz, whose tests drive it
        for (const auto &[name, text] : inputs)
            QTest::newRow(qPrintable(nameOf(settings.id) + " " + name)) << settings.id << text;
    }
}

void RobustnessTests::anyTextInEveryBoxThenEveryButton() {
    QFETCH(WindowId, form);
    QFETCH(QString, typed);
    QPointer<DesignedWindow> w = openWindow(form);
    QVERIFY(w);
    for (QRadioButton *option : w->findChildren<QRadioButton *>())
        option->setChecked(true); // the last of each frame stays chosen
    for (QLineEdit *box : w->findChildren<QLineEdit *>())
        box->setText(typed);
    for (QPlainTextEdit *box : w->findChildren<QPlainTextEdit *>())
        if (!box->isReadOnly())
            box->setPlainText(typed);
    for (QTextEdit *box : w->findChildren<QTextEdit *>())
        if (!box->isReadOnly())
            setControlText(box, typed);
    pressEveryButtonThenClose(w);
}

// In every box: a word chosen by a double-click, then a press inside the
// choice and a sweep with the button held to anywhere in or just beyond the
// window; then the same from no choice at all. The boxes refuse text drags,
// so the press starts a new choice and the sweep widens it, scrolling the box
// where it leaves it; what a real drag does is tried on an X server. The
// same moves at every run.
void RobustnessTests::mouseChoosesInAndBeyondEveryBox() {
    QFETCH(WindowId, form);
    QPointer<DesignedWindow> w = openAnyWindow(form);
    QVERIFY(w);
    QRandomGenerator random(26);
    for (QPointer<QWidget> box : textBoxes(w)) {
        if (controlText(box).isEmpty())
            setControlText(box, QStringLiteral("12 words to drag about"));
        for (const bool chosen : {true, false}) {
            if (!box || !box->isVisible())
                break;
            QPointer<QWidget> target = mouseTarget(box);
            const QPoint start(random.bounded(1, std::max(2, target->width() - 1)),
                               random.bounded(1, std::max(2, target->height() - 1)));
            if (chosen)
                QTest::mouseDClick(target, Qt::LeftButton, {}, start);
            QTest::mousePress(target, Qt::LeftButton, {}, start);
            const QPoint end = nearWindow(random, w, target);
            for (int step = 1; step <= 4 && target; ++step)
                test::moveWithButtonHeld(target, start + (end - start) * step / 4);
            if (target)
                QTest::mouseRelease(target, Qt::LeftButton, {}, end);
            settle();
        }
    }
    pressEveryButtonThenClose(w);
}

// 10,000 characters pasted with the keys into every box: a locked box keeps
// its text, and every button still ends without a crash.
void RobustnessTests::longPasteIntoEveryBox() {
    QFETCH(WindowId, form);
    QPointer<DesignedWindow> w = openAnyWindow(form);
    QVERIFY(w);
    QRandomGenerator random(26);
    QGuiApplication::clipboard()->setText(randomText(random, 10000));
    for (QWidget *box : textBoxes(w)) {
        if (!box->isVisible())
            continue;
        const QString before = controlText(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        settle();
        if (isLocked(box))
            QCOMPARE(controlText(box), before);
    }
    pressEveryButtonThenClose(w);
}

// The mouse button held down on a control (a button, a box) while the
// window is closed with the keys: Esc, which chooses a cancel button, then
// Alt+F4, which the window manager turns into a close request. The release
// comes after the window has gone.
void RobustnessTests::closedByKeysWhileAButtonIsHeld() {
    QFETCH(WindowId, form);
    QList<QWidget *> (*const pickers[])(QWidget *) = {
        [](QWidget *window) {
            QList<QWidget *> buttons;
            for (QPushButton *button : window->findChildren<QPushButton *>())
                buttons << button;
            return buttons;
        },
        textBoxes,
    };
    for (auto pick : pickers) {
        QPointer<DesignedWindow> w = openAnyWindow(form);
        QVERIFY(w);
        const QList<QWidget *> controls = pick(w);
        QPointer<QWidget> held = controls.isEmpty() ? w->clientArea() : mouseTarget(controls[0]);
        const QPoint at = held->rect().center();
        QTest::mousePress(held, Qt::LeftButton, {}, at);
        test::moveWithButtonHeld(held, at + QPoint(3, 3));
        QTest::keyClick(w, Qt::Key_Escape);
        if (w)
            w->close();
        settle();
        QTest::mouseRelease(held ? held.data() : mainWindow(), Qt::LeftButton, {}, at);
        settle();
        if (w) // a window without a close box stays until its own handler unloads it
            w->unload();
        settle();
        QVERIFY(!w);
        QVERIFY(mainWindow()->isVisible());
    }
}

QTEST_MAIN(RobustnessTests)
#include "robustness_tests.moc"
