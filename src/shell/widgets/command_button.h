#pragma once

#include <QPushButton>

class QStyleOptionButton;

namespace tavelin {

// A command button shows the default button's outline only where Enter
// presses it: as the design's default button, or while it has the focus.
// QDialog would mark its first button default whenever the focus is in a box.
class CommandButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void initStyleOption(QStyleOptionButton *option) const override;
};

} // namespace tavelin
