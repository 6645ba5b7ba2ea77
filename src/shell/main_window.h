#pragma once

#include <QMainWindow>

namespace tavelin {

struct MenuItemDesign;

// Form1: the one window open from start to end, carrying the main menu.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Shows the window maximised, without blocking and without a beep.
    void LoadMainWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void OpenFromMenu(const MenuItemDesign &item);
    void ShowQuitDialog();
};

} // namespace tavelin
