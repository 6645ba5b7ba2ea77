#pragma once

#include <initializer_list>
#include <set>
#include <span>

namespace tavelin {

// Which option buttons of a window are selected, each known by the number in
// its name (Option5 is 5).
class OptionButtons {
public:
    OptionButtons() = default;
    OptionButtons(std::initializer_list<int> selected) : selected_(selected) {}

    void select(int number) { selected_.insert(number); }
    bool isSelected(int number) const { return selected_.contains(number); }

private:
    std::set<int> selected_;
};

// One entry of a window's list of option groups: a pair of buttons, or a
// single button when `second` is 0.
struct OptionEntry {
    int first = 0;
    int second = 0;
};

// How many entries have a selected button. A frame of more than two buttons is
// listed as several entries; only one of them can count.
int AnsweredGroupCount(const OptionButtons &options, std::span<const OptionEntry> entries);

} // namespace tavelin
