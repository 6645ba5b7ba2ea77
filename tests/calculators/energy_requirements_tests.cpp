/*
 * Drives energyRequirementsOutcome with whole sets of inputs, each a weight, height and age text
 * plus the numbers of the buttons pressed, and compares every field of the outcome. The suites
 * group the cases: worked examples, which chosen groups let a press through, limits on the three
 * texts, reading of heights, protein, and the order of the energy rules. kStop, the empty outcome,
 * stands for a press that stops. kMarker stands for one that only writes the marker into the
 * height.
 */
#include "calculators/energy_requirements.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using namespace tavelin;

namespace {

// Buttons by number: 1 Lactating, 3 lb's, 4 kg's, 5 cm's, 6 feet/inches,
// 7 Female, 8 Male, 9 Normal, 10 Pregnant, 12 Aust/NZ, 13 U.S.A., 14 Other,
// 15 Kilojoules, 16 Calories.
struct Row {
    // Becomes the test name through rowName, so it must be unique within its suite.
    const char *name;
    // Weight, height and age texts followed by the set of pressed button numbers, as in {"60",
    // "165", "25", {4, 5, 7, 9, 12, 15}}.
    EnergyInput input;
    EnergyOutcome expected;
};

// Makes googletest print only the case name.
void PrintTo(const Row &row, std::ostream *out) {
    *out << row.name;
}

// Builds a full outcome with an empty height, so each case using it also checks that the height
// was not marked. Every row here that presses 13 passes "25 to 35 grams" as fibre; the others take
// the default.
EnergyOutcome figures(const char *energy, const char *protein, const char *carbohydrates,
                      const char *sugars, const char *fats, const char *fibre = "30 to 40 grams") {
    return {.energy = energy,
            .protein = protein,
            .carbohydrates = carbohydrates,
            .sugars = sugars,
            .fats = fats,
            .fibre = fibre,
            .cholesterol = "Not more than 250 milligrams"};
}

// The end when no rule gives energy figures: a bare protein number beside the
// fibre and cholesterol texts.
EnergyOutcome proteinOnly(const char *protein, const char *fibre = "30 to 40 grams") {
    // Energy and gram fields stay empty, and protein is a bare number without " grams", unlike the
    // full outcome.
    return {.protein = protein, .fibre = fibre, .cholesterol = "Not more than 250 milligrams"};
}

// Every field empty, not even fibre or cholesterol.
const EnergyOutcome kStop{};
// Only the height holds "error"; every other field is empty.
const EnergyOutcome kMarker{.height = "error"};

class CalculateEnergyRequirementsTest : public testing::TestWithParam<Row> {};

TEST_P(CalculateEnergyRequirementsTest, WritesWhatThePressMustWrite) {
    const EnergyOutcome outcome = energyRequirementsOutcome(GetParam().input);
    const EnergyOutcome &expected = GetParam().expected;
    // Compared field by field, so a failure names the field at fault.
    EXPECT_EQ(outcome.height, expected.height);
    EXPECT_EQ(outcome.energy, expected.energy);
    EXPECT_EQ(outcome.protein, expected.protein);
    EXPECT_EQ(outcome.carbohydrates, expected.carbohydrates);
    EXPECT_EQ(outcome.sugars, expected.sugars);
    EXPECT_EQ(outcome.fats, expected.fats);
    EXPECT_EQ(outcome.fibre, expected.fibre);
    EXPECT_EQ(outcome.cholesterol, expected.cholesterol);
}

// Shared name generator; googletest accepts only letters, digits and underscores in test names, so
// row names keep to those.
auto rowName = [](const auto &info) { return std::string(info.param.name); };

// WomanOf25 gets 60 x 0.75 = 45 grams of protein. AmericanManOf40 weighs 150 lb, which is 68.04 kg
// at 0.45359237 kg a pound; times 0.8 that is 54.4, so 54 grams. BoyOf5 gets a single figure of
// 7600 kJ: 7600 / 4.184 is 1816.4, and 7600 / 32 is 237.5, giving 238 grams of carbohydrates. At
// 58 kg the women of 24 have 43.5, which with 6 more when pregnant or 16 more when lactating gives
// 50 and 60 grams.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalculateEnergyRequirementsTest,
    testing::Values(Row{"WomanOf25",
                        {"60", "165", "25", {4, 5, 7, 9, 12, 15}},
                        figures("7900 to 9000 kilojoules", "45 grams", "247 to 281 grams",
                                "49 to 56 grams", "64 to 73 grams")},
                    Row{"AmericanManOf40",
                        {"150", "5'10", "40", {3, 6, 8, 9, 13, 16}},
                        figures("2271 to 2581 calories", "54 grams", "297 to 338 grams",
                                "59 to 68 grams", "77 to 88 grams", "25 to 35 grams")},
                    Row{"BoyOf5",
                        {"20", "110", "5", {4, 5, 8, 9, 14, 16}},
                        figures("1816 calories", "15 grams", "238 grams", "48 grams", "62 grams")},
                    Row{"PregnantWomanOf24",
                        {"58", "172", "24", {4, 5, 7, 10, 12, 15}},
                        figures("9350 to 10800 kilojoules", "50 grams", "292 to 338 grams",
                                "58  to 68 grams", "76 to 88 grams")},
                    Row{"LactatingWomanOf24",
                        {"58", "172", "24", {1, 4, 5, 7, 12, 15}},
                        figures("10000 to 13200 kilojoules", "60 grams", "313 to 413 grams",
                                "63 to 83 grams", "81 to 107 grams")}),
    rowName);

