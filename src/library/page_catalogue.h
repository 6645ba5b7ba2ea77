#pragma once

#include "shell/information_page.h"

#include <span>
#include <string_view>

namespace tavelin {

// The article pages of the library, one row each.
std::span<const InformationPageDesign> informationPages();

// The row of page `window`; nullptr when there is none.
const InformationPageDesign *findInformationPage(std::string_view window);

} // namespace tavelin
