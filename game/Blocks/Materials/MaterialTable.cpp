// The material table, one row per type as the game's material table lists it: constants,
// phase links by name, recipes and fuel constants.
#include "game/Blocks/Materials/MaterialTable.h"

#include <array>

#include "game/Blocks/BlockIdTable.h"

namespace game {

namespace {

// clang-format off
const SolidMaterial kSolids[] = {
    {.id = 2, .density = 7.85, .transm = 7.2, .heatCap = 450, .meltsInto = "steelLiquid", .meltAt = 1535, .maxPress = 1750, .airCap = 0, .penetr = 0.75, .corrodes = true, .redCrack = true, .calorific = 0, .colour = {0.498, 0.498, 0.498}},  // 2 steel
    {.id = 24, .density = 18.95, .transm = 9.32, .heatCap = 450, .meltsInto = "uraniumLiquid", .meltAt = 1132, .maxPress = 1210, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.0588, 0.329, 0}},  // 24 uranium
    {.id = 40, .density = 8.9, .transm = 23.2, .heatCap = 390, .meltsInto = "copperLiquid", .meltAt = 1357, .maxPress = 1120, .airCap = 300, .penetr = 0.9, .corrodes = true, .redCrack = true, .calorific = 0, .colour = {0.5803, 0.2627, 0.0862}},  // 40 copper
    {.id = 41, .density = 3.22, .transm = 1.2, .heatCap = 712, .meltsInto = "steelLiquid", .meltAt = 2700, .maxPress = 623, .airCap = 300, .penetr = 0.4, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.294, 0.294, 0.294}},  // 41 siliconCarbide
    {.id = 44, .density = 0.9, .transm = 1.42, .heatCap = 450, .meltsInto = "water", .meltAt = 0, .maxPress = 550, .airCap = 300, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0},  // 44 ice
    {.id = 45, .density = 2.3, .transm = 6.2, .heatCap = 450, .meltsInto = "null", .meltAt = 1200, .maxPress = 153, .airCap = 0, .penetr = 0.9, .corrodes = true, .redCrack = true, .calorific = 0},  // 45 steelAsh
    {.id = 65, .density = 0.75, .transm = 0.32, .heatCap = 2730, .meltsInto = "null", .meltAt = 3300, .maxPress = 530, .airCap = 0, .penetr = 0.98, .corrodes = true, .redCrack = false, .calorific = 395, .colour = {0.678, 0.5372, 0.3176}, .calorificInfo = true},  // 65 wood
    {.id = 66, .density = 1.02, .transm = 2.02, .heatCap = 2730, .meltsInto = "null", .meltAt = 3300, .maxPress = 985, .airCap = 0, .penetr = 0.7, .corrodes = true, .redCrack = false, .calorific = 1443, .colour = {0.1215, 0.1215, 0.1215}, .calorificInfo = true},  // 66 coal
    {.id = 89, .density = 15, .transm = 0.72, .heatCap = 450, .meltsInto = "stoneLiquid", .meltAt = 1300, .maxPress = 940, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.388, 0.388, 0.388}},  // 89 stone
    {.id = 90, .density = 15, .transm = 0.42, .heatCap = 450, .meltsInto = "stoneLiquid", .meltAt = 1200, .maxPress = 410, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.462, 0.262, 0.152}},  // 90 soil
    {.id = 91, .density = 15, .transm = 0.72, .heatCap = 450, .meltsInto = "steelLiquid", .meltAt = 1535, .maxPress = 1750, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.388, 0.388, 0.388}},  // 91 ironOre
    {.id = 92, .density = 15, .transm = 0.72, .heatCap = 450, .meltsInto = "copperLiquid", .meltAt = 1357, .maxPress = 1120, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.388, 0.388, 0.388}},  // 92 copperOre
    {.id = 93, .density = 2.36, .transm = 0.72, .heatCap = 2730, .meltsInto = "sulfurLiquid", .meltAt = 112.8, .maxPress = 985, .airCap = 0, .penetr = 0.98, .corrodes = false, .redCrack = false, .calorific = 1932, .colour = {0.388, 0.388, 0.388}, .calorificInfo = true},  // 93 sulfurOre
    {.id = 95, .density = 2.36, .transm = 0.72, .heatCap = 2730, .meltsInto = "sulfurLiquid", .meltAt = 112.8, .maxPress = 744, .airCap = 0, .penetr = 0.98, .corrodes = false, .redCrack = false, .calorific = 1932, .colour = {0.8784314, 0.8392158, 0.4784314}, .calorificInfo = true},  // 95 sulfur
    {.id = 107, .density = 12.35, .transm = 7.2, .heatCap = 450, .meltsInto = "fineSteelLiquid", .meltAt = 1535, .maxPress = 3150, .airCap = 0, .penetr = 0.5, .corrodes = true, .redCrack = true, .calorific = 0, .colour = {0.08235294, 0.227451, 0.2352941}},  // 107 fineSteel
    {.id = 108, .density = 14.2, .transm = 0.72, .heatCap = 450, .meltsInto = "steelLiquid", .meltAt = 1535, .maxPress = 1750, .airCap = 0, .penetr = 0.9, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.388, 0.388, 0.388}},  // 108 coarseIronOre
    {.id = 109, .density = 12.7, .transm = 0.72, .heatCap = 450, .meltsInto = "copperLiquid", .meltAt = 1357, .maxPress = 1120, .airCap = 0, .penetr = 0.9, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.388, 0.388, 0.388}},  // 109 coarseCopperOre
    {.id = 110, .density = 5.35, .transm = 0.72, .heatCap = 450, .meltsInto = "sulfurLiquid", .meltAt = 112.8, .maxPress = 744, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = false, .calorific = 0, .colour = {0.498, 0.498, 0.498}},  // 110 coarseSulfurOre
    {.id = 111, .density = 10.2, .transm = 0.72, .heatCap = 450, .meltsInto = "steelLiquid", .meltAt = 1535, .maxPress = 1750, .airCap = 0, .penetr = 0.9, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.9058824, 0.6627451, 0.5764706}},  // 111 fineIronOre
    {.id = 112, .density = 7.85, .transm = 0.72, .heatCap = 450, .meltsInto = "copperLiquid", .meltAt = 1357, .maxPress = 1120, .airCap = 0, .penetr = 0.9, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.7372549, 0.3568628, 0.145098}},  // 112 fineCopperOre
    {.id = 113, .density = 3.35, .transm = 0.72, .heatCap = 450, .meltsInto = "sulfurLiquid", .meltAt = 112.8, .maxPress = 744, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = false, .calorific = 0, .colour = {0.8901961, 0.8156863, 0.1764706}},  // 113 fineSulfurOre
    {.id = 115, .density = 11.3, .transm = 0.32, .heatCap = 450, .meltsInto = "stoneLiquid", .meltAt = 1300, .maxPress = 940, .airCap = 0, .penetr = 0.9, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.882353, 0.6941177, 0.5882353}},  // 115 dinas
    {.id = 116, .density = 1.15, .transm = 1.22, .heatCap = 450, .meltsInto = "asphaltLiquid", .meltAt = 485, .maxPress = 740, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.498, 0.498, 0.498}},  // 116 asphalt
    {.id = 123, .density = 0.9, .transm = 1.42, .heatCap = 450, .meltsInto = "naturalGasLiquid", .meltAt = 20, .maxPress = 550, .airCap = 300, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0},  // 123 gasHydrate
    {.id = 125, .density = 0.87, .transm = 1.45, .heatCap = 450, .meltsInto = "oil", .meltAt = 4, .maxPress = 335, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = false, .calorific = 0, .colour = {0.1490196, 0.07450981, 0.1411765}},  // 125 oilSolid
    {.id = 127, .density = 5.8305, .transm = 0.35, .heatCap = 3500, .meltsInto = "sulphuricAcid", .meltAt = 10.4, .maxPress = 122, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = false, .calorific = 0, .colour = {0.498, 0.498, 0.498}},  // 127 sulphuricAcidSolid
    {.id = 129, .density = 2.9275, .transm = 3.68, .heatCap = 450, .meltsInto = "sulfurDioxideLiquid", .meltAt = -75.5, .maxPress = 335, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = false, .calorific = 0, .colour = {0.8784314, 0.8392158, 0.4784314}},  // 129 sulfurDioxideSolid
    {.id = 137, .density = 15, .transm = 7.2, .heatCap = 450, .meltsInto = "steelAsh", .meltAt = 1535, .maxPress = 1750, .airCap = 0, .penetr = 0.9, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.388, 0.388, 0.388}, .syntIcon = 1},  // 137 ironPowder
    {.id = 138, .density = 8.9, .transm = 11.2, .heatCap = 390, .meltsInto = "steelAsh", .meltAt = 1357, .maxPress = 1750, .airCap = 300, .penetr = 0.9, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.5803, 0.2627, 0.0862}, .syntIcon = 1},  // 138 copperPowder
    {.id = 139, .density = 2.36, .transm = 0.72, .heatCap = 2730, .meltsInto = "steelAsh", .meltAt = 112.8, .maxPress = 1750, .airCap = 0, .penetr = 0.98, .corrodes = false, .redCrack = false, .calorific = 1932, .colour = {0.8784314, 0.8392158, 0.4784314}, .syntIcon = 2, .calorificInfo = true},  // 139 sulfurPowder
    {.id = 140, .density = 1.02, .transm = 2.02, .heatCap = 2730, .meltsInto = "steelAsh", .meltAt = 1535, .maxPress = 1750, .airCap = 0, .penetr = 0.6, .corrodes = true, .redCrack = false, .calorific = 1720, .colour = {0.1215, 0.1215, 0.1215}, .syntIcon = 2, .calorificInfo = true},  // 140 coalPowder
    {.id = 141, .density = 18.95, .transm = 9.32, .heatCap = 450, .meltsInto = "steelAsh", .meltAt = 1535, .maxPress = 1750, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .syntIcon = 1},  // 141 uraniumPowder
    {.id = 145, .density = 3.21, .transm = 0.35, .heatCap = 3500, .meltsInto = "chlorineLiquid", .meltAt = -34, .maxPress = 122, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = false, .calorific = 0, .colour = {0.8313726, 0.937255, 0.5686275}},  // 145 chlorineSolid
    {.id = 146, .density = 8.9, .transm = 23.2, .heatCap = 390, .meltsInto = "null", .meltAt = 1357, .maxPress = 1120, .airCap = 300, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.5803, 0.2627, 0.0862}},  // 146 semiconductor
    {.id = 147, .density = 8.9, .transm = 23.2, .heatCap = 390, .meltsInto = "null", .meltAt = 1357, .maxPress = 1120, .airCap = 300, .penetr = 0.9, .corrodes = true, .redCrack = true, .calorific = 0, .colour = {0.5803, 0.2627, 0.0862}},  // 147 circuitBoard
    {.id = 148, .density = 8.9, .transm = 23.2, .heatCap = 390, .meltsInto = "copperLiquid", .meltAt = 1357, .maxPress = 1120, .airCap = 300, .penetr = 0.9, .corrodes = true, .redCrack = true, .calorific = 0, .colour = {0.5803, 0.2627, 0.0862}},  // 148 winding
    {.id = 149, .density = 2.32, .transm = 0.72, .heatCap = 450, .meltsInto = "stoneLiquid", .meltAt = 1410, .maxPress = 455, .airCap = 0, .penetr = 0.9, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.8784314, 0.8392158, 0.4784314}},  // 149 silicon
    {.id = 150, .density = 1.02, .transm = 0.32, .heatCap = 2730, .meltsInto = "null", .meltAt = 3300, .maxPress = 770, .airCap = 0, .penetr = 0.8, .corrodes = true, .redCrack = false, .calorific = 1720, .colour = {0.1215, 0.1215, 0.1215}, .calorificInfo = true},  // 150 coalDiansMixture
    {.id = 156, .density = 0.75, .transm = 0.32, .heatCap = 2730, .meltsInto = "null", .meltAt = 3300, .maxPress = 985, .airCap = 0, .penetr = 0.7, .corrodes = true, .redCrack = false, .calorific = 1115, .colour = {0.1215, 0.1215, 0.1215}, .calorificInfo = true},  // 156 charcoal
    {.id = 164, .density = 11.34, .transm = 11.2, .heatCap = 450, .meltsInto = "leadLiquid", .meltAt = 327, .maxPress = 810, .airCap = 0, .penetr = 0.5, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.2156863, 0.2156863, 0.2156863}},  // 164 lead
    {.id = 168, .density = 15, .transm = 0.72, .heatCap = 450, .meltsInto = "leadLiquid", .meltAt = 327, .maxPress = 810, .airCap = 0, .penetr = 0.5, .corrodes = false, .redCrack = true, .calorific = 0, .colour = {0.388, 0.388, 0.388}},  // 168 leadOre
    {.id = 169, .density = 14.2, .transm = 0.72, .heatCap = 450, .meltsInto = "leadLiquid", .meltAt = 327, .maxPress = 810, .airCap = 0, .penetr = 0.4, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.388, 0.388, 0.388}},  // 169 coarseLeadOre
    {.id = 170, .density = 10.2, .transm = 0.72, .heatCap = 450, .meltsInto = "leadLiquid", .meltAt = 327, .maxPress = 810, .airCap = 0, .penetr = 0.3, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.2156, 0.2156, 0.2156}},  // 170 fineLeadOre
    {.id = 171, .density = 15, .transm = 7.2, .heatCap = 450, .meltsInto = "steelAsh", .meltAt = 1535, .maxPress = 1750, .airCap = 0, .penetr = 0.5, .corrodes = true, .redCrack = false, .calorific = 0, .colour = {0.215, 0.215, 0.215}, .syntIcon = 1},  // 171 leadPowder
    {.id = 176, .density = 12.35, .transm = 7.2, .heatCap = 450, .meltsInto = "fineSteelLiquid", .meltAt = 1535, .maxPress = 3150, .airCap = 0, .penetr = 0.001, .corrodes = true, .redCrack = true, .calorific = 0, .colour = {0.1411765, 0.6627451, 0.5333334}},  // 176 neutronReflector
};

