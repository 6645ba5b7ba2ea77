#pragma once

#include "calculators/option_buttons.h"
#include "shell/window_design.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QRadioButton;
class QWidget;

namespace tavelin {

class DesignedWindow;

// What a calculator's handlers do with their window: read what it shows, hand
// it to the rules, write back what the rules return. No handler computes.

// The text of a box, as UTF-8.
std::string boxText(const QWidget *box);

// Sets the text of a box or the caption of a label; nothing when `text` holds no value.
void writeText(QWidget *control, const std::optional<std::string> &text);

// Empties the boxes, in the order given.
void emptyBoxes(std::initializer_list<QWidget *> boxes);

// A window's option buttons, bound once, each with the number the rules know
// it by: the number in its name (Option5 is 5).
class NumberedOptions {
public:
    NumberedOptions(const DesignedWindow &window, std::initializer_list<int> numbers);

    // The buttons that are selected now.
    OptionButtons selected() const;

private:
    std::vector<std::pair<int, QRadioButton *>> buttons_;
};

// An option button of a frame at the calculators' usual indent (x 240), one
// line (255) high; without a font it takes the window's.
ControlDesign optionButton(std::string_view name, std::string_view frame, int top, int width,
                           std::string_view caption, std::optional<FontSpec> font = {});

} // namespace tavelin
