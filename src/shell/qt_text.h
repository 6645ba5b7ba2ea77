#pragma once

#include <QString>
#include <string_view>

namespace tavelin {

// The designs hold their texts as UTF-8 string views.
inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace tavelin
