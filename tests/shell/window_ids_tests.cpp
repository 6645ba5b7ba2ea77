// Names that come from outside the code (a tool's argument, a saved scene)
// find their window, and nothing else does.
#include "shell/window_ids.h"

#include <gtest/gtest.h>

using namespace tavelin;

namespace {

TEST(WindowNamed, EveryWindowsNameFindsThatWindow) {
    for (const WindowName &row : kWindowNames)
        EXPECT_EQ(windowNamed(row.name), row.id) << row.name;
}

class WindowNamedRejects : public testing::TestWithParam<const char *> {};

TEST_P(WindowNamedRejects, NameOfNoWindow) {
    EXPECT_EQ(windowNamed(GetParam()), std::nullopt);
}

// The main window has a name but no id; the others differ from a real name
// by case, a blank, a gap in the numbering, or a missing digit.
INSTANTIATE_TEST_SUITE_P(Names, WindowNamedRejects,
                         testing::Values("Form1", "", "form2", "FORM2", "Form 2", " Form2",
                                         "Form2 ", "Form3", "Form90", "Form", "Form02"));

} // namespace
