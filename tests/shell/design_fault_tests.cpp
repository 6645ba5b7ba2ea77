// A design that names something which is not there stops the program when
// the window is built, naming the window and the item, release builds
// included; it never opens a window with a part of it blank.
#include "shell/control_builder.h"
#include "shell/window_registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

using namespace tavelin;

namespace {

struct FaultCase {
    const char *name;
    WindowDesign design;
    const char *message;
};

void PrintTo(const FaultCase &c, std::ostream *out) {
    *out << c.name;
}

// Builds `design` in the client area of a window named Form36, the quiz, as
// the program would; each case lives in its own process.
void buildInQuizWindow(const WindowDesign &design) {
    int argc = 1;
    char program[] = "design_fault_tests";
    char *argv[] = {program, nullptr};
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("Form36"));
    buildControls(design, new QWidget(&window));
}

ControlDesign image(std::string_view name, std::string_view picture) {
    return {
        .kind = ControlKind::Image, .name = name, .width = 480, .height = 480, .picture = picture};
}

ControlDesign box(std::string_view name, std::string_view container = {}) {
    return {.kind = ControlKind::TextBox, .name = name, .container = container, .width = 495};
}

const FaultCase kFaults[] = {
    {"MisspelledPicture",
     {.controls = {image("Image2", ":/pictures/face_smle.svg")}},
     "Form36: Image2 shows the picture :/pictures/face_smle\\.svg, which does not exist"},
    {"MisspelledStretchedPicture",
     {.controls = {[] {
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
};

class DesignFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(DesignFaults, StopTheProgramNamingWindowAndItem) {
    EXPECT_DEATH(buildInQuizWindow(GetParam().design), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Builder, DesignFaults, testing::ValuesIn(kFaults),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DesignFaults, AWindowWithNoFactoryStopsTheProgramNamingIt) {
    WindowRegistry registry;
    EXPECT_DEATH(registry.open(WindowId::Biotin, nullptr, false),
                 "No window is registered as Form14 \\(\"Biotin\"\\)");
}

} // namespace
