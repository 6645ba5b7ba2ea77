#include "library/lettered_tabs.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QTabBar>

namespace tavelin {
namespace {

// The page's raised top edge, which the rows reach down over so that the
// current tab can join its page.
constexpr int kPageEdge = 1;

const QColor kHighlight(Qt::white);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kDarkShadow(Qt::black);

// A raised 3-D edge: light on the left and top, dark on the right and bottom.
// Drawn as whole-pixel fills so the edges stay crisp when scaled.
void drawRaisedEdges(QPainter &p, const QRect &r, bool bottom) {
    p.fillRect(r.left(), r.top(), r.width() - 1, 1, kHighlight);
    p.fillRect(r.left(), r.top(), 1, r.height(), kHighlight);
    p.fillRect(r.right(), r.top(), 1, r.height(), kDarkShadow);
    p.fillRect(r.right() - 1, r.top() + 1, 1, r.height() - 1, kShadow);
    if (bottom) {
        p.fillRect(r.left(), r.bottom(), r.width(), 1, kDarkShadow);
        p.fillRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1, kShadow);
    }
}

// A tab with its top corners cut, as a 3-D tab control draws it. A joined tab's
// last row lies on its page's top edge: it opens the page there, so only its
// left edge goes on down to meet the page's light edge; at the end of the row
// its right edge goes on down into the page's right edge.
void drawTab(QPainter &p, const QRect &r, const QColor &face, bool joined, bool endsRow = false) {
    const int l = r.left();
    const int t = r.top();
    const int w = r.width();
    const int h = r.height() - (joined ? 1 : 0); // height above the page edge
    p.fillRect(l + 2, t, w - 4, 1, kHighlight);
    p.fillRect(l + 1, t + 1, 1, 1, kHighlight);
    p.fillRect(l, t + 2, 1, r.height() - 2, kHighlight);
    p.fillRect(l + 2, t + 1, w - 4, 1, face);
    p.fillRect(l + 1, t + 2, w - 3, r.height() - 2, face);
    p.fillRect(r.right() - 1, t + 1, 1, 1, kDarkShadow);
    p.fillRect(r.right(), t + 2, 1, h - 2, kDarkShadow);
    p.fillRect(r.right() - 1, t + 2, 1, h - 2, kShadow);
    if (joined && endsRow) {
        p.fillRect(r.right() - 1, r.bottom(), 1, 1, kShadow);
        p.fillRect(r.right(), r.bottom(), 1, 1, kDarkShadow);
    } else if (joined) {
        p.fillRect(r.right() - 1, r.bottom(), 2, 1, kHighlight);
    }
}

// A page: its colour, and the raised frame below the tab rows.
class TabPage : public QWidget {
public:
    TabPage(const QColor &background, const LetteredTabs *tabs)
        : background_(background), tabs_(tabs) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const int top = tabs_->rowCount() * tabs_->rowHeight();
        const QRect frame(0, top, width(), height() - top);
        p.fillRect(frame, background_);
        drawRaisedEdges(p, frame, true);
    }

private:
    QColor background_;
    const LetteredTabs *tabs_;
};