// Liquids sit in the middle of the phase chain. Below freezesAt a row points to solidForm, and at
// boilsAt it points to boilingForm, a row of the mushy table that leads on to a gas. In every row
// freezesAt lies below boilsAt, which leaves a band where the liquid can exist; keep that order
// when tuning. Four rows add maxDynBoil, and each value is above the row's own boilsAt, such as
// 374 over 100 for water. Fields must be written in the order the struct declares them, and a
// skipped field takes the struct's default.
const LiquidMaterial kLiquids[] = {
    {.id = 3, .density = 7.85, .transm = 7.2, .heatCap = 450, .boilsAt = 2750, .freezesAt = 1535, .boilingForm = "steelMushy", .solidForm = "steel", .gasChildren = 1, .calorific = 0, .penetr = 0.95},  // 3 steelLiquid
    {.id = 5, .density = 1, .transm = 0.35, .heatCap = 4180, .boilsAt = 100, .maxDynBoil = 374, .freezesAt = 0, .boilingForm = "waterMushy", .solidForm = "ice", .gasChildren = 20, .calorific = 0, .penetr = 0.95, .colour = {0, 0, 1}},  // 5 water
    {.id = 11, .density = 0.85, .transm = 0.61, .heatCap = 450, .boilsAt = 180, .freezesAt = 4, .boilingForm = "dieselMushy", .solidForm = "null", .gasChildren = 10, .calorific = 2604, .penetr = 0.95, .colour = {0.568, 0.482, 0.2588}, .calorificInfo = true},  // 11 diesel
    {.id = 25, .density = 18.95, .transm = 9.32, .heatCap = 450, .boilsAt = 3745, .freezesAt = 1132, .boilingForm = "uraniumMushy", .solidForm = "uranium", .gasChildren = 1, .calorific = 0, .penetr = 0.95},  // 25 uraniumLiquid
    {.id = 42, .density = 8.9, .transm = 5.62, .heatCap = 450, .boilsAt = 2750, .freezesAt = 1357, .boilingForm = "copperMushy", .solidForm = "copper", .gasChildren = 1, .calorific = 0, .penetr = 0.95},  // 42 copperLiquid
    {.id = 94, .density = 15, .transm = 3.72, .heatCap = 450, .boilsAt = 2750, .freezesAt = 1300, .boilingForm = "stoneMushy", .solidForm = "stone", .gasChildren = 1, .calorific = 0, .penetr = 0.95},  // 94 stoneLiquid
    {.id = 96, .density = 2.36, .transm = 0.72, .heatCap = 450, .boilsAt = 444.6, .freezesAt = 112.8, .boilingForm = "sulfurMushy", .solidForm = "sulfur", .gasChildren = 10, .calorific = 1932, .penetr = 0.95},  // 96 sulfurLiquid
    {.id = 100, .density = 1.8305, .transm = 0.35, .heatCap = 3500, .boilsAt = 337, .maxDynBoil = 634, .freezesAt = 10.4, .boilingForm = "sulphuricAcidMushy", .solidForm = "sulphuricAcidSolid", .gasChildren = 10, .calorific = 0, .penetr = 0.95, .colour = {0.8784314, 0.8392158, 0.4784314}},  // 100 sulphuricAcid
    {.id = 117, .density = 1.15, .transm = 1.22, .heatCap = 450, .boilsAt = 998, .freezesAt = 485, .boilingForm = "asphaltMushy", .solidForm = "asphalt", .gasChildren = 1, .calorific = 0, .penetr = 0.95},  // 117 asphaltLiquid
    {.id = 120, .density = 1, .transm = 0.35, .heatCap = 4180, .boilsAt = 100, .maxDynBoil = 374, .freezesAt = 0, .boilingForm = "distilledWaterMushy", .solidForm = "ice", .gasChildren = 20, .calorific = 0, .penetr = 0.95, .colour = {0, 0, 1}},  // 120 distilledWater
    {.id = 124, .density = 0.87, .transm = 1.45, .heatCap = 450, .boilsAt = 180, .freezesAt = 4, .boilingForm = "dieselMushy", .solidForm = "oilSolid", .gasChildren = 10, .calorific = 1704, .penetr = 0.95, .colour = {0.1490196, 0.07450981, 0.1411765}},  // 124 oil
    {.id = 131, .density = 2.9275, .transm = 3.68, .heatCap = 450, .boilsAt = -10, .freezesAt = -75.5, .boilingForm = "sulfurDioxideMushy", .solidForm = "sulfurDioxideSolid", .gasChildren = 10, .calorific = 0, .penetr = 0.95, .colour = {0.8784314, 0.8392158, 0.4784314}},  // 131 sulfurDioxideLiquid
    {.id = 133, .density = 0.0899, .transm = 0.52, .heatCap = 1430, .boilsAt = -252.77, .freezesAt = -259.2, .boilingForm = "hydrogenMushy", .solidForm = "null", .gasChildren = 10, .calorific = 0, .penetr = 0.95},  // 133 hydrogenLiquid
    {.id = 134, .density = 0.855, .transm = 2.32, .heatCap = 450, .boilsAt = -161.5, .freezesAt = -182.5, .boilingForm = "naturalGasMushy", .solidForm = "null", .gasChildren = 10, .calorific = 2100, .penetr = 0.95, .colour = {0.568, 0.482, 0.2588}, .calorificInfo = true},  // 134 naturalGasLiquid
    {.id = 144, .density = 3.21, .transm = 0.35, .heatCap = 3500, .boilsAt = -34, .maxDynBoil = 334, .freezesAt = -101, .boilingForm = "chlorineMushy", .solidForm = "chlorineSolid", .gasChildren = 10, .calorific = 0, .penetr = 0.95, .colour = {0.8313726, 0.937255, 0.5686275}},  // 144 chlorineLiquid
    {.id = 153, .density = 7.85, .transm = 7.2, .heatCap = 450, .boilsAt = 2750, .freezesAt = 1535, .boilingForm = "steelMushy", .solidForm = "steel", .rareSolidForm = "fineSteel", .rareSolidChance = 0.1, .gasChildren = 1, .calorific = 0, .penetr = 0.95},  // 153 fineSteelLiquid
    {.id = 165, .density = 11.34, .transm = 11.2, .heatCap = 450, .boilsAt = 1525, .freezesAt = 327, .boilingForm = "leadMushy", .solidForm = "lead", .gasChildren = 1, .calorific = 0, .penetr = 0.1},  // 165 leadLiquid
};

