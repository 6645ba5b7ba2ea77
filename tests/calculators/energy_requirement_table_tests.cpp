/*
 * Checks the energy requirement table and its lookups against rules the table must keep. allRows
 * flattens every pair's rows into named entries, so the gram and calorie tests can recompute each
 * text from the row's kilojoule range. They use figures to read the two numbers and roundHalfUp to
 * round them. Rows listed in kStoredGrams or kStoredCalories must instead match their stored text
 * and differ from the recomputed one. Parameterized cases then call FindEnergyRequirementBlock and
 * EnergyRequirementRowTexts at the edges of height and age keys, and ChildEnergyTable is checked
 * at chosen ages for children under ten.
 */
#include "calculators/energy_requirement_table.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace tavelin;

namespace {

using enum EnergyStatusGroup;
using enum Sex;
using enum EnergyUnit;

// The two figures of a range text such as "7900 to 9000" or "8050 TO 9400".
std::pair<int, int> figures(std::string_view text) {
    std::size_t end = 0;
    // std::stoi reads the leading number and stores in end how many characters it used: for "7900
    // to 9000", low is 7900 and end is 4.
    const int low = std::stoi(std::string(text), &end);
    // Searching for the next digit skips " to ", " TO " or a doubled blank alike, so stored texts
    // with capitals or two blanks still parse; here next is 8 and the high figure is 9000. The
    // text must hold a second number.
    const std::size_t next = text.find_first_of("0123456789", end);
    return {low, std::stoi(std::string(text.substr(next)))};
}

// Nearest whole number, halves up.
int roundHalfUp(double value) {
    // Adding 0.5 before flooring turns 246.875 into 247 and 281.25 into 281, the carbohydrates of
    // "7900 to 9000".
    return int(std::floor(value + 0.5));
}

// Builds every recomputed text with single blanks and a lower-case "to", so a stored text
// differing in spacing or case can only pass as a listed exception.
std::string range(int low, int high) {
    return std::to_string(low) + " to " + std::to_string(high);
}

// Which block a row belongs to, for messages and for the lists of stored exceptions.
struct RowName {
    EnergyStatusGroup group;
    Sex sex;
    double ageFrom;
    double keyFrom;
    // The defaulted three-way comparison also gives equality, so names can be matched against the
    // exception lists and ordered inside std::set.
    auto operator<=>(const RowName &) const = default;
};

// Prints the enums as integers so a failing expectation names the block and row it came from.
std::ostream &operator<<(std::ostream &out, const RowName &row) {
    return out << "group " << int(row.group) << ", sex " << int(row.sex) << ", ages from "
               << row.ageFrom << ", row from " << row.keyFrom;
}

// Exception entries match a row only if the table holds exactly this value as the open lower bound
// of an age band or a first key.
const double kAnyLow = -kUnbounded;

// Walks the table in its own order, pair by pair, and pairs each row's name with a pointer to the
// row, so the tests can read its texts.
std::vector<std::pair<RowName, const EnergyRequirementRow *>> allRows() {
    std::vector<std::pair<RowName, const EnergyRequirementRow *>> rows;
    for (const EnergyRequirementPair &pair : EnergyRequirementTable())
        for (const EnergyRequirementRow &row : pair.rows)
            rows.push_back({{pair.group, pair.sex, pair.ages.from, row.key.from}, &row});
    return rows;
}

// The expected counts follow table order, so reordering the pairs fails this test even when the
// rows are unchanged; the counts sum to 79.
TEST(EnergyRequirementTable, HoldsFourteenPairsOfSeventyNineRowsWhoseKeysCoverEveryValueOnce) {
    const std::span<const EnergyRequirementPair> pairs = EnergyRequirementTable();
    // ASSERT rather than EXPECT, because expectedRows is indexed by pair and has exactly 14
    // entries.
    ASSERT_EQ(pairs.size(), 14u);
    const std::size_t expectedRows[] = {3, 6, 6, 6, 6, 1, 7, 8, 6, 6, 6, 6, 6, 6};
    std::size_t total = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const EnergyRequirementPair &pair = pairs[i];
        EXPECT_EQ(pair.rows.size(), expectedRows[i]) << "pair " << i;
        total += pair.rows.size();
        // Sorted by their lower bounds, the keys must meet end to end, over
        // every height, or over every age of the pair's band.
        std::vector<HalfOpenRange> keys;
        for (const EnergyRequirementRow &row : pair.rows)
            keys.push_back(row.key);
        // Sorting copies by their lower bound makes the check below independent of the order in
        // which rows are stored.
        std::ranges::sort(keys, {}, &HalfOpenRange::from);
        // Age-keyed rows must cover the pair's own age band; rows keyed any other way must cover
        // every value from kAnyLow to kUnbounded.
        const HalfOpenRange span =
            pair.rowsBy == RowKey::Age ? pair.ages : HalfOpenRange{kAnyLow, kUnbounded};
        // The first key may start at or below the span and the last may end at or beyond it; only
        // coverage of the span is required.
        EXPECT_LE(keys.front().from, span.from) << "pair " << i;
        for (std::size_t k = 1; k < keys.size(); ++k)
            EXPECT_EQ(keys[k].from, keys[k - 1].below) << "pair " << i;
        EXPECT_GE(keys.back().below, span.below) << "pair " << i;
    }
    EXPECT_EQ(total, 79u);
}

