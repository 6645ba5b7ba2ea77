/*
 * Shared helpers the calculator windows use to read and write boxes and to bind numbered option
 * buttons. Reading and writing go through controlText and setControlText, converted to and from
 * std::string.
 */
#include "calculators/calculator_window.h"

#include "shell/control_text.h"
#include "shell/designed_window.h"

#include <QRadioButton>

namespace tavelin {

std::string boxText(const QWidget *box) {
    return controlText(box).toStdString();
}

// An optional with no value leaves the control unchanged, which is how an outcome says "no
// change". An optional holding an empty string still writes, and so empties the control.
void writeText(QWidget *control, const std::optional<std::string> &text) {
    if (text)
        setControlText(control, QString::fromStdString(*text));
}

// Writes an empty QString to each box in turn.
void emptyBoxes(std::initializer_list<QWidget *> boxes) {
    for (QWidget *box : boxes)
        setControlText(box, QString());
}

// Builds each name from its number, so 5 binds "Option5". It reserves first so the vector grows
// only once.
NumberedOptions::NumberedOptions(const DesignedWindow &window, std::initializer_list<int> numbers) {
    buttons_.reserve(numbers.size());
    for (int number : numbers) {
        const std::string name = "Option" + std::to_string(number);
        buttons_.emplace_back(number, window.bind<QRadioButton>(name.c_str()));
    }
}

// Adds the number of each checked button. If none is checked, select is never called.
OptionButtons NumberedOptions::selected() const {
    OptionButtons options;
    for (const auto &[number, button] : buttons_)
        if (button->isChecked())
            options.select(number);
    return options;
}

// Fixes the indent at 240 and the height at 255. Only the top, width, caption and font vary.
ControlDesign optionButton(std::string_view name, std::string_view frame, int top, int width,
                           std::string_view caption, std::optional<FontSpec> font) {
    return {.kind = ControlKind::OptionButton,
            .name = name,
            .container = frame,
            .left = 240,
            .top = top,
            .width = width,
            .height = 255,
            .text = caption,
            .font = font};
}

} // namespace tavelin
