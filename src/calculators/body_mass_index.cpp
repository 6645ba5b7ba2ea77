/*
 * Turns a typed weight and height into a body mass index. Both texts are read as numbers, and an
 * infinite one ends the press with an empty outcome. The unit cases are tried in a fixed order.
 * The first whose two buttons are both selected and whose numbers are both above zero converts the
 * weight to kilograms and the height to metres, then divides the weight by the height squared.
 */
#include "calculators/body_mass_index.h"

#include "calculators/numbers.h"

#include <cmath>

namespace tavelin {
namespace {

using namespace bmi_options;

struct UnitCase {
    Button weightUnit;
    Button heightUnit;
};

// Tested in this order, each on its own.
constexpr UnitCase kCases[] = {
    {Kilograms, Centimetres},
    {Pounds, Inches},
    {Kilograms, Inches},
    {Pounds, Centimetres},
};

} // namespace

BmiOutcome bodyMassIndexOutcome(const BmiInput &input) {
    const double weight = ReadNumber(input.weight);
    const double height = ReadNumber(input.height);
    if (std::isinf(weight) || std::isinf(height))
        return {};

    for (const UnitCase &units : kCases) {
        // The `!(x > 0)` form also rejects NaN, because every comparison with NaN is false. A
        // skipped case moves on to the next pair of units.
        if (!input.options.isSelected(units.weightUnit) ||
            !input.options.isSelected(units.heightUnit) || !(weight > 0) || !(height > 0))
            continue;
        const double kilograms = units.weightUnit == Pounds ? weight / PoundsPerKilogram : weight;
        const double metres =
            (units.heightUnit == Inches ? height * CentimetresPerInch : height) / 100;
        // A square of 0 or beyond the double range leaves no index to show.
        const double square = metres * metres;
        if (square == 0 || !std::isfinite(square))
            return {};
        // For example, 70 kg and 175 cm give 1.75 m and a square of 3.0625, so the index is 70 /
        // 3.0625 ≈ 22.857. It is passed on unrounded.
        const double index = kilograms / square;
        if (!std::isfinite(index))
            return {};
        return {.index = NumberText(index), .showCaption = true};
    }
    return {};
}

} // namespace tavelin
