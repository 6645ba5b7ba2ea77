/*
 * Builds, once, the design of the aerobic exercise overview and registers it as a DesignedWindow.
 * The design is a grid of rules, four bold column headers, and one row of four labels for each
 * stored row of the four-column exercise table. Some positions, widths and heights are chosen by
 * exact name, and others by whether a name fits its label.
 */
#include "data/content_table.h"
#include "library/design_draft.h"
#include "library/fixed_tables.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QFontMetrics>

namespace tavelin {
namespace {

constexpr int kGridRight = 9600;
constexpr int kGridBottom = 6840;
constexpr int kHeaderRule = 240;
constexpr int kRowHeight = 600;

const WindowDesign &aerobicOverviewDesign() {
    static const DesignDraft draft = [] {
        DesignDraft d(WindowId::AerobicOverview);
        // Rules at y = 240, 840, …, 6840 make twelve horizontal lines, eleven 600-twip rows below
        // the header.
        for (int y = kHeaderRule; y <= kGridBottom; y += kRowHeight)
            d.rule(0, y, kGridRight, y);
        for (int x : {1560, 4800, 8040})
            d.rule(x, 0, x, kGridBottom);
        d.label(240, 0, 1215, 255, "Exercise", kSansBold975);
        d.label(1560, 0, 3255, 255, "Advantages", kSansBold975, {}, Align::Centre);
        d.label(4800, 0, 3255, 255, "Disadvantages", kSansBold975, {}, Align::Centre);
        d.label(8160, 0, 1455, 255, "Energy Used", kSansBold975);
        const QFontMetrics nameMetrics(makeFont(kSans975));
        int rule = kHeaderRule;
        for (const ContentRow &row : contentTable(":/content/library/aerobic_exercises.tsv", 4)) {
            const std::string_view name = d.keep(row.utf8(0));
            // Names are compared as stored, spaces kept, so a match must include any trailing
            // blank.
            const int nameWidth = name == "Cross Country Skiing" ? 1335 : 1215;
            // A name that wraps stands at the rule, two lines high.
            const bool wraps =
                nameMetrics.horizontalAdvance(row.text(0).trimmed()) > twipsToPixels(nameWidth);
            // A wrapping name starts at its rule and is 495 high; otherwise it starts 120 lower
            // and is 255 high. For the second row (rule 840), a one-line name sits at 960.
            d.label(240, wraps ? rule : rule + 120, nameWidth, wraps ? 495 : 255, name, kSans975);
            // Two lines high, ending at the rule below: a caption that would need
            // a third line is squeezed by the label itself, not run into the rule.
            d.label(1680, rule + 120, 3015, kRowHeight - 120, d.keep(row.utf8(1)));
            // "Step Aerobics " matches only with its trailing space, as the stored field is not
            // trimmed.
            const bool wideCell = name == "Rebounding" || name == "Step Aerobics ";
            d.label(4920, rule + 120, wideCell ? 3135 : 3015, kRowHeight - 120,
                    d.keep(row.utf8(2)));
            const bool running = name == "Running and Jogging";
            d.label(running ? 8160 : 8280, rule + 120, running || name == "Swimming" ? 1095 : 975,
                    375, d.keep(row.utf8(3)));
            // Each stored row moves the next row's rule down 600 twips, in step with the grid
            // lines drawn above.
            rule += kRowHeight;
        }
        // The draft is a function-local static, so the design and the strings it points into live
        // for the whole program, and the returned reference stays valid.
        return d;
    }();
    return draft.design;
}

} // namespace

WindowRegistration aerobicOverviewWindow() {
    return windowOfClass<DesignedWindow>(&aerobicOverviewDesign);
}

} // namespace tavelin
