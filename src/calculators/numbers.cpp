/*
 * Reads numbers from typed text and writes them back in a fixed 15-significant-digit form, without
 * consulting the locale. Both readers go through scan, which reduces text to its significant
 * digits and a decimal exponent, and Scanned::value, which hands that pair to std::from_chars for
 * correct rounding. ReadNumber skips blanks anywhere and takes whatever prefix forms a number.
 * StrictNumber trims the ends, removes well-formed thousands separators, and then requires the
 * scan to cover the whole text. NumberText formats through std::to_chars in scientific form and
 * rearranges the digits into plain or E notation; TextRoundTrip feeds that text back into
 * ReadNumber.
 */
#include "calculators/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tavelin {
namespace {

// Only space, tab and line feed count as blanks; a carriage return ends a number.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Enough digits to round any decimal correctly (a halfway point between two
// doubles has at most 767 significant digits); beyond them only whether a
// dropped digit was non-zero matters.
constexpr std::size_t kKeptDigits = 800;

// Exponents beyond these put the value out of the double range whatever the digits.
constexpr long long kOverflowExponent = 400;
constexpr long long kUnderflowExponent = -400;
// Caps the typed exponent so that accumulating its digits cannot overflow long long; the cap lies
// far beyond ±400, so a capped exponent still takes the infinity or zero path.
constexpr long long kExponentCap = 1'000'000'000;

// Walks a text, passing over blanks where the caller asks for it.
class Cursor {
public:
    Cursor(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {}

    // peek moves pos_ past blanks before it reads, so the following advance steps over the
    // character peek returned. At the end it returns '\0', which matches no digit, sign or E and
    // so ends every loop.
    char peek() {
        if (skipBlanks_)
            while (pos_ < text_.size() && isBlank(text_[pos_]))
                ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }
    std::size_t position() const { return pos_; }

private:
    std::string_view text_;
    bool skipBlanks_;
    std::size_t pos_ = 0;
};

// A number as read: 0.<digits> x 10^exponent.
struct Scanned {
    bool found = false; // a digit stood where the number begins
    bool negative = false;
    std::string digits; // significant digits, no leading zeros
    long long exponent = 0;
    std::size_t end = 0; // just after the number's last character

    double value() const;
};

// The digits stand for 0.d1d2..., so digits "125" with exponent 3 give 125. Beyond ±400 the answer
// is settled without parsing, since even 800 digits cannot bring 1E400 or 1E-400 back into the
// double range.
double Scanned::value() const {
    if (digits.empty())
        return 0;
    const double sign = negative ? -1.0 : 1.0;
    if (exponent > kOverflowExponent)
        return sign * std::numeric_limits<double>::infinity();
    if (exponent < kUnderflowExponent)
        return 0;
    std::string text = "0." + digits + "e" + std::to_string(exponent);
    double magnitude = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // For example, digits "5" with exponent 309 make 5E308, which is too large, and it becomes an
    // infinity carrying the sign read.
    if (ec == std::errc::result_out_of_range)
        return exponent > 0 ? sign * std::numeric_limits<double>::infinity() : 0.0;
    if (ec != std::errc())
        return 0;
    return sign * magnitude;
}

// For "-0.0250e2": the sign is negative, the zero before the point is skipped, the zero after the
// point lowers the exponent to -1, the digits become "250", and E2 raises the exponent to 1,
// giving -0.25e1 = -2.5.
Scanned scan(std::string_view text, bool skipBlanks) {
    Scanned number;
    Cursor at(text, skipBlanks);
    bool dropped = false; // a non-zero digit beyond kKeptDigits

    if (at.peek() == '+' || at.peek() == '-') {
        number.negative = at.peek() == '-';
        at.advance();
    }
    bool point = false;
    for (char c = at.peek(); isDigit(c) || (c == '.' && !point); c = at.peek()) {
        at.advance();
        if (c == '.') {
            point = true;
            continue;
        }
        number.found = true;
        // Leading zeros are not stored; after the point, each one shifts the exponent down, so
        // "0.05" keeps "5" with exponent -1.
        if (number.digits.empty() && c == '0') {
            if (point)
                --number.exponent;
            continue;
        }
        if (number.digits.size() < kKeptDigits)
            number.digits += c;
        else
            dropped = dropped || c != '0';
        // Each digit before the point raises the exponent, including dropped ones, so "123"
        // becomes 0.123e3 and the magnitude stays right past kKeptDigits.
        if (!point)
            ++number.exponent;
    }
    if (!number.found)
        return number;
    // A trailing '1' stands for the non-zero digits that were dropped, so a value just above a
    // halfway point does not round as if it sat exactly on it.
    if (dropped)
        number.digits += '1';
    // The end is fixed before any exponent is read, so in "1E" the number ends after the 1, and
    // StrictNumber then rejects the text.
    number.end = at.position();

    // An exponent counts only when at least one digit follows its E.
    if (at.peek() == 'E' || at.peek() == 'e') {
        at.advance();
        bool negativeExponent = false;
        if (at.peek() == '+' || at.peek() == '-') {
            negativeExponent = at.peek() == '-';
            at.advance();
        }
        if (isDigit(at.peek())) {
            long long exponent = 0;
            for (char c = at.peek(); isDigit(c); c = at.peek()) {
                at.advance();
                exponent = std::min(exponent * 10 + (c - '0'), kExponentCap);
            }
            number.exponent += negativeExponent ? -exponent : exponent;
            number.end = at.position();
        }
    }
    return number;
}

// The text with its thousands separators taken out; nothing when a comma
// stands anywhere else. `text` has no blanks at either end.
std::optional<std::string> withoutSeparators(std::string_view text) {
    std::string plain(text);
    if (text.find(',') == std::string_view::npos)
        return plain;
    const std::size_t start = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::size_t wholeEnd = text.find_first_not_of("0123456789,", start);
    const std::string_view whole = text.substr(start, wholeEnd - start);
    // A comma after the whole part, for example among the decimals, rejects the text.
    if (wholeEnd != std::string_view::npos && text.find(',', wholeEnd) != std::string_view::npos)
        return std::nullopt;
    const std::size_t lead = whole.find(',');
    // Every group after the first is a comma plus three digits. "12,345" has lead 2 and 4
    // characters after it, so it passes; "1,00" leaves 3 and fails.
    if (lead == 0 || lead > 3 || whole[0] == '0' || (whole.size() - lead) % 4 != 0)
        return std::nullopt;
    for (std::size_t comma = lead; comma < whole.size(); comma += 4)
        if (whole[comma] != ',' || whole.substr(comma + 1, 3).find(',') != std::string_view::npos)
            return std::nullopt;
    std::erase(plain, ',');
    return plain;
}

// Steps over one UTF-8 code point by its lead byte: a lead of 0xC3 spans 2 bytes. Continuation or
// other bytes count as one, and the step is clamped at the text end.
std::size_t afterCharacter(std::string_view text, std::size_t i) {
    if (i >= text.size())
        return text.size();
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(text.size(), i + length);
}

// The largest 15-digit number below the largest double, 1.79769313486231E+308.
constexpr std::string_view kLargestDigits = "179769313486231";

// The exponent gets at least two digits: 7 gives "E+07", -7 gives "E-07" and 308 gives "E+308".
std::string exponentText(int exponent) {
    std::string text = exponent < 0 ? "E-" : "E+";
    const int size = std::abs(exponent);
    if (size < 10)
        text += '0';
    return text + std::to_string(size);
}

} // namespace

double ReadNumber(std::string_view text) {
    return scan(text, true).value();
}

// Inner blanks are not skipped here, so "1 0" scans only to position 1 and fails.
std::optional<double> StrictNumber(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::string> plain =
        withoutSeparators(text.substr(first, text.find_last_not_of(" \t\n") - first + 1));
    if (!plain)
        return std::nullopt;
    const Scanned number = scan(*plain, false);
    if (!number.found || number.end != plain->size())
        return std::nullopt;
    const double value = number.value();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The fraction from floor is exact. 2.5 stays 2 and 3.5 becomes 4; for -2.5 the floor is -3, fmod
// gives -1, and the result is -2. The range is checked after rounding, so 32767.5 fails.
std::optional<std::int16_t> RoundHalfEven(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0))
        whole += 1;
    if (whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::string WholeNumberText(long long whole) {
    return std::to_string(whole);
}

std::string NumberText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0)
        return "0";

