/*
 * Adds the library windows to a window registry: each page, food table and table grid from its
 * catalogue under that entry's window id, then the glossary and three other single windows under
 * fixed ids.
 */
#include "library/library_windows.h"

#include "library/fixed_tables.h"
#include "library/food_table.h"
#include "library/glossary_window.h"
#include "library/page_catalogue.h"
#include "library/table_grid.h"
#include "shell/information_page.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerLibraryWindows(WindowRegistry &registry) {
    for (const InformationPageDesign &page : informationPages())
        registry.add(page.window, informationPage(page));
    for (const FoodTableDesign &table : foodTables())
        registry.add(table.window, foodTable(table));
    for (const TableGridDesign &grid : tableGrids())
        registry.add(grid.window, tableGrid(grid));
    // Each of these four windows has its own builder function.
    registry.add(WindowId::Glossary, glossaryWindow());
    registry.add(WindowId::AerobicOverview, aerobicOverviewWindow());
    registry.add(WindowId::LowFatAlternatives, lowFatAlternativesWindow());
    registry.add(WindowId::WeightLossProgram, weightLossRulesWindow());
}

} // namespace tavelin