// Seven entries, threshold 5: Lactating is not listed and the country frame
// is two entries of which one can count.
INSTANTIATE_TEST_SUITE_P(
    AnsweredGroups, CalculateEnergyRequirementsTest,
    testing::Values(
        Row{"NoCountryPasses",
            {"60", "165", "25", {4, 5, 7, 9, 15}},
            figures("7900 to 9000 kilojoules", "45 grams", "247 to 281 grams", "49 to 56 grams",
                    "64 to 73 grams")},
        Row{"NoWeightUnitPassesWithNoWeight",
            {"60", "165", "25", {5, 7, 9, 13, 15}},
            figures("7900 to 9000 kilojoules", "0 grams", "247 to 281 grams", "49 to 56 grams",
                    "64 to 73 grams", "25 to 35 grams")},
        Row{"NoStatusPassesAsLactating",
            {"58", "172", "24", {4, 5, 7, 14, 15}},
            figures("10000 to 13200 kilojoules", "60 grams", "313 to 413 grams", "63 to 83 grams",
                    "81 to 107 grams")},
        Row{"LactatingWithOtherCountryPasses",
            {"58", "172", "35", {1, 4, 5, 7, 14, 16}},
            figures("2581 to 3346 calories", "60 grams", "338 to 438 grams", "68 to 88 grams",
                    "88 to 114 grams")},
        Row{"LactatingWithoutCountryStops", {"58", "172", "24", {1, 4, 5, 7, 15}}, kStop},
        Row{"LactatingWithoutWeightUnitStops", {"58", "172", "24", {1, 5, 7, 12, 15}}, kStop},
        Row{"NoWeightUnitNorCountryStops", {"60", "165", "25", {5, 7, 9, 15}}, kStop},
        Row{"NoSexNorEnergyUnitStops", {"60", "165", "25", {4, 5, 9, 12}}, kStop},
        Row{"NothingChosenStops", {"60", "165", "25", {}}, kStop}),
    rowName);

