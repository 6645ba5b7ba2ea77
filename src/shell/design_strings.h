#pragma once

#include "shell/window_design.h"

#include <deque>
#include <string>
#include <string_view>

namespace tavelin {

// The strings of a design put together at run time. Designs hold string
// views, so what they point into must live as long as the design and never
// move: kept here, a string stays where it is until the store goes, and moving
// the store moves no string.
class DesignStrings {
public:
    DesignStrings() = default;
    DesignStrings(DesignStrings &&) = default;
    DesignStrings &operator=(DesignStrings &&) = default;
    DesignStrings(const DesignStrings &) = delete; // a copy's views would point into the original
    DesignStrings &operator=(const DesignStrings &) = delete;

    std::string_view keep(std::string text) { return strings_.emplace_back(std::move(text)); }

private:
    std::deque<std::string> strings_;
};

// A design built at run time together with the strings it points into.
struct OwnedDesign {
    WindowDesign design;
    DesignStrings strings;
};

} // namespace tavelin
