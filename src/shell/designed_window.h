#pragma once

#include "shell/design_strings.h"
#include "shell/menu_design.h"
#include "shell/window_design.h"
#include "shell/window_settings.h"

#include <QDialog>
#include <optional>
#include <span>

class QMenuBar;

namespace tavelin {

// A top-level window of the program: its settings from the catalogue, its
// controls from a design, its client area below an optional menu bar.
class DesignedWindow : public QDialog {
    Q_OBJECT
public:
    explicit DesignedWindow(const WindowSettings &settings, QWidget *parent = nullptr);

    const WindowSettings &settings() const { return settings_; }
    QWidget *clientArea() const { return client_; }

    // Creates the controls of `design` in the client area, in design order.
    void build(const WindowDesign &design);

    // The designs its controls were built from, in building order, holding
    // their own copies of the strings: the window is the record of its design.
    std::span<const WindowDesign> designs() const { return designs_; }

    // Gives the window its own menu bar of `items`; the client area keeps its
    // designed place and size below it.
    QMenuBar *addMenuBar(const std::vector<MenuItemDesign> &items,
                         const std::function<void(const MenuItemDesign &)> &onCommand);

    // The named control of this window (not of a window it opened); nullptr
    // when there is none.
    template <class T = QWidget> T *control(const char *name) const {
        return client_->findChild<T *>(QString::fromLatin1(name));
    }

    // Shows the window as designed: normal or maximised, modal or not, and on
    // first showing the focus on the first visible, enabled tab stop.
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
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void placeClientArea();
    void resizeToOuterHeight(int width, int twips);
    void setOpeningFocus();

    WindowSettings settings_;
    DesignStrings designStrings_;
    std::vector<WindowDesign> designs_;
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
