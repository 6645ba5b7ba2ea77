/*
 * Builds the designs and window classes of the About, Disclaimer and Spelling Notes windows, and
 * describes the Copying Hints information page, each handed to the window registry by one
 * registration function. Each design is a function-local static built on the first call, so the
 * string views in it point at literals that outlive every window built from it. Each window class
 * binds its Command1 button in its constructor, after the DesignedWindow constructor has built the
 * controls, so a missing or mistyped button stops the program naming the window. About and
 * Spelling Notes beep and unload on the click; Disclaimer only hides.
 */
#include "shell/help_windows.h"

#include "shell/beep.h"
#include "shell/colours.h"
#include "shell/designed_window.h"
#include "shell/information_page.h"
#include "shell/window_registry.h"

#include <QPushButton>

namespace tavelin {
namespace {

const WindowDesign &aboutDesign() {
    // Built once, on the first call; the returned reference stays valid for the rest of the run.
    static const WindowDesign design{
        .window = WindowId::About,
        .controls =
            {
                {.kind = ControlKind::Label,
                 .name = "Label2",
                 .width = 4935,
                 .height = 615,
                 .text = "Tavelin",
                 .font = FontSpec{.face = "Times New Roman", .points = 26.25, .bold = true},
                 .foreColour = kBlue,
                 .backColour = kLightGrey,
                 .alignment = Align::Centre},
                {.kind = ControlKind::Label,
                 .name = "Label6",
                 .left = 4680,
                 .top = 840,
                 .width = 255,
                 .height = 255,
                 .text = "\u00A9",
                 .font = FontSpec{.points = 12, .bold = true},
                 .foreColour = kBlue},
                {.kind = ControlKind::Label,
                 .name = "Label3",
                 .top = 1080,
                 .width = 4935,
                 .height = 255,
                 .text = "Your guide to nutrition, body weight and exercise",
                 .alignment = Align::Centre},
                {.kind = ControlKind::Image,
                 .name = "Image1",
                 .left = 240,
                 .top = 1440,
                 .width = 975,
                 .height = 480,
                 .stretch = true,
                 .picture = ":/pictures/app_icon.svg"},
                {.kind = ControlKind::Image,
                 .name = "Image2",
                 .left = 3840,
                 .top = 1440,
                 .width = 960,
                 .height = 480,
                 .stretch = true,
                 .picture = ":/pictures/app_icon.svg"},
                {.kind = ControlKind::CommandButton,
                 .name = "Command1",
                 .left = 1680,
                 .top = 1560,
                 .width = 1695,
                 .height = 375,
                 .text = "OK",
                 .font = kSansBold},
            },
        .tabOrder = {"Label2", "Label6", "Label3", "Command1"},
    };
    return design;
}

// The label's text comes from a resource rather than from the design itself, and with no tab order
// given the design leaves it to the builder.
const WindowDesign &disclaimerDesign() {
    static const WindowDesign design{
        .window = WindowId::Disclaimer,
        .controls =
            {
                {.kind = ControlKind::Label,
                 .name = "Label1",
                 .left = 120,
                 .top = 120,
                 .width = 6495,
                 .height = 1935,
                 .content = ":/content/help/disclaimer.txt",
                 .alignment = Align::Centre},
                {.kind = ControlKind::CommandButton,
                 .name = "Command1",
                 .left = 2640,
                 .top = 2160,
                 .width = 1335,
                 .height = 495,
                 .text = "OK"},
            },
    };
    return design;
}

// The two word lists hold nine lines each, in the same order, so line n of the left list is the
// same word as line n of the right. Each list stands 360 to the right of its heading: 480 against
// 120, 2880 against 2640.
const WindowDesign &spellingNotesDesign() {
    // Shared by the two column headings so that both stay alike.
    static constexpr FontSpec kComicHeading{.face = "Comic Sans MS", .points = 12};
    // The title starts 120 above the client area's top edge, so the top of its 855-high band lies
    // outside the area.
    static const WindowDesign design{
        .window = WindowId::SpellingNotes,
        .controls =
            {
                {.kind = ControlKind::Label,
                 .name = "Label1",
                 .top = -120,
                 .width = 4575,
                 .height = 855,
                 .text = "Notes on Spelling",
                 .font = FontSpec{.face = "Comic Sans MS", .points = 26.25, .bold = true},
                 .foreColour = kBlue,
                 .alignment = Align::Centre},
                {.kind = ControlKind::Label,
                 .name = "Label2",
                 .left = 120,
                 .top = 600,
                 .width = 4335,
                 .height = 855,
                 .content = ":/content/help/spelling_note.txt",
                 .alignment = Align::Centre},
                {.kind = ControlKind::Label,
                 .name = "Label3",
                 .left = 120,
                 .top = 1440,
                 .width = 2055,
                 .height = 375,
                 .text = "Non-U.S. Spelling",
                 .font = kComicHeading,
                 .foreColour = kRed},
                {.kind = ControlKind::Label,
                 .name = "Label4",
                 .left = 2640,
                 .top = 1440,
                 .width = 1455,
                 .height = 375,
                 .text = "U.S. Spelling",
                 .font = kComicHeading,
                 .foreColour = kRed},
                // One entry a line, so each word stands beside its American spelling.
                {.kind = ControlKind::Label,
                 .name = "Label5",
                 .left = 480,
                 .top = 1800,
                 .width = 1215,
                 .height = 2175,
                 .text = "Anaemia\nCentimetre\nFibre\nFoetal\nFoetus\nHaem Iron\nHaemoglobin\n"
                         "Oesophagus\nOestrogen",
                 .font = kSans975},
                {.kind = ControlKind::Label,
                 .name = "Label7",
                 .left = 2880,
                 .top = 1800,
                 .width = 1215,
                 .height = 2175,
                 .text = "Anemia\nCentimeter\nFiber\nFetal\nFetus\nHeme Iron\nHemoglobin\n"
                         "Esophagus\nEstrogen",
                 .font = kSans975},
                {.kind = ControlKind::CommandButton,
                 .name = "Command1",
                 .left = 1560,
                 .top = 4200,
                 .width = 1455,
                 .height = 375,
                 .text = "OK"},
            },
    };
    return design;
}

class AboutWindow : public DesignedWindow {
public:
    // bind runs after the base constructor has built the design, so the control it looks up exists
    // if the design names it.
    AboutWindow(const WindowDesign &design, QWidget *parent) : DesignedWindow(design, parent) {
        onClick(bind<QPushButton>("Command1"), &AboutWindow::CloseAbout);
    }

private:
    // unload closes the window even where it has no close box, and closeEvent then hands the
    // window to the window reaper.
    void CloseAbout() {
        beep();
        unload();
    }
};

class DisclaimerWindow : public DesignedWindow {
public:
    // Same binding as the About window; only the handler differs.
    DisclaimerWindow(const WindowDesign &design, QWidget *parent) : DesignedWindow(design, parent) {
        onClick(bind<QPushButton>("Command1"), &DisclaimerWindow::CloseDisclaimer);
    }

private:
    // Only hidden: the next Disclaimer command shows this same window again.
    void CloseDisclaimer() { hide(); }
};

class SpellingNotesWindow : public DesignedWindow {
public:
    SpellingNotesWindow(const WindowDesign &design, QWidget *parent)
        : DesignedWindow(design, parent) {
        // bind fails the program if Command1 is missing or is not a QPushButton.
        onClick(bind<QPushButton>("Command1"), &SpellingNotesWindow::CloseSpellingNotes);
    }

private:
    // Beeps, then unloads, like the About window's button.
    void CloseSpellingNotes() {
        beep();
        unload();
    }
};

} // namespace

// The registry gets the window class and a pointer to the design function, not the design itself,
// so the static design is built only on the first call.
WindowRegistration aboutWindow() {
    return windowOfClass<AboutWindow>(&aboutDesign);
}

WindowRegistration disclaimerWindow() {
    return windowOfClass<DisclaimerWindow>(&disclaimerDesign);
}

WindowRegistration spellingNotesWindow() {
    return windowOfClass<SpellingNotesWindow>(&spellingNotesDesign);
}

const InformationPageDesign &copyingHintsPage() {
    // locked is false so the user may edit the article. With bordered set, the focus box shows its
    // own name as its text and keeps the default edge. Because article is given, articleResource
    // returns it instead of a path made from the window's name.
    static constexpr InformationPageDesign kCopyingHints{
        .window = WindowId::CopyingHints,
        .width = 6495,
        .height = 2295,
        .points = 9.75,
        .locked = false,
        .focusBox = FocusBox{.top = 2640, .bordered = true},
        .face = "MS Serif",
        .article = ":/content/help/copying_hints.txt",
    };
    return kCopyingHints;
}

// The page description is a static, so the reference that informationPage keeps stays valid.
WindowRegistration copyingHintsWindow() {
    return informationPage(copyingHintsPage());
}

} // namespace tavelin
