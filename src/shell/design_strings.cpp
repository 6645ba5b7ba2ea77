/*
 * Gives a copy of a window design whose string views point at text held by this DesignStrings
 * instead of the source's storage.
 */
#include "shell/design_strings.h"

namespace tavelin {
namespace {

FontSpec copyFont(FontSpec font, DesignStrings &strings) {
    font.face = strings.keep(std::string(font.face));
    return font;
}

} // namespace

WindowDesign DesignStrings::copy(const WindowDesign &design) {
    const auto own = [this](std::string_view text) {
        // Empty views are left as they are and add nothing to the kept text.
        return text.empty() ? text : keep(std::string(text));
    };
    WindowDesign copied = design;
    // The window font's face is copied even when empty.
    copied.font = copyFont(design.font, *this);
    for (ControlDesign &c : copied.controls) {
        c.name = own(c.name);
        c.container = own(c.container);
        c.text = own(c.text);
        c.content = own(c.content);
        c.picture = own(c.picture);
        c.pointer = own(c.pointer);
        if (c.font)
            c.font = copyFont(*c.font, *this);
    }
    for (std::string_view &name : copied.tabOrder)
        name = own(name);
    return copied;
}

} // namespace tavelin
