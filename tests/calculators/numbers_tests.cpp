/*
 * GoogleTest tables cover the calculators' number helpers: lenient ReadNumber, whole-text
 * StrictNumber with optional thousands commas, RoundHalfEven into a 16-bit whole, NumberText and
 * TextRoundTrip at fifteen significant digits, ResultText, AnsweredGroupCount and FeetInchesText.
 * Each table is a struct of rows whose name becomes the gtest parameter name through rowName and
 * is all that PrintTo shows of a row. Some tests tie the helpers together: a StrictNumber result
 * must equal ReadNumber of the same text with commas removed, and NumberText must read back
 * through ReadNumber as TextRoundTrip of the value.
 */
#include "calculators/numbers.h"
#include "calculators/option_buttons.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

using namespace tavelin;

namespace {

// Expected both where a read overflows and where an infinity is passed in.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// gtest parameter names may hold only letters, digits and underscores, so every row name is
// written as one CamelCase word.
template <class Row> std::string rowName(const testing::TestParamInfo<Row> &info) {
    return info.param.name;
}

// Rows print as their names in failure messages.
template <class Row>
requires requires(Row row) {
    row.name;
}
// Without this overload, gtest would print a row as raw bytes. gtest finds it by
// argument-dependent lookup because it shares the anonymous namespace with the row structs, and
// the requires clause limits it to types with a name member. It also keeps texts up to 200000
// characters long out of failure messages.
void PrintTo(const Row &row, std::ostream *out) {
    *out << row.name;
}

std::string repeated(char c, std::size_t n) {
    return std::string(n, c);
}

// ---------------------------------------------------------------- ReadNumber

struct ReadRow {
    // value is the exact double expected; a text with no leading number expects 0.
    const char *name;
    std::string text;
    double value;
};

class ReadNumberTest : public testing::TestWithParam<ReadRow> {};

// The failure message shows only the first 60 characters, since some texts run to 200000
// characters.
TEST_P(ReadNumberTest, ReadsTheLeadingNumber) {
    const ReadRow &row = GetParam();
    // Exactly: the nearest double to the decimal, never a neighbour.
    EXPECT_EQ(ReadNumber(row.text), row.value) << row.text.substr(0, 60);
}

// ReadNumber takes the longest leading number and ignores the rest, so "70kg" gives 70, "5'11"
// gives 5 and "7,5" gives 7. Text with no number, a lone sign or point, or two signs gives 0.
// Blanks, tabs and line feeds are skipped even inside, so "1 80" gives 180, but a carriage return
// ends the number. An E needs exponent digits, so "1E" is 1. Rounding uses every digit:
// 9007199254740993 lies halfway between two doubles and ties to the even 9007199254740992, while a
// 1 after a thousand more zeros tips it up to 9007199254740994.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, ReadNumberTest,
    testing::Values(
        // The examples users meet.
        ReadRow{"Empty", "", 0}, ReadRow{"LeadingBlanks", "  70", 70},
        ReadRow{"UnitAfter", "70kg", 70}, ReadRow{"FeetAndInches", "5'11", 5},
        ReadRow{"Minus", "-5", -5}, ReadRow{"Plus", "+5", 5}, ReadRow{"NoWholeDigits", ".5", 0.5},
        ReadRow{"CommaIsNoPoint", "7,5", 7}, ReadRow{"BlankInside", "1 80", 180},
        ReadRow{"Exponent", "1E3", 1000}, ReadRow{"Letters", "abc", 0},
        ReadRow{"Apostrophe", "'11", 0}, ReadRow{"SecondPointEnds", "1.5.2", 1.5},
        ReadRow{"TrailingPoint", "5.", 5}, ReadRow{"LoneMinus", "-", 0},
        ReadRow{"LonePlus", "+", 0}, ReadRow{"LonePoint", ".", 0}, ReadRow{"SignAndPoint", "-.", 0},
        ReadRow{"TwoSigns", "--5", 0}, ReadRow{"NegativeFraction", "-.25", -0.25},
        ReadRow{"Zero", "0", 0}, ReadRow{"MinusZero", "-0", 0}, ReadRow{"LeadingZeros", "007", 7},
        // Blanks, tabs and line feeds anywhere; nothing else is skipped.
        ReadRow{"TabAndLineFeedInside", "\t7\n0", 70}, ReadRow{"BlankAfterSign", "- 5", -5},
        ReadRow{"BlanksAroundPoint", "1 . 5", 1.5}, ReadRow{"BlanksInExponent", "1 E - 3", 0.001},
        ReadRow{"CarriageReturnEnds", "7\r0", 7},
        ReadRow{"NonBreakingSpaceEnds",
                "7\xC2\xA0"
                "0",
                7},
        ReadRow{"FullwidthDigitIsNoDigit", "\xEF\xBC\x95", 0},
        // Exponents.
        ReadRow{"SmallE", "1e3", 1000}, ReadRow{"ExponentPlus", "1E+3", 1000},
        ReadRow{"ExponentMinus", "2.5E-1", 0.25}, ReadRow{"EWithoutDigits", "1E", 1},
        ReadRow{"EAndSignWithoutDigits", "1E+", 1}, ReadRow{"ELetterAfter", "1Ex", 1},
        ReadRow{"ExponentWithoutMantissa", "E5", 0}, ReadRow{"DIsNoExponent", "1D3", 1},
        ReadRow{"HexPrefixIsNoNumber", "&H10", 0}, ReadRow{"OctalPrefixIsNoNumber", "&O17", 0},
        ReadRow{"ZeroWithHugeExponent", "0E999999", 0},
        // Exact conversion of written results.
        ReadRow{"WrittenIndex", "22.8571428571429", 22.8571428571429},
        ReadRow{"OneTenth", "0.1", 0.1},
        ReadRow{"LargestDouble", "1.7976931348623157E308", std::numeric_limits<double>::max()},
        ReadRow{"SmallestDenormal", "4.9406564584124654E-324",
                std::numeric_limits<double>::denorm_min()},
        ReadRow{"HalfwayTiesToEven", "9007199254740993", 9007199254740992.0},
        // Beyond the double range: an infinity the press can detect; too small: 0.
        ReadRow{"BeyondDoubleRange", "1E400", kInfinity},
        ReadRow{"NegativeBeyondDoubleRange", "-1E400", -kInfinity},
        ReadRow{"JustBeyondLargest", "1.8E308", kInfinity}, ReadRow{"TooSmallToHold", "1E-400", 0},
        ReadRow{"HugeExponentDigits", "1E99999999999999999999999999", kInfinity},
        ReadRow{"HugeNegativeExponentDigits", "1E-99999999999999999999999999", 0},
        // Very long digit strings.
        ReadRow{"ThousandDigits", "1" + repeated('0', 1000), kInfinity},
        ReadRow{"ThreeHundredZeros", "1" + repeated('0', 300), 1e300},
        ReadRow{"LongRunOfLeadingZeros", repeated('0', 100000) + "70", 70},
        ReadRow{"LongRunOfFractionZeros", "0." + repeated('0', 100000) + "1", 0},
        ReadRow{"LongFractionBackByExponent", "0." + repeated('0', 2000) + "7E2001", 7},
        ReadRow{"DigitFarBeyondHalfwayRoundsUp", "9007199254740993." + repeated('0', 1000) + "1",
                9007199254740994.0},
        ReadRow{"ManyNinesBelowOne", "0." + repeated('9', 5000), 1},
        ReadRow{"LongBlankRun", repeated(' ', 100000) + "7" + repeated(' ', 100000) + "0", 70}),
    rowName<ReadRow>);

