/*
 * Builds the low-fat alternatives window from a four-column content table. columnTexts joins each
 * column's cells into one multi-line caption, and lowFatAlternativesDesign places those captions
 * as four labels under four bold headers, with a table rule between them. The design is built
 * once, on the first call, and lasts for the rest of the program; lowFatAlternativesWindow
 * registers it for a plain DesignedWindow.
 */
#include "data/content_table.h"
#include "library/design_draft.h"
#include "library/fixed_tables.h"
#include "shell/colours.h"
#include "shell/design_strings.h"
#include "shell/designed_window.h"
#include "shell/table_rule.h"
#include "shell/window_registry.h"

namespace tavelin {
namespace {

// The four columns, one entry a line: a line break ends every entry, so that
// row i stands on line i of each column whatever the face's widths.
std::array<std::string, 4> columnTexts() {
    std::array<std::string, 4> texts;
    for (const ContentRow &row : contentTable(":/content/library/low_fat_alternatives.tsv", 4)) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // The break goes in before each later entry, so two rows a and b give a column text of
            // a\nb with no trailing break.
            if (!texts[i].empty())
                texts[i] += '\n';
            texts[i] += row.utf8(i);
        }
    }
    return texts;
}

const WindowDesign &lowFatAlternativesDesign() {
    // As a function-local static, the table is read and the design built on the first call only.
    static const OwnedDesign owned = [] {
        OwnedDesign built;
        const std::array<std::string, 4> texts = columnTexts();
        const auto header = [](std::string_view name, int left, int width, std::string_view text) {
            return ControlDesign{.kind = ControlKind::Label,
                                 .name = name,
                                 .left = left,
                                 .top = 120,
                                 .width = width,
                                 .height = 255,
                                 .text = text,
                                 .font = kSansBold975};
        };
        // Each column's text goes through built.strings.keep rather than pointing into texts,
        // which is destroyed when this lambda returns.
        const auto column = [&](std::string_view name, int left, int width, std::size_t index) {
            return ControlDesign{.kind = ControlKind::Label,
                                 .name = name,
                                 .left = left,
                                 .top = 600,
                                 .width = width,
                                 .height = 4575,
                                 .text = built.strings.keep(texts[index]),
                                 .font = kSans975};
        };
        built.design = WindowDesign{.window = WindowId::LowFatAlternatives,
                                    .controls = {
                                        header("Label5", 960, 615, "Food"),
                                        header("Label6", 3240, 855, "Energy"),
                                        header("Label7", 4440, 2655, "Low-Energy/Fat Alternative"),
                                        header("Label8", 7800, 855, "Energy"),
                                        column("Label1", 120, 2655, 0),
                                        // Wide enough for the substitute face.
                                        column("Label2", 2880, 1665, 1),
                                        column("Label3", 4560, 2655, 2),
                                        column("Label4", 7440, 1455, 3),
                                    }};
        // The rule at 480 twips falls between the headers, which end at 120 + 255 = 375, and the
        // columns, which start at 600.
        addTableRule(built.design, {"Line1", "Line2", 0, 480, 9000, 480});
        return built;
    }();
    return owned.design;
}

} // namespace

WindowRegistration lowFatAlternativesWindow() {
    // Passes the design function itself, not a design already built.
    return windowOfClass<DesignedWindow>(&lowFatAlternativesDesign);
}

} // namespace tavelin
