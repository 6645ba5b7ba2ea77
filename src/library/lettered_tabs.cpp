#include "library/lettered_tabs.h"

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
void drawRaisedEdges(QPainter &p, const QRect &r, bool bottom) {
    p.setPen(kHighlight);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(kDarkShadow);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.setPen(kShadow);
    p.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom());
    if (bottom) {
        p.setPen(kDarkShadow);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.setPen(kShadow);
        p.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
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
        for (int i = 0; i < tabs_->count(); ++i) {
            if (i == current)
                continue;
            QRect r = tabs_->tabRect(i).adjusted(0, 2, 0, 0);
            p.fillRect(r, tabColour(i));
            drawRaisedEdges(p, r, false);
            drawCaption(p, r, i, false);
        }
        if (current < 0)
            return;
        // The current tab stands higher and wider, over its neighbours, and
        // opens into its page: it covers the page's top edge below it.
        const QRect r = tabs_->tabRect(current).adjusted(-2, 0, 2, kPageEdge);
        p.fillRect(r, tabColour(current));
        drawRaisedEdges(p, r, false);
        drawCaption(p, r, current, hasFocus());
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
