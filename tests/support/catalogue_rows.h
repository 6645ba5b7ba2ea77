#pragma once

#include "library/food_table.h"
#include "library/page_catalogue.h"

#include <algorithm>

namespace tavelin::test {

// The catalogue row of food table `window`; nullptr when there is none.
inline const FoodTableDesign *findFoodTable(WindowId window) {
    const std::span<const FoodTableDesign> tables = foodTables();
    const auto it = std::ranges::find_if(
        tables, [window](const FoodTableDesign &t) { return t.window == window; });
    return it == tables.end() ? nullptr : &*it;
}

// The catalogue row of article page `window`; nullptr when there is none.
inline const InformationPageDesign *findInformationPage(WindowId window) {
    const std::span<const InformationPageDesign> pages = informationPages();
    const auto it = std::ranges::find_if(
        pages, [window](const InformationPageDesign &page) { return page.window == window; });
    return it == pages.end() ? nullptr : &*it;
}

} // namespace tavelin::test
