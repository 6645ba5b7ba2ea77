#include "library/content_rows.h"
#include "library/fixed_tables.h"
#include "shell/colours.h"
#include "shell/designed_window.h"

#include <array>
#include <deque>

namespace tavelin {
namespace {

struct RulePlace {
    std::string_view numeral; // the symbol font's solid circled digit
    int top;
    int paragraphWidth;
    int paragraphHeight;
};

// Rule 3 spans the whole width so that its one line shows whole in the
// substitute face.
constexpr std::array<RulePlace, 7> kRules{{
    {"\x8C ", 480, 8535, 615},
    {"\x8D", 1440, 8535, 615},
    {"\x8E", 2400, 8775, 255},
    {"\x8F", 3000, 8655, 855},
    {"\x90", 4200, 8535, 615},
    {"\x91", 5160, 8535, 615},
    {"\x92", 6120, 8415, 495},
}};

const WindowDesign &rulesDesign() {
    static std::deque<std::string> names; // the views of the design point here
    static const std::vector<ContentRow> rows =
        contentRows(":/content/library/weight_loss_rules.tsv");
    static const WindowDesign design = [] {
        WindowDesign d{.name = "Form88", .controls = {}};
        int labels = 0;
        auto add = [&](int left, int top, int width, int height, std::string_view text,
                       FontSpec font, std::uint32_t colour) {
            d.controls.push_back({.kind = ControlKind::Label,
                                  .name = names.emplace_back("Label" + std::to_string(++labels)),
                                  .left = left,
                                  .top = top,
                                  .width = width,
                                  .height = height,
                                  .text = text,
                                  .font = font,
                                  .foreColour = colour});
        };
        add(120, 0, 1095, 375, "The Rules",
            FontSpec{.face = "Comic Sans MS", .points = 12, .underline = true}, kRed);
        constexpr FontSpec kNumeral{.face = "Wingdings", .points = 14.25};
        constexpr FontSpec kHeading{
            .face = "Comic Sans MS", .points = 9.75, .bold = true, .italic = true};
        for (std::size_t i = 0; i < kRules.size() && i < rows.size(); ++i) {
            const RulePlace &place = kRules[i];
            if (rows[i].size() != 2)
                continue;
            // Taller than its line, so that the substitute circle shows whole.
            add(240, place.top, 255, 375, place.numeral, kNumeral, kRed);
            add(720, place.top, 8535, 255, rows[i][0], kHeading, kRed);
            add(720, place.top + 240, place.paragraphWidth, place.paragraphHeight, rows[i][1],
                kDefaultFont, kBlack);
        }
        return d;
    }();
    return design;
}

} // namespace

DesignedWindow *makeWeightLossRulesWindow(QWidget *parent) {
    auto *window = new DesignedWindow(*findWindowSettings("Form88"), parent);
    window->build(rulesDesign());
    return window;
}

} // namespace tavelin