    // d.dddddddddddddde[+-]xx: 15 significant digits, correctly rounded.
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 14);
    const std::string_view scientific(buffer, std::size_t(written.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits =
        std::string(scientific.substr(0, 1)) + std::string(scientific.substr(2, e - 2));
    int exponent = 0;
    // std::from_chars accepts no leading '+', so it is stepped over.
    std::from_chars(scientific.data() + e + (scientific[e + 1] == '+' ? 2 : 1),
                    scientific.data() + scientific.size(), exponent);
    // Rounding the largest doubles up would write a number no double can hold.
    if (exponent == 308 && digits > kLargestDigits)
        digits = kLargestDigits;
    // The value is non-zero, so the first digit is 1 to 9 and the digits never become empty. 182.6
    // gives "1826" with exponent 2.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = value < 0 ? "-" : "";
    // The E form begins at 1E15 and below 1E-5: 1E20 becomes digits "1" with exponent 20, written
    // "1E+20".
    if (exponent > 14 || exponent < -5) {
        text += digits[0];
        if (digits.size() > 1)
            text += "." + digits.substr(1);
        return text + exponentText(exponent);
    }
    // Exponent -3 with digits "125" writes "0.00125".
    if (exponent < 0)
        return text + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    const auto wholeDigits = std::size_t(exponent) + 1;
    // Whole numbers are padded with zeros: digits "1" with exponent 3 write "1000".
    if (digits.size() <= wholeDigits)
        return text + digits + std::string(wholeDigits - digits.size(), '0');
    return text + digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

double TextRoundTrip(double value) {
    // An infinity stays one, so the caller's range check still sees it.
    if (!std::isfinite(value))
        return value;
    return ReadNumber(NumberText(value));
}

std::string ResultText(std::string_view storedText, std::string_view unitPhrase) {
    std::string text(storedText);
    text += unitPhrase;
    return text;
}

std::string ResultText(double value, std::string_view unitPhrase) {
    return ResultText(std::string_view(NumberText(value)), unitPhrase);
}

// For "5'11\"" with two inch characters, inchesEnd stops at 4 before the inch mark, giving 5 feet
// and 11 inches. An empty text yields zeros and no apostrophe.
FeetInches FeetInchesText(std::string_view text, std::optional<std::size_t> inchCharacters) {
    const std::size_t second = afterCharacter(text, 0);
    const std::size_t third = afterCharacter(text, second);
    std::size_t inchesEnd = text.size();
    if (inchCharacters) {
        inchesEnd = third;
        for (std::size_t n = 0; n < *inchCharacters && inchesEnd < text.size(); ++n)
            inchesEnd = afterCharacter(text, inchesEnd);
    }
    return FeetInches{
        .hasApostrophe = text.substr(second, third - second) == "'",
        .feet = ReadNumber(text.substr(0, second)),
        .inches = ReadNumber(text.substr(third, inchesEnd - third)),
    };
}

} // namespace tavelin
