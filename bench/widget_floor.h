#pragma once

#include <memory>

class QWidget;

namespace tavelin::bench {

struct FloorNode;

// What a built window shows, as plain Qt widgets would show it: for every
// widget of the tree the nearest Qt class, its geometry, font, palette,
// visibility and text (or picture). Read once; built as often as wanted.
class WidgetFloor {
public:
    explicit WidgetFloor(const QWidget &window);
    ~WidgetFloor();
    WidgetFloor(WidgetFloor &&) noexcept;

    // A new top-level window of plain Qt widgets, not yet shown.
    std::unique_ptr<QWidget> build() const;
    int widgetCount() const;

private:
    std::unique_ptr<FloorNode> root_;
};

} // namespace tavelin::bench