// The passing and stopping pairs show inclusive limits: weight 1 to 1400, height up to 300 cm, and
// age 1 to 100. 1400 typed as pounds still passes, giving 1400 x 0.45359237 x 0.75 = 476.3, so 476
// grams. An empty text, or 1E400 that overflows a double, stops like any out-of-range figure. A
// feet-and-inches height is measured against the limit too, so 0'11 stops without the height being
// marked.
INSTANTIATE_TEST_SUITE_P(
    Bounds, CalculateEnergyRequirementsTest,
    testing::Values(
        Row{"WeightOfOne",
            {"1", "165", "25", {4, 5, 7, 9, 12, 15}},
            figures("7900 to 9000 kilojoules", "1 grams", "247 to 281 grams", "49 to 56 grams",
                    "64 to 73 grams")},
        Row{"WeightOf1400Pounds",
            {"1400", "165", "25", {3, 5, 7, 9, 12, 15}},
            figures("7900 to 9000 kilojoules", "476 grams", "247 to 281 grams", "49 to 56 grams",
                    "64 to 73 grams")},
        Row{"HeightOf300",
            {"60", "300", "25", {4, 5, 7, 9, 12, 15}},
            figures("10600 to 12000 kilojoules", "45 grams", "331 to 375 grams", "66 to 75 grams",
                    "86 to 97 grams")},
        Row{"AgeOfOne",
            {"10", "75", "1", {4, 5, 7, 9, 12, 15}},
            figures("4800 kilojoules", "8 grams", "150 grams", "30 grams", "39 grams")},
        Row{"AgeOf100",
            {"70", "175", "100", {4, 5, 8, 9, 12, 16}},
            figures("1888 to 2151 calories", "52 grams", "247 to 281 grams", "49 to 56 grams",
                    "64 to 73 grams")},
        Row{"WeightJustUnderOne", {"0.9", "165", "25", {4, 5, 7, 9, 12, 15}}, kStop},
        Row{"WeightJustOver1400", {"1400.5", "165", "25", {4, 5, 7, 9, 12, 15}}, kStop},
        Row{"EmptyWeight", {"", "165", "25", {4, 5, 7, 9, 12, 15}}, kStop},
        Row{"HeightJustOver300", {"60", "300.1", "25", {4, 5, 7, 9, 12, 15}}, kStop},
        Row{"AgeOfAHalf", {"60", "165", "0.5", {4, 5, 7, 9, 12, 15}}, kStop},
        Row{"AgeJustOver100", {"60", "165", "100.5", {4, 5, 7, 9, 12, 15}}, kStop},
        Row{"WeightBeyondDoubleRange", {"1E400", "165", "25", {4, 5, 7, 9, 12, 15}}, kStop},
        Row{"ZeroFeetStopsBeforeTheMarker", {"60", "0'11", "25", {4, 6, 7, 9, 12, 15}}, kStop},
        // Feet and inches too large for a whole number of centimetres.
        Row{"HugeInches", {"60", "5'99999", "25", {4, 6, 7, 9, 12, 15}}, kStop},
        Row{"InchesBeyondDoubleRange", {"60", "5'1E400", "25", {4, 6, 7, 9, 12, 15}}, kStop}),
    rowName);

// With button 6, a height of one character, or with anything but an apostrophe as its second
// character, gets the marker. This happens even for a male with Pregnant, whose refusal would
// otherwise stop the press. Once in the box, "error" reads as 0 and stops at the height limit.
// Typed centimetres are not rounded: 159.9 stays in the row below 160.
INSTANTIATE_TEST_SUITE_P(
    HeightTexts, CalculateEnergyRequirementsTest,
    testing::Values(Row{"BlankForApostrophe", {"60", "5 6", "25", {4, 6, 7, 9, 12, 15}}, kMarker},
                    Row{"NoApostrophe", {"60", "56", "25", {4, 6, 7, 9, 12, 15}}, kMarker},
                    Row{"OneCharacter", {"60", "5", "25", {4, 6, 7, 9, 12, 15}}, kMarker},
                    // The marker comes before the refusal of a pregnant male.
                    Row{"MarkerBeforeRefusal", {"60", "5", "25", {4, 6, 8, 10, 12, 15}}, kMarker},
                    Row{"MarkerReadsAsZero", {"60", "error", "25", {4, 6, 7, 9, 12, 15}}, kStop},
                    // 5' is 152 cm, 5'2 157, 5'3 160.02 and so 160: bands after rounding.
                    Row{"FeetAlone",
                        {"60", "5'", "25", {4, 6, 7, 9, 12, 15}},
                        figures("7200 to 8300 kilojoules", "45 grams", "225 to 259 grams",
                                "45 to 52 grams", "58 to 67 grams")},
                    Row{"FiveFootTwo",
                        {"60", "5'2", "25", {4, 6, 7, 9, 12, 15}},
                        figures("7200 to 8300 kilojoules", "45 grams", "225 to 259 grams",
                                "45 to 52 grams", "58 to 67 grams")},
                    Row{"FiveFootThree",
                        {"60", "5'3", "25", {4, 6, 7, 9, 12, 15}},
                        figures("7900 to 9000 kilojoules", "45 grams", "247 to 281 grams",
                                "49 to 56 grams", "64 to 73 grams")},
                    Row{"CentimetresUnrounded",
                        {"60", "159.9", "25", {4, 5, 7, 9, 12, 15}},
                        figures("7200 to 8300 kilojoules", "45 grams", "225 to 259 grams",
                                "45 to 52 grams", "58 to 67 grams")},
                    // Without a height unit 170 reads as 1 foot 0 inches, 30 cm.
                    Row{"NoHeightUnit",
                        {"60", "170", "25", {4, 7, 9, 12, 15}},
                        figures("7200 to 8300 kilojoules", "45 grams", "225 to 259 grams",
                                "45 to 52 grams", "58 to 67 grams")},
                    // A single character without a height unit is feet with 0 inches:
                    // 6 feet, 182.88 cm, 183.
                    Row{"OneCharacterWithoutHeightUnit",
                        {"60", "6", "25", {4, 7, 9, 12, 15}},
                        figures("9200 to 10500 kilojoules", "45 grams", "288 to 328 grams",
                                "58 to 66 grams", "75 to 85 grams")},
                    // Nor is the second character tested: 5 6 is 5 feet 6 inches, 168 cm.
                    Row{"NoHeightUnitNoApostropheTest",
                        {"60", "5 6", "25", {4, 7, 9, 12, 15}},
                        figures("7900 to 9000 kilojoules", "45 grams", "247 to 281 grams",
                                "49 to 56 grams", "64 to 73 grams")}),
    rowName);

