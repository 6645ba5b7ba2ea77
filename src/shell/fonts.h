#pragma once

#include <QFont>
#include <string_view>

namespace tavelin {

// A font as the designs name it: face, size in points, style.
struct FontSpec {
    std::string_view face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The face a window takes when it names none.
inline constexpr FontSpec kDefaultFont{};

// The free face that stands in for a design face on this platform.
QString substituteFace(std::string_view designFace);

// The font to use for `spec`, with its exact point size and style.
QFont makeFont(const FontSpec &spec);

} // namespace tavelin
