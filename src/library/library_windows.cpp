#include "library/library_windows.h"

#include "library/food_table.h"
#include "library/fixed_tables.h"
#include "library/glossary_window.h"
#include "library/page_catalogue.h"
#include "library/table_grid.h"
#include "shell/information_page.h"
#include "shell/window_registry.h"

namespace tavelin {

void registerLibraryWindows(WindowRegistry &registry) {
    for (const InformationPageDesign &page : informationPages())
        registry.setFactory(page.window,
                            [&page](QWidget *parent) { return makeInformationPage(page, parent); });
    for (const FoodTableDesign &table : foodTables())
        registry.setFactory(table.window,
                            [&table](QWidget *parent) { return makeFoodTable(table, parent); });
    for (const TableGridDesign &grid : tableGrids())
        registry.setFactory(grid.window,
                            [&grid](QWidget *parent) { return makeTableGrid(grid, parent); });
    registry.setFactory(WindowId::Glossary, &makeGlossaryWindow);
    registry.setFactory(WindowId::AerobicOverview, &makeAerobicOverviewWindow);
    registry.setFactory(WindowId::LowFatAlternatives, &makeLowFatAlternativesWindow);
    registry.setFactory(WindowId::WeightLossProgram, &makeWeightLossRulesWindow);
}

} // namespace tavelin
