#pragma once

#include <optional>
#include <string>

namespace tavelin {

// The Maximum Heart Rate window's two outer heights, in twips: tall enough to
// show the result area, or the input row and buttons only.
inline constexpr int kHeartRateResultHeight = 3150;
inline constexpr int kHeartRateInputHeight = 2040;

// What a Calculate press of the Maximum Heart Rate window writes.
struct MaxHeartRateOutcome {
    std::optional<std::string> age = {};    // text1: emptied when the age is refused
    std::optional<std::string> result = {}; // Text2
    int outerHeightTwips = kHeartRateInputHeight;
};

// 220 less the age in `ageText`, for an age of 1 to 100.
MaxHeartRateOutcome maxHeartRateOutcome(const std::string &ageText);

// What a Calculate press of the Ideal Exercise Heart Rate window writes: the
// age box emptied, or the maximum and its 70, 75, 80 and 85 per cent.
struct ExerciseHeartRateOutcome {
    std::optional<std::string> age = {};
    std::optional<std::string> maximum = {};          // Text2
    std::optional<std::string> trainingRates[4] = {}; // Text3 to Text6
};

ExerciseHeartRateOutcome exerciseHeartRateOutcome(const std::string &ageText);

} // namespace tavelin