// Mushy rows are the boiling stage between a liquid and its gas, with one link back (liquidForm)
// and one forward (gasForm). Each boilsAt repeats the boilsAt of the liquid in liquidForm, so
// change the two together or the stages disagree about the boiling point. The link back need not
// return to the liquid that started boiling: steelLiquid and fineSteelLiquid both enter
// steelMushy, whose liquidForm is fineSteelLiquid, and oil enters dieselMushy, whose liquidForm is
// diesel. Copper has no gas of its own, so copperMushy names air as its gasForm.
const MushyMaterial kMushies[] = {
    {.id = 4, .density = 7.85, .transm = 7.2, .heatCap = 450, .boilsAt = 2750, .liquidForm = "fineSteelLiquid", .gasForm = "fineSteelGas", .calorific = 0, .penetr = 0.95},  // 4 steelMushy
    {.id = 6, .density = 1, .transm = 3.2, .heatCap = 450, .boilsAt = 100, .liquidForm = "water", .gasForm = "waterGas", .calorific = 0, .penetr = 0.95},  // 6 waterMushy
    {.id = 12, .density = 1, .transm = 3.2, .heatCap = 450, .boilsAt = 180, .liquidForm = "diesel", .gasForm = "dieselGas", .calorific = 2604, .penetr = 0.95},  // 12 dieselMushy
    {.id = 26, .density = 18.95, .transm = 9.32, .heatCap = 450, .boilsAt = 3745, .liquidForm = "uraniumLiquid", .gasForm = "uraniumGas", .calorific = 0, .penetr = 0.95},  // 26 uraniumMushy
    {.id = 43, .density = 1, .transm = 3.2, .heatCap = 450, .boilsAt = 2750, .liquidForm = "copperLiquid", .gasForm = "air", .calorific = 0, .penetr = 0.95},  // 43 copperMushy
    {.id = 97, .density = 1, .transm = 3.2, .heatCap = 450, .boilsAt = 444.6, .liquidForm = "sulfurLiquid", .gasForm = "sulfurGas", .calorific = 1932, .penetr = 0.95},  // 97 sulfurMushy
    {.id = 118, .density = 1.15, .transm = 1.22, .heatCap = 450, .boilsAt = 998, .liquidForm = "asphaltLiquid", .gasForm = "asphaltGas", .calorific = 0, .penetr = 0.95},  // 118 asphaltMushy
    {.id = 121, .density = 1, .transm = 3.2, .heatCap = 450, .boilsAt = 100, .liquidForm = "distilledWater", .gasForm = "waterGas", .calorific = 0, .penetr = 0.95},  // 121 distilledWaterMushy
    {.id = 130, .density = 1, .transm = 3.2, .heatCap = 450, .boilsAt = -10, .liquidForm = "sulfurDioxideLiquid", .gasForm = "sulfurDioxide", .calorific = 0, .penetr = 0.95},  // 130 sulfurDioxideMushy
    {.id = 132, .density = 1.8305, .transm = 0.35, .heatCap = 3500, .boilsAt = 337, .liquidForm = "sulphuricAcid", .gasForm = "sulphuricAcidGas", .calorific = 0, .penetr = 0.95, .colour = {0.8784314, 0.8392158, 0.4784314}},  // 132 sulphuricAcidMushy
    {.id = 135, .density = 0.0899, .transm = 0.52, .heatCap = 1430, .boilsAt = -252.77, .liquidForm = "hydrogenLiquid", .gasForm = "hydrogen", .calorific = 0, .penetr = 0.95},  // 135 hydrogenMushy
    {.id = 136, .density = 0.855, .transm = 2.32, .heatCap = 450, .boilsAt = -161.5, .liquidForm = "naturalGasLiquid", .gasForm = "naturalGas", .calorific = 2100, .penetr = 0.95},  // 136 naturalGasMushy
    {.id = 143, .density = 3.21, .transm = 0.35, .heatCap = 3500, .boilsAt = -34, .liquidForm = "chlorineLiquid", .gasForm = "chlorine", .calorific = 0, .penetr = 0.95, .colour = {0.8313726, 0.937255, 0.5686275}},  // 143 chlorineMushy
    {.id = 166, .density = 11.34, .transm = 11.2, .heatCap = 450, .boilsAt = 1525, .liquidForm = "leadLiquid", .gasForm = "leadGas", .calorific = 0, .penetr = 0.1},  // 166 leadMushy
};

