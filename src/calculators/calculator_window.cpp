#include "calculators/calculator_window.h"

#include "shell/control_builder.h"
#include "shell/designed_window.h"

#include <QAbstractButton>
#include <QRadioButton>

namespace tavelin {

std::string boxText(const DesignedWindow &window, const char *box) {
    QWidget *control = window.control(box);
    Q_ASSERT_X(control, "boxText", box);
    return control ? controlText(control).toStdString() : std::string();
}

OptionButtons selectedOptions(const DesignedWindow &window) {
    static const QLatin1StringView prefix("Option");
    OptionButtons options;
    for (const QRadioButton *button : window.findChildren<QRadioButton *>()) {
        const QString name = button->objectName();
        bool numbered = false;
        const int number = name.mid(prefix.size()).toInt(&numbered);
        if (button->isChecked() && name.startsWith(prefix) && numbered)
            options.select(number);
    }
    return options;
}

void writeText(DesignedWindow &window, const char *control,
               const std::optional<std::string> &text) {
    if (!text)
        return;
    QWidget *target = window.control(control);
    Q_ASSERT_X(target, "writeText", control);
    if (target)
        setControlText(target, QString::fromStdString(*text));
}

void emptyBoxes(DesignedWindow &window, std::initializer_list<const char *> boxes) {
    for (const char *box : boxes)
        writeText(window, box, std::string());
}

void setShown(DesignedWindow &window, const char *control, bool shown) {
    QWidget *target = window.control(control);
    Q_ASSERT_X(target, "setShown", control);
    if (target)
        target->setVisible(shown);
}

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

void onClick(DesignedWindow *window, const char *button, void (*handler)(DesignedWindow &)) {
    auto *source = window->control<QAbstractButton>(button);
    Q_ASSERT_X(source, "onClick", button);
    QObject::connect(source, &QAbstractButton::clicked, window,
                     [window, handler] { handler(*window); });
}

} // namespace tavelin
