#include "shell/designed_window.h"

#include "data/design_fault.h"
#include "shell/colours.h"
#include "shell/control_builder.h"
#include "shell/pictures.h"
#include "shell/qt_text.h"
#include "shell/window_focus.h"
#include "shell/window_reaper.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <utility>

namespace tavelin {
namespace {

// Title bar and sizing border of the standard window the heights were chosen
// for: 345 twips above the client area, 60 below it.
constexpr int kStandardFrameHeightTwips = 405;

Qt::WindowFlags flagsFor(const WindowSettings &s, Qt::WindowModality modality) {
    // A modal window is a dialog: Qt's xcb platform writes WM_TRANSIENT_FOR,
    // the hint that keeps a window above its opener, only for dialog-type
    // windows, though window managers honour it on any window. Without it,
    // raising the opener buries the modal window that blocks it. The price:
    // a dialog follows each desktop's conventions for modal dialogs (mutter
    // centres an attached one on its opener; mutter, Metacity and xfwm4 give
    // dialogs no minimise box).
    Qt::WindowFlags flags = (modality == Qt::NonModal ? Qt::Window : Qt::Dialog) |
                            Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (s.controlBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (s.minBox)
            flags |= Qt::WindowMinimizeButtonHint;
        if (s.maxBox)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (s.border == Border::FixedSingle)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    return flags;
}

WindowId windowOf(const WindowDesign &design) {
    if (!design.window)
        designFault(QStringLiteral("A window"),
                    QStringLiteral("is built from a design that names no window (its first "
                                   "control is %1)")
                        .arg(design.controls.empty() ? QStringLiteral("none")
                                                     : toQString(design.controls.front().name)));
    return *design.window;
}

} // namespace

DesignedWindow::DesignedWindow(WindowId id, QWidget *parent)
    : DesignedWindow(windowSettings(id), parent) {}

DesignedWindow::DesignedWindow(const WindowDesign &design, QWidget *parent)
    : DesignedWindow(windowSettings(windowOf(design)), parent) {
    build(design);
}

DesignedWindow::DesignedWindow(const WindowSettings &settings, QWidget *parent)
    // Built as a plain window; showing gives it the kind its modality asks for.
    : QDialog(parent, flagsFor(settings, Qt::NonModal)), settings_(settings),
      client_(new QWidget(this)) {
    setObjectName(toQString(settings.name()));
    setWindowTitle(toQString(settings.caption));
    setWindowIcon(appIcon());
    setSizeGripEnabled(false);
    client_->setObjectName(QStringLiteral("clientArea"));
    if (settings.background) {
        QPalette p = palette();
        const QColor background = colourFromBgr(*settings.background);
        p.setColor(QPalette::Window, background);
        // The face colour of the designs' era was this same grey: on a window
        // of that grey, whatever keeps the face colour is one surface with it,
        // and frames are etched in that era's shadow grey, which shows on it.
        if (*settings.background == kLightGrey) {
            p.setColor(QPalette::Button, background);
            p.setColor(QPalette::Dark, colourFromBgr(kGrey));
        }
        setPalette(p);
    }
    const QSize clientSize(twipsToPixels(settings.width), twipsToPixels(settings.height));
    setGeometry(
        QRect(QPoint(twipsToPixels(settings.left), twipsToPixels(settings.top)), clientSize));
    if (settings.border == Border::FixedSingle)
        setFixedSize(clientSize);
    placeClientArea();
}

void DesignedWindow::failToBind(const char *name, const char *kind) const {
    designFault(
        objectName(),
        QStringLiteral("there is no %1 named %2").arg(QLatin1String(kind), QLatin1String(name)));
}

void DesignedWindow::build(const WindowDesign &design) {
    if (design.window && *design.window != settings_.id)
        designFault(objectName(), QStringLiteral("the design of %1 is built in this window")
                                      .arg(toQString(windowName(*design.window))));
    setFont(makeFont(design.font));
    tabOrder_ = buildControls(design, client_);
}

QMenuBar *DesignedWindow::addMenuBar(const std::vector<MenuItemDesign> &items,
                                     const std::function<void(const MenuItemDesign &)> &onCommand) {
    if (menuBar_)
        designFault(objectName(), QStringLiteral("a second menu bar is added"));
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    buildMenuBar(menuBar_, items, onCommand);
    // Measured once filled: the design gives the client area, the bar sits above it.
    QRect g = geometry();
    g.setTop(g.top() - menuBar_->sizeHint().height());
    if (settings_.border == Border::FixedSingle)
        setFixedSize(g.size());
    setGeometry(g);
    placeClientArea();
    return menuBar_;
}

void DesignedWindow::placeClientArea() {
    const int top = menuBar_ ? menuBar_->sizeHint().height() : 0;
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), top);
    client_->setGeometry(0, top, width(), height() - top);
}

