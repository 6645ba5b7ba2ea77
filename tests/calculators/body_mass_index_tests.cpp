/*
 * Checks bodyMassIndexOutcome against a table of typed weights, heights and pressed unit buttons,
 * with one gtest case per Row. Each case expects the result text given in the row. It also expects
 * the caption to show exactly when a text is given. A row without a text expects the press to
 * write nothing. The suites cover worked unit pairs, input bounds, missing unit choices and values
 * a double cannot hold.
 */
#include "calculators/body_mass_index.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace tavelin;

namespace {

// Buttons by number: 1 kg's, 2 lb's, 3 cm's, 4 inch's.
struct Row {
    const char *name;
    BmiInput input;
    std::optional<std::string> index; // none: the press changes nothing
};

// Lets gtest print a failing row by its name instead of its raw bytes.
void PrintTo(const Row &row, std::ostream *out) {
    *out << row.name;
}

class CalculateBodyMassIndexTest : public testing::TestWithParam<Row> {};

TEST_P(CalculateBodyMassIndexTest, WritesTheIndexAndShowsItsCaption) {
    const BmiOutcome outcome = bodyMassIndexOutcome(GetParam().input);
    EXPECT_EQ(outcome.index, GetParam().index);
    // A shown caption is tied to the row's expected text, so a row needs no separate caption flag.
    EXPECT_EQ(outcome.showCaption, GetParam().index.has_value());
}

// Names each case after its row; the names have no blanks or punctuation because gtest accepts
// only letters, digits and underscores in them.
std::string rowName(const testing::TestParamInfo<Row> &info) {
    return info.param.name;
}

// Metric rows trace as weight over height in metres squared. For example, 70 / 1.75² =
// 22.857142857142857 is written to 15 significant digits, and 80 / 2² = 20 is written with no
// decimal point.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculateBodyMassIndexTest,
    testing::Values(Row{"KilogramsCentimetres", {"70", "175", {1, 3}}, "22.8571428571429"},
                    Row{"PoundsInches", {"154", "69", {2, 4}}, "22.7376989628939"},
                    Row{"KilogramsInches", {"70", "69", {1, 4}}, "22.7893755514459"},
                    Row{"PoundsCentimetres", {"154", "175", {2, 3}}, "22.805312601231"},
                    Row{"WholeIndexWithoutPoint", {"80", "200", {1, 3}}, "20"}),
    rowName);

// Centimetres become metres before squaring. So 0.001 cm gives 70 / 0.00001² = 7E11 in plain
// digits, and 1000000 cm gives 70 / 10000² = 7E-07 with an exponent. Letters after the number are
// ignored.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CalculateBodyMassIndexTest,
    testing::Values(Row{"TinyWeightPasses", {"0.001", "175", {1, 3}}, "0.000326530612244898"},
                    Row{"TinyHeightPasses", {"70", "0.001", {1, 3}}, "700000000000"},
                    Row{"HugeIndexInPlainDigits", {"70", "0.01", {1, 3}}, "7000000000"},
                    Row{"MinuteIndexWithExponent", {"70", "1000000", {1, 3}}, "7E-07"},
                    Row{"UnitTypedAfterTheWeight", {"70kg", "175", {1, 3}}, "22.8571428571429"},
                    Row{"ZeroWeight", {"0", "175", {1, 3}}, std::nullopt},
                    Row{"NegativeWeight", {"-1", "175", {1, 3}}, std::nullopt},
                    Row{"EmptyWeight", {"", "175", {1, 3}}, std::nullopt},
                    Row{"LettersForWeight", {"abc", "175", {1, 3}}, std::nullopt},
                    Row{"ZeroHeight", {"70", "0", {1, 3}}, std::nullopt},
                    Row{"NegativeHeight", {"70", "-1", {2, 4}}, std::nullopt}),
    rowName);

// A weight unit and a height unit must both be chosen; one or none writes nothing.
INSTANTIATE_TEST_SUITE_P(Units, CalculateBodyMassIndexTest,
                         testing::Values(Row{"WeightUnitOnly", {"70", "175", {1}}, std::nullopt},
                                         Row{"HeightUnitOnly", {"70", "175", {3}}, std::nullopt},
                                         Row{"NoUnit", {"70", "175", {}}, std::nullopt}),
                         rowName);

// Beyond what a double holds, nothing is written.
INSTANTIATE_TEST_SUITE_P(
    Limits, CalculateBodyMassIndexTest,
    testing::Values(Row{"WeightBeyondDoubleRange", {"1E400", "175", {1, 3}}, std::nullopt},
                    Row{"HeightBeyondDoubleRange", {"70", "1E400", {1, 3}}, std::nullopt},
                    Row{"HeightSquaredIsZero", {"70", "1E-300", {1, 3}}, std::nullopt},
                    Row{"IndexBeyondDoubleRange", {"1E300", "1E-10", {1, 3}}, std::nullopt},
                    Row{"HeightSquaredBeyondDoubleRange", {"70", "1E200", {1, 3}}, std::nullopt},
                    Row{"InchesSquaredBeyondDoubleRange", {"70", "8E307", {1, 4}}, std::nullopt},
                    Row{"VeryLongWeight", {std::string(5000, '9'), "175", {1, 3}}, std::nullopt}),
    rowName);

} // namespace