// -------------------------------------------------------------- StrictNumber

struct StrictRow {
    const char *name;
    std::string text;
    // Empty where StrictNumber must refuse the text; 0 remains a real value, as the "1E-400" row
    // shows.
    std::optional<double> value;
};

class StrictNumberTest : public testing::TestWithParam<StrictRow> {};

// The same test runs over both the typed-text rows and the thousands-separator rows.
TEST_P(StrictNumberTest, AcceptsOnlyOneWholeNumber) {
    const StrictRow &row = GetParam();
    EXPECT_EQ(StrictNumber(row.text), row.value);
    // Where it accepts, it agrees with ReadNumber once the separators are out.
    if (row.value) {
        // Removing every comma lets ReadNumber read "1,234,567" whole. Otherwise it would stop at
        // the first comma and give 1.
        std::string plain = row.text;
        std::erase(plain, ',');
        EXPECT_EQ(*row.value, ReadNumber(plain));
    }
}

// The whole text must form one number, with blanks allowed only around it. "70kg", "1 80", "1E",
// "7,5" and "1.5.2" are refused, though ReadNumber would read a leading part of each. Overflow to
// infinity and the thousand-digit number are refused, while underflow to 0 is accepted.
INSTANTIATE_TEST_SUITE_P(
    TypedTexts, StrictNumberTest,
    testing::Values(StrictRow{"Whole", "70", 70}, StrictRow{"BlanksAround", " \t70 \n", 70},
                    StrictRow{"SignedExponent", "-1.5E2", -150}, StrictRow{"Plus", "+5", 5},
                    StrictRow{"NoWholeDigits", ".5", 0.5}, StrictRow{"TrailingPoint", "5.", 5},
                    StrictRow{"TooSmallToHoldIsZero", "1E-400", 0},
                    StrictRow{"UnitAfter", "70kg", std::nullopt},
                    StrictRow{"BlankInside", "1 80", std::nullopt},
                    StrictRow{"Empty", "", std::nullopt}, StrictRow{"Blanks", "  ", std::nullopt},
                    StrictRow{"LonePoint", ".", std::nullopt},
                    StrictRow{"LoneSign", "-", std::nullopt},
                    StrictRow{"EWithoutDigits", "1E", std::nullopt},
                    StrictRow{"DecimalComma", "7,5", std::nullopt},
                    StrictRow{"SecondPoint", "1.5.2", std::nullopt},
                    StrictRow{"BeyondDoubleRange", "1E400", std::nullopt},
                    StrictRow{"LongDigitString", "1" + repeated('0', 1000), std::nullopt}),
    rowName<StrictRow>);

