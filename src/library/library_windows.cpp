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
        registry.setFactory(
            page.window, [&page](QWidget *parent) { return makeInformationPage(page, parent); },
            builtDesign([&page] { return informationPageDesign(page); }));
    for (const FoodTableDesign &table : foodTables())
        registry.setFactory(
            table.window, [&table](QWidget *parent) { return makeFoodTable(table, parent); },
            builtDesign([&table] { return foodTableDesign(table); }));
    for (const TableGridDesign &grid : tableGrids())
        registry.setFactory(
            grid.window, [&grid](QWidget *parent) { return makeTableGrid(grid, parent); },
            builtDesign([&grid] { return tableGridDesign(grid); }));
    registry.setFactory(WindowId::Glossary, &makeGlossaryWindow, &glossaryDesigns);
    registry.setFactory(WindowId::AerobicOverview, &makeAerobicOverviewWindow,
                        fixedDesign(&aerobicOverviewDesign));
    registry.setFactory(WindowId::LowFatAlternatives, &makeLowFatAlternativesWindow,
                        fixedDesign(&lowFatAlternativesDesign));
    registry.setFactory(WindowId::WeightLossProgram, &makeWeightLossRulesWindow,
                        fixedDesign(&weightLossRulesDesign));
}

} // namespace tavelin
