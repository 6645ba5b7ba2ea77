#pragma once

#include <QTabWidget>

namespace tavelin {

// A tab widget whose tabs stand in rows of a fixed number above the page, as
// a lettered index does. The row holding the current tab lies next to the
// page. Each page is a plain widget covering the whole container, tab rows
// included, so its controls are placed from the container's top-left corner.
class LetteredTabs : public QTabWidget {
    Q_OBJECT
public:
    LetteredTabs(int tabsPerRow, int rowHeight, QWidget *parent = nullptr);

    // Adds a page with the caption `caption` and returns it.
    QWidget *addPage(const QString &caption, const QColor &background);

    int rowCount() const;
    int rowHeight() const { return rowHeight_; }
    int tabsPerRow() const { return tabsPerRow_; }
    // Where tab `index` stands, in this widget's coordinates.
    QRect tabRect(int index) const;
    // The widget that shows the tab rows and takes clicks and keys.
    QWidget *tabRows() const { return rows_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeChildren();

    int tabsPerRow_;
    int rowHeight_;
    QWidget *rows_;
};

} // namespace tavelin
