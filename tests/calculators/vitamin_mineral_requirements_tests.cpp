/*
 * Checks the requirement calculation without any window. ChooseRequirementGroup maps an age text
 * and a set of chosen button numbers to one of sixteen groups or to none, and
 * vitaminMineralRequirements must then return that group's row of NutrientRequirementTable or
 * nothing. Table-driven rows cover each age bound from both sides, the refusals, and how typed
 * ages are read. A sweep compares every age in hundredths from 0.50 to 101.00 with
 * summarisedGroup, an independent restatement of the rules. The last two tests check the table's
 * size, a sample of its texts and the written form of every text.
 */
#include "calculators/vitamin_mineral_requirements.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <regex>
#include <string>

using namespace tavelin;

namespace {

// Buttons by number: 1 female, 2 male; 6 normal, 7 pregnant, 8 lactating.
struct Row {
    const char *name;
    // The age exactly as typed, then the chosen buttons by number.
    RequirementsInput input;
    std::optional<RequirementGroup> group; // none: the press is refused
};

// Lets gtest show a failing row by its name rather than by the struct's bytes.
void PrintTo(const Row &row, std::ostream *out) {
    *out << row.name;
}

// Names each instance after its row; gtest allows only letters, digits and underscores there,
// hence BoyOf3_99 for 3.99.
std::string rowName(const testing::TestParamInfo<Row> &info) {
    return info.param.name;
}

class ChooseRequirementGroupTest : public testing::TestWithParam<Row> {};

// The group and the texts are both checked, so a row refused by one must be refused by the other.
TEST_P(ChooseRequirementGroupTest, PlacesThePersonInTheFirstGroupWhoseTestHolds) {
    const Row &row = GetParam();
    EXPECT_EQ(ChooseRequirementGroup(row.input), row.group);
    const std::optional<RequirementTexts> texts = vitaminMineralRequirements(row.input);
    ASSERT_EQ(texts.has_value(), row.group.has_value());
    if (texts) {
        // Groups count from 1, so group g is table row g - 1.
        EXPECT_EQ(*texts, NutrientRequirementTable.at(std::size_t(*row.group - 1)));
    }
}

// The bounds of each test from both sides, in the order the tests are tried.
INSTANTIATE_TEST_SUITE_P(
    AgeBounds, ChooseRequirementGroupTest,
    testing::Values(
        Row{"PregnantWomanOf19", {"19", {1, 7}}, 1}, Row{"PregnantWomanOf64", {"64.99", {1, 7}}, 1},
        Row{"PregnantGirlOf18", {"18.99", {1, 7}}, 2}, Row{"PregnantGirlOf2", {"2", {1, 7}}, 2},
        Row{"PregnantWomanOf65", {"65", {1, 7}}, 15}, Row{"LactatingWomanOf19", {"19", {1, 8}}, 3},
        Row{"LactatingWomanOf64", {"64", {1, 8}}, 3}, Row{"LactatingGirlOf18", {"18", {1, 8}}, 4},
        Row{"LactatingGirlOf1", {"1", {1, 8}}, 4}, Row{"LactatingWomanOf70", {"70", {1, 8}}, 15},
        Row{"LactatingWomanOf100", {"100", {1, 8}}, 15}, Row{"GirlOf1", {"1", {1, 6}}, 5},
        Row{"BoyOf3_99", {"3.99", {2, 6}}, 5}, Row{"BoyOf4", {"4", {2, 6}}, 6},
        Row{"GirlOf7_9", {"7.9", {1, 6}}, 6}, Row{"BoyOf8", {"8", {2, 6}}, 7},
        Row{"BoyOf11_9", {"11.9", {2, 6}}, 7}, Row{"BoyOf12", {"12", {2, 6}}, 8},
        Row{"BoyOf15_9", {"15.9", {2, 6}}, 8}, Row{"BoyOf16", {"16", {2, 6}}, 9},
        Row{"BoyOf18_9", {"18.9", {2, 6}}, 9}, Row{"GirlOf8", {"8", {1, 6}}, 10},
        Row{"GirlOf12", {"12", {1, 6}}, 11}, Row{"GirlOf16", {"16", {1, 6}}, 12},
        Row{"GirlOf18_9", {"18.9", {1, 6}}, 12}, Row{"WomanOf19", {"19", {1, 6}}, 13},
        Row{"WomanOf54_9", {"54.9", {1, 6}}, 13}, Row{"WomanOf55", {"55", {1, 6}}, 15},
        Row{"WomanOf100", {"100", {1, 6}}, 15}, Row{"ManOf19", {"19", {2, 6}}, 14},
        Row{"ManOf64_9", {"64.9", {2, 6}}, 14}, Row{"ManOf65", {"65", {2, 6}}, 16},
        Row{"ManOf100", {"100", {2, 6}}, 16}),
    rowName);

// Refused: a missing sex or status, ages below 1, above 100, empty, unreadable, negative or beyond
// the double range, and a male who is pregnant or lactating.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ChooseRequirementGroupTest,
    testing::Values(Row{"NoStatus", {"30", {1}}, std::nullopt},
                    Row{"NoSex", {"30", {6}}, std::nullopt},
                    Row{"NothingChosen", {"30", {}}, std::nullopt},
                    Row{"AgeBelow1", {"0.99", {1, 6}}, std::nullopt},
                    Row{"AgeHalf", {"0.5", {1, 6}}, std::nullopt},
                    Row{"AgeAbove100", {"100.5", {2, 6}}, std::nullopt},
                    Row{"EmptyAge", {"", {1, 6}}, std::nullopt},
                    Row{"NoLeadingNumber", {"thirty", {1, 6}}, std::nullopt},
                    Row{"NegativeAge", {"-30", {1, 6}}, std::nullopt},
                    Row{"AgeBeyondDoubleRange", {"1E400", {1, 6}}, std::nullopt},
                    Row{"NegativeAgeBeyondDoubleRange", {"-1E400", {1, 6}}, std::nullopt},
                    Row{"PregnantMan", {"30", {2, 7}}, std::nullopt},
                    Row{"LactatingMan", {"30", {2, 8}}, std::nullopt},
                    Row{"PregnantBoyOutsideTheAges", {"0", {2, 7}}, std::nullopt}),
    rowName);

