/*
 * Checks the activity table and its name lists against the published figures. The table must hold
 * every listed name and 10-minute kilojoule figure, in order: the left list first, then the right.
 * Its 60-minute column is checked by two sums and two single values. The name lists must come back
 * as text with a carriage return and line feed after every line.
 */
#include "calculators/exercise_energy.h"

#include <gtest/gtest.h>
#include <numeric>

using namespace tavelin;

namespace {

// Every row's name and 10-minute figure as listed, left list then right.
struct ListedRow {
    // Holds the exact expected name text, compared character for character, and its 10-minute
    // kilojoule figure.
    const char *line;
    int kilojoules10;
};

// Rows are compared with the table by index, so their order matters: the first 17 are the left
// list and the last 17 are the right list.
constexpr ListedRow kListed[] = {
    {"Aerobic Dancing", 481},
    {"Basketball", 393},
    {"Bicycling (10 km/h)", 184},
    {"Bicycling (20 km/h)", 481},
    {"Bushwalking", 318},
    {"Calisthenics", 188},
    {"Canoeing (leisurely)", 126},
    {"Cross Country Skiing", 339},
    {"Dancing (fast)", 481},
    {"Dancing (slow)", 146},
    {"Downhill Skiing", 264},
    {"Golf (carrying clubs)", 243},
    {"Hockey", 293},
    {"Ice Skating", 213},
    {"Jogging (8 km/h)", 385},
    {"Jogging (12 km/h)", 552},
    {"Jumping Rope", 293},
    {"Lawn Bowls", 164},
    {"NFL Football", 377},
    {"Rollerblading/Skating", 213},
    {"Rugby League/Union", 314},
    {"Running (16 km/h)", 715},
    {"Soccer", 285},
    {"Squash", 310},
    {"Swimming (fast)", 364},
    {"Tennis", 310},
    {"Ten Pin Bowling", 126},
    {"Volleyball", 142},
    {"Walking (3.2 km/h)", 171},
    {"Walking (4.8 km/h)", 180},
    {"Walking (6.4 km/h)", 268},
    {"Walking Up Stairs", 410},
    {"Weight Training\t", 310},
    {"Wrestling", 586},
};

TEST(ActivityEnergyTable, HoldsTheListedRows) {
    const auto table = ActivityEnergyTable();
    // ASSERT stops the test when the counts differ, so the loop below never reads past the end of
    // either array.
    ASSERT_EQ(std::size(kListed), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Tags any failure inside the loop with the row's name.
        SCOPED_TRACE(kListed[i].line);
        EXPECT_EQ(table[i].line, kListed[i].line);
        EXPECT_EQ(table[i].kilojoules10, kListed[i].kilojoules10);
    }
    // The 60-minute columns by their sums, and the figures the text names.
    const auto sixty = [&](std::size_t from) {
        // Adds kilojoules60 over the 17 rows starting at from, so from 0 sums the left list and
        // from 17 sums the right list.
        return std::accumulate(table.begin() + from, table.begin() + from + 17, 0,
                               [](int sum, const Activity &a) { return sum + a.kilojoules60; });
    };
    EXPECT_EQ(sixty(0), 32224);
    EXPECT_EQ(sixty(17), 32265);
    EXPECT_EQ(table[21].kilojoules60, 5356); // Running (16 km/h)
    EXPECT_EQ(table[10].kilojoules60, 1506); // Downhill Skiing
}

// Even the last line of each list ends with a line break, and the tab in the Weight Training name
// stays in front of its line end.
TEST(ActivityEnergyTable, NameBoxesEndEveryLineWithCarriageReturnAndLineFeed) {
    const std::string left = ActivityNamesText(ActivityList::Left);
    EXPECT_TRUE(left.starts_with("Aerobic Dancing\r\nBasketball\r\n"));
    EXPECT_TRUE(left.ends_with("Jogging (12 km/h)\r\nJumping Rope\r\n"));
    const std::string right = ActivityNamesText(ActivityList::Right);
    EXPECT_TRUE(right.starts_with("Lawn Bowls\r\n"));
    EXPECT_TRUE(right.ends_with("Walking Up Stairs\r\nWeight Training\t\r\nWrestling\r\n"));
}

} // namespace
