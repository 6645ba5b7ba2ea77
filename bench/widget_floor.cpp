/*
 * Captures a built window's widget tree as plain data and rebuilds it from stock Qt widgets, as a
 * baseline to compare the real window's opening against. read walks the live tree once,
 * classifying each widget by its nearest Qt class. It copies geometry, any explicitly set font and
 * palette, visibility, window flags and kind-specific text. make turns that data back into new
 * widgets, recursively. Buttons, edits, labels, menu bars and tab widgets count as leaves, so
 * their inner child widgets are not copied but are recreated by their own classes.
 */
#include "widget_floor.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <vector>

namespace tavelin::bench {

// The stock class each widget is rebuilt as; Widget catches anything no other test matches.
enum class Kind {
    Widget,
    Dialog,
    Label,
    Frame,
    GroupBox,
    RadioButton,
    PushButton,
    LineEdit,
    PlainTextEdit,
    TextEdit,
    TabWidget,
    MenuBar
};

struct FloorNode {
    Kind kind = Kind::Widget;
    QRect geometry;
    std::optional<QFont> font;       // where the widget has its own
    std::optional<QPalette> palette; // where the widget has its own
    bool autoFill = false;
    bool hidden = false;
    // Read for every widget, but used only when a dialog is rebuilt.
    Qt::WindowFlags flags;
    QString text;
    QPixmap pixmap;
    Qt::Alignment alignment;
    bool wordWrap = false;
    // Stays zero unless the widget is a QFrame or derives from one.
    int frameStyle = 0;
    QStringList menus;              // a menu bar's titles
    std::vector<QString> tabTitles; // a tab widget's pages, in order
    // For a tab widget these are its pages, parallel to tabTitles; otherwise the widget's child
    // widgets in the order children() lists them.
    std::vector<std::unique_ptr<FloorNode>> children;
};

namespace {

// Each test comes before any base class it shares: QLabel and both text edits derive from QFrame,
// so the QFrame test comes after them. A subclass of a listed class takes that class's kind.
Kind kindOf(const QWidget &w) {
    if (qobject_cast<const QTabWidget *>(&w))
        return Kind::TabWidget;
    if (qobject_cast<const QMenuBar *>(&w))
        return Kind::MenuBar;
    if (qobject_cast<const QLabel *>(&w))
        return Kind::Label;
    if (qobject_cast<const QGroupBox *>(&w))
        return Kind::GroupBox;
    if (qobject_cast<const QRadioButton *>(&w))
        return Kind::RadioButton;
    if (qobject_cast<const QPushButton *>(&w))
        return Kind::PushButton;
    if (qobject_cast<const QLineEdit *>(&w))
        return Kind::LineEdit;
    if (qobject_cast<const QPlainTextEdit *>(&w))
        return Kind::PlainTextEdit;
    if (qobject_cast<const QTextEdit *>(&w))
        return Kind::TextEdit;
    if (qobject_cast<const QDialog *>(&w))
        return Kind::Dialog;
    if (qobject_cast<const QFrame *>(&w))
        return Kind::Frame;
    return Kind::Widget;
}

// Widgets whose children are their own parts, made by their class.
bool isLeaf(Kind kind) {
    // Only the four container kinds have their children walked; MenuBar and TabWidget read what
    // they need in their own switch cases.
    return kind != Kind::Widget && kind != Kind::Dialog && kind != Kind::Frame &&
           kind != Kind::GroupBox;
}

std::unique_ptr<FloorNode> read(const QWidget &w) {
    auto node = std::make_unique<FloorNode>();
    node->kind = kindOf(w);
    node->geometry = w.geometry();
    // WA_SetFont marks a font set on this widget itself; an inherited font is left to come from
    // the rebuilt parent.
    if (w.testAttribute(Qt::WA_SetFont))
        node->font = w.font();
    if (w.testAttribute(Qt::WA_SetPalette))
        node->palette = w.palette();
    node->autoFill = w.autoFillBackground();
    // The widget's own hidden flag, which make applies only to children.
    node->hidden = w.isHidden();
    node->flags = w.windowFlags();
    if (auto *frame = qobject_cast<const QFrame *>(&w))
        node->frameStyle = frame->frameStyle();
    switch (node->kind) {
    case Kind::Dialog:
        node->text = w.windowTitle();
        break;
    case Kind::Label: {
        auto &label = static_cast<const QLabel &>(w);
        node->text = label.text();
        node->pixmap = label.pixmap();
        node->alignment = label.alignment();
        node->wordWrap = label.wordWrap();
        break;
    }
    case Kind::GroupBox:
        node->text = static_cast<const QGroupBox &>(w).title();
        break;
    case Kind::RadioButton:
    case Kind::PushButton:
        node->text = static_cast<const QAbstractButton &>(w).text();
        break;
    case Kind::LineEdit:
        node->text = static_cast<const QLineEdit &>(w).text();
        node->alignment = static_cast<const QLineEdit &>(w).alignment();
        break;
    case Kind::PlainTextEdit:
        node->text = static_cast<const QPlainTextEdit &>(w).toPlainText();
        break;
    case Kind::TextEdit:
        node->text = static_cast<const QTextEdit &>(w).toPlainText();
        break;
    case Kind::MenuBar:
        for (const QAction *action : w.actions())
            node->menus << action->text();
        break;
    case Kind::TabWidget: {
        auto &tabs = static_cast<const QTabWidget &>(w);
        for (int i = 0; i < tabs.count(); ++i) {
            node->tabTitles.push_back(tabs.tabText(i));
            // Each tab page is read on its own; the tab widget's other children are never walked,
            // because it is a leaf.
            node->children.push_back(read(*tabs.widget(i)));
        }
        break;
    }
    default:
        break;
    }
    // Only widget children are read; other QObject children, such as actions, are skipped.
    if (!isLeaf(node->kind))
        for (const QObject *child : w.children())
            if (child->isWidgetType())
                node->children.push_back(read(*static_cast<const QWidget *>(child)));
    return node;
}

// Creates the widget for node under parent, then its children, then sets its geometry; with a null
// parent the caller owns the result.
QWidget *make(const FloorNode &node, QWidget *parent) {
    QWidget *w = nullptr;
    switch (node.kind) {
    case Kind::Widget:
        w = new QWidget(parent);
        break;
    case Kind::Dialog: {
        auto *dialog = new QDialog(parent, node.flags);
        dialog->setWindowTitle(node.text);
        w = dialog;
        break;
    }
    case Kind::Frame:
        w = new QFrame(parent);
        break;
    case Kind::Label: {
        auto *label = new QLabel(parent);
        // Plain text format keeps the rebuilt label from treating its text as markup.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(node.wordWrap);
        label->setAlignment(node.alignment);
        // A label that held a picture gets only the picture, not its text.
        if (!node.pixmap.isNull())
            label->setPixmap(node.pixmap);
        else
            label->setText(node.text);
        w = label;
        break;
    }
    case Kind::GroupBox:
        w = new QGroupBox(node.text, parent);
        break;
    case Kind::RadioButton:
        w = new QRadioButton(node.text, parent);
        break;
    case Kind::PushButton:
        w = new QPushButton(node.text, parent);
        break;
    case Kind::LineEdit: {
        auto *edit = new QLineEdit(node.text, parent);
        edit->setAlignment(node.alignment);
        w = edit;
        break;
    }
    case Kind::PlainTextEdit:
        w = new QPlainTextEdit(node.text, parent);
        break;
    case Kind::TextEdit: {
        auto *edit = new QTextEdit(parent);
        edit->setPlainText(node.text);
        w = edit;
        break;
    }
    case Kind::TabWidget: {
        auto *tabs = new QTabWidget(parent);
        for (std::size_t i = 0; i < node.children.size(); ++i)
            tabs->addTab(make(*node.children[i], nullptr), node.tabTitles[i]);
        w = tabs;
        break;
    }
    case Kind::MenuBar: {
        auto *bar = new QMenuBar(parent);
        bar->setNativeMenuBar(false);
        for (const QString &title : node.menus)
            bar->addMenu(title);
        w = bar;
        break;
    }
    }
    // The stored frame style goes to every rebuilt QFrame, labels and text edits included.
    if (auto *frame = qobject_cast<QFrame *>(w); frame && node.kind != Kind::TabWidget)
        frame->setFrameStyle(node.frameStyle);
    if (node.font)
        w->setFont(*node.font);
    if (node.palette)
        w->setPalette(*node.palette);
    w->setAutoFillBackground(node.autoFill);
    // Tab pages were already made in the switch, so they are not made a second time as plain
    // children.
    if (node.kind != Kind::TabWidget)
        for (const auto &child : node.children)
            make(*child, w);
    w->setGeometry(node.geometry);
    // Only children are hidden here; showing the top-level is left to the caller of build.
    if (node.hidden && parent)
        w->hide();
    return w;
}

// Counts the node plus all its descendants, tab pages included; a window with two child widgets
// gives 3.
int count(const FloorNode &node) {
    int n = 1;
    for (const auto &child : node.children)
        n += count(*child);
    return n;
}

} // namespace

// The tree is read once, when the floor is constructed; later changes to window are not seen.
WidgetFloor::WidgetFloor(const QWidget &window) : root_(read(window)) {}
WidgetFloor::~WidgetFloor() = default;
WidgetFloor::WidgetFloor(WidgetFloor &&) noexcept = default;

// Each call makes a new, independent tree; the returned pointer owns the top-level and, through
// it, every child.
std::unique_ptr<QWidget> WidgetFloor::build() const {
    return std::unique_ptr<QWidget>(make(*root_, nullptr));
}

int WidgetFloor::widgetCount() const {
    return count(*root_);
}

} // namespace tavelin::bench
