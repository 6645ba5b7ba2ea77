#include "library/food_table.h"

#include "shell/colours.h"
#include "shell/design_strings.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <algorithm>

namespace tavelin {
namespace {

// The stored leaders of a table differ by this many full stops, one tab apart.
constexpr int kFullStopsPerTab = 18;

OwnedDesign foodTableDesign(const FoodTableDesign &table) {
    OwnedDesign built;
    WindowDesign &design = built.design;
    design = WindowDesign{.window = table.window, .font = table.windowFont, .controls = {}};
    const std::string_view rows = built.strings.keep(foodTableResource(table));
    design.controls.push_back({
        .kind = ControlKind::TextBox,
        .name = "Text1",
        .top = table.tableTop,
        .width = table.tableWidth,
        .height = table.tableHeight,
        .content = rows,
        .font = FontSpec{.face = "MS Serif", .points = 12},
        .foreColour = kBlack,
        .backColour = kLightGrey,
        .alignment = table.alignment,
        .tabStop = false,
        .locked = table.locked,
        .multiLine = true,
        .verticalScrollBar = true,
    });
    design.controls.insert(design.controls.end(), table.labels.begin(), table.labels.end());
    const FocusBox &box = table.focusBox;
    design.controls.push_back({
        .kind = ControlKind::TextBox,
        .name = box.name,
        .left = box.left,
        .top = box.top,
        .width = box.width,
        .height = box.height,
        .text = box.name, // kept from design time; it lies out of sight
        .backColour = kLightGrey,
        .edge = Edge::None,
    });
    return built;
}

DesignedWindow *makeFoodTable(const WindowDesign &design, QWidget *parent) {
    auto *window = new DesignedWindow(design, parent);
    {
        QPlainTextEdit *box = window->bind<QPlainTextEdit>("Text1");
        // One tab stop per step between the standard leaders, so that rows whose
        // names end in different tab columns still bring their values to one column.
        const QFontMetricsF metrics(box->font());
        box->setTabStopDistance(kFullStopsPerTab * metrics.horizontalAdvance(QLatin1Char('.')));
    }
    return window;
}

} // namespace

std::string foodTableResource(const FoodTableDesign &table) {
    return ":/content/food/" + std::string(windowName(table.window)) + ".txt";
}

WindowRegistration foodTable(const FoodTableDesign &table) {
    return builtFrom([&table] { return foodTableDesign(table); }, &makeFoodTable);
}

} // namespace tavelin
