// Feeds arbitrary bytes to the number handling and to the calculators' rules,
// as if typed into their boxes, and checks what must always hold.
#include "calculators/basal_metabolic_rate.h"
#include "calculators/body_mass_index.h"
#include "calculators/energy_converter.h"
#include "calculators/numbers.h"
#include "calculators/unit_converter.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

using namespace tavelin;

namespace {

// Aborts on a broken rule so the fuzzer keeps the input. At most 200 bytes of it are echoed, and
// the echo stops early at a zero byte.
void require(bool holds, const char *what, std::string_view text) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\ninput (%zu bytes): %.*s\n", what, text.size(),
                 int(std::min<std::size_t>(text.size(), 200)), text.data());
    std::abort();
}

void checkRounding(double value, std::string_view input) {
    const std::optional<std::int16_t> whole = RoundHalfEven(value);
    // A value must give an int16 exactly when it rounds into -32768..32767. For example, 32767.4
    // gives 32767 and 32767.5 is rejected, while -32768.5 is accepted because half-even rounding
    // takes it to -32768.
    const bool inRange = std::isfinite(value) && value < 32767.5 && value >= -32768.5;
    require(whole.has_value() == inRange, "RoundHalfEven fails exactly outside the range", input);
    if (whole)
        require(std::fabs(*whole - value) <= 0.5, "RoundHalfEven gives the nearest whole", input);
}

void checkText(double value, std::string_view input) {
    const std::string text = NumberText(value);
    // Infinite and NaN values are checked only for not crashing.
    if (!std::isfinite(value))
        return;
    require(!text.empty() && text.size() <= 24, "NumberText stays short", input);
    const double back = ReadNumber(text);
    require(std::isfinite(back), "NumberText reads back as a finite number", input);
    require(back == TextRoundTrip(value), "TextRoundTrip is ReadNumber of NumberText", input);
    // StrictNumber must accept every text NumberText writes and read it to the same value.
    require(StrictNumber(text) == back, "a written number is one whole number", input);
    // Subnormal doubles hold fewer than 15 digits, so only normal ones can
    // keep all of them through the text.
    if (std::fpclassify(value) == FP_SUBNORMAL)
        return;
    // A normal double must keep the same text when written again and stay within a relative error
    // of 1e-14.
    require(NumberText(back) == text, "the 15-digit value reads back unchanged", input);
    require(std::fabs(back - value) <= std::fabs(value) * 1e-14, "15 digits are kept", input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    const double read = ReadNumber(text);
    // A huge typed value may read as infinity, but no text may read as NaN.
    require(!std::isnan(read), "ReadNumber never gives NaN", text);
    // Without its thousands separators, a strictly read text reads the same.
    const std::optional<double> strict = StrictNumber(text);
    if (strict) {
        std::string plain(text);
        // Commas are removed before the plain read, so 1,000 read strictly must equal ReadNumber
        // of 1000.
        std::erase(plain, ',');
        require(*strict == ReadNumber(plain) && std::isfinite(*strict),
                "StrictNumber agrees with ReadNumber", text);
    }
    checkRounding(read, text);
    checkText(read, text);

    // Whatever the bytes, the feet part must come out as a whole number from 0 to 9.
    const FeetInches height = FeetInchesText(text);
    require(height.feet >= 0 && height.feet <= 9 && height.feet == std::floor(height.feet),
            "feet are one digit", text);

    // The same bytes taken as a double reach values no typed text gives.
    if (size >= sizeof(double)) {
        // memcpy reinterprets the leading bytes as a double, reaching NaN, infinities and
        // subnormals.
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkRounding(raw, text);
        checkText(raw, text);
    }

    // Every box of both calculators; the first byte picks the option buttons.
    const unsigned options = size > 0 ? data[0] : 0;
    const std::string typed(text);
    // Bits 0 to 3 each pick one button of a two-button group, and bits 5 to 7, taken modulo 6,
    // pick the activity button. Byte 0 gives buttons 2, 4, 5, 12 and 14.
    OptionButtons bmr{options & 1 ? 1 : 2, options & 2 ? 3 : 4, 5 + int(options >> 5) % 6,
                      options & 4 ? 11 : 12, options & 8 ? 13 : 14};
    // The fuzzed text replaces one box at a time while the others keep valid values, so each box's
    // own handling is reached.
    for (int box = 0; box < 3; ++box) {
        BmrInput input{"80", "5'11", "40", bmr};
        (box == 0 ? input.weight : box == 1 ? input.height : input.age) = typed;
        const BmrOutcome outcome = metabolicRateOutcome(input);
        require(outcome.metabolicRate.has_value() == outcome.dailyTotal.has_value(),
                "both results or neither", text);
        require(!(outcome.height && outcome.metabolicRate), "a marker writes no result", text);
    }
    const OptionButtons bmi{options & 16 ? 1 : 2, options & 32 ? 3 : 4};
    // Checked only for not crashing or aborting.
    bodyMassIndexOutcome({typed, "175", bmi});
    bodyMassIndexOutcome({"70", typed, bmi});

    // Both converters: every amount in range converts, to whole digits alone;
    // an amount with thousands separators counts whole.
    const double amount = strict.value_or(read);
    // Both bounds are exclusive: an amount converts only when it lies strictly between 0 and its
    // bound.
    const std::pair<std::optional<std::string>, double> energy[] = {
        {caloriesFromKilojoules(typed), 32636},
        {kilojoulesFromCalories(typed), 7801},
    };
    for (const auto &[result, bound] : energy) {
        require(result.has_value() == (amount > 0 && amount < bound), "converts exactly in range",
                text);
        require(!result || (!result->empty() &&
                            result->find_first_not_of("0123456789") == std::string::npos),
                "a conversion writes a whole number", text);
    }
    for (const ConversionMode &mode : ConversionModes()) {
        const UnitConversionOutcome outcome =
            unitConversionOutcome({typed, std::string(mode.kind), std::string(mode.direction)});
        const bool feetAndInches = mode.kind == "Body Height" && mode.direction.starts_with('I');
        // In every mode the error marker appears exactly when the plain read gives zero.
        require((outcome.value == "Error - Try Again") == (read == 0), "the marker exactly for 0",
                text);
        require(!outcome.value || read == 0 || (feetAndInches && read > 0),
                "only a height in feet and inches has a marker of its own", text);
        require(!(outcome.value && outcome.result), "a marker writes no result", text);
        // A feet-and-inches result needs 3 to 5 bytes with an apostrophe second, as in 5'11.
        require(!(feetAndInches && outcome.result) || (size >= 3 && size <= 5 && text[1] == '\''),
                "only the #'## form converts", text);
    }
    return 0;
}
