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

// The face a window takes when it names none, and the variants most controls name.
inline constexpr FontSpec kDefaultFont{};
inline constexpr FontSpec kSansBold{.bold = true};
inline constexpr FontSpec kSans975{.points = 9.75};
inline constexpr FontSpec kSansBold975{.points = 9.75, .bold = true};

// The free face that stands in for a design face on this platform.
QString substituteFace(std::string_view designFace);

// Whether `face` is a symbol font, whose characters are pictures.
bool isSymbolFace(std::string_view face);

// The pictures that a symbol font's character codes (one byte each) show,
// as Unicode symbols that the substitute face draws. Codes without a known
// picture stay as they are.
QString symbolText(std::string_view codes);

// The font to use for `wanted`, with its exact point size and style.
QFont makeFont(const FontSpec &wanted);

// Whether `text` lines words up with runs of blanks: two blanks or more with
// more text after them on the same line.
bool alignsByBlanks(const QString &text);

// `font`, made for `wanted`, spaced so that a blank is at least as wide as the
// design face drew it, so that words set out with runs of blanks stand where
// the design put them.
QFont withDesignBlanks(QFont font, const FontSpec &wanted);

// What a control's text shows in `face`: a symbol font's codes as their
// pictures, a display face's ornaments as like ornaments, any other text as it is.
QString faceText(std::string_view face, std::string_view text);

} // namespace tavelin
