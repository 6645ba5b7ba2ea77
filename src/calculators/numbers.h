#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How every calculator reads what was typed, rounds, and writes its results.
// Plain standard C++, independent of the locale: "." is the only decimal point.
namespace tavelin {

inline constexpr double PoundsPerKilogram = 2.205;
inline constexpr double CentimetresPerInch = 2.54;
inline constexpr int InchesPerFoot = 12;
inline constexpr double KilojoulesPerCalorie = 4.184;

// A digit 0 to 9 (std::isdigit would ask the locale).
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number a text begins with; 0 when it begins with none. Blanks, tabs and
// line feeds are skipped wherever they stand ("1 80" reads 180). Then an
// optional sign, digits with at most one ".", and an optional exponent
// (E or e, optional sign, digits); reading stops at the first character that
// does not fit, and an E that no digit follows is not part of the number
// ("1E" reads 1). Neither D exponents nor &H / &O prefixes are numbers here.
// A number beyond the double range reads as an infinity (so callers can tell),
// one too small to hold reads as 0. Any length of text is read in one pass.
double ReadNumber(std::string_view text);

// The value of a text that is exactly one number of the form above, apart
// from blanks, tabs and line feeds before and after it: no blanks inside and
// no decimal comma. Commas may separate the thousands of the whole part, each
// before a group of exactly three digits after one to three leading digits
// that do not begin with 0 (1,000 and 12,345.6 are 1000 and 12345.6; 1,5,
// 150,9, 1,00 and 0,500 fail). Such a text is the number it writes, which
// ReadNumber, stopping at the first comma, does not give; any other accepted
// text gives what ReadNumber gives. Fails as well for a number beyond the
// double range, since no window could use it.
std::optional<double> StrictNumber(std::string_view text);

// The whole number nearest to `value`, halves to the even neighbour; fails
// when that lies outside -32768..32767 or `value` is not finite.
std::optional<std::int16_t> RoundHalfEven(double value);

// A whole number as its digits, "-" before a negative one.
std::string WholeNumberText(long long whole);

// A double rounded to 15 significant digits in plain decimal notation, without
// trailing zeros (22.8571428571429, 182.6, 35, 0.5, -0.25), as long as it has
// at most 15 digits before the point and at most four zeros after it (1E-5 and
// above in size, below 1E15). Beyond that, plain notation would print zeros
// that are not significant or bury the digits behind a run of zeros, so the
// value is written as one digit, the other significant digits after a point,
// "E", a sign and at least two exponent digits (1.5E+20, 7E-07), which
// ReadNumber reads back. The largest doubles, which would round up beyond the
// double range, are written 1.79769313486231E+308. Non-finite values, which no
// window writes, are "Infinity", "-Infinity" and "NaN".
std::string NumberText(double value);

template <std::integral Whole> std::string NumberText(Whole whole) {
    return WholeNumberText(static_cast<long long>(whole));
}

// ReadNumber of NumberText: the value rounded to 15 significant digits.
double TextRoundTrip(double value);

// What a result box shows: the number (or a stored text) followed directly by
// the window's unit phrase, which brings its own leading blank where it has one.
std::string ResultText(std::string_view storedText, std::string_view unitPhrase = {});
std::string ResultText(double value, std::string_view unitPhrase = {});

template <std::integral Whole>
std::string ResultText(Whole whole, std::string_view unitPhrase = {}) {
    return ResultText(std::string_view(NumberText(whole)), unitPhrase);
}

// A height typed as #'## (feet digit, apostrophe, inches). Characters are
// counted as UTF-8 code points, so "second character" means what the user sees.
struct FeetInches {
    bool hasApostrophe = false; // the second character is "'"
    double feet = 0;            // ReadNumber of the first character alone
    double inches = 0;          // ReadNumber from the third character on

    double totalInches() const { return feet * InchesPerFoot + inches; }
};

// `inchCharacters` limits the inches to that many characters from the third
// on (the converter reads two); by default they run to the end of the text.
FeetInches FeetInchesText(std::string_view text,
                          std::optional<std::size_t> inchCharacters = std::nullopt);

} // namespace tavelin
