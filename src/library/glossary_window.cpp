/*
 * Builds the glossary window: twenty-six lettered tab pages, A to Z, filled from the stored
 * glossary entries and a fixed list of extra controls. glossaryEntries reads and filters the table
 * once. pageDesigns places each entry's term and definition labels on its letter's page, then adds
 * the "No Entries" notes and the extras. glossaryDesigns pairs each page design with its page
 * name. makeGlossaryWindow makes the tab control and builds a page's controls only when that page
 * is first shown.
 */
#include "library/glossary_window.h"

#include "data/content_table.h"
#include "library/lettered_tabs.h"
#include "shell/colours.h"
#include "shell/control_builder.h"
#include "shell/design_strings.h"
#include "shell/designed_window.h"
#include "shell/window_registry.h"

#include <QFontMetrics>
#include <array>
#include <memory>

namespace tavelin {
namespace {

constexpr int kEntryLeft = 240;
// A definition starts 240 twips below its term. A term at 960 puts its definition at 1200.
constexpr int kDefinitionBelowTerm = 240;
// The height of a row of tabs in twips, converted to pixels where the tabs are made.
constexpr int kTabRowTwips = 295;
// 'F' - 'A' is 5, so the sixth tab, F, is the one shown on opening.
constexpr int kOpeningTab = 'F' - 'A';

// Controls of a page besides its entries: pictures, glyphs and the serve frame.
struct PageExtra {
    // An uppercase letter. It indexes the page as tab - 'A' without any further check.
    char tab;
    ControlDesign control;
};

// Builds an image control. `stretch` is passed through as given.
ControlDesign image(std::string_view name, int left, int top, int width, int height,
                    std::string_view picture, bool stretch) {
    return {.kind = ControlKind::Image,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .stretch = stretch,
            .picture = picture};
}

// The serve frame's labels all share left 120 and width 3975, inside the control named by
// `container`.
ControlDesign label(std::string_view name, std::string_view container, int top, int height,
                    std::string_view text, std::uint32_t colour) {
    return {.kind = ControlKind::Label,
            .name = name,
            .container = container,
            .left = 120,
            .top = top,
            .width = 3975,
            .height = height,
            .text = text,
            .foreColour = colour};
}

const std::vector<PageExtra> &pageExtras() {
    // Built once. One letter may carry several extras: U holds the pyramid, the frame and its ten
    // labels, with the frame listed before the labels that name it as their container.
    static const std::vector<PageExtra> extras = [] {
        ControlDesign pyramid =
            image("UPicture", 120, 2040, 4710, 3225, ":/pictures/glossary_food_pyramid.svg", true);
        // The edge is set here because image() has no parameter for it.
        pyramid.edge = Edge::FixedSingle;
        return std::vector<PageExtra>{
            {'A',
             {.kind = ControlKind::Label,
              .name = "AGlyph",
              .left = 8040,
              .top = 3240,
              .width = 855,
              .height = 855,
              .text = "N",
              .font = FontSpec{.face = "Wingdings", .points = 48, .bold = true},
              .foreColour = kWhite,
              .backColour = kLightGrey}},
            {'B', image("BPicture", 7680, 2520, 1320, 1050, ":/pictures/glossary_vegetables.svg",
                        false)},
            {'C',
             image("CPicture", 7800, 2280, 1275, 645, ":/pictures/glossary_carrots.svg", false)},
            {'D', image("DPicture", 7200, 1080, 1845, 855, ":/pictures/glossary_bread.svg", true)},
            {'E',
             image("EPicture", 8280, 1200, 840, 1095, ":/pictures/glossary_fuel_pump.svg", true)},
            {'F',
             {.kind = ControlKind::Label,
              .name = "FGlyph",
              .left = 8040,
              .top = 3120,
              .width = 855,
              .height = 735,
              .text = "_",
              .font = FontSpec{.face = "Tapestry", .points = 36, .bold = true},
              .foreColour = 0x00404040}},
            {'I', image("IPicture", 7920, 960, 1035, 780, ":/pictures/glossary_fish.svg", false)},
            {'L',
             image("LPicture", 7440, 3120, 1455, 1095, ":/pictures/glossary_pea_pods.svg", true)},
            {'O',
             image("OPicture", 8040, 3600, 1050, 600, ":/pictures/glossary_fried_egg.svg", false)},
            {'P', image("PPicture", 8520, 3600, 600, 735, ":/pictures/glossary_banana.svg", true)},
            {'U', pyramid},
            {'U',
             {.kind = ControlKind::Frame,
              .name = "Frame1",
              .left = 4920,
              .top = 720,
              .width = 4215,
              .height = 4695,
              .text = "What Is A Serve ?"}},
            {'U', label("Label1", "Frame1", 240, 255,
                        "Grain Products (Bread, Cereal, Rice, and Pasta)", kRed)},
            {'U', label("Label2", "Frame1", 480, 495,
                        "One slice of bread, or one ounce of ready-to-eat cereal, or half a cup "
                        "of cereal, rice, or pasta.",
                        kBlack)},
            {'U', label("Label3", "Frame1", 960, 255, "Vegetables", kRed)},
            {'U', label("Label4", "Frame1", 1200, 615,
                        "One cup of raw leafy vegetables, or half a cup of other chopped "
                        "vegetables (raw or cooked), or three quarters of a cup of vegetable "
                        "juice.",
                        kBlack)},
            {'U', label("Label5", "Frame1", 1920, 255, "Fruit", kRed)},
            {'U', label("Label6", "Frame1", 2160, 735,
                        "One medium apple, banana, or orange; or half a cup of chopped, cooked, "
                        "or canned fruit; or three quarters of a cup of fruit juice.",
                        kBlack)},
            {'U', label("Label7", "Frame1", 2880, 255, "Milk and Dairy Products", kRed)},
            {'U', label("Label8", "Frame1", 3120, 495,
                        "One cup of milk or yogurt, or one and a half ounces of natural cheese, "
                        "or two ounces of processed cheese.",
                        kBlack)},
            {'U', label("Label9", "Frame1", 3600, 255,
                        "Meat (meat, poultry, fish, beans, eggs, and nuts)", kRed)},
            // Four lines tall, and the frame a little taller, so that the last
            // serve shows whole in the wider substitute face.
            {'U', label("Label10", "Frame1", 3840, 765,
                        "Three ounces of cooked lean meat, poultry, or fish; or half a cup of "
                        "cooked dry beans, or one egg, or two table -spoons of peanut butter, or "
                        "one third of a cup of nuts.",
                        kBlack)},
            {'V', image("VPicture", 8280, 4800, 615, 615, ":/pictures/glossary_sun.svg", true)},
            {'W', image("WPicture", 8280, 1080, 735, 735, ":/pictures/glossary_tap.svg", true)},
        };
    }();
    return extras;
}

// The tabs without entries say so, two of them with a full stop.
std::string_view noEntriesText(char tab) {
    // An empty result means the page gets no note, which is the case for every letter other than
    // J, Q, X and Y.
    switch (tab) {
    case 'J':
    case 'Q':
        return "No Entries";
    case 'X':
    case 'Y':
        return "No Entries.";
    default:
        return {};
    }
}

// The designs of the 26 pages and the strings they point into.
struct PageDesigns {
    // Indexed by letter, A at 0. `strings` owns every name and text the page designs point into.
    std::array<WindowDesign, 26> pages;
    DesignStrings strings;
};

// Built once from the stored entries.
const std::array<WindowDesign, 26> &pageDesigns() {
    // Built on first call and kept, so the string_views in every page stay valid for the program.
    static const PageDesigns designs = [] {
        PageDesigns built;
        auto &pages = built.pages;
        DesignStrings &names = built.strings;
        const QFontMetrics metrics(makeFont(kDefaultFont));
        // Per-letter counters number the entries in file order, so the second 'C' entry becomes
        // CTerm2 and CDefinition2.
        std::array<int, 26> counts{};
        for (const GlossaryEntry &entry : glossaryEntries()) {
            // Always 0 to 25, because glossaryEntries keeps only rows whose tab is a single
            // uppercase letter.
            const int index = entry.tab - 'A';
            const int n = ++counts[std::size_t(index)];
            const std::string prefix = std::string(1, entry.tab);
            const std::string_view term = names.keep(prefix + "Term" + std::to_string(n));
            const std::string_view definition =
                names.keep(prefix + "Definition" + std::to_string(n));
            auto &controls = pages[std::size_t(index)].controls;
            // The term's label is about as wide as its text.
            const int termWidth =
                (metrics.horizontalAdvance(QString::fromStdString(entry.term)) + 8) * 15;
            controls.push_back({.kind = ControlKind::Label,
                                .name = term,
                                .left = kEntryLeft,
                                .top = entry.termTop,
                                .width = termWidth,
                                .height = 255,
                                .text = names.keep(entry.term),
                                .foreColour = kBlue});
            // Unlike the term, the definition takes its width and height from the stored row and
            // keeps the default colour.
            controls.push_back({.kind = ControlKind::Label,
                                .name = definition,
                                .left = kEntryLeft,
                                .top = entry.termTop + kDefinitionBelowTerm,
                                .width = entry.definitionWidth,
                                .height = entry.definitionHeight,
                                .text = names.keep(entry.definition)});
        }
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const char tab = char('A' + i);
            // The note is named after its letter, as in "JLabel1", and sits at top 960 where an
            // entry's term would.
            if (const std::string_view text = noEntriesText(tab); !text.empty())
                pages[i].controls.push_back({.kind = ControlKind::Label,
                                             .name = names.keep(std::string(1, tab) + "Label1"),
                                             .left = kEntryLeft,
                                             .top = 960,
                                             .width = 855, // wide enough for the substitute face
                                             .height = 255,
                                             .text = text,
                                             .foreColour = kBlue});
        }
        // Extras are appended after the entries and notes, so on each page they come last in
        // control order.
        for (const PageExtra &extra : pageExtras())
            pages[std::size_t(extra.tab - 'A')].controls.push_back(extra.control);
        // All twenty-six pages carry the glossary's window id, since they are parts of that one
        // window.
        for (WindowDesign &page : pages)
            page.window = WindowId::Glossary;
        return built;
    }();
    // The page designs live inside the static PageDesigns, together with their strings.
    return designs.pages;
}

// A tab page is named after its letter, so that its design can say where it goes.
std::string pageName(std::size_t index) {
    // Index 0 gives "PageA" and index 25 gives "PageZ".
    return "Page" + std::string(1, char('A' + index));
}

// The designs of the 26 pages, each built when its tab is first chosen.
std::vector<DesignPart> glossaryDesigns() {
    std::vector<DesignPart> parts;
    // Each part gets a copy of its page design with empty strings, because the views point into
    // the static PageDesigns storage, which outlives every window.
    for (std::size_t i = 0; i < pageDesigns().size(); ++i)
        parts.push_back(
            {.owned = {.design = pageDesigns()[i], .strings = {}}, .page = pageName(i)});
    return parts;
}

DesignedWindow *makeGlossaryWindow(std::vector<DesignPart> designs, QWidget *parent) {
    // The window has no design of its own; all of its controls come from the tab pages.
    auto *window = new DesignedWindow(WindowId::Glossary, parent);
    auto *tabs = new LetteredTabs(13, twipsToPixels(kTabRowTwips), window->clientArea());
    tabs->setObjectName(QStringLiteral("SSTab1"));
    // The tab control is placed in twips, converted to pixels, inside the client area.
    tabs->setGeometry(0, twipsToPixels(120), twipsToPixels(9495), twipsToPixels(5535));
    tabs->setFont(makeFont(kSansBold));
    const QFont windowFont = makeFont(kDefaultFont);
    // The designs are shared, so the page-building lambda and its copy held by the connection keep
    // them alive for as long as the tabs exist.
    const auto pages = std::make_shared<const std::vector<DesignPart>>(std::move(designs));
    for (std::size_t i = 0; i < pages->size(); ++i) {
        // Each caption is its page's letter. The font is set on the page now, because its controls
        // are built later and take it from there.
        QWidget *page =
            tabs->addPage(QString(QChar(char16_t(u'A' + i))), colourFromBgr(kLightGrey));
        page->setFont(windowFont);
        page->setObjectName(QString::fromStdString((*pages)[i].page));
    }
    // A page's controls are made when it is first shown, so that opening
    // costs one page, not twenty-six.
    const auto buildPage = [tabs, pages](int index) {
        // QTabWidget::widget returns null for an index out of range, such as the -1 that
        // currentChanged sends when no tab is current.
        QWidget *page = tabs->widget(index);
        // The "built" property starts unset, which reads as false, and guards against building a
        // page's controls twice.
        if (!page || page->property("built").toBool())
            return;
        // The property is set before building, so a tab change during the build cannot start a
        // second one.
        page->setProperty("built", true);
        buildControls((*pages)[std::size_t(index)].owned.design, page);
    };
    // The opening page is built by hand. The signal is connected only afterwards, so
    // setCurrentIndex does not trigger buildPage.
    tabs->setCurrentIndex(kOpeningTab);
    buildPage(kOpeningTab);
    // Using tabs as the context object ends the connection when the tab control is destroyed.
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, buildPage);
    return window;
}

} // namespace

const std::vector<GlossaryEntry> &glossaryEntries() {
    static const std::vector<GlossaryEntry> entries = [] {
        std::vector<GlossaryEntry> list;
        // Any row whose first field is not a single letter from A to Z, such as "a" or "AB", is
        // skipped without a message. The three number columns go through row.number, which stops
        // the program on anything but a whole number.
        for (const ContentRow &row : contentTable(":/content/library/glossary.tsv", 6)) {
            const std::string tab = row.utf8(0);
            if (tab.size() != 1 || tab[0] < 'A' || tab[0] > 'Z')
                continue;
            list.push_back({.tab = tab[0],
                            .term = row.utf8(1),
                            .termTop = row.number(2),
                            .definitionWidth = row.number(3),
                            .definitionHeight = row.number(4),
                            .definition = row.utf8(5)});
        }
        return list;
    }();
    return entries;
}

WindowRegistration glossaryWindow() {
    // The registry gets both functions: glossaryDesigns supplies the page parts and
    // makeGlossaryWindow builds the window from them.
    return {.designs = &glossaryDesigns, .build = &makeGlossaryWindow};
}

} // namespace tavelin
