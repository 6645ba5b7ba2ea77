/*
 * Builds the weight-loss rules window's design once. It has a red title and, for each rule, a red
 * numeral, a red heading and a paragraph placed by kRules. The heading and paragraph of each rule
 * come from a two-column content table. The static DesignDraft keeps those texts alive as long as
 * the returned design, which a plain DesignedWindow shows.
 */
#include "data/content_table.h"
#include "library/design_draft.h"
#include "library/fixed_tables.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <array>

namespace tavelin {
namespace {

// Each rule's fixed layout: the heading sits at top and the paragraph 240 twips lower, with its
// own width and height.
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

const WindowDesign &weightLossRulesDesign() {
    // The draft is built on the first call only. Later calls return the same design.
    static const DesignDraft draft = [] {
        const std::vector<ContentRow> rows =
            contentTable(":/content/library/weight_loss_rules.tsv", 2);
        DesignDraft d(WindowId::WeightLossProgram);
        d.label(120, 0, 1095, 375, "The Rules",
                FontSpec{.face = "Comic Sans MS", .points = 12, .underline = true}, kRed);
        constexpr FontSpec kNumeral{.face = "Wingdings", .points = 14.25};
        constexpr FontSpec kHeading{
            .face = "Comic Sans MS", .points = 9.75, .bold = true, .italic = true};
        // This stops at the shorter of kRules and rows, so missing rows leave rules out and extra
        // rows are ignored.
        for (std::size_t i = 0; i < kRules.size() && i < rows.size(); ++i) {
            const RulePlace &place = kRules[i];
            // Taller than its line, so that the substitute circle shows whole.
            d.label(240, place.top, 255, 375, place.numeral, kNumeral, kRed);
            // The UTF-8 copies are kept in the draft so that the label's string view outlives the
            // rows vector.
            d.label(720, place.top, 8535, 255, d.keep(rows[i].utf8(0)), kHeading, kRed);
            d.label(720, place.top + 240, place.paragraphWidth, place.paragraphHeight,
                    d.keep(rows[i].utf8(1)));
        }
        return d;
    }();
    return draft.design;
}

} // namespace

WindowRegistration weightLossRulesWindow() {
    return windowOfClass<DesignedWindow>(&weightLossRulesDesign);
}

} // namespace tavelin