// Apart from fire, each gas has a condensesBelow equal to the boilsAt of the liquid it names, so
// boiling and condensing meet at one temperature. A full cycle can change the material: water (5)
// boils to waterMushy, then waterGas, which condenses below 100 into distilledWater (120), and
// that boils back to waterGas. Fire is listed here so that gasMaterial finds it, but its
// liquidForm is the text "null", the same marker other tables use where there is no next form.
// That marker is an ordinary string, not a null pointer.
const GasMaterial kGases[] = {
    {.id = 7, .density = 0.2, .transm = 0.72, .heatCap = 4180, .condensesBelow = 100, .liquidForm = "distilledWater", .calorific = 0, .penetr = 0.98},  // 7 waterGas
    {.id = 13, .density = 0.255, .transm = 1.62, .heatCap = 450, .condensesBelow = 180, .liquidForm = "diesel", .calorific = 2604, .penetr = 0.98},  // 13 dieselGas
    {.id = 14, .density = 0.0129, .transm = 3.2, .heatCap = 1012, .condensesBelow = 0, .liquidForm = "null", .calorific = 0, .penetr = 0.98, .airCap = 1000},  // 14 fire
    {.id = 98, .density = 0.236, .transm = 0.72, .heatCap = 450, .condensesBelow = 444.6, .liquidForm = "sulfurLiquid", .calorific = 1932, .penetr = 0.98},  // 98 sulfurGas
    {.id = 99, .density = 0.29275, .transm = 3.68, .heatCap = 450, .condensesBelow = -10, .liquidForm = "sulfurDioxideLiquid", .calorific = 0, .penetr = 0.98, .colour = {0.8784314, 0.8392158, 0.4784314}},  // 99 sulfurDioxide
    {.id = 119, .density = 0.115, .transm = 1.22, .heatCap = 450, .condensesBelow = 998, .liquidForm = "asphaltLiquid", .calorific = 0, .penetr = 0.98},  // 119 asphaltGas
    {.id = 122, .density = 0.0899, .transm = 0.52, .heatCap = 1430, .condensesBelow = -252.77, .liquidForm = "hydrogenLiquid", .calorific = 2900, .penetr = 0.98},  // 122 hydrogen
    {.id = 126, .density = 0.255, .transm = 2.32, .heatCap = 450, .condensesBelow = -161.5, .liquidForm = "naturalGasLiquid", .calorific = 2100, .penetr = 0.98},  // 126 naturalGas
    {.id = 128, .density = 0.18305, .transm = 0.35, .heatCap = 3500, .condensesBelow = 337, .liquidForm = "sulphuricAcid", .calorific = 0, .penetr = 0.98, .colour = {0.8784314, 0.8392158, 0.4784314}},  // 128 sulphuricAcidGas
    {.id = 142, .density = 0.321, .transm = 0.35, .heatCap = 3500, .condensesBelow = -34, .liquidForm = "chlorineLiquid", .calorific = 0, .penetr = 0.98, .colour = {0.8313726, 0.937255, 0.5686275}},  // 142 chlorine
    {.id = 155, .density = 7.85, .transm = 7.2, .heatCap = 450, .condensesBelow = 2750, .liquidForm = "fineSteelLiquid", .calorific = 0, .penetr = 0.98},  // 155 fineSteelGas
    {.id = 167, .density = 11.34, .transm = 11.2, .heatCap = 450, .condensesBelow = 1525, .liquidForm = "leadLiquid", .calorific = 0, .penetr = 0.3},  // 167 leadGas
    {.id = 177, .density = 18.95, .transm = 9.32, .heatCap = 450, .condensesBelow = 3745, .liquidForm = "uraniumLiquid", .calorific = 0, .penetr = 0.98},  // 177 uraniumGas
};

