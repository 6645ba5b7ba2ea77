#include "library/content_rows.h"
#include "library/fixed_tables.h"
#include "shell/colours.h"
#include "shell/designed_window.h"

#include <QFontMetrics>
#include <deque>

namespace tavelin {
namespace {

constexpr int kGridRight = 9600;
constexpr int kGridBottom = 6840;
constexpr int kHeaderRule = 240;
constexpr int kRowHeight = 600;

// A table rule: a grey line of width 2 under a white one of width 1.
void addRule(WindowDesign &design, std::deque<std::string> &names, int x1, int y1, int x2, int y2) {
    for (const auto &[colour, width] : {std::pair{kGrey, 2}, std::pair{kWhite, 1}})
        design.controls.push_back(
            {.kind = ControlKind::Line,
             .name = names.emplace_back("Line" + std::to_string(design.controls.size() + 1)),
             .left = x1,
             .top = y1,
             .width = x2,
             .height = y2,
             .foreColour = colour,
             .lineWidth = width});
}

const WindowDesign &overviewDesign() {
    static std::deque<std::string> names; // the views of the design point here
    static const std::vector<ContentRow> rows =
        contentRows(":/content/library/aerobic_exercises.tsv");
    static const WindowDesign design = [] {
        WindowDesign d{.name = "Form83", .controls = {}};
        for (int y = kHeaderRule; y <= kGridBottom; y += kRowHeight)
            addRule(d, names, 0, y, kGridRight, y);
        for (int x : {1560, 4800, 8040})
            addRule(d, names, x, 0, x, kGridBottom);
        int labels = 0;
        auto add = [&](int left, int top, int width, int height, std::string_view text,
                       FontSpec font = kDefaultFont, Align alignment = Align::Left) {
            d.controls.push_back({.kind = ControlKind::Label,
                                  .name = names.emplace_back("Label" + std::to_string(++labels)),
                                  .left = left,
                                  .top = top,
                                  .width = width,
                                  .height = height,
                                  .text = text,
                                  .font = font,
                                  .alignment = alignment});
        };
        add(240, 0, 1215, 255, "Exercise", kSansBold975);
        add(1560, 0, 3255, 255, "Advantages", kSansBold975, Align::Centre);
        add(4800, 0, 3255, 255, "Disadvantages", kSansBold975, Align::Centre);
        add(8160, 0, 1455, 255, "Energy Used", kSansBold975);
        const QFontMetrics nameMetrics(makeFont(kSans975));
        int rule = kHeaderRule;
        for (const ContentRow &row : rows) {
            if (row.size() != 4)
                continue;
            const std::string_view name = row[0];
            const int nameWidth = name == "Cross Country Skiing" ? 1335 : 1215;
            // A name that wraps stands at the rule, two lines high.
            const bool wraps =
                nameMetrics.horizontalAdvance(QString::fromStdString(row[0]).trimmed()) >
                twipsToPixels(nameWidth);
            add(240, wraps ? rule : rule + 120, nameWidth, wraps ? 495 : 255, name, kSans975);
            // Three lines high, just below the rule, so that the longest cells
            // show whole in the substitute face.
            add(1680, rule + 45, 3015, 555, row[1]);
            const bool wideCell = name == "Rebounding" || name == "Step Aerobics ";
            add(4920, rule + 45, wideCell ? 3135 : 3015, 555, row[2]);
            const bool running = name == "Running and Jogging";
            add(running ? 8160 : 8280, rule + 120, running || name == "Swimming" ? 1095 : 975, 375,
                row[3]);
            rule += kRowHeight;
        }
        return d;
    }();
    return design;
}

} // namespace

DesignedWindow *makeAerobicOverviewWindow(QWidget *parent) {
    auto *window = new DesignedWindow(*findWindowSettings("Form83"), parent);
    window->build(overviewDesign());
    return window;
}

} // namespace tavelin
