#pragma once

#include "shell/information_page.h"

#include <span>
#include <string_view>

namespace tavelin {

// The article pages of the library, one row each.
std::span<const InformationPageDesign> informationPages();

} // namespace tavelin
