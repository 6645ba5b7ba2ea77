/*
 * Turns an InformationPageDesign into a window: an article box first, then the page's extra
 * controls, then an optional focus box, in that creation order. The design is assembled at run
 * time into an OwnedDesign, whose string store keeps the resource name that the article box's view
 * points into. informationPage registers a builder for that design together with
 * makeInformationPage, which builds the DesignedWindow and then adjusts its edit boxes and table
 * columns.
 */
#include "shell/information_page.h"

#include "shell/colours.h"
#include "shell/design_strings.h"
#include "shell/designed_window.h"
#include "shell/label_fitting.h"
#include "shell/window_registry.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>

namespace tavelin {

// An explicit article name wins; otherwise the name is made from the window's name under the
// articles folder.
std::string articleResource(const InformationPageDesign &page) {
    if (!page.article.empty())
        return std::string(page.article);
    return ":/content/articles/" + std::string(windowName(page.window)) + ".txt";
}

namespace {

// The page's design; it holds the name of its article's resource with it.
OwnedDesign informationPageDesign(const InformationPageDesign &page) {
    OwnedDesign built;
    WindowDesign &design = built.design;
    design = WindowDesign{.window = page.window, .controls = {}};
    // The name is a temporary std::string; kept in the store, it stays put when built is returned
    // and moved, so the view stays valid.
    const std::string_view article = built.strings.keep(articleResource(page));
    ControlDesign text = articleBox("Text1", page.left, page.top, page.width, page.height,
                                    FontSpec{.face = page.face, .points = page.points}, article);
    text.edge = page.scrolls ? Edge::FixedSingle : Edge::None;
    text.locked = page.locked;
    text.verticalScrollBar = page.scrolls;
    design.controls.push_back(text);
    design.controls.insert(design.controls.end(), page.extras.begin(), page.extras.end());
    if (const auto &box = page.focusBox) {
        // The text of an unbordered box is empty and its background is light grey, with no edge.
        design.controls.push_back({
            .kind = ControlKind::TextBox,
            .name = box->name,
            .left = box->left,
            .top = box->top,
            .width = box->width,
            .height = box->height,
            // A bordered box kept its design-time text: its own name.
            .text = box->bordered ? box->name : std::string_view{},
            .backColour = box->bordered ? std::nullopt : std::optional(kLightGrey),
            .edge = box->bordered ? Edge::Default : Edge::None,
        });
    }
    return built;
}

DesignedWindow *makeInformationPage(const WindowDesign &design, QWidget *parent) {
    auto *window = new DesignedWindow(design, parent);
    for (auto *box : window->clientArea()->findChildren<QPlainTextEdit *>()) {
        // Tabs advance to the next default stop of an edit box: eight average characters.
        box->setTabStopDistance(8 * QFontMetricsF(box->font()).averageCharWidth());
    }
    // Table rows stand 240 twips apart.
    fitTableColumns(window->clientArea(), twipsToPixels(240));
    return window;
}

} // namespace

WindowRegistration informationPage(const InformationPageDesign &page) {
    // The lambda holds page by reference, so page must outlive the registration.
    return builtFrom([&page] { return informationPageDesign(page); }, &makeInformationPage);
}

} // namespace tavelin