// 60.5 x 0.75 = 45.375 gives 45. 130 lb is 58.97 kg, and x 0.8 that is 47.2; with 6 for pregnancy
// it gives 53. Without a weight unit the weight counts as 0, leaving only the 6. A male with no
// status still gets 16 more: 80 x 0.75 = 60 becomes 76, while his energy comes from the male rows.
// A male with Pregnant or Lactating chosen is stopped outright.
INSTANTIATE_TEST_SUITE_P(
    Protein, CalculateEnergyRequirementsTest,
    testing::Values(Row{"DecimalKilograms",
                        {"60.5", "165", "25", {4, 5, 7, 9, 12, 15}},
                        figures("7900 to 9000 kilojoules", "45 grams", "247 to 281 grams",
                                "49 to 56 grams", "64 to 73 grams")},
                    // 70 x 0.75 = 52.5 goes to the even 52; in the U.S.A. 70 x 0.8 = 56.
                    Row{"HalfToEven",
                        {"70", "175", "100", {4, 5, 8, 9, 12, 16}},
                        figures("1888 to 2151 calories", "52 grams", "247 to 281 grams",
                                "49 to 56 grams", "64 to 73 grams")},
                    Row{"PregnantFromPounds",
                        {"130", "165", "25", {3, 5, 7, 10, 13, 15}},
                        figures("8750 to 10100 kilojoules", "53 grams", "273 to 316 grams",
                                "55 to 63 grams", "71 to 82 grams", "25 to 35 grams")},
                    Row{"MaleWithoutStatusGetsLactationExtra",
                        {"80", "175", "40", {4, 5, 8, 12, 15}},
                        figures("9500 to 10800 kilojoules", "76 grams", "297 to 338 grams",
                                "59 to 68 grams", "77 to 88 grams")},
                    Row{"NoWeightUnitWhilePregnant",
                        {"60", "165", "25", {5, 7, 10, 12, 15}},
                        figures("8750 to 10100 kilojoules", "6 grams", "273 to 316 grams",
                                "55 to 63 grams", "71 to 82 grams")},
                    Row{"MalePregnantRefused", {"80", "175", "40", {4, 5, 8, 10, 12, 15}}, kStop},
                    Row{"MaleLactatingRefused", {"80", "175", "40", {1, 4, 5, 8, 12, 15}}, kStop}),
    rowName);

