#pragma once

#include "calculators/option_buttons.h"
#include "shell/window_design.h"

#include <initializer_list>
#include <optional>
#include <string>

namespace tavelin {

class DesignedWindow;

// What a calculator's handlers do with their window: read what it shows, hand
// it to the rules, write back what the rules return. No handler computes.

// The text of a box, as UTF-8.
std::string boxText(const DesignedWindow &window, const char *box);

// Every option button of the window (named OptionN) that is selected.
OptionButtons selectedOptions(const DesignedWindow &window);

// Sets the text of a box or the caption of a label; nothing when `text` holds no value.
void writeText(DesignedWindow &window, const char *control, const std::optional<std::string> &text);

// Empties the boxes, in the order given.
void emptyBoxes(DesignedWindow &window, std::initializer_list<const char *> boxes);

void setShown(DesignedWindow &window, const char *control, bool shown);

// An option button of a frame at the calculators' usual indent (x 240), one
// line (255) high; without a font it takes the window's.
ControlDesign optionButton(std::string_view name, std::string_view frame, int top, int width,
                           std::string_view caption, std::optional<FontSpec> font = {});

// Runs `handler` on the window whenever `button` is clicked.
void onClick(DesignedWindow *window, const char *button, void (*handler)(DesignedWindow &));

} // namespace tavelin