// Rows whose stored gram texts have always differed from their kilojoule
// figures; they are shown as stored.
struct StoredGrams {
    RowName row;
    int text; // 0 carbohydrates, 1 sugars, 2 fats
    // The exact text the table holds, blanks and case included.
    const char *stored;
};

// Each entry names one row and one of its three gram texts; the count of seen pairs at the end of
// the test checks that every entry matches a row.
const StoredGrams kStoredGrams[] = {
    {{Pregnant, Female, kAnyLow, 15}, 0, "298 to 343"},
    {{Pregnant, Female, kAnyLow, kAnyLow}, 0, "295 to 340"},
    {{Pregnant, Female, 18, 170}, 1, "58  to 68"},
    {{Pregnant, Female, 18, 200}, 0, "356 to 409"},
    {{Pregnant, Female, 30, 190}, 0, "301 to 350"},
    {{Lactating, Female, 18, 190}, 0, "338 to 438"},
    {{Lactating, Female, 18, 200}, 0, "350 to 450"},
    {{Lactating, Female, 18, 200}, 1, "70 to 90"},
    {{Normal, Female, 60, kAnyLow}, 1, "40 to 47"},
    {{Normal, Female, 60, 160}, 0, "215 to 247"},
    {{Normal, Male, 60, kAnyLow}, 0, "215 to 250"},
};

TEST(EnergyRequirementTable, GramTextsFollowTheKilojoulesButForTheStoredExceptions) {
    std::set<std::pair<RowName, int>> seen;
    for (const auto &[name, row] : allRows()) {
        const auto [low, high] = figures(row->kilojoules);
        // Rule texts indexed like the text field: carbohydrates are each figure divided by 32,
        // sugars divided by 160, and fats 0.3 times the figure divided by 37, all rounded half up.
        // For "7900 to 9000" these give "247 to 281", "49 to 56" and "64 to 73".
        const std::string rule[] = {
            range(roundHalfUp(low / 32.0), roundHalfUp(high / 32.0)),
            range(roundHalfUp(low / 160.0), roundHalfUp(high / 160.0)),
            range(roundHalfUp(0.3 * low / 37), roundHalfUp(0.3 * high / 37)),
        };
        const std::string_view texts[] = {row->carbohydrates, row->sugars, row->fats};
        for (int t = 0; t < 3; ++t) {
            const StoredGrams *exception = nullptr;
            // The whole list is searched for each text. If two entries named the same row and
            // text, the last would win and the set below would come out one short, failing the
            // final count.
            for (const StoredGrams &stored : kStoredGrams)
                if (stored.row == name && stored.text == t)
                    exception = &stored;
            if (exception) {
                seen.insert({name, t});
                EXPECT_EQ(texts[t], exception->stored) << name;
                // An exception whose stored text equals the rule would be redundant, so it fails
                // here until it is taken off the list.
                EXPECT_NE(texts[t], rule[t]) << name;
            } else {
                EXPECT_EQ(texts[t], rule[t]) << name << ", text " << t;
            }
        }
    }
    // A misnamed or duplicated entry leaves the set smaller than the array.
    EXPECT_EQ(seen.size(), std::size(kStoredGrams));
}