// A product is given by id but its ingredients by name, so renumbering a type touches product here
// while renaming one touches the ingredient lists. Amounts are per craft, and produces is the
// yield of that craft. For example, one craft of circuitBoard takes 4 semiconductor, 1 silicon and
// 1 copper and yields 2. Semiconductor comes 3 at a time from 1 silicon and 1 copper, so the 4
// needed take two crafts, which give 6 and leave 2 over. Each product has a single row, and
// materialRecipe relies on that, since it stops at the first match.
const MaterialRecipe kRecipes[] = {
    {.product = 2, .ingredients = {{{"cargohold", 1}}}, .produces = 1},  // 2 steel
    {.product = 65, .ingredients = {{{"woodCargohold", 1}}}, .produces = 1},  // 65 wood
    {.product = 24, .ingredients = {{{"uraniumPowder", 3}}}, .produces = 1},  // 24 uranium
    {.product = 176, .ingredients = {{{"lead", 3}, {"fineSteel", 1}}}, .produces = 1},  // 176 neutronReflector
    {.product = 146, .ingredients = {{{"silicon", 1}, {"copper", 1}}}, .produces = 3},  // 146 semiconductor
    {.product = 148, .ingredients = {{{"steel", 1}, {"copper", 2}}}, .produces = 1},  // 148 winding
    {.product = 147, .ingredients = {{{"semiconductor", 4}, {"silicon", 1}, {"copper", 1}}}, .produces = 2},  // 147 circuitBoard
    {.product = 150, .ingredients = {{{"coalPowder", 2}, {"dinas", 3}}}, .produces = 4},  // 150 coalDiansMixture
    {.product = 111, .ingredients = {{{"ironPowder", 3}}}, .produces = 1},  // 111 fineIronOre
    {.product = 112, .ingredients = {{{"copperPowder", 3}}}, .produces = 1},  // 112 fineCopperOre
    {.product = 170, .ingredients = {{{"leadPowder", 3}}}, .produces = 1},  // 170 fineLeadOre
    {.product = 113, .ingredients = {{{"sulfurPowder", 3}}}, .produces = 1},  // 113 fineSulfurOre
};