// Trailing words and surrounding blanks are ignored; 1 8 lands in group 12 (16 to under 19), so it
// reads as 18, not 1; exponents and a leading point are read, .5E1 giving 5 and group 6.
INSTANTIATE_TEST_SUITE_P(TypedAges, ChooseRequirementGroupTest,
                         testing::Values(Row{"WordAfterTheAge", {"30 years", {1, 6}}, 13},
                                         Row{"BlanksAround", {"  30  ", {1, 6}}, 13},
                                         Row{"BlankInside", {"1 8", {1, 6}}, 12},
                                         Row{"Exponent", {"1E2", {2, 6}}, 16},
                                         Row{"DecimalComma", {"18,5", {1, 6}}, 12},
                                         Row{"LeadingPoint", {".5E1", {2, 6}}, 6}),
                         rowName);

// The groups as the summary of the tests reads, the other way round: by status
// first, then by the age bands of each sex.
RequirementGroup summarisedGroup(bool male, int status, double age) {
    const bool adult = age >= 19;
    // Pregnant or lactating under 65 picks groups 1 to 4 by whether the person is 19 or over; from
    // 65 the status no longer counts, so a pregnant woman of 65 gets group 15.
    if (status != 6 && age < 65)
        return status == 7 ? (adult ? 1 : 2) : (adult ? 3 : 4);
    if (age < 4)
        return 5;
    if (age < 8)
        return 6;
    // Boys use 7 to 9 and girls 10 to 12 for the bands from 8, 12 and 16; a girl of 13 gets 10 + 1
    // = 11.
    const int firstYouthGroup = male ? 7 : 10;
    if (age < 12)
        return firstYouthGroup;
    if (age < 16)
        return firstYouthGroup + 1;
    if (age < 19)
        return firstYouthGroup + 2;
    if (male)
        return age < 65 ? 14 : 16;
    return age < 55 ? 13 : 15;
}

// Every accepted input, in steps of a hundredth of a year, reaches the group
// the summary gives it, and every refused one none.
TEST(ChooseRequirementGroupSweep, EveryAcceptedAgeReachesItsGroup) {
    // 10,051 ages for each of the six sex and status pairs.
    for (const int sex : {1, 2}) {
        for (const int status : {6, 7, 8}) {
            for (int hundredths = 50; hundredths <= 10100; ++hundredths) {
                const double age = hundredths / 100.0;
                // Built from integer parts so it carries exactly two decimals: 1899 gives 18, a
                // point, 9 and 9, that is 18.99; std::to_string of a double would write six.
                const std::string typed = std::to_string(hundredths / 100) + "." +
                                          std::to_string(hundredths / 10 % 10) +
                                          std::to_string(hundredths % 10);
                const std::optional<RequirementGroup> group =
                    ChooseRequirementGroup({typed, {sex, status}});
                // Ages 0.50 to 0.99 and 100.01 to 101.00 are outside, and a male is refused for
                // any status but 6.
                const bool refused = age < 1 || age > 100 || (sex == 2 && status != 6);
                if (refused) {
                    ASSERT_EQ(group, std::nullopt)
                        << typed << " sex " << sex << " status " << status;
                } else {
                    // ASSERT stops at the first wrong age instead of reporting thousands.
                    ASSERT_EQ(group, summarisedGroup(sex == 2, status, age))
                        << typed << " sex " << sex << " status " << status;
                }
            }
        }
    }
}

