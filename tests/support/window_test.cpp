/*
 * Drives the program's real windows for tests. setUpOnce installs a message filter and registers
 * every window once. startProgram builds and shows a fresh MainWindow, with the beep and
 * end-of-program hooks turned into counters; stopProgram destroys it and clears those hooks.
 * Windows open either through a main-menu action, found by walking the menu design for the command
 * whose opens field matches, or straight from the WindowRegistry. The helpers find controls by
 * objectName under the given window, and click, type and choose call settle so that queued events
 * have run before the test checks anything.
 */
#include "support/window_test.h"

#include "app/all_windows.h"
#include "shell/application.h"
#include "shell/beep.h"
#include "shell/control_text.h"
#include "shell/main_menu.h"
#include "shell/program.h"
#include "shell/window_registry.h"
#include "shell/window_settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <string>

namespace tavelin::test {

namespace {
QtMessageHandler previousHandler = nullptr;

// The offscreen platform reports every window operation it cannot carry out.
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    // Messages with this prefix are dropped, and every other message goes on to the handler
    // installed before, so ordinary warnings still appear.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}
} // namespace

void WindowTest::setUpOnce() {
    // Without this guard a second call would install quietHandler over itself. previousHandler
    // would then point to quietHandler, and every message would recurse forever.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(quietHandler);
    setUpApplication(*qApp);
    registerAllWindows(WindowRegistry::instance());
}

void WindowTest::startProgram() {
    // The lambdas capture this, which is why stopProgram clears both hooks.
    resetCounts();
    setBeepHook([this] { ++beeps_; });
    setEndProgramHook([this] { ++endRequests_; });
    main_ = std::make_unique<MainWindow>();
    main_->LoadMainWindow();
    // On failure QVERIFY returns from this function, so activateWindow and settle are skipped when
    // the window is never exposed.
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    main_->activateWindow();
    settle();
}

void WindowTest::stopProgram() {
    // The main window is destroyed before the hooks are cleared, and settle then runs any
    // deletions that were posted.
    main_.reset();
    settle();
    setBeepHook({});
    setEndProgramHook({});
}

void WindowTest::resetCounts() {
    beeps_ = 0;
    endRequests_ = 0;
}

DesignedWindow *WindowTest::openFromMenu(const char *action, WindowId form) {
    // A missing action gives nullptr without triggering anything.
    auto *item = main_->findChild<QAction *>(QString::fromLatin1(action));
    if (!item)
        return nullptr;
    item->trigger();
    settle();
    // The result comes from the registry, so it is nullptr if the command did not create window
    // form.
    return window(form);
}

namespace {
// Depth-first search: an item is checked before its submenu, so the first command in menu order
// that opens form wins.
const MenuItemDesign *commandOpening(const std::vector<MenuItemDesign> &items, WindowId form) {
    for (const MenuItemDesign &item : items) {
        if (item.opens == form)
            return &item;
        if (const MenuItemDesign *found = commandOpening(item.items, form))
            return found;
    }
    return nullptr;
}
} // namespace

DesignedWindow *WindowTest::openWindow(WindowId form) {
    const MenuItemDesign *command = commandOpening(mainMenu(), form);
    // c_str needs a null-terminated string, hence the std::string. A window that no menu command
    // opens gives nullptr.
    return command ? openFromMenu(std::string(command->name).c_str(), form) : nullptr;
}

DesignedWindow *WindowTest::openAnyWindow(WindowId form) {
    // The third argument is true for every window but Quit.
    DesignedWindow *w = WindowRegistry::instance().open(form, mainWindow(), form != WindowId::Quit);
    settle();
    return w;
}

void WindowTest::addEveryWindowRow() {
    QTest::addColumn<WindowId>("form");
    for (const WindowSettings &settings : allWindowSettings())
        QTest::newRow(qPrintable(nameOf(settings.id))) << settings.id;
}

DesignedWindow *WindowTest::window(WindowId form) {
    return WindowRegistry::instance().find(form);
}

QString WindowTest::nameOf(WindowId form) {
    const std::string_view name = windowName(form);
    // A string_view need not end in a null, so the length is passed explicitly.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QWidget *WindowTest::modalWindow() {
    return QApplication::activeModalWidget();
}

void WindowTest::settle() {
    // processEvents alone does not run deleteLater deletions, hence the explicit DeferredDelete
    // send. Events are processed again afterwards for anything the deletions posted.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QWidget *WindowTest::control(QWidget *window, const char *name) {
    return window ? window->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
}

QString WindowTest::textOf(QWidget *window, const char *name) {
    QWidget *w = control(window, name);
    // A missing control yields a placeholder naming it, so a text comparison fails with a readable
    // message.
    return w ? controlText(w) : QStringLiteral("<no control %1>").arg(QLatin1String(name));
}

void WindowTest::click(QWidget *window, const char *name) {
    // qobject_cast gives nullptr both for a missing control and for one that is not a button.
    // Either case makes QVERIFY2 fail and report the name.
    auto *button = qobject_cast<QAbstractButton *>(control(window, name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

void WindowTest::type(QWidget *window, const char *name, const QString &text) {
    QWidget *w = control(window, name);
    QVERIFY2(w, name);
    w->setFocus();
    QTest::keyClicks(w, text);
    settle();
}

void WindowTest::setText(QWidget *window, const char *name, const QString &text) {
    QWidget *w = control(window, name);
    QVERIFY2(w, name);
    // Clearing first makes the box end up holding exactly text, since type only adds keystrokes to
    // what is already there.
    setControlText(w, QString());
    type(window, name, text);
}

void WindowTest::choose(QWidget *window, const char *option) {
    auto *button = qobject_cast<QRadioButton *>(control(window, option));
    QVERIFY2(button, option);
    QTest::mouseClick(button, Qt::LeftButton);
    settle();
}

bool WindowTest::isChosen(QWidget *window, const char *option) {
    auto *button = qobject_cast<QRadioButton *>(control(window, option));
    return button && button->isChecked();
}

QStringList WindowTest::tabStops(int presses) {
    QStringList names;
    for (int i = 0; i < presses; ++i) {
        // Each press goes to whichever widget has the focus now, so the loop follows the focus
        // chain one stop at a time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        names << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QStringLiteral("<no focus>"));
    }
    return names;
}

QStringList WindowTest::chosenOptions(QWidget *window) {
    QStringList names;
    // All descendants are searched, so options in different groups are all listed, in findChildren
    // order.
    for (const QRadioButton *button : window->findChildren<QRadioButton *>())
        if (button->isChecked())
            names << button->objectName();
    return names;
}

} // namespace tavelin::test
