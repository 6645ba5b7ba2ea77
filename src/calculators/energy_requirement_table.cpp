/*
 * Holds the stored daily energy and macronutrient texts as fixed arrays and looks them up in two
 * steps. FindEnergyRequirementBlock scans kPairs for the first pair matching status group, sex and
 * age band, and pairs it with the requested unit. EnergyRequirementRowTexts then picks the row of
 * that pair whose key holds the height or the age, as the pair's RowKey says, and returns its
 * texts in that unit. ChildEnergyTable stands apart: a plain kilojoule figure by sex and whole
 * year for children under 10. All data is constexpr with static storage, so the spans and pointers
 * handed out never dangle.
 */
#include "calculators/energy_requirement_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavelin {
namespace {

// The six height bands, in centimetres.
constexpr HalfOpenRange kUnder160{.below = 160};
// Positional ranges give from, then below: 160 cm falls here, but exactly 170 cm falls in the next
// band because below is exclusive.
constexpr HalfOpenRange k160To170{160, 170};
constexpr HalfOpenRange k170To180{170, 180};
constexpr HalfOpenRange k180To190{180, 190};
constexpr HalfOpenRange k190To200{190, 200};
// Only from is set, so below stays infinite and this band takes every height of 200 cm or more.
constexpr HalfOpenRange k200AndOver{200};

// Each row: its key, the kilojoule and Calorie texts, then complex
// carbohydrates, sugars and fats in grams. The texts are kept as they have
// always been shown, irregular blanks and capitals included, and so are the
// few gram texts that differ a little from their kilojoule figures; two faulty
// figures are mended: the Calories "2306 to 2653" of a pregnant girl of 16 or
// over (once "2306 to 26530") and the fats "91 to 118" of a lactating woman of
// 18 to under 30 and 200 cm or over (once "91 to 17").
// clang-format off
constexpr EnergyRequirementRow kPregnantUnder18[] = {
    {{16}, "9650 to 11100", "2306 to 2653", "302 to 347", "60 to 69", "78 to 90"},
    {{15, 16}, "9550 to 11000", "2283 to 2629", "298 to 343", "60 to 69", "77 to 89"},
    {{.below = 15}, "9450 to 10900", "2259 to 2605", "295 to 340", "59 to 68", "77 to 88"},
};
// Each height-keyed block lists the six bands in order from kUnder160 to k200AndOver, so its keys
// cover every height; a lookup of 175 cm here stops at the k170To180 row, giving "9350 to 10800"
// kilojoules or "2235 to 2581" Calories.
constexpr EnergyRequirementRow kPregnant18To30[] = {
    {kUnder160, "8170 to 9400", "1953 to 2247", "255 to 294", "51 to 59", "66 to 76"},
    {k160To170, "8750 to 10100", "2091 to 2414", "273 to 316", "55 to 63", "71 to 82"},
    {k170To180, "9350 to 10800", "2235 to 2581", "292 to 338", "58  to 68", "76 to 88"},
    {k180To190, "10050 to 11600", "2402 to 2772", "314 to 363", "63 to 73", "81 to 94"},
    {k190To200, "10750 to 12400", "2569 to 2964", "336 to 388", "67 to 78", "87 to 101"},
    {k200AndOver, "11450 to 13100", "2737 to 3131", "356 to 409", "72 to 82", "93 to 106"},
};
constexpr EnergyRequirementRow kPregnant30On[] = {
    {kUnder160, "8050 TO 9400", "1924 TO 2247", "252 to 294", "50 to 59", "65 to 76"},
    {k160To170, "8550 to 9900", "2043 to 2366", "267 to 309", "53 to 62", "69 to 80"},
    {k170To180, "8850 to 10300", "2115 to 2462", "277 to 322", "55 to 64", "72 to 84"},
    {k180To190, "9250 to 10700", "2211 to 2557", "289 to 334", "58 to 67", "75 to 87"},
    {k190To200, "9650 to 11200", "2306 to 2677", "301 to 350", "60 to 70", "78 to 91"},
    {k200AndOver, "10050 to 11600", "2402 to 2772", "314 to 363", "63 to 73", "81 to 94"},
};
constexpr EnergyRequirementRow kLactatingUnder18[] = {
    {kUnder160, "9200 to 12300", "2199 to 2940", "288 to 384", "58 to 77", "75 to 100"},
    {k160To170, "9900 to 13000", "2366 to 3107", "309 to 406", "62 to 81", "80 to 105"},
    {k170To180, "10500 to 13700", "2510 to 3274", "328 to 428", "66 to 86", "85 to 111"},
    {k180To190, "11200 to 14500", "2677 to 3466", "350 to 453", "70 to 91", "91 to 118"},
    {k190To200, "11900 to 15300", "2844 to 3657", "372 to 478", "74 to 96", "96 to 124"},
    {k200AndOver, "12600 to 16000", "3011 to 3824", "394 to 500", "79 to 100", "102 to 130"},
};
constexpr EnergyRequirementRow kLactating18To30[] = {
    {kUnder160, "9200 to 12300", "2199 to 2940", "288 to 384", "58 to 77", "75 to 100"},
    {k160To170, "9700 to 12800", "2318 to 3059", "303 to 400", "61 to 80", "79 to 104"},
    {k170To180, "10000 to 13200", "2390 to 3155", "313 to 413", "63 to 83", "81 to 107"},
    {k180To190, "10400 to 13600", "2486 to 3250", "325 to 425", "65 to 85", "84 to 110"},
    {k190To200, "10800 to 14100", "2581 to 3370", "338 to 438", "68 to 88", "88 to 114"},
    {k200AndOver, "11200 to 14500", "2677 to 3466", "350 to 450", "70 to 90", "91 to 118"},
};
// A single row with an empty key: its range defaults to minus to plus infinity, so it holds any
// value and the RowKey::None lookup cannot miss.
constexpr EnergyRequirementRow kLactating30On[] = {
    {{}, "10800 to 14000", "2581 to 3346", "338 to 438", "68 to 88", "88 to 114"},
};
// Keyed by age in years; the last row spans two years, 16 up to 18, and the pair's own band {10,
// 18} keeps other ages from reaching this block.
constexpr EnergyRequirementRow kGirls10To18[] = {
    {{10, 11}, "7300 to 8200", "1745 to 1960", "228 to 256", "46 to 51", "59 to 66"},
    {{11, 12}, "7700 to 8700", "1840 to 2079", "241 to 272", "48 to 54", "62 to 71"},
    {{12, 13}, "8100 to 9100", "1912 to 2175", "253 to 284", "51 to 57", "66 to 74"},
    {{13, 14}, "8400 to 9500", "2008 to 2271", "263 to 297", "53 to 59", "68 to 77"},
    {{14, 15}, "8600 to 9800", "2055 to 2342", "269 to 306", "54 to 61", "70 to 79"},
    {{15, 16}, "8700 to 9900", "2079 to 2366", "272 to 309", "54 to 62", "71 to 80"},
    {{16, 18}, "8800 to 10000", "2103 to 2390", "275 to 313", "55 to 63", "71 to 81"},
};
// One row a year from 10 to 17; a boy of 13.5 lands in the {13, 14} row.
constexpr EnergyRequirementRow kBoys10To18[] = {
    {{10, 11}, "8100 to 9100", "1936 to 2175", "253 to 284", "51 to 57", "66 to 74"},
    {{11, 12}, "8700 to 9800", "2079 to 2342", "272 to 306", "54 to 61", "71 to 79"},
    {{12, 13}, "9200 to 10300", "2199 to 2462", "288 to 322", "58 to 64", "75 to 84"},
    {{13, 14}, "9800 to 11000", "2342 to 2629", "306 to 344", "61 to 69", "79 to 89"},
    {{14, 15}, "10500 to 11800", "2510 to 2820", "328 to 369", "66 to 74", "85 to 96"},
    {{15, 16}, "11100 to 12500", "2653 to 2988", "347 to 391", "69 to 78", "90 to 101"},
    {{16, 17}, "11700 to 13200", "2796 to 3155", "366 to 413", "73 to 83", "95 to 107"},
    {{17, 18}, "12000 to 13500", "2868 to 3227", "375 to 422", "75 to 84", "97 to 109"},
};
constexpr EnergyRequirementRow kWomen18To30[] = {
    {kUnder160, "7200 to 8300", "1721 to 1984", "225 to 259", "45 to 52", "58 to 67"},
    {k160To170, "7900 to 9000", "1888 to 2151", "247 to 281", "49 to 56", "64 to 73"},
    {k170To180, "8500 to 9700", "2032 to 2318", "266 to 303", "53 to 61", "69 to 79"},
    {k180To190, "9200 to 10500", "2199 to 2510", "288 to 328", "58 to 66", "75 to 85"},
    {k190To200, "9900 to 11300", "2366 to 2701", "309 to 353", "62 to 71", "80 to 92"},
    {k200AndOver, "10600 to 12000", "2533 to 2868", "331 to 375", "66 to 75", "86 to 97"},
};
constexpr EnergyRequirementRow kWomen30To60[] = {
    {kUnder160, "7200 to 8300", "1720 to 1984", "225 to 259", "45 to 52", "58 to 67"},
    {k160To170, "7700 to 8800", "1840 to 2103", "241 to 275", "48 to 55", "62 to 71"},
    {k170To180, "8000 to 9200", "1912 to 2199", "250 to 288", "50 to 58", "65 to 75"},
    {k180To190, "8400 to 9600", "2008 to 2294", "263 to 300", "53 to 60", "68 to 78"},
    {k190To200, "8800 to 10100", "2103 to 2414", "275 to 316", "55 to 63", "71 to 82"},
    {k200AndOver, "9200 to 10600", "2199 to 2533", "288 to 331", "58 to 66", "75 to 86"},
};
constexpr EnergyRequirementRow kWomen60On[] = {
    {kUnder160, "6500 to 7500", "1553 to 1793", "203 to 234", "40 to 47", "53 to 61"},
    {k160To170, "6900 to 7900", "1649 to 1888", "215 to 247", "43 to 49", "56 to 64"},
    {k170To180, "7300 to 8400", "1745 to 2008", "228 to 263", "46 to 53", "59 to 68"},
    {k180To190, "7700 to 8800", "1840 to 2103", "241 to 275", "48 to 55", "62 to 71"},
    {k190To200, "8200 to 9300", "1960 to 2223", "256 to 291", "51 to 58", "66 to 75"},
    {k200AndOver, "8700 to 9800", "2079 to 2342", "272 to 306", "54 to 61", "71 to 79"},
};
constexpr EnergyRequirementRow kMen18To30[] = {
    {kUnder160, "8400 to 9700", "2008 to 2318", "263 to 303", "53 to 61", "68 to 79"},
    {k160To170, "9100 to 10400", "2175 to 2486", "284 to 325", "57 to 65", "74 to 84"},
    {k170To180, "9800 to 11200", "2342 to 2677", "306 to 350", "61 to 70", "79 to 91"},
    {k180To190, "10500 to 12000", "2510 to 2868", "328 to 375", "66 to 75", "85 to 97"},
    {k190To200, "11200 to 12800", "2677 to 3059", "350 to 400", "70 to 80", "91 to 104"},
    {k200AndOver, "12000 to 13700", "2868 to 3274", "375 to 428", "75 to 86", "97 to 111"},
};
constexpr EnergyRequirementRow kMen30To60[] = {
    {kUnder160, "8500 to 9800", "2032 to 2342", "266 to 306", "53 to 61", "69 to 79"},
    {k160To170, "9000 to 10300", "2151 to 2462", "281 to 322", "56 to 64", "73 to 84"},
    {k170To180, "9500 to 10800", "2271 to 2581", "297 to 338", "59 to 68", "77 to 88"},
    {k180To190, "10000 to 11400", "2390 to 2725", "313 to 356", "63 to 71", "81 to 92"},
    {k190To200, "10600 to 12100", "2533 to 2892", "331 to 378", "66 to 76", "86 to 98"},
    {k200AndOver, "11200 to 12800", "2677 to 3059", "350 to 400", "70 to 80", "91 to 104"},
};
constexpr EnergyRequirementRow kMen60On[] = {
    {kUnder160, "6900 to 8000", "1649 to 1912", "215 to 250", "43 to 50", "56 to 65"},
    {k160To170, "7400 to 8500", "1769 to 2032", "231 to 266", "46 to 53", "60 to 69"},
    {k170To180, "7900 to 9000", "1888 to 2151", "247 to 281", "49 to 56", "64 to 73"},
    {k180To190, "8400 to 9600", "2008 to 2294", "263 to 300", "53 to 60", "68 to 78"},
    {k190To200, "9000 to 10300", "2151 to 2462", "281 to 322", "56 to 64", "73 to 84"},
    {k200AndOver, "9600 to 11000", "2294 to 2629", "300 to 344", "60 to 69", "78 to 89"},
};
// clang-format on

constexpr HalfOpenRange kUnder18{.below = 18};
// Age bands in years: 18 to under 30, then 30 with no top, so any age of 30 or more, even past 60,
// matches the k30AndOver pairs.
constexpr HalfOpenRange k18To30{18, 30};
constexpr HalfOpenRange k30AndOver{30};

using enum EnergyStatusGroup;
using enum Sex;

// Within one group and sex the age bands never overlap, so the first match found is the only match
// and the order here does not change results. No Male pair exists for Pregnant or Lactating, and
// no Normal pair reaches below 10. Only the pregnant under-18 block is keyed by age among the
// pregnant and lactating ones; the lactating 30-and-over block is keyed by nothing.
constexpr EnergyRequirementPair kPairs[] = {
    {Pregnant, Female, kUnder18, RowKey::Age, kPregnantUnder18},
    {Pregnant, Female, k18To30, RowKey::HeightBand, kPregnant18To30},
    {Pregnant, Female, k30AndOver, RowKey::HeightBand, kPregnant30On},
    {Lactating, Female, kUnder18, RowKey::HeightBand, kLactatingUnder18},
    {Lactating, Female, k18To30, RowKey::HeightBand, kLactating18To30},
    {Lactating, Female, k30AndOver, RowKey::None, kLactating30On},
    {Normal, Female, {10, 18}, RowKey::Age, kGirls10To18},
    {Normal, Male, {10, 18}, RowKey::Age, kBoys10To18},
    {Normal, Female, k18To30, RowKey::HeightBand, kWomen18To30},
    {Normal, Female, {30, 60}, RowKey::HeightBand, kWomen30To60},
    {Normal, Female, {60}, RowKey::HeightBand, kWomen60On},
    {Normal, Male, k18To30, RowKey::HeightBand, kMen18To30},
    {Normal, Male, {30, 60}, RowKey::HeightBand, kMen30To60},
    {Normal, Male, {60}, RowKey::HeightBand, kMen60On},
};

// Kilojoules a day for under 2, then each year from 2 to 9.
constexpr std::array<int, 9> kBoysKilojoules{5000, 5900, 6500, 7100, 7600, 7900, 8300, 8700, 9000};
constexpr std::array<int, 9> kGirlsKilojoules{4800, 5500, 6000, 6400, 6800, 7100, 7400, 7700, 7900};

} // namespace