// Fuel rows add burning constants to a type that already has a row in a phase table, under the
// same id. They come in two shapes: solids set unit and leave fireFrom out, while gases and
// mushies set fireFrom and leave unit out. Each solid, mushy or gas with a calorific above 0 has a
// row here, so a new burning type of those phases needs both entries. Liquids have none, even
// those with a calorific value: diesel (11) has no row, but its dieselMushy (12) and dieselGas
// (13) do. The fireSprite values pick among fire's flame pictures 0 to 3.
const FuelMaterial kFuels[] = {
    {.id = 65, .burningPoint = 270, .burningAir = 500, .unit = 15},  // 65 wood
    {.id = 66, .burningPoint = 330, .burningAir = 200, .unit = 9},  // 66 coal
    {.id = 156, .burningPoint = 330, .burningAir = 200, .unit = 7},  // 156 charcoal
    {.id = 140, .burningPoint = 330, .burningAir = 500, .unit = 30},  // 140 coalPowder
    {.id = 150, .burningPoint = 330, .burningAir = 500, .unit = 30},  // 150 coalDiansMixture
    {.id = 95, .burningPoint = 168, .burningAir = 500, .unit = 5},  // 95 sulfur
    {.id = 93, .burningPoint = 168, .burningAir = 500, .unit = 5},  // 93 sulfurOre
    {.id = 139, .burningPoint = 168, .burningAir = 500, .unit = 5},  // 139 sulfurPowder
    {.id = 13, .burningPoint = 220, .burningAir = 500, .fireFrom = "dieselGas"},  // 13 dieselGas
    {.id = 126, .burningPoint = 650, .burningAir = 500, .fireFrom = "naturalGas"},  // 126 naturalGas
    {.id = 122, .burningPoint = 585, .burningAir = 400, .fireFrom = "hydrogen", .product = "waterGas", .fireSprite = 3},  // 122 hydrogen
    {.id = 98, .burningPoint = 168, .burningAir = 500, .fireFrom = "sulfurGas", .product = "sulfurDioxide", .fireSprite = 1},  // 98 sulfurGas
    {.id = 12, .burningPoint = 220, .burningAir = 300, .fireFrom = "dieselGas"},  // 12 dieselMushy
    {.id = 136, .burningPoint = 650, .burningAir = 300, .fireFrom = "dieselGas"},  // 136 naturalGasMushy
    {.id = 97, .burningPoint = 168, .burningAir = 300, .fireFrom = "sulfurLiquid", .product = "sulfurDioxide", .fireSprite = 1},  // 97 sulfurMushy
};
// clang-format on