// The mended fats of a lactating woman of 18 to under 30 and 200 cm or over
// follow the rule: 0.3 x 11200 / 37 and 0.3 x 14500 / 37.
TEST(EnergyRequirementTable, MendedFatsOfTallLactatingWomanFollowTheRule) {
    // Age 25 selects the lactating block and 205 cm its row. Only the fats follow the rule here:
    // 350 to 450 and 70 to 90 are listed stored exceptions.
    const auto block = FindEnergyRequirementBlock(Lactating, Female, 25, Kilojoules);
    ASSERT_TRUE(block);
    EXPECT_EQ(EnergyRequirementRowTexts(*block, 205, 25),
              (EnergyTexts{"11200 to 14500", "350 to 450", "70 to 90", "91 to 118"}));
}

// Calorie texts stored unlike the kilojoules divided by 4.184 and rounded.
const std::pair<RowName, const char *> kStoredCalories[] = {
    {{Pregnant, Female, 30, kAnyLow}, "1924 TO 2247"},
    {{Normal, Female, 10, 12}, "1912 to 2175"},
    {{Normal, Female, 30, kAnyLow}, "1720 to 1984"},
    {{Normal, Female, 60, kAnyLow}, "1553 to 1793"},
};

TEST(EnergyRequirementTable, CalorieTextsAreTheKilojoulesConvertedButForTheStoredExceptions) {
    std::size_t seen = 0;
    for (const auto &[name, row] : allRows()) {
        const auto [low, high] = figures(row->kilojoules);
        // Kilojoules divided by 4.184 and rounded half up: 7900 and 9000 give 1888 and 2151.
        const std::string converted = range(roundHalfUp(low / 4.184), roundHalfUp(high / 4.184));
        const char *stored = nullptr;
        // A duplicated name still counts once per matching row, so seen would fall short of the
        // list length and the last check would fail.
        for (const auto &[exceptional, text] : kStoredCalories)
            if (exceptional == name)
                stored = text;
        if (stored) {
            ++seen;
            EXPECT_EQ(row->calories, stored) << name;
        } else {
            EXPECT_EQ(row->calories, converted) << name;
        }
    }
    EXPECT_EQ(seen, std::size(kStoredCalories));
}

// The mended Calories of a pregnant girl of 16 or over: 9650 and 11100 kJ.
TEST(EnergyRequirementTable, MendedCaloriesOfPregnantGirlOfSixteen) {
    const auto block = FindEnergyRequirementBlock(Pregnant, Female, 17, Calories);
    ASSERT_TRUE(block);
    // This row is not in kStoredCalories, so the conversion test covers it too: 9650 / 4.184 is
    // 2306.4 and 11100 / 4.184 is 2652.96, giving "2306 to 2653".
    EXPECT_EQ(EnergyRequirementRowTexts(*block, 150, 17).energy, "2306 to 2653");
}

// One lookup case: the block is found by group, sex, age and unit, then the row by centimetres and
// age, and the four texts are compared.
struct Lookup {
    const char *name;
    EnergyStatusGroup group;
    Sex sex;
    double age;
    double centimetres;
    EnergyUnit unit;
    EnergyTexts expected;
};

// Lets googletest print only the case name instead of the raw bytes of the struct.
void PrintTo(const Lookup &row, std::ostream *out) {
    *out << row.name;
}

