/*
 * Counts the entries with a selected button, testing an entry's second button only when it is
 * non-zero.
 */
#include "calculators/option_buttons.h"

namespace tavelin {

int AnsweredGroupCount(const OptionButtons &options, std::span<const OptionEntry> entries) {
    int count = 0;
    for (const OptionEntry &entry : entries)
        if (options.isSelected(entry.first) ||
            (entry.second != 0 && options.isSelected(entry.second)))
            ++count;
    return count;
}

} // namespace tavelin
