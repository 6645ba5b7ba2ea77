/*
 * Checks metabolicRateOutcome against table rows. Each row gives the weight, height and age text,
 * the numbers of the chosen buttons, and the text expected in the height, rate and total boxes.
 * One parameterised test compares all three fields, so an empty expected field asserts that the
 * press leaves that box unwritten. The suites cover worked results, range bounds, unanswered
 * button groups, the feet-and-inches apostrophe check and overflow limits.
 */
#include "calculators/basal_metabolic_rate.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace tavelin;

namespace {

// Buttons by number: 1 lb's, 2 kg's, 3 feet/inches, 4 cm's, 5-10 Sedentary to
// Extremely Active, 11 Female, 12 Male, 13 kj's, 14 cals.
struct Row {
    // Also names each test instance through the suites' name generators.
    const char *name;
    BmrInput input;
    BmrOutcome expected;
};

// gtest prints a failing parameter through PrintTo; naming the row keeps the message short instead
// of dumping the struct's bytes.
void PrintTo(const Row &row, std::ostream *out) {
    *out << row.name;
}

// Leaves height empty, so a passing row also asserts that the height box is not rewritten.
BmrOutcome results(const char *rate, const char *total) {
    return {.metabolicRate = rate, .dailyTotal = total};
}

// Every field empty: the press writes nothing at all.
const BmrOutcome kStop{};
// Only the height box gets the text error; rate and total stay unwritten.
const BmrOutcome kMarker{.height = "error"};

class CalculateMetabolicRateTest : public testing::TestWithParam<Row> {};

// Compares the three fields one by one, so a failure names the box that differs.
TEST_P(CalculateMetabolicRateTest, WritesWhatThePressMustWrite) {
    const BmrOutcome outcome = metabolicRateOutcome(GetParam().input);
    const BmrOutcome &expected = GetParam().expected;
    EXPECT_EQ(outcome.height, expected.height);
    EXPECT_EQ(outcome.metabolicRate, expected.metabolicRate);
    EXPECT_EQ(outcome.dailyTotal, expected.dailyTotal);
}

// Each total here is the written rate times a factor that rises with the activity button: 1449 ×
// 1.3 ≈ 1884 for button 7, 1791 × 1.4 ≈ 2507 for 8, and -603 × 1.1 ≈ -663 for 5.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculateMetabolicRateTest,
    testing::Values(Row{"FemaleFeetInchesCalories",
                        {"150", "5'5", "30", {1, 3, 7, 11, 14}},
                        results("1449 cal's per day", "1884 cal's per day")},
                    // The kilojoules come from the rounded 1449 (6063), not from 1448.8 (6062).
                    Row{"FemaleFeetInchesKilojoules",
                        {"150", "5'5", "30", {1, 3, 7, 11, 13}},
                        results("6063 kj's per day", "7882 kj's per day")},
                    Row{"MaleMetricCalories",
                        {"80", "180", "40", {2, 4, 8, 12, 14}},
                        results("1791 cal's per day", "2507 cal's per day")},
                    Row{"MaleMetricKilojoules",
                        {"80", "180", "40", {2, 4, 8, 12, 13}},
                        results("7494 kj's per day", "10492 kj's per day")},
                    Row{"NegativeResultsShownAsTheyCome",
                        {"1", "1", "100", {1, 4, 5, 12, 14}},
                        results("-603 cal's per day", "-663 cal's per day")}),
    [](const auto &info) { return std::string(info.param.name); });

// Weight and age must be at least 1 and age at most 100, and height must not read as 0. Empty or
// lettered text reads as 0 and stops the press. As these rows show, blanks inside a number are
// skipped and reading stops at the first other character. So 70kg reads as 70 and 1 80 reads as
// 180. With centimetres chosen, 5'11 reads as 5, which drops the rate from 1791 to 916.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CalculateMetabolicRateTest,
    testing::Values(Row{"WeightOfOnePasses",
                        {"1", "160", "1", {2, 4, 6, 11, 14}},
                        results("932 cal's per day", "1118 cal's per day")},
                    Row{"AgeOfHundredPasses",
                        {"70", "5'11", "100", {2, 3, 9, 12, 13}},
                        results("5222 kj's per day", "8355 kj's per day")},
                    Row{"DecimalAgeAndHalfInchUsedAsTheyAre",
                        {"60", "5'6.5", "30.5", {2, 3, 10, 11, 14}},
                        results("1376 cal's per day", "2477 cal's per day")},
                    Row{"UnitTypedAfterTheWeight",
                        {"70kg", "180", "40", {2, 4, 8, 12, 14}},
                        results("1654 cal's per day", "2316 cal's per day")},
                    Row{"BlankInsideTheHeight",
                        {"80", "1 80", "40", {2, 4, 8, 12, 14}},
                        results("1791 cal's per day", "2507 cal's per day")},
                    Row{"CentimetresAreNotTestedForAnApostrophe",
                        {"80", "5'11", "40", {2, 4, 8, 12, 14}},
                        results("916 cal's per day", "1282 cal's per day")},
                    Row{"WeightBelowOne", {"0.99", "180", "40", {2, 4, 8, 12, 14}}, kStop},
                    Row{"EmptyWeight", {"", "180", "40", {2, 4, 8, 12, 14}}, kStop},
                    Row{"LettersForWeight", {"abc", "180", "40", {2, 4, 8, 12, 14}}, kStop},
                    Row{"ZeroHeight", {"80", "0", "40", {2, 4, 8, 12, 14}}, kStop},
                    Row{"EmptyHeight", {"80", "", "40", {2, 4, 8, 12, 14}}, kStop},
                    Row{"AgeBelowOne", {"80", "180", "0.5", {2, 4, 8, 12, 14}}, kStop},
                    Row{"AgeAboveHundred", {"80", "180", "100.5", {2, 4, 8, 12, 14}}, kStop},
                    Row{"EmptyAge", {"80", "180", "", {2, 4, 8, 12, 14}}, kStop}),
    [](const auto &info) { return std::string(info.param.name); });