// A comma separates thousands only before a group of exactly three digits,
// after one to three leading digits that do not begin with 0.
INSTANTIATE_TEST_SUITE_P(ThousandsSeparators, StrictNumberTest,
                         testing::Values(StrictRow{"OneThousand", "1,000", 1000},
                                         StrictRow{"Caption", "32,635", 32635},
                                         StrictRow{"ThreeLeadingDigits", "999,999", 999999},
                                         StrictRow{"TwoSeparators", "1,234,567", 1234567},
                                         StrictRow{"WithFraction", "12,345.6", 12345.6},
                                         StrictRow{"TrailingPoint", "1,000.", 1000},
                                         StrictRow{"Minus", "-1,000", -1000},
                                         StrictRow{"Plus", "+7,800", 7800},
                                         StrictRow{"BlanksAround", " \t1,000\n", 1000},
                                         StrictRow{"WithExponent", "1,000E3", 1e6},
                                         StrictRow{"GroupOfOne", "1,5", std::nullopt},
                                         StrictRow{"GroupOfOneAfterThree", "150,9", std::nullopt},
                                         StrictRow{"GroupOfTwo", "1,00", std::nullopt},
                                         StrictRow{"GroupOfFour", "1,0000", std::nullopt},
                                         StrictRow{"FourLeadingDigits", "1000,000", std::nullopt},
                                         StrictRow{"ShortInnerGroup", "1,00,000", std::nullopt},
                                         StrictRow{"LeadingZero", "0,500", std::nullopt},
                                         StrictRow{"LeadingZeros", "01,000", std::nullopt},
                                         StrictRow{"NoLeadingDigits", ",000", std::nullopt},
                                         StrictRow{"SignThenComma", "-,000", std::nullopt},
                                         StrictRow{"CommaAtEnd", "1,000,", std::nullopt},
                                         StrictRow{"TwoCommas", "1,,000", std::nullopt},
                                         StrictRow{"CommaInFraction", "1.000,5", std::nullopt},
                                         StrictRow{"CommaInExponent", "1E1,000", std::nullopt},
                                         StrictRow{"BlankAfterComma", "1, 000", std::nullopt},
                                         StrictRow{"UnitAfter", "1,000kJ", std::nullopt},
                                         StrictRow{"LoneComma", ",", std::nullopt}),
                         rowName<StrictRow>);

// ------------------------------------------------------------- RoundHalfEven

