#include "shell/control_builder.h"

#include "shell/colours.h"
#include "shell/line_control.h"
#include "shell/pictures.h"
#include "shell/qt_text.h"
#include "shell/text_fitting.h"
#include "shell/widgets/frame_box.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace tavelin {
namespace {

// A symbol-font control's text is the font's character codes; shown as the
// pictures they stand for.
QString designText(const ControlDesign &c) {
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
        w->setAutoFillBackground(true);
    }
    if (c.foreColour)
        p.setColor(fore, colourFromBgr(*c.foreColour));
    w->setPalette(p);
}

// Settings shared by the two kinds of multi-line box.
template <class Box> void setUpMultiLine(Box *box, const ControlDesign &c) {
    const bool bordered = c.edge != Edge::None;
    box->setLineWrapMode(Box::WidgetWidth);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(c.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    box->setFrameShape(bordered ? QFrame::StyledPanel : QFrame::NoFrame);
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
    box->document()->setDocumentMargin(bordered ? 2 : 1);
    applyColours(box, c, QPalette::Base, QPalette::Text);
}

// A box whose lines stand a fixed step apart (pixels), whatever the font's
// own line spacing, so they stay level with a column of labels beside it.
constexpr const char *kLineStep = "lineStep";

void setSteppedText(QTextEdit *box, const QString &text) {
    box->setPlainText(text);
    QTextBlockFormat step;
    step.setLineHeight(box->property(kLineStep).toInt(), QTextBlockFormat::FixedHeight);
    QTextCursor all(box->document());
    all.select(QTextCursor::Document);
    // Not an edit the user could undo.
    box->document()->setUndoRedoEnabled(false);
    all.mergeBlockFormat(step);
    box->document()->setUndoRedoEnabled(true);
}

QWidget *makeTextBox(const ControlDesign &c, QWidget *parent) {
    const QString text = c.content.empty() ? designText(c) : contentText(c.content);
    const bool bordered = c.edge != Edge::None;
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
    box->setCursorPosition(0);
    box->setAlignment(horizontal(c.alignment) | Qt::AlignVCenter);
    box->setReadOnly(c.locked);
    applyColours(box, c, QPalette::Base, QPalette::Text);
    return box;
}

// A label shows the lines of its caption that fit its height, each whole,
// descenders included; a line cut off at the bottom edge would show as stray
// marks.
class WholeLineLabel : public QLabel {
public:
    using QLabel::QLabel;

    ShownCaption shown() { return {.fit = laidOut(textArea()), .area = textArea()}; }

protected:
    void resizeEvent(QResizeEvent *event) override {
        QLabel::resizeEvent(event);
        fit();
    }
    void changeEvent(QEvent *event) override {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            if (!squeezing_)
                unsqueezed_.reset(); // a font of the window's own choosing
            fit();
        }
    }
    void showEvent(QShowEvent *event) override {
        QLabel::showEvent(event);
        if (std::exchange(squeezeWaiting_, false))
            fit();
    }
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = textArea();
        const TextFit &shown = laidOut(area);
        QStyleOption option;
        option.initFrom(this);
        painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
        drawCaption(painter, shown, area.topLeft(), area.width(), alignment());
    }