// Rows by id, indexed once: blocks look their row up on every clone and burning step.
template <class Row>
const Row* find(std::span<const Row> rows, int id) {
  // Each Row type gets its own copy of this static, because every instantiation of the template
  // has its own. The first call builds the index from the span it is given, and later calls ignore
  // their rows argument. This works because each Row type is passed one table here; a second table
  // with the same Row type would be answered from the first one's index. The language makes the
  // first initialisation run once even if several threads arrive together, and afterwards the
  // array is read without changes.
  static const auto index = [rows] {
    std::array<const Row*, kBuiltInBlockCount> byId{};
    // The loop takes rows by reference because the index stores their addresses; a loop variable
    // held by value would leave pointers to a dead copy. The bounds test keeps the write inside
    // the array: a row whose id is negative or reaches kBuiltInBlockCount is skipped without any
    // message, so it still shows up in the full span but cannot be found by id. If two rows shared
    // an id, the later one would replace the earlier.
    for (const Row& r : rows)
      if (r.id >= 0 && r.id < kBuiltInBlockCount) byId[static_cast<size_t>(r.id)] = &r;
    // The array goes back by value into the static, which then holds it for the rest of the
    // program. Slots no row filled keep the null they got from the empty braces, and that null is
    // what a lookup returns for an id of another phase.
    return byId;
  }();
  // Both bounds are tested before the cast, since a negative id turned into size_t would become a
  // huge index. A null result therefore has two meanings that callers cannot tell apart: the id is
  // outside the built-in range, or it is inside but this table has no row for it. For example, -1
  // fails the first test, while 3 passes both for the solids and reads an empty slot, because 3 is
  // steelLiquid.
  return id >= 0 && id < kBuiltInBlockCount ? index[static_cast<size_t>(id)] : nullptr;
}

}  // namespace

