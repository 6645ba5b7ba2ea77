/*
 * Turns one InformationPageDesign into a built window. pageDesign translates the page's fields
 * into a WindowDesign holding the article box Text1 and, when the page has one, its focus box.
 * makeInformationPage looks up the window's settings, builds that design into a new DesignedWindow
 * and then sets the article box's tab stops. articleResource supplies the path that the article
 * box's content names.
 */
#include "library/information_page.h"

#include "shell/colours.h"
#include "shell/designed_window.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>

namespace tavelin {
namespace {

// The content field is only a view of `article`, so the caller must keep that string alive until
// the design has been built.
WindowDesign pageDesign(const InformationPageDesign &page, std::string_view article) {
    WindowDesign design{.name = page.window, .controls = {}};
    design.controls.push_back({
        .kind = ControlKind::TextBox,
        .name = "Text1",
        .left = page.left,
        .top = page.top,
        .width = page.width,
        .height = page.height,
        .content = article,
        .font = FontSpec{.face = page.face, .points = page.points},
        .backColour = kLightGrey,
        .edge = page.scrolls ? Edge::FixedSingle : Edge::None,
        .tabStop = false,
        .locked = page.locked,
        .multiLine = true,
        .verticalScrollBar = page.scrolls,
    });
    // A bordered box keeps the default background and edge; an unbordered one takes the article's
    // light grey and no edge.
    if (const auto &box = page.focusBox) {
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
    return design;
}

} // namespace

std::string articleResource(const InformationPageDesign &page) {
    if (!page.article.empty())
        return std::string(page.article);
    // With no article given, a window X reads :/content/articles/X.txt.
    return ":/content/articles/" + std::string(page.window) + ".txt";
}

DesignedWindow *makeInformationPage(const InformationPageDesign &page, QWidget *parent) {
    const WindowSettings *settings = findWindowSettings(page.window);
    // A window missing from the settings yields null, and nothing is built.
    if (!settings)
        return nullptr;
    auto *window = new DesignedWindow(*settings, parent);
    const std::string article = articleResource(page);
    window->build(pageDesign(page, article));
    if (auto *box = window->control<QPlainTextEdit>("Text1")) {
        // Tabs advance to the next default stop of an edit box: eight average characters.
        box->setTabStopDistance(8 * QFontMetricsF(box->font()).averageCharWidth());
    }
    return window;
}

} // namespace tavelin