// The parameter's name field also names each instantiated test.
class RowLookupTest : public testing::TestWithParam<Lookup> {};

TEST_P(RowLookupTest, GivesTheTextsOfTheRowHoldingTheHeightOrAge) {
    const Lookup &row = GetParam();
    const auto block = FindEnergyRequirementBlock(row.group, row.sex, row.age, row.unit);
    ASSERT_TRUE(block);
    // Both height and age are passed because a block's rows may be keyed by either.
    EXPECT_EQ(EnergyRequirementRowTexts(*block, row.centimetres, row.age), row.expected);
}

// Texts shared by several cases, so cases on either side of a bound can be told apart.
const EnergyTexts kWomen18Under160{"7200 to 8300", "225 to 259", "45 to 52", "58 to 67"};
const EnergyTexts kWomen18From160{"7900 to 9000", "247 to 281", "49 to 56", "64 to 73"};
const EnergyTexts kLactating30{"10800 to 14000", "338 to 438", "68 to 88", "88 to 114"};

// Because keys are half open, 159.99 and 160, 29.99 and 30, and 14.99 and 15 fall in different
// rows. The two Lactating30 cases share texts although their heights differ. Calorie cases convert
// the same kilojoules: 8800 / 4.184 = 2103.3 and 10000 / 4.184 = 2390.06. The capitals and the
// doubled blank reach the caller unchanged. Names become test names, so they must stay unique and
// use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, RowLookupTest,
    testing::Values(
        Lookup{"HeightJustUnder160", Normal, Female, 25, 159.99, Kilojoules, kWomen18Under160},
        Lookup{"HeightOf160", Normal, Female, 25, 160, Kilojoules, kWomen18From160},
        Lookup{"HeightOf170",
               Normal,
               Female,
               25,
               170,
               Kilojoules,
               {"8500 to 9700", "266 to 303", "53 to 61", "69 to 79"}},
        Lookup{"HeightOf180",
               Normal,
               Male,
               40,
               180,
               Calories,
               {"2390 to 2725", "313 to 356", "63 to 71", "81 to 92"}},
        Lookup{"HeightOf190",
               Normal,
               Male,
               70,
               190,
               Kilojoules,
               {"9000 to 10300", "281 to 322", "56 to 64", "73 to 84"}},
        Lookup{"HeightOf200",
               Normal,
               Female,
               60,
               200,
               Calories,
               {"2079 to 2342", "272 to 306", "54 to 61", "71 to 79"}},
        Lookup{"AgeJustUnder30", Normal, Female, 29.99, 165, Kilojoules, kWomen18From160},
        Lookup{"AgeOf30",
               Normal,
               Female,
               30,
               165,
               Kilojoules,
               {"7700 to 8800", "241 to 275", "48 to 55", "62 to 71"}},
        Lookup{"GirlOf17",
               Normal,
               Female,
               17,
               150,
               Kilojoules,
               {"8800 to 10000", "275 to 313", "55 to 63", "71 to 81"}},
        Lookup{"GirlOf17InCalories",
               Normal,
               Female,
               17.9,
               150,
               Calories,
               {"2103 to 2390", "275 to 313", "55 to 63", "71 to 81"}},
        Lookup{"BoyOf17",
               Normal,
               Male,
               17,
               150,
               Kilojoules,
               {"12000 to 13500", "375 to 422", "75 to 84", "97 to 109"}},
        Lookup{"BoyOf17InCalories",
               Normal,
               Male,
               17.5,
               150,
               Calories,
               {"2868 to 3227", "375 to 422", "75 to 84", "97 to 109"}},
        Lookup{"GirlOf15AndAHalf",
               Normal,
               Female,
               15.5,
               150,
               Kilojoules,
               {"8700 to 9900", "272 to 309", "54 to 62", "71 to 80"}},
        Lookup{"PregnantJustUnder15",
               Pregnant,
               Female,
               14.99,
               150,
               Kilojoules,
               {"9450 to 10900", "295 to 340", "59 to 68", "77 to 88"}},
        Lookup{"PregnantAt15",
               Pregnant,
               Female,
               15,
               150,
               Calories,
               {"2283 to 2629", "298 to 343", "60 to 69", "77 to 89"}},
        Lookup{"PregnantAt16",
               Pregnant,
               Female,
               16,
               150,
               Kilojoules,
               {"9650 to 11100", "302 to 347", "60 to 69", "78 to 90"}},
        Lookup{"Lactating30Short", Lactating, Female, 30, 150, Kilojoules, kLactating30},
        Lookup{"Lactating30Tall", Lactating, Female, 99, 210, Kilojoules, kLactating30},
        Lookup{"Lactating30InCalories",
               Lactating,
               Female,
               45,
               180,
               Calories,
               {"2581 to 3346", "338 to 438", "68 to 88", "88 to 114"}},
        Lookup{"PregnantCapitals",
               Pregnant,
               Female,
               35,
               150,
               Kilojoules,
               {"8050 TO 9400", "252 to 294", "50 to 59", "65 to 76"}},
        Lookup{"PregnantTwoBlanks",
               Pregnant,
               Female,
               24,
               172,
               Kilojoules,
               {"9350 to 10800", "292 to 338", "58  to 68", "76 to 88"}}),
    [](const auto &info) { return std::string(info.param.name); });

