/*
 * Starts the program: it sets up the Qt application, registers every window, opens the main window
 * and runs the event loop.
 */
#include "app/all_windows.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/window_registry.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    tavelin::setUpApplication(app);
    tavelin::registerAllWindows(tavelin::WindowRegistry::instance());
    tavelin::MainWindow mainWindow;
    mainWindow.LoadMainWindow();
    return QApplication::exec();
}