struct RoundRow {
    const char *name;
    double value;
    // Empty when the rounded value falls outside -32768 to 32767, or the value is infinite or NaN.
    std::optional<std::int16_t> whole;
};

class RoundHalfEvenTest : public testing::TestWithParam<RoundRow> {};

TEST_P(RoundHalfEvenTest, RoundsToTheNearestSixteenBitWhole) {
    EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().whole);
}

// Halves go to the even neighbour: 0.5 to 0, 1.5 and 2.5 to 2, 3.5 to 4, and likewise below zero.
// The rounding sees the computed double, so 70 * 0.35 and 50 * 0.35 land on halves and tie to 24
// and 18, while 90 * 0.35 falls just under 31.5 and gives 31. The range check comes after
// rounding: 32767.5 ties up to 32768 and is out, while -32768.5 ties to -32768 and stays in.
INSTANTIATE_TEST_SUITE_P(
    Values, RoundHalfEvenTest,
    testing::Values(RoundRow{"Total", 1883.7, 1884}, RoundRow{"Kilojoules", 6062.616, 6063},
                    RoundRow{"Half", 0.5, 0}, RoundRow{"OneAndHalf", 1.5, 2},
                    RoundRow{"TwoAndHalf", 2.5, 2}, RoundRow{"ThreeAndHalf", 3.5, 4},
                    RoundRow{"MinusHalf", -0.5, 0}, RoundRow{"MinusOneAndHalf", -1.5, -2},
                    RoundRow{"MinusTwoAndHalf", -2.5, -2},
                    RoundRow{"JustBelowHalf", 0.49999999999999994, 0},
                    RoundRow{"ExactlyTwentyFourAndHalf", 70 * 0.35, 24},
                    RoundRow{"ExactlySeventeenAndHalf", 50 * 0.35, 18},
                    RoundRow{"JustBelowThirtyOneAndHalf", 90 * 0.35, 31},
                    RoundRow{"NegativeBmr", -602.78, -603}, RoundRow{"Largest", 32767, 32767},
                    RoundRow{"BelowLargestHalf", 32767.4, 32767},
                    RoundRow{"LargestHalfGoesOut", 32767.5, std::nullopt},
                    RoundRow{"JustOut", 32768, std::nullopt}, RoundRow{"Smallest", -32768, -32768},
                    RoundRow{"SmallestHalfStaysIn", -32768.5, -32768},
                    RoundRow{"BelowSmallest", -32768.6, std::nullopt},
                    RoundRow{"Huge", 1e300, std::nullopt},
                    RoundRow{"HugeNegative", -1e300, std::nullopt},
                    RoundRow{"Infinity", kInfinity, std::nullopt},
                    RoundRow{"NegativeInfinity", -kInfinity, std::nullopt},
                    RoundRow{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    rowName<RoundRow>);

// ---------------------------------------------------------------- NumberText

struct TextRow {
    const char *name;
    double value;
    const char *text;
};

class NumberTextTest : public testing::TestWithParam<TextRow> {};

TEST_P(NumberTextTest, WritesFifteenSignificantDigits) {
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

// Values are written with at most fifteen significant digits and no trailing zeros, and minus zero
// is written "0". Plain notation runs from 0.00001 up to fifteen whole digits. Beyond that range
// an E form with a signed exponent of at least two digits is used, so 0.000001 is "1E-06", and
// 999999999999999.5, which rounds to sixteen digits, becomes "1E+15".
INSTANTIATE_TEST_SUITE_P(
    Doubles, NumberTextTest,
    testing::Values(
        TextRow{"Index", 70 / (1.75 * 1.75), "22.8571428571429"},
        TextRow{"IndexLiteral", 22.857142857142858, "22.8571428571429"},
        TextRow{"NoiseDropped", 182.60000000000002, "182.6"}, TextRow{"WholeDouble", 35.0, "35"},
        TextRow{"Half", 0.5, "0.5"}, TextRow{"ThreeHundredFifty", 350.0, "350"},
        TextRow{"Negative", -0.25, "-0.25"}, TextRow{"Zero", 0.0, "0"},
        TextRow{"MinusZero", -0.0, "0"}, TextRow{"PointOnePlusPointTwo", 0.1 + 0.2, "0.3"},
        TextRow{"Third", 1.0 / 3, "0.333333333333333"},
        TextRow{"TwoThirds", 2.0 / 3, "0.666666666666667"},
        TextRow{"TinyHeightIndex", 7000000000.0, "7000000000"},
        TextRow{"FifteenWholeDigits", 123456789012345.0, "123456789012345"},
        TextRow{"RoundsDownBelowFifteenDigits", 999999999999999.4, "999999999999999"},
        TextRow{"RoundsUpToSixteenDigits", 999999999999999.5, "1E+15"},
        TextRow{"SixteenDigits", 1e15, "1E+15"}, TextRow{"Large", 1.5e20, "1.5E+20"},
        TextRow{"LargeNegative", -1.5e20, "-1.5E+20"},
        TextRow{"LargeManyDigits", 1234567890123456789.0, "1.23456789012346E+18"},
        TextRow{"FourZerosAfterPoint", 0.00001, "0.00001"},
        TextRow{"SmallWithDigits", 0.0000123, "0.0000123"}, TextRow{"FiveZeros", 0.000001, "1E-06"},
        TextRow{"Tiny", 7e-7, "7E-07"}, TextRow{"VeryTiny", 1e-300, "1E-300"},
        TextRow{"LargestDouble", std::numeric_limits<double>::max(), "1.79769313486231E+308"},
        TextRow{"SmallestDenormal", std::numeric_limits<double>::denorm_min(),
                "4.94065645841247E-324"},
        TextRow{"Infinity", kInfinity, "Infinity"},
        TextRow{"NegativeInfinity", -kInfinity, "-Infinity"},
        TextRow{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NaN"}),
    rowName<TextRow>);

// Whole numbers are written as plain digits with a leading minus, including the long long minimum,
// whose magnitude has no positive counterpart.
TEST(NumberText, WritesWholeNumbersAsDigits) {
    EXPECT_EQ(NumberText(std::int16_t(1449)), "1449");
    EXPECT_EQ(NumberText(std::int16_t(-603)), "-603");
    EXPECT_EQ(NumberText(std::int16_t(0)), "0");
    EXPECT_EQ(NumberText(std::numeric_limits<std::int16_t>::min()), "-32768");
    EXPECT_EQ(NumberText(std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// The written text reads back as the value rounded to fifteen digits, and writing that value again
// gives the same text. A shown result that is read and shown again therefore does not drift.
TEST(NumberText, ReadsBackAsTheValueRoundedToFifteenDigits) {
    for (double value : {22.857142857142858, 1e15, 1.5e-7, -1234567890123456789.0, 0.1 + 0.2,
                         std::numeric_limits<double>::max(), 4.94065645841247e-324}) {
        const std::string text = NumberText(value);
        EXPECT_EQ(ReadNumber(text), TextRoundTrip(value)) << text;
        EXPECT_EQ(NumberText(ReadNumber(text)), text);
    }
}

// TextRoundTrip gives the double that the fifteen-digit text stands for, so 0.1 + 0.2, written
// "0.3", becomes exactly 0.3.
TEST(TextRoundTrip, RoundsToFifteenSignificantDigits) {
    EXPECT_EQ(TextRoundTrip(0.1 + 0.2), 0.3);
    EXPECT_EQ(TextRoundTrip(22.857142857142858), 22.8571428571429);
    EXPECT_EQ(TextRoundTrip(182.60000000000002), 182.6);
    EXPECT_EQ(TextRoundTrip(-603), -603);
    // An infinity passes through, so the caller's check still catches it.
    EXPECT_EQ(TextRoundTrip(kInfinity), kInfinity);
}

// ResultText adds no blank of its own. A unit phrase carries its leading blank where one is
// wanted, as " lb's" does and "% above your ideal weight" does not. With no unit the number stands
// alone, and a ready text such as a range passes through unchanged.
TEST(ResultText, PutsTheUnitPhraseDirectlyAfterTheNumber) {
    EXPECT_EQ(ResultText(std::int16_t(154), " lb's"), "154 lb's");
    EXPECT_EQ(ResultText(std::int16_t(-603), " cal's per day"), "-603 cal's per day");
    EXPECT_EQ(ResultText(22.857142857142858), "22.8571428571429");
    EXPECT_EQ(ResultText(182.60000000000002, " cm's"), "182.6 cm's");
    EXPECT_EQ(ResultText(std::int16_t(12), "% above your ideal weight"),
              "12% above your ideal weight");
    EXPECT_EQ(ResultText("2271 to 2581", " calories"), "2271 to 2581 calories");
}

// ------------------------------------------------------ AnsweredGroupCount

TEST(AnsweredGroupCount, CountsEntriesWithASelectedButton) {
    // Each OptionEntry lists the buttons that make up one group. The first argument holds the
    // selected buttons.
    const OptionEntry entries[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11}};
    EXPECT_EQ(AnsweredGroupCount({}, entries), 0);
    EXPECT_EQ(AnsweredGroupCount({2, 3}, entries), 2);
    // A six-button frame listed as three entries adds one at most.
    EXPECT_EQ(AnsweredGroupCount({8}, entries), 1);
    // 1, 4, 10 and 11 each fall in a different entry, so all four count.
    EXPECT_EQ(AnsweredGroupCount({1, 4, 10, 11}, entries), 4);
    // Buttons outside the list do not count.
    EXPECT_EQ(AnsweredGroupCount({12, 13}, entries), 0);
}

// ------------------------------------------------------------ FeetInchesText

struct FeetRow {
    const char *name;
    std::string text;
    // When set, inchCharacters limits how many characters the inches are read from; when empty,
    // the inches are read to the end. apostrophe is the expected hasApostrophe.
    std::optional<std::size_t> inchCharacters;
    bool apostrophe;
    double feet;
    double inches;
};

class FeetInchesTextTest : public testing::TestWithParam<FeetRow> {};

TEST_P(FeetInchesTextTest, SplitsFeetAndInches) {
    const FeetRow &row = GetParam();
    const FeetInches height = FeetInchesText(row.text, row.inchCharacters);
    EXPECT_EQ(height.hasApostrophe, row.apostrophe);
    EXPECT_EQ(height.feet, row.feet);
    EXPECT_EQ(height.inches, row.inches);
    // The total must be feet * 12 plus inches, and it becomes infinite when the inches are.
    EXPECT_EQ(height.totalInches(), row.feet * 12 + row.inches);
}

// Feet come from the first character alone, the apostrophe flag from the second, and inches from
// the third character on, read leniently. So "511" gives 5 feet 1 inch. "10'2" gives 1 foot and no
// apostrophe, with inches starting at the apostrophe and reading 0. A letter as feet gives 0.
// Positions count characters, not bytes, as the accented and typographic rows show. With
// inchCharacters of 2, "5'11.5" reads only "11".
INSTANTIATE_TEST_SUITE_P(
    Heights, FeetInchesTextTest,
    testing::Values(
        FeetRow{"FiveEleven", "5'11", {}, true, 5, 11}, FeetRow{"SixFoot", "6'0", {}, true, 6, 0},
        FeetRow{"HalfInch", "5'6.5", {}, true, 5, 6.5},
        FeetRow{"OneCharacter", "5", {}, false, 5, 0},
        FeetRow{"NoApostrophe", "511", {}, false, 5, 1},
        FeetRow{"ZeroFeet", "0'11", {}, true, 0, 11}, FeetRow{"Empty", "", {}, false, 0, 0},
        FeetRow{"NoInches", "5'", {}, true, 5, 0}, FeetRow{"LetterFeet", "x'11", {}, true, 0, 11},
        FeetRow{"TwoDigitFeet", "10'2", {}, false, 1, 0},
        FeetRow{"AccentedFirstCharacter", "\xC3\xA9'11", {}, true, 0, 11},
        FeetRow{"TypographicApostrophe",
                "5\xE2\x80\x99"
                "11",
                {},
                false,
                5,
                11},
        FeetRow{"HugeInches", "5'9999", {}, true, 5, 9999},
        FeetRow{"InchesBeyondDoubleRange", "5'1E400", {}, true, 5, kInfinity},
        FeetRow{"ConverterReadsTwoInchCharacters", "5'11.5", 2, true, 5, 11},
        FeetRow{"ConverterShortInches", "5'1", 2, true, 5, 1},
        FeetRow{"ConverterNoInches", "5'", 2, true, 5, 0}),
    rowName<FeetRow>);

} // namespace
