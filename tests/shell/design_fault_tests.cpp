// A design that names something which is not there, or a window put
// together against its design, stops the program when the window is built,
// naming the window and the item, release builds included; it never opens a
// window with a part of it blank.
#include "shell/control_builder.h"
#include "shell/control_text.h"
#include "shell/designed_window.h"
#include "shell/pictures.h"
#include "shell/window_registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <functional>

using namespace tavelin;

// Takes the pictures out of the program's resources, as a build that lost them would.
// (The resource's clean-up function is declared at file scope, outside any namespace.)
static void removePictures() {
    // Q_CLEANUP_RESOURCE unregisters the resource compiled under the name pictures, so from then
    // on no path under :/pictures/ resolves in this process. Each death test runs in its own child
    // process, so the removal never reaches the other cases.
    Q_CLEANUP_RESOURCE(pictures);
}

namespace {

// One row of the builder cases: the name becomes the test's suffix, and the message is a regular
// expression searched for in the dying program's output. That is why dots and parentheses in it
// are escaped, and why a row may give only the start of the message.
struct FaultCase {
    const char *name;
    WindowDesign design;
    const char *message;
};

// gtest calls this to print a parameter. Only the name is printed, so the whole design is never
// dumped when a case fails.
void PrintTo(const FaultCase &c, std::ostream *out) {
    *out << c.name;
}

// Runs `act` as the program would, with an application; each case lives in
// its own process.
void withApplication(const std::function<void()> &act) {
    // QApplication keeps a reference to argc and uses argv for its whole life. Both are locals
    // here that outlive the application, and argv ends with a null pointer.
    int argc = 1;
    char program[] = "design_fault_tests";
    char *argv[] = {program, nullptr};
    QApplication app(argc, argv);
    // If `act` stops the program, EXPECT_DEATH sees the death. If it returns, the application is
    // destroyed and the death test fails.
    act();
}

// Builds `design` in the client area of a window named Form36, the quiz.
void buildInQuizWindow(const WindowDesign &design) {
    // Capturing `design` by reference holds because the lambda runs before this function returns.
    withApplication([&design] {
        QWidget window;
        // Every expected message in kFaults begins with this object name.
        window.setObjectName(QStringLiteral("Form36"));
        // The client area is a child of `window`, so Qt deletes it along with the window.
        buildControls(design, new QWidget(&window));
    });
}

// A 480 by 480 image; cases change its picture or set further fields on the copy it returns.
ControlDesign image(std::string_view name, std::string_view picture) {
    return {
        .kind = ControlKind::Image, .name = name, .width = 480, .height = 480, .picture = picture};
}

// The container is left empty unless a case needs the box inside a named one.
ControlDesign box(std::string_view name, std::string_view container = {}) {
    return {.kind = ControlKind::TextBox, .name = name, .container = container, .width = 495};
}

// Each row breaks one rule of a design. ContainerListedAfterItsControls shows that order matters:
// Frame1 does exist, but it comes after Text1, which already names it as its container.
const FaultCase kFaults[] = {
    {"MisspelledPicture",
     {.controls = {image("Image2", ":/pictures/face_smle.svg")}},
     "Form36: Image2 shows the picture :/pictures/face_smle\\.svg, which does not exist"},
    {"MisspelledStretchedPicture",
     {.controls = {[] {
          // The immediately called lambda starts from the image helper's result and then sets
          // `stretch`, which the helper does not take.
          ControlDesign c = image("Image3", ":/pictures/no_such.svg");
          c.stretch = true;
          return c;
      }()}},
     "Form36: Image3 shows the picture :/pictures/no_such\\.svg"},
    {"MisspelledPointer",
     {.controls = {{.kind = ControlKind::CommandButton,
                    .name = "Command1",
                    .text = "Question",
                    .pointer = ":/pictures/banana.svg"}}},
     "Form36: Command1 shows the picture :/pictures/banana\\.svg"},
    {"MissingContentOfABox",
     {.controls = {[] {
          // The same pattern as for Image3: the box helper's result gets a content resource that
          // is not in the build.
          ControlDesign c = box("Text1");
          c.content = ":/content/articles/Form99.txt";
          return c;
      }()}},
     "Form36: Text1 shows the content :/content/articles/Form99\\.txt, which does not exist"},
    {"MissingContentOfALabel",
     {.controls =
          {{.kind = ControlKind::Label, .name = "Label1", .content = ":/content/help/none.txt"}}},
     "Form36: Label1 shows the content :/content/help/none\\.txt"},
    {"ContainerNoControlHas",
     {.controls = {box("Text1", "Frame1")}},
     "Form36: Text1 is in the container Frame1, which is no control"},
    {"ContainerListedAfterItsControls",
     {.controls = {box("Text1", "Frame1"),
                   {.kind = ControlKind::Frame, .name = "Frame1", .text = "Later"}}},
     "Form36: Text1 is in the container Frame1"},
    {"TabOrderNameNoControlHas",
     {.controls = {box("Text1"), box("Text3")}, .tabOrder = {"Text1", "Text2", "Text3"}},
     "Form36: the tab order names Text2, which is no control"},
    {"TwoControlsOfOneName",
     {.controls = {box("Text1"), box("Text2"), box("Text1")}},
     "Form36: Text1 names two controls"},
    {"ContainerThatHoldsNoControls",
     {.controls = {{.kind = ControlKind::Label, .name = "Label1", .text = "Answer"},
                   box("Text1", "Label1")}},
     "Form36: Text1 is in the container Label1, which is neither a frame nor a picture box"},
};

class DesignFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(DesignFaults, StopTheProgramNamingWindowAndItem) {
    // The build runs in a child process. The case passes only if that child dies and its output
    // matches `message`.
    EXPECT_DEATH(buildInQuizWindow(GetParam().design), GetParam().message);
}

// gtest only accepts parameter names made of letters, digits and underscores, and they must be
// unique. Each row's name meets both rules.
INSTANTIATE_TEST_SUITE_P(Builder, DesignFaults, testing::ValuesIn(kFaults),
                         [](const auto &info) { return std::string(info.param.name); });

// A fault met while a window is put together or used, rather than in its
// design's controls.
struct WindowFaultCase {
    const char *name;
    // A plain function pointer, so only lambdas that capture nothing fit into kWindowFaults.
    void (*act)();
    const char *message;
};

void PrintTo(const WindowFaultCase &c, std::ostream *out) {
    *out << c.name;
}

const WindowFaultCase kWindowFaults[] = {
    {"WindowNotRegistered",
     [] {
         WindowRegistry registry;
         // This registry has had nothing added to it, so opening any id through it must fail.
         registry.open(WindowId::Biotin, nullptr, false);
     },
     "Form14: no window is registered by this name \\(\"Biotin\"\\)"},
    {"RegisteredAsAnotherWindow",
     [] {
         WindowRegistry registry;
         // The design registered under Quit names About. The expected message shows that opening
         // checks the window actually built against the id it was opened as.
         registry.add(WindowId::Quit, windowOfClass<DesignedWindow>([]() -> const WindowDesign & {
                          // A static local, so the returned reference stays valid after the lambda
                          // returns.
                          static const WindowDesign about{.window = WindowId::About,
                                                          .controls = {}};
                          return about;
                      }));
         registry.open(WindowId::Quit, nullptr, false);
     },
     "Form2: the window built is Form46"},
    {"DesignOfAnotherWindow",
     [] {
         DesignedWindow quiz(WindowId::Quiz);
         // The Quit design is built inside the Quiz window, which the window's id must refuse.
         quiz.build({.window = WindowId::Quit, .controls = {box("Text1")}});
     },
     "Form36: the design of Form2 is built in this window"},
    {"DesignNamingNoWindow",
     [] { DesignedWindow window(WindowDesign{.controls = {box("Text1")}}, nullptr); },
     "A window: is built from a design that names no window \\(its first control is Text1\\)"},
    {"SecondMenuBar",
     [] {
         DesignedWindow quiz(WindowId::Quiz);
         quiz.addMenuBar({}, {});
         // A window takes one menu bar; the second call is the one that stops the program.
         quiz.addMenuBar({}, {});
     },
     "Form36: a second menu bar is added"},
    {"BindingAControlTheDesignLacks",
     [] {
         DesignedWindow quiz(WindowDesign{.window = WindowId::Quiz, .controls = {box("Text1")}},
                             nullptr);
         // The design holds only Text1, so binding Text9 finds nothing.
         quiz.bind<QLineEdit>("Text9");
     },
     "Form36: there is no QLineEdit named Text9"},
    {"TextForAControlThatShowsNone",
     [] {
         DesignedWindow quiz(
             WindowDesign{.window = WindowId::Quiz,
                          .controls = {{.kind = ControlKind::Frame, .name = "Frame1"}}},
             nullptr);
         // The message's `.*` before FrameBox lets any qualifier come before the class name.
         setControlText(quiz.control("Frame1"), QStringLiteral("Answers"));
     },
     "Form36: Frame1, a .*FrameBox, takes no text"},
    {"MissingProgramIcon",
     [] {
         // The pictures are removed first, so the icon lookup that follows finds nothing. This
         // happens only in this case's child process.
         removePictures();
         appIcon();
     },
     "Tavelin: the program icon :/pictures/app_icon\\.svg does not exist"},
};

class WindowFaults : public testing::TestWithParam<WindowFaultCase> {};

TEST_P(WindowFaults, StopTheProgramNamingWindowAndItem) {
    // The application is created inside the child, around `act`, just as buildInQuizWindow does
    // for the builder cases.
    EXPECT_DEATH(withApplication(GetParam().act), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowFaults, testing::ValuesIn(kWindowFaults),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
