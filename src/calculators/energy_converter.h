#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavelin {

// What the Kilojoule / Calorie Converter writes into the other box when one of
// its two buttons is pressed: a whole number without a unit, or nothing at all
// when the typed amount is not above 0 and below the button's bound. An amount
// may have thousands separators (1,000); a text that begins with an amount in
// range and goes on with other characters (70kg) converts the amount it
// begins with.
std::optional<std::string> caloriesFromKilojoules(std::string_view kilojoules); // Text1
std::optional<std::string> kilojoulesFromCalories(std::string_view calories);   // Text2

} // namespace tavelin
