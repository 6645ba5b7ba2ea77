// Starts as the program does and ends at its main window's first paint:
//   startup_probe tavelin   the program's own main window
//   startup_probe empty     an empty Qt main window, shown maximised too
//   startup_probe menu      the same with a one-item menu bar, so its fonts load
// Timed from outside, as a whole process, by bench_opening.

#include "app/all_windows.h"
#include "shell/application.h"
#include "shell/main_window.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "tavelin") == 0) {
        tavelin::setUpApplication(app);
        tavelin::registerAllWindows(tavelin::WindowRegistry::instance());
        tavelin::MainWindow main;
        main.LoadMainWindow();
        QCoreApplication::processEvents();
        return 0;
    }
    QMainWindow empty;
    if (argc > 1 && std::strcmp(argv[1], "menu") == 0)
        empty.menuBar()->addMenu(QStringLiteral("&File"));
    empty.showMaximized();
    QCoreApplication::processEvents();
    return 0;
}