// Every other input here is valid, so leaving any one of the five groups unanswered is what stops
// the press.
INSTANTIATE_TEST_SUITE_P(
    UnansweredGroups, CalculateMetabolicRateTest,
    testing::Values(Row{"NoWeightUnit", {"80", "180", "40", {4, 8, 12, 14}}, kStop},
                    Row{"NoHeightUnit", {"80", "180", "40", {2, 8, 12, 14}}, kStop},
                    Row{"NoActivity", {"80", "180", "40", {2, 4, 12, 14}}, kStop},
                    Row{"NoSex", {"80", "180", "40", {2, 4, 8, 14}}, kStop},
                    Row{"NoEnergyUnit", {"80", "180", "40", {2, 4, 8, 12}}, kStop},
                    Row{"NothingChosen", {"80", "180", "40", {}}, kStop}),
    [](const auto &info) { return std::string(info.param.name); });

// With feet and inches chosen, the apostrophe must be the second character; otherwise the height
// box gets the marker and nothing else is written. These rows fix the order of the checks: weight
// range, then height range, then the marker, then age range.
INSTANTIATE_TEST_SUITE_P(
    FeetAndInches, CalculateMetabolicRateTest,
    testing::Values(
        Row{"OneCharacter", {"150", "5", "30", {1, 3, 7, 11, 14}}, kMarker},
        Row{"NoApostrophe", {"150", "511", "30", {1, 3, 7, 11, 14}}, kMarker},
        Row{"BlankForApostrophe", {"150", "5 11", "30", {1, 3, 7, 11, 14}}, kMarker},
        Row{"LeadingBlankMovesTheApostrophe", {"150", " 5'11", "30", {1, 3, 7, 11, 14}}, kMarker},
        // The marker comes before the age check...
        Row{"MarkerBeforeAgeCheck", {"150", "5", "0", {1, 3, 7, 11, 14}}, kMarker},
        // ...and after the height's range check, which reads 0'11 as 0.
        Row{"ZeroFeetStopsWithoutMarker", {"150", "0'11", "30", {1, 3, 7, 11, 14}}, kStop},
        Row{"MarkerReadsAsZero", {"150", "error", "30", {1, 3, 7, 11, 14}}, kStop},
        Row{"UnderweightStopsBeforeMarker", {"0", "5", "30", {1, 3, 7, 11, 14}}, kStop}),
    [](const auto &info) { return std::string(info.param.name); });

// Results beyond the 16-bit range and numbers beyond the double range end the
// press with nothing written, not even the figure that could be written.
INSTANTIATE_TEST_SUITE_P(
    Limits, CalculateMetabolicRateTest,
    testing::Values(
        Row{"TotalBeyondRangeInKilojoules", {"370", "170", "30", {2, 4, 10, 11, 13}}, kStop},
        Row{"HeavyWeight", {"7400", "170", "30", {1, 4, 5, 11, 14}}, kStop},
        Row{"HugeInchesAfterTheFeet", {"150", "5'9999", "30", {1, 3, 5, 11, 14}}, kStop},
        Row{"TotalAloneBeyondRange", {"5000", "170", "30", {1, 4, 5, 12, 14}}, kStop},
        Row{"KilojoulesAloneBeyondRange", {"1200", "5'10", "40", {1, 3, 5, 12, 13}}, kStop},
        Row{"WeightBeyondDoubleRange", {"1E400", "180", "40", {2, 4, 8, 12, 14}}, kStop},
        Row{"HeightBeyondDoubleRange", {"80", "1E400", "40", {2, 4, 8, 12, 14}}, kStop},
        Row{"BeyondDoubleRangeBeforeMarker", {"80", "1E400", "40", {2, 3, 8, 12, 14}}, kStop},
        Row{"InchesBeyondDoubleRange", {"80", "5'1E400", "40", {2, 3, 8, 12, 14}}, kStop},
        Row{"AgeBeyondDoubleRange", {"80", "180", "1E400", {2, 4, 8, 12, 14}}, kStop},
        Row{"LargestDoubleWeight",
            {"1.7976931348623157E308", "180", "40", {2, 4, 8, 12, 14}},
            kStop},
        Row{"VeryLongWeight", {std::string(5000, '9'), "180", "40", {2, 4, 8, 12, 14}}, kStop}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
