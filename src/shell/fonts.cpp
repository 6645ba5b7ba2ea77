#include "shell/fonts.h"

#include <array>
#include <utility>

namespace tavelin {

QString substituteFace(std::string_view designFace) {
    // The one place that maps the designs' faces to free faces from the
    // Debian font packages the program depends on.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> map{{
        {"MS Sans Serif", "Liberation Sans"},
        {"MS Serif", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
        {"Comic Sans MS", "Comic Neue"},
        {"Wingdings", "DejaVu Sans"},
        {"Technical", "Liberation Sans Narrow"},
        {"Tapestry", "DejaVu Serif"},
    }};
    for (const auto &[design, free] : map)
        if (design == designFace)
            return QString::fromUtf8(free.data(), qsizetype(free.size()));
    return QString::fromUtf8(designFace.data(), qsizetype(designFace.size()));
}

QFont makeFont(const FontSpec &spec) {
    QFont font(substituteFace(spec.face));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace tavelin
