#pragma once

#include "library/food_table.h"
#include "library/page_catalogue.h"

#include <algorithm>
#include <string_view>

namespace tavelin::test {

// The catalogue row of food table `window`; nullptr when there is none.
inline const FoodTableDesign *findFoodTable(std::string_view window) {
    const std::span<const FoodTableDesign> tables = foodTables();
    const auto it = std::ranges::find_if(
        tables, [window](const FoodTableDesign &t) { return windowName(t.window) == window; });
    return it == tables.end() ? nullptr : &*it;
}

// The catalogue row of article page `window`; nullptr when there is none.
inline const InformationPageDesign *findInformationPage(std::string_view window) {
    const std::span<const InformationPageDesign> pages = informationPages();
    const auto it = std::ranges::find_if(pages, [window](const InformationPageDesign &page) {
        return windowName(page.window) == window;
    });
    return it == pages.end() ? nullptr : &*it;
}

} // namespace tavelin::test