// The span takes its length from the array, so a row added to the table is seen by every loop over
// it with no count to update. It views static storage and copies nothing, so the span and pointers
// into it stay valid while the program runs.
std::span<const SolidMaterial> solidMaterials() { return kSolids; }
// Rows come in table order, which is by rising id here. The links between rows are names, so that
// order does not affect which form a liquid turns into.
std::span<const LiquidMaterial> liquidMaterials() { return kLiquids; }
// A loop over these rows meets gasForm names that lie outside the gas table, such as "air" for
// copperMushy, so the names cannot all be resolved through gasMaterials.
std::span<const MushyMaterial> mushyMaterials() { return kMushies; }
// This span includes fire, whose liquidForm is "null", so a caller that resolves liquidForm for
// each row has to expect a name with no liquid behind it.
std::span<const GasMaterial> gasMaterials() { return kGases; }
// Ingredient names can refer to things that have no row in the phase tables, such as "cargohold"
// for steel and "woodCargohold" for wood, so they have to be resolved against more than the
// materials.
std::span<const MaterialRecipe> materialRecipes() { return kRecipes; }
// Rows are grouped by phase and not sorted by id: solids first, then gases, then mushies. A binary
// search by id over this span would fail; use fuelMaterial to find one row.
std::span<const FuelMaterial> fuelMaterials() { return kFuels; }

// An id appears in at most one of the four phase tables, so a non-null result also tells the
// caller that the type is a solid. For example, 2 gives the steel row, while 5 gives null because
// water is a liquid.
const SolidMaterial* solidMaterial(int id) { return find(solidMaterials(), id); }
// The returned pointer refers to the table row itself, so it can be kept without copying, and
// repeated calls with one id give the same address. For 153 the row carries a second solid form:
// fineSteel with a chance of 0.1, next to the usual steel.
const LiquidMaterial* liquidMaterial(int id) { return find(liquidMaterials(), id); }
// For 12 this gives dieselMushy, with boilsAt 180 and calorific 2604. The matching burning
// constants are in the row fuelMaterial returns for the same id.
const MushyMaterial* mushyMaterial(int id) { return find(mushyMaterials(), id); }
// Fire (14) is found here as well, so a non-null result does not mean that the type has a liquid
// to condense into.
const GasMaterial* gasMaterial(int id) { return find(gasMaterials(), id); }
// Unlike the phase lookups, this one overlaps them: 65 has a row both here and among the solids,
// because the fuel row holds just the burning constants. Null is the ordinary answer for a type
// without burning constants, so check it before reading any field.
const FuelMaterial* fuelMaterial(int id) { return find(fuelMaterials(), id); }

// Recipes are found by scanning instead of through find, which needs an id member, while a recipe
// row has product. The scan needs no range check either, because the id is compared and not used
// as an index, so a negative or very large id simply matches nothing.
const MaterialRecipe* materialRecipe(int id) {
  // Taking each row by reference matters, since the address of the match is returned and must
  // point into the table. The cost grows with the number of recipes, so a caller that needs the
  // same recipe often can keep the pointer.
  for (const MaterialRecipe& r : kRecipes)
    if (r.product == id) return &r;
  // Many materials have no recipe, so null is a normal result: copper (40), for instance, is an
  // ingredient of semiconductor, winding and circuitBoard but is not a product of any row.
  return nullptr;
}

}  // namespace game