// Which rule gives the energy figures; the first that applies wins.
INSTANTIATE_TEST_SUITE_P(
    EnergyRules, CalculateEnergyRequirementsTest,
    testing::Values(
        Row{"PregnantGirlOf16",
            {"55", "150", "16", {4, 5, 7, 10, 12, 16}},
            figures("2306 to 2653 calories", "47 grams", "302 to 347 grams", "60 to 69 grams",
                    "78 to 90 grams")},
        Row{"PregnantGirlUnder10GetsTheRowForUnder15",
            {"30", "130", "9", {4, 5, 7, 10, 12, 15}},
            figures("9450 to 10900 kilojoules", "28 grams", "295 to 340 grams", "59 to 68 grams",
                    "77 to 88 grams")},
        Row{"PregnantWomanOf30",
            {"60", "150", "30", {4, 5, 7, 10, 12, 15}},
            figures("8050 TO 9400 kilojoules", "51 grams", "252 to 294 grams", "50 to 59 grams",
                    "65 to 76 grams")},
        Row{"LactatingGirlUnder18ByHeight",
            {"50", "175", "16", {1, 4, 5, 7, 12, 15}},
            figures("10500 to 13700 kilojoules", "54 grams", "328 to 428 grams", "66 to 86 grams",
                    "85 to 111 grams")},
        Row{"GirlUnder10WithoutStatusGetsLactatingRows",
            {"30", "150", "8", {4, 5, 7, 12, 15}},
            figures("9200 to 12300 kilojoules", "38 grams", "288 to 384 grams", "58 to 77 grams",
                    "75 to 100 grams")},
        Row{"LactatingTallWomanOf25",
            {"60", "205", "25", {1, 4, 5, 7, 12, 15}},
            figures("11200 to 14500 kilojoules", "61 grams", "350 to 450 grams", "70 to 90 grams",
                    "91 to 118 grams")},
        Row{"LactatingWomanOf30AnyHeight",
            {"60", "150", "30", {1, 4, 5, 7, 12, 15}},
            figures("10800 to 14000 kilojoules", "61 grams", "338 to 438 grams", "68 to 88 grams",
                    "88 to 114 grams")},
        Row{"GirlOf5",
            {"20", "110", "5", {4, 5, 7, 9, 12, 15}},
            figures("6800 kilojoules", "15 grams", "212 grams", "42 grams", "55 grams")},
        Row{"GirlOf5InCalories",
            {"20", "110", "5", {4, 5, 7, 9, 12, 16}},
            figures("1625 calories", "15 grams", "212 grams", "42 grams", "55 grams")},
        Row{"PregnantGirlWithoutEnergyUnitGetsTheChildrensRule",
            {"20", "110", "9.99", {4, 5, 7, 10, 12}},
            figures("7900 kilojoules", "21 grams", "247 grams", "49 grams", "64 grams")},
        Row{"ChildWithoutSex",
            {"20", "110", "5", {4, 5, 9, 12, 16}},
            figures("0 calories", "15 grams", "0 grams", "0 grams", "0 grams")},
        Row{"ChildOfOneAndAHalf",
            {"10", "80", "1.5", {4, 5, 8, 9, 12, 15}},
            figures("5000 kilojoules", "8 grams", "156 grams", "31 grams", "41 grams")},
        Row{"GirlOf10",
            {"30", "140", "10", {4, 5, 7, 9, 12, 15}},
            figures("7300 to 8200 kilojoules", "22 grams", "228 to 256 grams", "46 to 51 grams",
                    "59 to 66 grams")},
        Row{"GirlOf17AndAHalf",
            {"50", "165", "17.5", {4, 5, 7, 9, 12, 16}},
            figures("2103 to 2390 calories", "38 grams", "275 to 313 grams", "55 to 63 grams",
                    "71 to 81 grams")},
        Row{"BoyOf17AndAHalf",
            {"60", "175", "17.5", {4, 5, 8, 9, 12, 16}},
            figures("2868 to 3227 calories", "45 grams", "375 to 422 grams", "75 to 84 grams",
                    "97 to 109 grams")},
        Row{"ManOf29AndAHalf",
            {"70", "185", "29.99", {4, 5, 8, 9, 12, 15}},
            figures("10500 to 12000 kilojoules", "52 grams", "328 to 375 grams", "66 to 75 grams",
                    "85 to 97 grams")},
        Row{"WomanOf60",
            {"60", "155", "60", {4, 5, 7, 9, 12, 15}},
            figures("6500 to 7500 kilojoules", "45 grams", "203 to 234 grams", "40 to 47 grams",
                    "53 to 61 grams")},
        Row{"NoSexAt10AndOver", {"60", "165", "25", {4, 5, 9, 12, 15}}, proteinOnly("45")},
        Row{"NoEnergyUnitAt10AndOver",
            {"60", "165", "10", {4, 5, 7, 9, 13}},
            proteinOnly("48", "25 to 35 grams")}),
    rowName);

} // namespace