// The span views the static kPairs array, so it stays valid for the whole run.
std::span<const EnergyRequirementPair> EnergyRequirementTable() {
    return kPairs;
}

std::optional<EnergyRequirementBlock> FindEnergyRequirementBlock(EnergyStatusGroup group, Sex sex,
                                                                 double age, EnergyUnit unit) {
    // A linear scan; the age band is tested with holds, so an age of exactly 18 goes to the
    // 18-to-30 band, not the under-18 one.
    for (const EnergyRequirementPair &pair : kPairs)
        if (pair.group == group && pair.sex == sex && pair.ages.holds(age))
            return EnergyRequirementBlock{&pair, unit};
    // Reached for a sex with no pair in the group, such as a male with Pregnant, or for a Normal
    // age under 10.
    return std::nullopt;
}

EnergyTexts EnergyRequirementRowTexts(const EnergyRequirementBlock &block, double centimetres,
                                      double age) {
    const EnergyRequirementPair &pair = *block.pair;
    // RowKey::Age and RowKey::None both read the age; under None the single row's key holds
    // anything, so the value does not matter.
    const double value = pair.rowsBy == RowKey::HeightBand ? centimetres : age;
    // Starts on the first row so that a value no key holds (a NaN fails every comparison) still
    // yields texts rather than nothing.
    const EnergyRequirementRow *chosen = &pair.rows.front();
    for (const EnergyRequirementRow &row : pair.rows)
        if (row.key.holds(value)) {
            chosen = &row;
            break;
        }
    // Only the energy text depends on the unit; the gram texts are the same in both views of the
    // pair.
    return {block.unit == EnergyUnit::Calories ? chosen->calories : chosen->kilojoules,
            chosen->carbohydrates, chosen->sugars, chosen->fats};
}

// Returns kilojoules as a number rather than a text, so the caller can derive grams and Calories
// from it; 0 when no sex is chosen.
int ChildEnergyTable(std::optional<Sex> sex, double age) {
    if (!sex)
        return 0;
    const auto &kilojoules = *sex == Male ? kBoysKilojoules : kGirlsKilojoules;
    // Year n covers n to under n + 1; every age below 2 takes the first entry.
    const double year = std::floor(age);
    // !(year >= 2) sends every year below 2, and a NaN, to index 0; otherwise year 2 maps to index
    // 1 up to year 9 at 8, and min clamps older ages to the last entry. Example: a boy of 2.7
    // floors to 2, index 1, 5900; a girl of 9.9 floors to 9, index 8, 7900.
    const std::size_t index =
        !(year >= 2) ? 0 : std::min<std::size_t>(std::size_t(year) - 1, kilojoules.size() - 1);
    return kilojoules[index];
}

} // namespace tavelin
