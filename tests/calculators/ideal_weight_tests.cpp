/*
 * Checks the ideal weight calculations directly, with no window, using parameterized tests. One
 * suite checks the frame size factor on each side of every bound in its sex, height and wrist
 * table. The other checks the outcome when a feet-and-inches height lacks its apostrophe. Each row
 * carries a name, which both PrintTo and the instantiation's naming lambda use, so failures and
 * generated test names identify the row.
 */
#include "calculators/ideal_weight.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace tavelin;

namespace {

// Every bound of the frame-size table, each side of it, in inches.
struct FrameRow {
    const char *name;
    bool male;
    double height;
    double wrist;
    // Expected factor: 0.9 for a small frame, 1 for medium, 1.1 for large.
    double factor;
};

// Prints only the row's name, so gtest failure messages name the row instead of dumping its
// fields.
void PrintTo(const FrameRow &row, std::ostream *out) {
    *out << row.name;
}

class FrameSizeFactorTest : public testing::TestWithParam<FrameRow> {};

TEST_P(FrameSizeFactorTest, PicksTheCellOfSexHeightAndWrist) {
    const FrameRow &row = GetParam();
    EXPECT_EQ(FrameSizeFactor(row.male, row.height, row.wrist), row.factor);
}

INSTANTIATE_TEST_SUITE_P(Bounds, FrameSizeFactorTest,
                         testing::Values(FrameRow{"ManSmall", true, 70, 6.499, 0.9},
                                         FrameRow{"ManMediumLow", true, 70, 6.5, 1},
                                         FrameRow{"ManMediumHigh", true, 70, 7.5, 1},
                                         FrameRow{"ManLarge", true, 70, 7.501, 1.1},
                                         FrameRow{"ManAnyHeight", true, 20, 7.6, 1.1},
                                         FrameRow{"ShortWomanSmall", false, 61.99, 5.499, 0.9},
                                         FrameRow{"ShortWomanMediumLow", false, 61.99, 5.5, 1},
                                         FrameRow{"ShortWomanMediumHigh", false, 61.99, 5.75, 1},
                                         FrameRow{"ShortWomanLarge", false, 61.99, 5.751, 1.1},
                                         FrameRow{"MiddleWomanSmall", false, 62, 5.999, 0.9},
                                         FrameRow{"MiddleWomanMediumLow", false, 62, 6, 1},
                                         FrameRow{"MiddleWomanMediumHigh", false, 65.99, 6.25, 1},
                                         FrameRow{"MiddleWomanLarge", false, 65.99, 6.251, 1.1},
                                         FrameRow{"TallWomanSmall", false, 66, 6.249, 0.9},
                                         FrameRow{"TallWomanMediumLow", false, 66, 6.25, 1},
                                         FrameRow{"TallWomanMediumHigh", false, 80, 6.5, 1},
                                         FrameRow{"TallWomanLarge", false, 80, 6.501, 1.1}),
                         [](const testing::TestParamInfo<FrameRow> &info) {
                             // gtest builds test names from these row names, so each must be
                             // unique and made only of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

// A height typed without its apostrophe is marked whatever else is typed,
// as long as every box passes its lower bound.
struct MarkerRow {
    const char *name;
    const char *wrist;
    const char *height;
    const char *weight;
};

void PrintTo(const MarkerRow &row, std::ostream *out) {
    *out << row.name;
}

class HeightMarkerTest : public testing::TestWithParam<MarkerRow> {};

TEST_P(HeightMarkerTest, MarksTheHeightAndWritesNothingElse) {
    const MarkerRow &row = GetParam();
    const IdealWeightOutcome outcome =
        idealWeightOutcome({.wrist = row.wrist,
                            .height = row.height,
                            .currentWeight = row.weight,
                            .options = {2, 4, 5, 7}}); // man, cm's, feet and inches, kg's
    // The height is replaced by the error mark, and both the ideal weight and the status stay
    // unset.
    EXPECT_EQ(outcome.height, "error");
    EXPECT_FALSE(outcome.idealWeight);
    EXPECT_FALSE(outcome.status);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, HeightMarkerTest,
    testing::Values(MarkerRow{"Plain", "17", "510", "95"},
                    MarkerRow{"WeightBeyondTheDoubleRange", "17", "510", "1E400"},
                    MarkerRow{"WristBeyondTheDoubleRange", "1E400", "5 10", "95"},
                    MarkerRow{"HeightBeyondTheDoubleRange", "17", "1E400", "95"}),
    [](const testing::TestParamInfo<MarkerRow> &info) { return std::string(info.param.name); });

} // namespace
