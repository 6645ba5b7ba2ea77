#pragma once

#include "shell/information_page.h"
#include "shell/window_design.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

struct WindowRegistration;

// One food composition table: a scrolling box `Text1` across the window
// holding the stored rows, bold column headers above it, a footnote below it,
// and a focus box below the visible area.
struct FoodTableDesign {
    WindowId window;
    int tableTop = 360;
    int tableWidth = 0;
    int tableHeight = 3855;
    Align alignment = Align::Centre;
    bool locked = true;
    FocusBox focusBox;
    std::vector<ControlDesign> labels; // headers, then any notes, then the footnote
    FontSpec windowFont = kDefaultFont;
};

// The eight tables, in window order.
std::span<const FoodTableDesign> foodTables();

// The content resource holding the table's rows.
std::string foodTableResource(const FoodTableDesign &table);

// How the table's window is built; `table` must outlive the registry.
WindowRegistration foodTable(const FoodTableDesign &table);

} // namespace tavelin
