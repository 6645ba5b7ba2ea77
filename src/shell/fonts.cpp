#include "shell/fonts.h"

#include "shell/qt_text.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <array>
#include <cmath>
#include <optional>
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
            return toQString(free);
    return toQString(designFace);
}

bool isSymbolFace(std::string_view face) {
    return face == "Wingdings";
}

QString symbolText(std::string_view codes) {
    QString text;
    for (const char byte : codes) {
        const auto code = static_cast<unsigned char>(byte);
        char32_t symbol = code;
        if (code >= 0x81 && code <= 0x8A)
            symbol = U'\u2460' + (code - 0x81); // circled digits 1 to 10
        else if (code == 0x80)
            symbol = U'\u24EA'; // circled digit 0
        else if (code == 0x8B)
            symbol = U'\u24FF'; // solid circled digit 0
        else if (code >= 0x8C && code <= 0x95)
            symbol = U'\u2776' + (code - 0x8C); // solid circled digits 1 to 10
        else if (code == 'J')
            symbol = U'\u263A'; // smiling face
        else if (code == 'L')
            symbol = U'\u2639'; // frowning face
        else if (code == 'N')
            symbol = U'\u2620'; // skull and crossbones
        else if (code == 'l')
            symbol = U'\u25CF'; // black circle
        else if (code == 'n')
            symbol = U'\u25A0'; // black square
        else if (code == 0xFC)
            symbol = U'\u2714'; // heavy tick
        else if (code == 0xFB)
            symbol = U'\u2718'; // heavy cross
        text += QChar(char16_t(symbol));
    }
    return text;
}

QFont makeFont(const FontSpec &wanted) {
    QFont font(substituteFace(wanted.face));
    font.setPointSizeF(wanted.points);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    return font;
}

namespace {

// The blank of the design face in pixels at 96 dpi, where known. MS Sans
// Serif draws it 3 px wide in the strikes that 8.25 and 9.75 points (and
// anything smaller) choose; its bold is made by widening every character,
// the blank included, by a pixel.
std::optional<int> designBlankWidth(const FontSpec &wanted) {
    if (wanted.face != "MS Sans Serif" || std::lround(wanted.points * 96 / 72) > 13)
        return std::nullopt;
    return wanted.bold ? 4 : 3;
}

} // namespace

bool alignsByBlanks(const QString &text) {
    static const QRegularExpression run(QStringLiteral("  +[^\\s]"));
    return text.contains(run);
}

QFont withDesignBlanks(QFont font, const FontSpec &wanted) {
    const std::optional<int> blank = designBlankWidth(wanted);
    if (!blank)
        return font;
    // Every character takes the blank's shortfall: word spacing would widen
    // only the first blank of a run, and the design's bold widens every
    // character alike. Never narrowed: where the substitute's blank is the
    // wider (the regular style at 9.75 points) its letters run narrower than
    // the design face's, and narrowing would pull the words further back.
    const qreal own = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' '));
    if (own < *blank)
        font.setLetterSpacing(QFont::AbsoluteSpacing, *blank - own);
    return font;
}

QString faceText(std::string_view face, std::string_view text) {
    if (isSymbolFace(face))
        return symbolText(text);
    // The display face's underscore is an ornament; shown as a floral heart.
    if (face == "Tapestry" && text == "_")
        return QString(QChar(char16_t(0x2766)));
    return toQString(text);
}

} // namespace tavelin