// The tab rows: paints the captions and turns clicks and keys into the
// tab widget's current index.
class TabRows : public QWidget {
public:
    explicit TabRows(LetteredTabs *tabs) : QWidget(tabs), tabs_(tabs) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const int current = tabs_->currentIndex();
        // The other tabs stand behind the current one, a little lower and
        // darker, each in its own row, so that the current tab can stand up
        // into the space above its row without shortening the tab above it.
        for (int i = 0; i < tabs_->count(); ++i) {
            if (i == current)
                continue;
            const QRect r = tabs_->tabRect(i).adjusted(0, 2, 0, 0);
            drawTab(p, r, tabColour(i).darker(108), false);
            drawCaption(p, r, i, false);
        }
        if (current < 0)
            return;
        // The current tab stands higher and wider, over its neighbours, and
        // opens into its page: it covers the page's top edge below it.
        QRect r = tabs_->tabRect(current).adjusted(-2, 0, 2, kPageEdge);
        r = r.intersected(rect()); // keep its edges in sight at the ends of a row
        drawTab(p, r, tabColour(current), true, r.right() == rect().right());
        drawCaption(p, r.adjusted(0, 0, 0, -kPageEdge), current, hasFocus());
    }

    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() != Qt::LeftButton)
            return;
        for (int i = 0; i < tabs_->count(); ++i)
            if (tabs_->tabRect(i).contains(event->position().toPoint())) {
                setFocus(Qt::MouseFocusReason);
                tabs_->setCurrentIndex(i);
                return;
            }
    }

    void keyPressEvent(QKeyEvent *event) override {
        const int count = tabs_->count();
        const int current = tabs_->currentIndex();
        const int perRow = tabs_->tabsPerRow();
        int next = current;
        switch (event->key()) {
        case Qt::Key_Left:
            next = current - 1;
            break;
        case Qt::Key_Right:
            next = current + 1;
            break;
        case Qt::Key_Up:
            next = current - perRow;
            break;
        case Qt::Key_Down:
            next = current + perRow;
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = count - 1;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
        if (count > 0)
            tabs_->setCurrentIndex(std::clamp(next, 0, count - 1));
    }

    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }

private:
    QColor tabColour(int index) const {
        QWidget *page = tabs_->widget(index);
        return page ? page->palette().color(QPalette::Window) : palette().color(QPalette::Window);
    }

    void drawCaption(QPainter &p, const QRect &r, int index, bool focused) {
        p.setPen(palette().color(QPalette::WindowText));
        p.setFont(font());
        const QString caption = tabs_->tabText(index);
        p.drawText(r, Qt::AlignCenter, caption);
        if (!focused)
            return;
        QStyleOptionFocusRect option;
        option.initFrom(this);
        const QRect text = p.fontMetrics().boundingRect(r, Qt::AlignCenter, caption);
        option.rect = text.adjusted(-2, -1, 2, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }

    LetteredTabs *tabs_;
};

} // namespace

LetteredTabs::LetteredTabs(int tabsPerRow, int rowHeight, QWidget *parent)
    : QTabWidget(parent), tabsPerRow_(std::max(1, tabsPerRow)), rowHeight_(rowHeight),
      rows_(new TabRows(this)) {
    tabBar()->hide(); // the rows below stand in for the single-row bar
    setDocumentMode(true);
    setFocusProxy(rows_);
    connect(this, &QTabWidget::currentChanged, rows_, [this] { rows_->update(); });
}

QWidget *LetteredTabs::addPage(const QString &caption, const QColor &background) {
    auto *page = new TabPage(background, this);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, background);
    page->setPalette(palette);
    addTab(page, caption);
    placeChildren();
    return page;
}

int LetteredTabs::rowCount() const {
    return (count() + tabsPerRow_ - 1) / tabsPerRow_;
}

QRect LetteredTabs::tabRect(int index) const {
    if (index < 0 || index >= count())
        return {};
    const int rows = rowCount();
    const int row = index / tabsPerRow_;
    const int column = index % tabsPerRow_;
    // Rows turn round so that the current tab's row lies next to the page,
    // the others keeping their order above it.
    const int currentRow = std::max(currentIndex(), 0) / tabsPerRow_;
    const int shown = (row - currentRow + rows - 1 + rows) % rows;
    const int left = column * width() / tabsPerRow_;
    const int right = (column + 1) * width() / tabsPerRow_;
    return {left, shown * rowHeight_, right - left, rowHeight_};
}

void LetteredTabs::resizeEvent(QResizeEvent *event) {
    QTabWidget::resizeEvent(event);
    placeChildren();
}

void LetteredTabs::showEvent(QShowEvent *event) {
    QTabWidget::showEvent(event);
    placeChildren();
}

void LetteredTabs::placeChildren() {
    // The pages cover the whole container; the rows lie over their top.
    if (auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        stack->setGeometry(rect());
    rows_->setGeometry(0, 0, width(), rowCount() * rowHeight_ + kPageEdge);
    rows_->raise();
}

} // namespace tavelin
