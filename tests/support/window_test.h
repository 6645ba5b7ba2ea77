#pragma once

#include "shell/designed_window.h"
#include "shell/main_window.h"
#include "shell/window_ids.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

namespace tavelin::test {

// Base of the window tests: a fresh main window for each test, the beep and
// the end of the program counted instead of performed, and small helpers that
// drive the real windows by their controls' names.
class WindowTest : public QObject {
    Q_OBJECT
public:
    // Window `form`'s name (its objectName), for row names and messages.
    static QString nameOf(WindowId form);

protected:
    // Call from initTestCase(), init() and cleanup().
    static void setUpOnce();
    void startProgram();
    void stopProgram();

    MainWindow *mainWindow() const { return main_.get(); }
    int beeps() const { return beeps_; }
    int endRequests() const { return endRequests_; }
    void resetCounts();

    // Chooses the main-menu command `action` and returns window `form` if it exists then.
    DesignedWindow *openFromMenu(const char *action, WindowId form);
    // Chooses the main-menu command that opens window `form` and returns it.
    DesignedWindow *openWindow(WindowId form);
    // Opens window `form` straight from the registry, also one that no menu
    // command opens; modal as the program shows it.
    DesignedWindow *openAnyWindow(WindowId form);
    // A WindowId "form" column with one row, named by the window's name, for
    // every window but the main window.
    static void addEveryWindowRow();
    // The existing (shown or hidden) window `form`, or nullptr.
    static DesignedWindow *window(WindowId form);
    // The modal window on top, if any.
    static QWidget *modalWindow();

    // Runs pending events, deferred deletions included.
    static void settle();

    static QWidget *control(QWidget *window, const char *name);
    static QString textOf(QWidget *window, const char *name);
    static void click(QWidget *window, const char *name);
    static void type(QWidget *window, const char *name, const QString &text);
    static void setText(QWidget *window, const char *name, const QString &text);
    static void choose(QWidget *window, const char *option);
    static bool isChosen(QWidget *window, const char *option);
    // Presses Tab `presses` times from the control with the focus; the names
    // of the controls the focus moves to, in order.
    static QStringList tabStops(int presses);
    // The names of the window's option buttons that are selected.
    static QStringList chosenOptions(QWidget *window);

private:
    std::unique_ptr<MainWindow> main_;
    int beeps_ = 0;
    int endRequests_ = 0;
};

} // namespace tavelin::test

Q_DECLARE_METATYPE(tavelin::WindowId)
