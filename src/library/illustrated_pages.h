#pragma once

// The controls that four pages add beside their article: the energy table,
// the fibre table, the macronutrient chart and the second list of tips with
// its picture. Only the page catalogue reads them.

#include "shell/colours.h"
#include "shell/information_page.h"

#include <array>

namespace tavelin::illustrated {

// Each column label holds its entries in one caption, padded so that every
// entry takes a line of its own; the breaks stand where the padding ended, so
// that no face wraps them otherwise. Where a break falls inside a run of
// blanks, the blanks that follow it lead the next line.

// clang-format off
inline constexpr std::array kEnergyTable{
    ControlDesign{.kind = ControlKind::Frame, .name = "Frame1", .left = 960, .top = 3360, .width = 6255, .height = 2295, .text = "One gram of ..."},
    ControlDesign{.kind = ControlKind::Label, .name = "Label5", .container = "Frame1", .left = 360, .top = 240, .width = 1815, .height = 1455,
                  .text = "Fat  ......................\nAlcohol ...............\nProtein ................\nCarbohydrates ...\nWater ..................\nDietary Fibre ......",
                  .font = kSansBold975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label6", .container = "Frame1", .left = 2280, .top = 240, .width = 3375, .height = 255,
                  .text = "  yields 37 kilojoules / 9 calories per gram", .font = kSans975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label7", .container = "Frame1", .left = 2280, .top = 480, .width = 3375, .height = 255,
                  .text = "  yields 29 kilojoules / 7 calories per gram", .font = kSans975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label8", .container = "Frame1", .left = 2280, .top = 720, .width = 3375, .height = 255,
                  .text = "  yields 17 kilojoules / 4 calories per gram", .font = kSans975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label9", .container = "Frame1", .left = 2280, .top = 960, .width = 3375, .height = 255,
                  .text = "  yields 16 kilojoules / 4 calories per gram", .font = kSans975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label10", .container = "Frame1", .left = 2280, .top = 1200, .width = 3255, .height = 255,
                  .text = "  yields 0 kilojoules / 0 calories per gram", .font = kSans975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label11", .container = "Frame1", .left = 2280, .top = 1440, .width = 3615, .height = 735,
                  .text = "  yields 0 to 16 kilojoules / 0 to 4                   \n  calories per gram depending               \n  on the degree to which it is digested.",
                  .font = kSans975},
};

inline constexpr std::array kFibreTable{
    ControlDesign{.kind = ControlKind::Frame, .name = "Frame1", .left = 840, .top = 4440, .width = 7695, .height = 2175, .font = kSansBold975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label5", .container = "Frame1", .left = 120, .top = 240, .width = 2295, .height = 255, .text = "Type of Fibre", .font = kSansBold975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label6", .container = "Frame1", .left = 2400, .top = 240, .width = 1215, .height = 255, .text = "Soluability", .font = kSansBold975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label7", .container = "Frame1", .left = 5160, .top = 240, .width = 855, .height = 255, .text = "Source", .font = kSansBold975},
    ControlDesign{.kind = ControlKind::Line, .name = "Line1", .container = "Frame1", .left = 0, .top = 480, .width = 7680, .height = 480, .foreColour = kGrey, .lineWidth = 2},
    ControlDesign{.kind = ControlKind::Line, .name = "Line2", .container = "Frame1", .left = 0, .top = 480, .width = 7680, .height = 480, .foreColour = kWhite, .lineWidth = 1},
    ControlDesign{.kind = ControlKind::Label, .name = "Label8", .container = "Frame1", .left = 120, .top = 600, .width = 2175, .height = 1455,
                  .text = "Cellulose ............................\nHemi-cellulose .................\nLignin ...................................\nPectin ..................................\nGum (guar) ........................\nMucilage ............................",
                  .font = kSans975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label9", .container = "Frame1", .left = 2400, .top = 600, .width = 1335, .height = 1455,
                  .text = "Insoluable .......\nInsoluable .......\nInsoluable .......\nSoluable ..........\nSoluable ..........\nSoluable ..........",
                  .font = kSans975},
    ControlDesign{.kind = ControlKind::Label, .name = "Label10", .container = "Frame1", .left = 3840, .top = 600, .width = 3735, .height = 1455,
                  .text = "Bran, nuts, wholegrains, vegetable skins\nVegetables, fruit, nuts, wholegrains     \nBran, fruit skins, nuts, wholegrains        \nLegumes, some fruits / vegetables, nuts\nSeeds of the guar bean               \nSeeds",
                  .font = kSans975},
};

// The chart is a picture box: a tab stop that shows no sign of the focus.
inline constexpr std::array kMacronutrientChart{
    ControlDesign{.kind = ControlKind::PictureBox, .name = "Picture1", .left = 2880, .top = 120, .width = 4695, .height = 4575,
                  .edge = Edge::None, .picture = ":/pictures/macronutrient_chart.svg"},
};

inline constexpr std::array kMoreTips{
    ControlDesign{.kind = ControlKind::Image, .name = "Image1", .left = 6360, .top = 120, .width = 1530, .height = 1455,
                  .picture = ":/pictures/no_chips.svg"},
    articleBox("Text2", 120, 1560, 8295, 3855, kSans975, ":/content/articles/Form85_Text2.txt"),
};
// clang-format on

} // namespace tavelin::illustrated