// 9.99 lies just below 10, where the Normal blocks are found in the lookup cases; those younger
// ages are checked through ChildEnergyTable below.
TEST(EnergyRequirementTable, HasNoBlockForAMotherWhoIsMaleNorForANormalChildUnderTen) {
    EXPECT_FALSE(FindEnergyRequirementBlock(Pregnant, Male, 25, Kilojoules));
    EXPECT_FALSE(FindEnergyRequirementBlock(Lactating, Male, 25, Calories));
    EXPECT_FALSE(FindEnergyRequirementBlock(Normal, Female, 9.99, Kilojoules));
    EXPECT_FALSE(FindEnergyRequirementBlock(Normal, Male, 5, Calories));
    // Mothers' blocks reach down to every age.
    EXPECT_TRUE(FindEnergyRequirementBlock(Pregnant, Female, 1, Kilojoules));
    EXPECT_TRUE(FindEnergyRequirementBlock(Lactating, Female, 1, Kilojoules));
}

struct ChildRow {
    const char *name;
    // Optional so that the case with no sex chosen can be expressed.
    std::optional<Sex> sex;
    double age;
    int kilojoules;
};

void PrintTo(const ChildRow &row, std::ostream *out) {
    *out << row.name;
}

class ChildEnergyTableTest : public testing::TestWithParam<ChildRow> {};

TEST_P(ChildEnergyTableTest, GivesTheKilojoulesOfTheYear) {
    // An absent sex yields 0. Ages 1 and 1.5 share one figure, and 2 gives the next.
    EXPECT_EQ(ChildEnergyTable(GetParam().sex, GetParam().age), GetParam().kilojoules);
}

INSTANTIATE_TEST_SUITE_P(
    Years, ChildEnergyTableTest,
    testing::Values(ChildRow{"BoyOfOne", Male, 1, 5000},
                    ChildRow{"BoyOfOneAndAHalf", Male, 1.5, 5000},
                    ChildRow{"GirlOfOneAndAHalf", Female, 1.5, 4800},
                    ChildRow{"BoyOfTwo", Male, 2, 5900}, ChildRow{"GirlOfTwo", Female, 2, 5500},
                    ChildRow{"BoyOfFive", Male, 5, 7600}, ChildRow{"GirlOfFive", Female, 5.5, 6800},
                    ChildRow{"BoyJustUnderTen", Male, 9.99, 9000},
                    ChildRow{"GirlOfNine", Female, 9, 7900}, ChildRow{"NoSex", std::nullopt, 5, 0}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
