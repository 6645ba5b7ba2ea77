/*
 * Clears the default-button outline from the button's style options unless its "defaultButton"
 * property is set or it has focus.
 */
#include "shell/widgets/command_button.h"

#include <QStyleOptionButton>

namespace tavelin {

void CommandButton::initStyleOption(QStyleOptionButton *option) const {
    QPushButton::initStyleOption(option);
    // Runs after the base fill so this clearing wins over its choice.
    if (!property("defaultButton").toBool() && !hasFocus())
        option->features &= ~QStyleOptionButton::DefaultButton;
}

} // namespace tavelin
