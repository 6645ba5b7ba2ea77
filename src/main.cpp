#include "shell/application.h"
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    tavelin::setUpApplication(app);
    tavelin::MainWindow mainWindow;
    mainWindow.LoadMainWindow();
    return QApplication::exec();
}
