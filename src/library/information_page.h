#pragma once

#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace tavelin {

class DesignedWindow;

// The small box that takes the focus when a page opens, so that no caret
// shows in the article; it stands below the visible client area.
struct FocusBox {
    std::string_view name = "Text2";
    int left = 120;
    int top = 0;
    int width = 150;
    int height = 285;
    bool bordered = false; // an ordinary white box holding "Text2"
};

// One page of the kind InformationPage: its window (caption, bounds, boxes come
// from the window catalogue) and its article box `Text1` in twips.
struct InformationPageDesign {
    std::string_view window;
    int left = 120;
    int top = 120;
    int width = 0;
    int height = 0;
    double points = 8.25;
    bool locked = true;
    std::optional<FocusBox> focusBox = {};
    bool scrolls = false; // a 3-D border and a vertical scroll bar
    std::string_view face = "MS Sans Serif";
    std::string_view article = {}; // empty: the page's own article resource
};

// The content resource holding the page's article.
std::string articleResource(const InformationPageDesign &page);

// Builds the page; the registry shows it.
DesignedWindow *makeInformationPage(const InformationPageDesign &page, QWidget *parent);

} // namespace tavelin
