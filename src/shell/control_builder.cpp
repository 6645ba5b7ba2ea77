/*
 * Turns a window design into widgets. buildControls walks the controls in design order, has
 * makeControl and its per-kind helpers create each with its text, picture and colours, then sets
 * its name, container, font, geometry, focus and state. Lines are stacked beneath the rest and
 * kept out of relateControls and the default tab order. A missing picture, content file, container
 * or tab-order name, or a name used twice, stops the program through designFault.
 */
#include "shell/control_builder.h"

#include "data/content_table.h"
#include "data/design_fault.h"
#include "shell/colours.h"
#include "shell/control_text.h"
#include "shell/layout_relations.h"
#include "shell/line_control.h"
#include "shell/pictures.h"
#include "shell/qt_text.h"
#include "shell/text_fitting.h"
#include "shell/widgets/command_button.h"
#include "shell/widgets/frame_box.h"
#include "shell/widgets/no_text_drag.h"
#include "shell/widgets/plain_typing.h"
#include "shell/widgets/stepped_text_box.h"
#include "shell/widgets/whole_line_label.h"
#include "shell/widgets/window_edge_clearance.h"
#include "shell/widgets/wrapping_option_button.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>
#include <limits>
#include <map>

namespace tavelin {
namespace {

// A design that names something which is not there stops the program,
// naming the window and the item.
[[noreturn]] void designFault(const QWidget *parent, const QString &what) {
    // The window is named by the object name of parent's top-level widget.
    tavelin::designFault(parent->window()->objectName(), what);
}

// A null pixmap from picture() counts as a missing resource; size is passed through unchanged.
QPixmap designPicture(const ControlDesign &c, std::string_view resource, const QWidget *parent,
                      QSize size = {}) {
    QPixmap pixmap = picture(resource, size);
    if (pixmap.isNull())
        designFault(parent, QStringLiteral("%1 shows the picture %2, which does not exist")
                                .arg(toQString(c.name), toQString(resource)));
    return pixmap;
}

QString designContent(const ControlDesign &c, const QWidget *parent) {
    // Existence is checked first, so a missing file stops the program with its name before
    // contentText reads it.
    if (!QFile::exists(toQString(c.content)))
        designFault(parent, QStringLiteral("%1 shows the content %2, which does not exist")
                                .arg(toQString(c.name), toQString(c.content)));
    return contentText(c.content);
}

// A symbol-font control's text is the font's character codes; shown as the
// pictures they stand for.
QString designText(const ControlDesign &c) {
    // A text box or label with its own font goes through faceText with that face, whatever the
    // face; those on the window font show the design text as it stands.
    return c.font ? faceText(c.font->face, c.text) : toQString(c.text);
}

QRect pixelRect(const ControlDesign &c) {
    return {twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
            twipsToPixels(c.height)};
}

Qt::Alignment horizontal(Align a) {
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Callers pick the roles by kind: Base and Text for boxes, Window and WindowText for labels,
// frames and options, Button and ButtonText for buttons.
void applyColours(QWidget *w, const ControlDesign &c, QPalette::ColorRole back,
                  QPalette::ColorRole fore) {
    if (!c.backColour && !c.foreColour)
        return;
    QPalette p = w->palette();
    if (c.backColour) {
        // The face colour as the window shows its buttons' faces.
        p.setColor(back, *c.backColour == kFaceColour
                             ? w->window()->palette().color(QPalette::Button)
                             : colourFromBgr(*c.backColour));
        // Without auto-fill, a widget that paints no background of its own would not show the back
        // colour.
        w->setAutoFillBackground(true);
    }
    if (c.foreColour)
        p.setColor(fore, colourFromBgr(*c.foreColour));
    w->setPalette(p);
}

// Settings shared by the two kinds of multi-line box.
template <class Box> void setUpMultiLine(Box *box, const ControlDesign &c) {
    const bool bordered = c.edge != Edge::None;
    // Text wraps at the box width with no horizontal bar; the vertical bar is always on or always
    // off, never shown as needed.
    box->setLineWrapMode(Box::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(c.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->setFrameStyle(bordered ? QFrame::StyledPanel | QFrame::Plain : QFrame::NoFrame);
    // The sunken frame is drawn from the palette's Dark and Light roles, so those two take grey
    // and white.
    if (c.edge == Edge::FixedSingle) {
        // A single sunken 3-D border: the shadow grey of the designs' era
        // along the top and left, white along the bottom and right.
        box->setFrameShadow(QFrame::Sunken);
        QPalette p = box->palette();
        p.setColor(QPalette::Dark, colourFromBgr(kGrey));
        p.setColor(QPalette::Light, colourFromBgr(kWhite));
        box->setPalette(p);
    }
    if (c.alignment != Align::Left) {
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(horizontal(c.alignment));
        box->document()->setDefaultTextOption(option);
    }
    if (c.locked) {
        box->setReadOnly(true);
        // Read-only, yet a click still shows the caret and keys move it.
        box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    // The same margin goes to the document and to keepTextClearOfWindowEdge: two pixels with a
    // border, one without.
    const int margin = bordered ? 2 : 1;
    box->document()->setDocumentMargin(margin);
    keepTextClearOfWindowEdge(box, margin);
    applyColours(box, c, QPalette::Base, QPalette::Text);
    refuseTextDrags(box);
}

QWidget *makeTextBoxOfItsKind(const ControlDesign &c, QWidget *parent) {
    const QString text = c.content.empty() ? designText(c) : designContent(c, parent);
    const bool bordered = c.edge != Edge::None;
    // A multi-line box with a line step becomes a QTextEdit laid out by setSteppedText; other
    // multi-line boxes are QPlainTextEdits, the rest QLineEdits.
    if (c.multiLine && c.lineStep > 0) {
        auto *box = new QTextEdit(parent);
        box->setAcceptRichText(false);
        box->setProperty(kLineStep, twipsToPixels(c.lineStep));
        setUpMultiLine(box, c);
        setSteppedText(box, text);
        return box;
    }
    if (c.multiLine) {
        auto *box = new QPlainTextEdit(parent);
        setUpMultiLine(box, c);
        box->setPlainText(text);
        return box;
    }
    auto *box = new QLineEdit(parent);
    box->setMaxLength(std::numeric_limits<int>::max()); // a box takes text of any length
    box->setFrame(bordered);
    box->setText(text);
    // setText leaves the cursor at the end, scrolling a long text to its tail; position 0 shows
    // its start.
    box->setCursorPosition(0);
    box->setAlignment(horizontal(c.alignment) | Qt::AlignVCenter);
    box->setReadOnly(c.locked);
    applyColours(box, c, QPalette::Base, QPalette::Text);
    return box;
}

QWidget *makeTextBox(const ControlDesign &c, QWidget *parent) {
    QWidget *box = makeTextBoxOfItsKind(c, parent);
    typeOnlyPlainKeys(box);
    return box;
}

QWidget *makeLabel(const ControlDesign &c, QWidget *parent) {
    auto *label = new WholeLineLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal(c.alignment) | Qt::AlignTop);
    label->setText(c.content.empty() ? designText(c) : designContent(c, parent));
    label->setMarkedUnitsStartLines(c.markedUnitsStartLines);
    if (c.edge == Edge::FixedSingle)
        label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    applyColours(label, c, QPalette::Window, QPalette::WindowText);
    return label;
}

QWidget *makeButton(const ControlDesign &c, QWidget *parent) {
    auto *button = new CommandButton(toQString(c.text), parent);
    button->setAutoDefault(true);
    button->setDefault(c.defaultButton);
    // The default and cancel flags are also kept as dynamic properties, readable from the widget
    // alone.
    button->setProperty("defaultButton", c.defaultButton);
    button->setProperty("cancelButton", c.cancelButton);
    if (!c.pointer.empty())
        button->setCursor(QCursor(designPicture(c, c.pointer, parent), 2, 2));
    applyColours(button, c, QPalette::Button, QPalette::ButtonText);
    return button;
}

QWidget *makePicture(const ControlDesign &c, QWidget *parent) {
    auto *image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With no picture the label stays empty; a stretched picture is loaded at the control's pixel
    // size.
    if (!c.picture.empty())
        image->setPixmap(
            designPicture(c, c.picture, parent, c.stretch ? pixelRect(c).size() : QSize()));
    if (c.edge == Edge::FixedSingle)
        image->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return image;
}

QWidget *makeControl(const ControlDesign &c, QWidget *parent) {
    switch (c.kind) {
    case ControlKind::TextBox:
        return makeTextBox(c, parent);
    case ControlKind::Label:
        return makeLabel(c, parent);
    case ControlKind::OptionButton: {
        auto *option = new WrappingOptionButton(toQString(c.text), parent);
        applyColours(option, c, QPalette::Window, QPalette::WindowText);
        return option;
    }
    case ControlKind::CommandButton:
        return makeButton(c, parent);
    case ControlKind::Frame: {
        auto *frame = new FrameBox(toQString(c.text), parent);
        applyColours(frame, c, QPalette::Window, QPalette::WindowText);
        return frame;
    }
    case ControlKind::Image:
    case ControlKind::PictureBox:
        return makePicture(c, parent);
    case ControlKind::Line:
        // QLine takes two end points, so a line's left and top are its first point and its width
        // and height its second; the colour defaults to black.
        return new LineControl(QLine(twipsToPixels(c.left), twipsToPixels(c.top),
                                     twipsToPixels(c.width), twipsToPixels(c.height)),
                               colourFromBgr(c.foreColour.value_or(kBlack)), c.lineWidth, parent);
    }
    return nullptr;
}

// Tab stops among text boxes, option and command buttons and picture boxes take Tab and click
// focus, the others of those kinds clicks only; every other kind takes none.
Qt::FocusPolicy focusPolicy(const ControlDesign &c) {
    switch (c.kind) {
    case ControlKind::TextBox:
        // A box that is no tab stop still takes the focus from a click.
        return c.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    case ControlKind::OptionButton:
    case ControlKind::CommandButton:
    case ControlKind::PictureBox:
        return c.tabStop ? Qt::StrongFocus : Qt::ClickFocus;
    default:
        return Qt::NoFocus;
    }
}

} // namespace

std::vector<QWidget *> buildControls(const WindowDesign &design, QWidget *client) {
    const QFont windowFont = makeFont(design.font);
    // byName holds every named control, lines included; containers holds only frames and picture
    // boxes.
    std::map<std::string_view, QWidget *> byName;
    std::map<std::string_view, QWidget *> containers; // frames and picture boxes
    std::vector<QWidget *> created;
    std::vector<LineControl *> lines;
    std::vector<std::string_view> colouredFrames;

    for (const ControlDesign &c : design.controls) {
        QWidget *parent = client;
        // A container must come before what it holds in the design, since only controls already
        // built are looked up.
        if (!c.container.empty()) {
            auto it = containers.find(c.container);
            if (it == containers.end())
                designFault(client,
                            QStringLiteral("%1 is in the container %2, which is %3")
                                .arg(toQString(c.name), toQString(c.container),
                                     byName.contains(c.container)
                                         ? QStringLiteral("neither a frame nor a picture box")
                                         : QStringLiteral("no control listed before it")));
            parent = it->second;
        }
        QWidget *w = makeControl(c, parent);
        w->setObjectName(toQString(c.name));
        // A frame's fore colour is its caption's alone; what the frame holds
        // keeps the window's text colour unless it names its own.
        if (c.kind == ControlKind::Frame && c.foreColour)
            colouredFrames.push_back(c.name);
        // Only controls whose container is the coloured frame itself get the client's WindowText
        // copied into their palette.
        if (!c.foreColour &&
            std::ranges::find(colouredFrames, c.container) != colouredFrames.end()) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, client->palette().color(QPalette::WindowText));
            w->setPalette(p);
        }
        QFont font = c.font ? makeFont(*c.font) : windowFont;
        // controlText reads the text makeControl already set, so the check sees what the control
        // will show.
        if (alignsByBlanks(controlText(w)))
            font = withDesignBlanks(font, c.font ? *c.font : design.font);
        w->setFont(font);
        // A line has its end points from its constructor, so only other controls get a rectangle.
        if (c.kind != ControlKind::Line)
            w->setGeometry(pixelRect(c));
        w->setFocusPolicy(focusPolicy(c));
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        // Unnamed controls stay out of byName; a second control with the same name stops the
        // program.
        if (!c.name.empty() && !byName.emplace(c.name, w).second)
            designFault(client, QStringLiteral("%1 names two controls").arg(toQString(c.name)));
        if (c.kind == ControlKind::Frame || c.kind == ControlKind::PictureBox)
            containers.emplace(c.name, w);
        if (c.kind == ControlKind::Line)
            lines.push_back(static_cast<LineControl *>(w));
        else
            created.push_back(w);
    }

    // Lines lie under the other controls; of two lines the narrower on top.
    std::stable_sort(lines.begin(), lines.end(), [](const LineControl *a, const LineControl *b) {
        return a->lineWidth() < b->lineWidth();
    });
    for (LineControl *line : lines)
        line->lower();
    relateControls(created);

    std::vector<QWidget *> order;
    // Without a tab order, design order minus lines is used; with one, only the named controls are
    // chained and returned, and an unknown name stops the program.
    if (design.tabOrder.empty()) {
        order = created;
    } else {
        for (std::string_view name : design.tabOrder) {
            auto it = byName.find(name);
            if (it == byName.end())
                designFault(client, QStringLiteral("the tab order names %1, which is no control")
                                        .arg(toQString(name)));
            order.push_back(it->second);
        }
    }
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        // Controls that take no focus stay in the returned list but are skipped, so their
        // neighbours link directly.
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    return order;
}

} // namespace tavelin
