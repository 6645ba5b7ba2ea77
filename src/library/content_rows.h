#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavelin {

// The rows of a tab-separated content table, as stored: one row a line, its
// fields split at tabs. Blank lines and lines starting with '#' are left out.
using ContentRow = std::vector<std::string>;
std::vector<ContentRow> contentRows(std::string_view resource);

} // namespace tavelin
