#include "support/window_test.h"

#include "shell/control_text.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace tavelin;

namespace {

struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text; // what the platform reports the key types
};

} // namespace

Q_DECLARE_METATYPE(Press)

class KeyboardTests : public tavelin::test::WindowTest {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    void commandKeysTypeNothing_data();
    void commandKeysTypeNothing();
    void editingKeysKeepWorking_data();
    void editingKeysKeepWorking();
    void quitBringsBackAMinimisedQuitDialog();

private:
    // Window `form` open with the focus in its empty box `box`.
    QWidget *emptyBox(WindowId form, const char *box);
    static void addBoxRows();
};

QWidget *KeyboardTests::emptyBox(WindowId form, const char *box) {
    DesignedWindow *w = openAnyWindow(form);
    if (!w || !QTest::qWaitForWindowActive(w))
        return nullptr;
    QWidget *control = this->control(w, box);
    if (control) {
        setControlText(control, QString());
        control->setFocus();
    }
    return control;
}

// An editable box of every kind the windows are built with.
void KeyboardTests::addBoxRows() {
    QTest::addColumn<WindowId>("form");
    QTest::addColumn<QByteArray>("box");
    const QList<std::tuple<const char *, WindowId, const char *>> boxes{
        {"calculator box", WindowId::EnergyConverter, "Text1"},
        {"quiz answer box", WindowId::Quiz, "Text3"},
        {"multi-line box", WindowId::Quiz, "Text2"},
        {"multi-line box at a fixed line step", WindowId::ExerciseEnergy, "Text1"},
    };
    for (const auto &[row, form, box] : boxes)
        QTest::newRow(row) << form << QByteArray(box);
}

void KeyboardTests::commandKeysTypeNothing_data() {
    addBoxRows();
}

// A key with Alt, Ctrl or Meta that no shortcut takes is meant as a command,
// not as text: it types nothing. AltGr types, being on X11 a level of the
// keyboard rather than Alt.
void KeyboardTests::commandKeysTypeNothing() {
    QFETCH(WindowId, form);
    QFETCH(QByteArray, box);
    QWidget *w = emptyBox(form, box);
    QVERIFY(w);
    QTest::keyClicks(w, QStringLiteral("150"));
    const QList<Press> commands{
        {Qt::Key_C, Qt::AltModifier, "c"},
        {Qt::Key_X, Qt::AltModifier, "x"},
        {Qt::Key_A, Qt::AltModifier, "a"},
        {Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier, "C"},
        {Qt::Key_5, Qt::AltModifier, "5"},
        {Qt::Key_Space, Qt::AltModifier, " "},
        {Qt::Key_C, Qt::ControlModifier, "c"},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, "c"},
        {Qt::Key_C, Qt::MetaModifier, "c"},
    };
    for (const Press &press : commands)
        QTest::sendKeyEvent(QTest::Click, w, press.key, press.text, press.modifiers);
    settle();
    QCOMPARE(controlText(w), QStringLiteral("150"));

    // AltGr+Q on a German keyboard; Qt reports AltGr as its own modifier, if at all.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_At, QStringLiteral("@"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_At, QStringLiteral("@"), Qt::GroupSwitchModifier);
    QCOMPARE(controlText(w), QStringLiteral("150@@"));
}

void KeyboardTests::editingKeysKeepWorking_data() {
    addBoxRows();
}

// The platform's own editing keys, which carry Ctrl, still edit.
void KeyboardTests::editingKeysKeepWorking() {
    QFETCH(WindowId, form);
    QFETCH(QByteArray, box);
    QWidget *w = emptyBox(form, box);
    QVERIFY(w);
    QTest::keyClicks(w, QStringLiteral("150"));
    QApplication::clipboard()->clear();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("150"));
    QTest::keyClick(w, Qt::Key_End);
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(controlText(w), QStringLiteral("150150"));
    QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(controlText(w), QStringLiteral("150"));
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(controlText(w), QString());
}

// With no task bar, Quit is the one way back to a minimised "Quit?" dialog.
void KeyboardTests::quitBringsBackAMinimisedQuitDialog() {
    DesignedWindow *quit = openFromMenu("quitmenu", WindowId::Quit);
    QVERIFY(quit);
    quit->showMinimized();
    mainWindow()->activateWindow();
    settle();
    QVERIFY(quit->isMinimized());
    QCOMPARE(openFromMenu("quitmenu", WindowId::Quit), quit);
    QVERIFY(!quit->isMinimized());
    QVERIFY(quit->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(quit));
    QCOMPARE(beeps(), 2);
}

QTEST_MAIN(KeyboardTests)
#include "keyboard_tests.moc"