private:
    // Where the text goes: the contents, less the indent a framed label
    // keeps at its side; the first line stands at the top of the contents.
    QRect textArea() const {
        QRect area = contentsRect();
        int indent = this->indent();
        if (indent < 0 && frameWidth() > 0)
            indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
        if (indent > 0) {
            if (alignment() & Qt::AlignLeft)
                area.setLeft(area.left() + indent);
            if (alignment() & Qt::AlignRight)
                area.setRight(area.right() - indent);
        }
        return area;
    }

    // The caption as the label's font sets it in `area`, decided once for
    // this text, font and size.
    const TextFit &laidOut(const QRect &area) {
        if (!fit_.layout || fitText_ != text() || fitFont_ != font() || fitSize_ != area.size()) {
            fit_ = fitText(font(), text(), area.size(),
                           wordWrap() ? Fitting::WrappedLines : Fitting::EachLine, 1);
            fitText_ = text();
            fitFont_ = font();
            fitSize_ = area.size();
        }
        return fit_;
    }

    // A window settles its labels' sizes and fonts before it shows them: the
    // squeeze waits for the label to be shown, and is judged once then.
    void fit() {
        if (isVisible())
            squeezeToFit();
        else
            squeezeWaiting_ = true;
    }

    // Captions were set for a narrower face than the one standing in for it: one
    // that would lose its last words is squeezed sideways a little instead. It
    // is judged afresh from the unsqueezed font at every size.
    void squeezeToFit() {
        const QRect area = textArea();
        if (!wordWrap() || text().isEmpty() || area.width() <= 0)
            return;
        const QFont unsqueezed = unsqueezed_.value_or(font());
        const TextFit fit = fitText(unsqueezed, text(), area.size(), Fitting::WrappedLines);
        QFont chosen = unsqueezed;
        if (fit.stretch() != (unsqueezed.stretch() == QFont::AnyStretch ? 100 : unsqueezed.stretch()))
            chosen.setStretch(fit.stretch());
        if (chosen != font()) {
            unsqueezed_ = unsqueezed;
            squeezing_ = true;
            setFont(chosen);
            squeezing_ = false;
        }
        // What was decided is what shows: the paint lays nothing out again.
        fit_ = fit;
        fitText_ = text();
        fitFont_ = font();
        fitSize_ = area.size();
    }

    std::optional<QFont> unsqueezed_;
    bool squeezing_ = false;
    bool squeezeWaiting_ = false;
    TextFit fit_;
    QString fitText_;
    QFont fitFont_;
    QSize fitSize_;
};

QWidget *makeLabel(const ControlDesign &c, QWidget *parent) {
    auto *label = new WholeLineLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal(c.alignment) | Qt::AlignTop);
    label->setText(c.content.empty() ? designText(c) : contentText(c.content));
    if (c.edge == Edge::FixedSingle)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    applyColours(label, c, QPalette::Window, QPalette::WindowText);
    return label;
}

// A command button shows the default button's outline only where Enter
// presses it: as the design's default button, or while it has the focus.
// QDialog would mark its first button default whenever the focus is in a box.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton *option) const override {
        QPushButton::initStyleOption(option);
        if (!property("defaultButton").toBool() && !hasFocus())
            option->features &= ~QStyleOptionButton::DefaultButton;
    }
};

QWidget *makeButton(const ControlDesign &c, QWidget *parent) {
    auto *button = new CommandButton(toQString(c.text), parent);
    button->setAutoDefault(true);
    button->setDefault(c.defaultButton);
    button->setProperty("defaultButton", c.defaultButton);
    button->setProperty("cancelButton", c.cancelButton);
    if (!c.pointer.empty()) {
        const QPixmap shape = picture(c.pointer);
        if (!shape.isNull())
            button->setCursor(QCursor(shape, 2, 2));
    }
    applyColours(button, c, QPalette::Button, QPalette::ButtonText);
    return button;
}

QWidget *makePicture(const ControlDesign &c, QWidget *parent) {
    auto *image = new QLabel(parent);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (!c.picture.empty())
        image->setPixmap(picture(c.picture, c.stretch ? pixelRect(c).size() : QSize()));
    if (c.edge == Edge::FixedSingle)
        image->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return image;
}

// An option button whose caption wraps at word boundaries within its width,
// as the designs' longer captions do ("Feet/Inch's       (#'##)" on two lines).
class WrappingOptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = std::exchange(option.text, QString());
        painter.drawControl(QStyle::CE_RadioButton, option);
        const OptionCaption layout = optionCaption(*this);
        painter.translate(layout.area.left(), 0);
        painter.scale(layout.squeeze, 1);
        const QRect area(0, layout.area.top(), int(std::ceil(layout.area.width() / layout.squeeze)),
                         layout.area.height());
        painter.drawItemText(
            area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
            option.palette, isEnabled(), caption, QPalette::WindowText);
    }
};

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
        return new LineControl(QLine(twipsToPixels(c.left), twipsToPixels(c.top),
                                     twipsToPixels(c.width), twipsToPixels(c.height)),
                               colourFromBgr(c.foreColour.value_or(kBlack)), c.lineWidth, parent);
    }
    return nullptr;
}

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

