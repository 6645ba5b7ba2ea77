#pragma once

#include "shell/menu_design.h"
#include "shell/window_design.h"
#include "shell/window_settings.h"

#include <QAbstractButton>
#include <QDialog>
#include <optional>

class QMenuBar;

namespace tavelin {

// A top-level window of the program: its settings from the catalogue, its
// controls from a design, its client area below an optional menu bar.
class DesignedWindow : public QDialog {
    Q_OBJECT
public:
    explicit DesignedWindow(WindowId id, QWidget *parent = nullptr);
    // The window of `design`, built; the design must name its window.
    DesignedWindow(const WindowDesign &design, QWidget *parent);

    const WindowSettings &settings() const { return settings_; }
    QWidget *clientArea() const { return client_; }

    // Creates the controls of `design` in the client area, in design order.
    void build(const WindowDesign &design);

    // Gives the window its own menu bar of `items`; the client area keeps its
    // designed place and size below it.
    QMenuBar *addMenuBar(const std::vector<MenuItemDesign> &items,
                         const std::function<void(const MenuItemDesign &)> &onCommand);

    // The named control of this window (not of a window it opened); nullptr
    // when there is none. For names from outside the program's code.
    template <class T = QWidget> T *control(const char *name) const {
        return client_->findChild<T *>(QString::fromLatin1(name));
    }

    // The named control as a T, for a window's code to bind once after
    // building: a name the design lacks, or a control of another kind, is a
    // fault in the program and stops it, naming the window and the control.
    template <class T> T *bind(const char *name) const {
        T *typed = qobject_cast<T *>(client_->findChild<QWidget *>(QString::fromLatin1(name)));
        if (!typed)
            failToBind(name, T::staticMetaObject.className());
        return typed;
    }

    // Shows the window as designed: normal or maximised, modal (a dialog) or
    // not (a plain window), and on first showing the focus on the first
    // visible, enabled tab stop.
    void showAsDesigned(Qt::WindowModality modality);

    // Sets the outer height, frame and title bar included, in twips, as it is
    // under the standard frame. While the window is maximised or minimised the
    // height waits for its normal state.
    void setOuterHeightTwips(int twips);

    // A handler's unload: closes the window even where it has no close box.
    void unload();

    // Closed and waiting to be destroyed.
    bool isClosing() const { return closing_; }

protected:
    // The one way a window wires its buttons: a click runs one of its handlers.
    template <class Window> void onClick(QAbstractButton *button, void (Window::*handler)()) {
        connect(button, &QAbstractButton::clicked, static_cast<Window *>(this), handler);
    }

    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    DesignedWindow(const WindowSettings &settings, QWidget *parent);
    [[noreturn]] void failToBind(const char *name, const char *kind) const;
    void placeClientArea();
    void resizeToOuterHeight(int width, int twips);
    void setOpeningFocus();

    WindowSettings settings_;
    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    std::vector<QWidget *> tabOrder_;
    bool shownBefore_ = false;
    bool unloading_ = false;
    bool closing_ = false;
    std::optional<int> waitingOuterHeight_;
    int waitingWidth_ = 0;
};

} // namespace tavelin