void DesignedWindow::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    placeClientArea();
}

void DesignedWindow::showAsDesigned(Qt::WindowModality modality) {
    if (isVisible()) {
        bringToFront(this);
        return;
    }
    if (const Qt::WindowFlags flags = flagsFor(settings_, modality); windowFlags() != flags) {
        // New flags re-make the window, which would take the frame's corner
        // for the client area's.
        const QRect client = geometry();
        setWindowFlags(flags);
        setGeometry(client);
    }
    setWindowModality(modality);
    const bool firstShow = !shownBefore_;
    shownBefore_ = true;
    if (firstShow)
        setOpeningFocus();
    if (settings_.maximised)
        showMaximized();
    else
        show();
    if (firstShow) {
        // An empty caption must stay empty; the platform would put the
        // program's name in the title bar instead.
        if (settings_.caption.empty())
            windowHandle()->setTitle(QStringLiteral(" "));
        // QDialog hands the opening focus over as if by Tab, which selects a
        // line box's text; a window opens with the caret at the start instead.
        if (auto *box = qobject_cast<QLineEdit *>(focusWidget())) {
            box->deselect();
            box->setCursorPosition(0);
        }
    }
    bringToFront(this);
}

void DesignedWindow::setOpeningFocus() {
    for (QWidget *w : tabOrder_) {
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void DesignedWindow::setOuterHeightTwips(int twips) {
    // A maximised or minimised window cannot take a height of its own; it
    // takes it on its return to the normal state.
    if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        // The normal width, known only while maximised: on the way back the
        // window may still be as wide as the screen when the height follows.
        waitingOuterHeight_ = twips;
        waitingWidth_ = normalGeometry().width();
        return;
    }
    waitingOuterHeight_.reset();
    resizeToOuterHeight(width(), twips);
}

void DesignedWindow::resizeToOuterHeight(int width, int twips) {
    // The height decides which controls are in view, so the client area is
    // sized as under the standard frame, whatever frame this desktop draws.
    resize(width, std::max(0, twipsToPixels(twips - kStandardFrameHeightTwips)));
}

void DesignedWindow::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !waitingOuterHeight_)
        return;
    // The platform restores the normal geometry after this event; the
    // waiting height follows it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!waitingOuterHeight_ ||
                (windowState() &
                 (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
                return;
            resizeToOuterHeight(waitingWidth_, *std::exchange(waitingOuterHeight_, std::nullopt));
        },
        Qt::QueuedConnection);
}

void DesignedWindow::unload() {
    unloading_ = true;
    close();
}

void DesignedWindow::keyPressEvent(QKeyEvent *event) {
    // Enter reaching the window (the focus is not on a button, which takes
    // it itself) chooses the design's default button and nothing else;
    // QDialog would otherwise press the first button it finds.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QDialog::keyPressEvent(event);
        return;
    }
    for (auto *button : findChildren<QPushButton *>())
        if (button->property("defaultButton").toBool() && button->isVisible() &&
            button->isEnabled()) {
            button->click();
            return;
        }
}

void DesignedWindow::reject() {
    // Esc: the cancel button where the window has one, otherwise nothing.
    for (auto *button : findChildren<QPushButton *>())
        if (button->property("cancelButton").toBool() && button->isVisible() &&
            button->isEnabled()) {
            button->click();
            return;
        }
}

void DesignedWindow::closeEvent(QCloseEvent *event) {
    // A window without a control box has no close box; only its own handlers close it.
    if (!settings_.controlBox && !unloading_) {
        event->ignore();
        return;
    }
    unloading_ = false;
    closing_ = true;
    event->accept();
    returnKeyboardToOpener(this);
    WindowReaper::instance().closed(this);
}

} // namespace tavelin