OptionCaption optionCaption(const QRadioButton &button) {
    // The classic buttons set their captions this close to the circle.
    constexpr int kCaptionGap = 4;
    QStyleOptionButton option;
    option.initFrom(&button);
    const QStyle *style = button.style();
    const QRect indicator =
        style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button);
    QRect area = style->subElementRect(QStyle::SE_RadioButtonContents, &option, &button);
    area.setLeft(std::min(area.left(), indicator.right() + 1 + kCaptionGap));
    // A word wider than the room left would be cut at the button's edge: the
    // substitute faces run wider than the faces the designs were sized for.
    const double squeeze =
        fitText(button.font(), button.text(), area.size(), Fitting::EachWord).condensing;
    return {.area = area, .squeeze = squeeze};
}

std::optional<ShownCaption> shownCaption(QLabel &label) {
    if (auto *whole = dynamic_cast<WholeLineLabel *>(&label))
        return whole->shown();
    return std::nullopt;
}

QString contentText(std::string_view resource) {
    QFile file(toQString(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::vector<QWidget *> buildControls(const WindowDesign &design, QWidget *client) {
    const QFont windowFont = makeFont(design.font);
    std::map<std::string_view, QWidget *> byName;
    std::vector<QWidget *> created;
    std::vector<LineControl *> lines;
    std::vector<std::string_view> colouredFrames;

    for (const ControlDesign &c : design.controls) {
        QWidget *parent = client;
        if (!c.container.empty()) {
            auto it = byName.find(c.container);
            Q_ASSERT_X(it != byName.end(), "buildControls", "container listed after its controls");
            if (it != byName.end())
                parent = it->second;
        }
        QWidget *w = makeControl(c, parent);
        w->setObjectName(toQString(c.name));
        // A frame's fore colour is its caption's alone; what the frame holds
        // keeps the window's text colour unless it names its own.
        if (c.kind == ControlKind::Frame && c.foreColour)
            colouredFrames.push_back(c.name);
        if (!c.foreColour &&
            std::ranges::find(colouredFrames, c.container) != colouredFrames.end()) {
            QPalette p = w->palette();
            p.setColor(QPalette::WindowText, client->palette().color(QPalette::WindowText));
            w->setPalette(p);
        }
        QFont font = c.font ? makeFont(*c.font) : windowFont;
        if (alignsByBlanks(controlText(w)))
            font = withDesignBlanks(font, c.font ? *c.font : design.font);
        w->setFont(font);
        if (c.kind != ControlKind::Line)
            w->setGeometry(pixelRect(c));
        w->setFocusPolicy(focusPolicy(c));
        w->setEnabled(c.enabled);
        w->setVisible(c.visible);
        byName.emplace(c.name, w);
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

    std::vector<QWidget *> order;
    if (design.tabOrder.empty()) {
        order = created;
    } else {
        for (std::string_view name : design.tabOrder)
            if (auto it = byName.find(name); it != byName.end())
                order.push_back(it->second);
    }
    QWidget *previous = nullptr;
    for (QWidget *w : order) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
    return order;
}

QString controlText(const QWidget *control) {
    if (auto *line = qobject_cast<const QLineEdit *>(control))
        return line->text();
    if (auto *box = qobject_cast<const QPlainTextEdit *>(control))
        return box->toPlainText();
    if (auto *box = qobject_cast<const QTextEdit *>(control))
        return box->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    return {};
}

void setControlText(QWidget *control, const QString &text) {
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        line->setText(text);
        line->setCursorPosition(0);
    } else if (auto *box = qobject_cast<QPlainTextEdit *>(control)) {
        box->setPlainText(text);
    } else if (auto *box = qobject_cast<QTextEdit *>(control)) {
        setSteppedText(box, text);
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        button->setText(text);
    }
}

} // namespace tavelin