// A few texts of each group as the table was given, to show it was entered as
// given; the other columns follow the same rows.
struct TableRow {
    const char *vitaminA, *vitaminB6, *vitaminE, *iron, *calcium, *potassium;
};
// One row per group, group 1 first, holding six of each group's eighteen texts.
constexpr TableRow kGiven[kRequirementGroupCount] = {
    {"750", "1.0 - 1.5", "7.0", "22-36", "1100", "1950-5460"},
    {"750", "1.3 - 1.9", "9.0", "20-33", "1300", "1950-5460"},
    {"1200", "1.6 - 2.2", "9.5", "12-16", "1200", "1950-5460"},
    {"1200", "1.9 - 2.6", "11.5", "10-13", "1400", "1950-5460"},
    {"300", "0.6 - 0.9", "5.0", "6-8", "700", "980-2730"},
    {"350", "0.8 - 1.3", "6.0", "6-8", "800", "1560-3900"},
    {"500", "1.1 - 1.6", "8.0", "6-8", "800", "1950-5460"},
    {"725", "1.4 - 2.1", "10.5", "10-13", "1200", "1950-5460"},
    {"750", "1.5 - 2.2", "11.0", "10-13", "1000", "1950-5460"},
    {"500", "1.0 - 1.5", "8.0", "6-8", "900", "1950-5460"},
    {"725", "1.2 - 1.8", "9.0", "10-13", "1000", "1950-5460"},
    {"750", "1.1 - 1.6", "8.0", "10-13", "800", "1950-5460"},
    {"750", "0.9 - 1.4", "7.0", "12-16", "800", "1950-5460"},
    {"750", "1.3 - 1.9", "10.0", "7", "800", "1950-5460"},
    {"750", "0.8 - 1.1", "7.0", "5-7", "1000", "1950-5460"},
    {"750", "1.0 - 1.5", "10.0", "7", "800", "1950-5460"},
};

// Positions of the sampled texts among a group's eighteen; Sodium is used only by the form test.
enum Column {
    VitaminA = 0,
    VitaminB6 = 4,
    VitaminE = 8,
    Iron = 10,
    Calcium = 13,
    Sodium = 16,
    Potassium = 17
};

TEST(NutrientRequirementTableTest, HoldsTheTextsOfEveryGroupAsGiven) {
    ASSERT_EQ(NutrientRequirementTable.size(), 16u);
    for (std::size_t g = 0; g < kRequirementGroupCount; ++g) {
        SCOPED_TRACE("group " + std::to_string(g + 1));
        const RequirementTexts &texts = NutrientRequirementTable[g];
        const TableRow &given = kGiven[g];
        EXPECT_EQ(texts.size(), 18u);
        EXPECT_EQ(texts[VitaminA], given.vitaminA);
        EXPECT_EQ(texts[VitaminB6], given.vitaminB6);
        EXPECT_EQ(texts[VitaminE], given.vitaminE);
        EXPECT_EQ(texts[Iron], given.iron);
        EXPECT_EQ(texts[Calcium], given.calcium);
        EXPECT_EQ(texts[Potassium], given.potassium);
    }
}

// The forms the texts are shown in: whole numbers, decimals of one place,
// vitamin B6 ranges with a blank each side of the hyphen, and the iron,
// sodium and potassium ranges without blanks.
TEST(NutrientRequirementTableTest, TextsKeepTheirStoredForms) {
    // figure is a whole number with at most one decimal place; spacedRange is a one-place range
    // with a blank each side of the hyphen; closeRange is whole numbers joined by a bare hyphen.
    const std::regex figure(R"(\d+(\.\d)?)");
    const std::regex spacedRange(R"(\d\.\d - \d\.\d)");
    const std::regex closeRange(R"(\d+-\d+)");
    for (std::size_t g = 0; g < kRequirementGroupCount; ++g) {
        for (std::size_t column = 0; column < kRequirementTextCount; ++column) {
            const std::string text(NutrientRequirementTable[g][column]);
            SCOPED_TRACE("group " + std::to_string(g + 1) + ", column " + std::to_string(column) +
                         ": \"" + text + "\"");
            // Iron may also be the single figure 7, as in groups 14 and 16.
            if (column == VitaminB6)
                EXPECT_TRUE(std::regex_match(text, spacedRange));
            else if (column == Sodium || column == Potassium)
                EXPECT_TRUE(std::regex_match(text, closeRange));
            else if (column == Iron)
                EXPECT_TRUE(std::regex_match(text, closeRange) || text == "7");
            else
                EXPECT_TRUE(std::regex_match(text, figure));
        }
    }
}

} // namespace
