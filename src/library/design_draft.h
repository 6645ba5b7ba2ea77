#pragma once

#include "shell/design_strings.h"
#include "shell/window_design.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tavelin {

// A window design put together from stored rows: its labels and rules named
// in order (Label1, Label2, ..., Line1, ...), the names kept alive with it.
class DesignDraft {
public:
    explicit DesignDraft(WindowId window) : design{.window = window, .controls = {}} {}

    void label(int left, int top, int width, int height, std::string_view text,
               FontSpec font = kDefaultFont, std::optional<std::uint32_t> colour = {},
               Align alignment = Align::Left);
    // A label given whole; it takes the next label name.
    void add(ControlDesign label);
    // A table rule: a grey line of width 2 under a white one of width 1; the
    // white line of a horizontal rule may end elsewhere than the grey.
    void rule(int x1, int y1, int x2, int y2, std::optional<int> whiteX2 = {});
    // Keeps a text alive as long as the draft, for the designs that point into it.
    std::string_view keep(std::string text) { return strings_.keep(std::move(text)); }
    // The finished design with the strings it points into.
    OwnedDesign finish() && { return {std::move(design), std::move(strings_)}; }

    WindowDesign design;

private:
    std::string_view nextName(std::string_view kind, int &count);

    DesignStrings strings_;
    int labels_ = 0;
    int lines_ = 0;
};

} // namespace tavelin
