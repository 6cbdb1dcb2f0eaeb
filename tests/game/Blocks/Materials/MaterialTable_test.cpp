// The material table against the material list as the game design documents it: every
// constant of every row, the columns the block id table holds, and every link by name.
#include "game/Blocks/Materials/MaterialTable.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/Blocks/BlockIdTable.h"
#include "game/Utils/IUtils.h"
#include "game/Utils/Lang/ILang.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace game;

// The reference lists, one line per type: "Class (Base) | name | id | ...", columns as in
// the header comment of each list; "—" is the default (yellow colour, no cap), "none" no link.

// class | name | id | card | density | transm. | heat cap. | melts into | melting point |
// max press | air cap. | penetr. | corrodes | red/crack | calorific | colour
const char* const kSolidList = R"(
| Steel (SolidBlock) | steel | 2 | structure | 7.85 | 7.2 | 450 | steelLiquid | 1535 | 1750 | 0 | 0.75 | yes | yes | 0 | 0.498, 0.498, 0.498 |
| Uranium (SolidBlock) | uranium | 24 | nuclear | 18.95 | 9.32 | 450 | uraniumLiquid | 1132 | 1210 | 0 | 0.9 | no | yes | 0 | 0.0588, 0.329, 0 |
| Copper (SolidBlock) | copper | 40 | structure | 8.9 | 23.2 | 390 | copperLiquid | 1357 | 1120 | 300 | 0.9 | yes | yes | 0 | 0.5803, 0.2627, 0.0862 |
| SiliconCarbide (SolidBlock) | siliconCarbide | 41 | structure | 3.22 | 1.2 | 712 | steelLiquid | 2700 | 623 | 300 | 0.4 | no | yes | 0 | 0.294, 0.294, 0.294 |
| Ice (SolidBlock) | ice | 44 | none | 0.9 | 1.42 | 450 | water | 0 | 550 | 300 | 0.9 | no | yes | 0 | — |
| SteelAsh (SolidBlock) | steelAsh | 45 | none | 2.3 | 6.2 | 450 | none | 1200 | 153 | 0 | 0.9 | yes | yes | 0 | — |
| Wood (SolidBlock) | wood | 65 | structure | 0.75 | 0.32 | 2730 | none | 3300 | 530 | 0 | 0.98 | yes | no | 395 | 0.678, 0.5372, 0.3176 |
| Coal (Wood) | coal | 66 | material | 1.02 | 2.02 | 2730 | none | 3300 | 985 | 0 | 0.7 | yes | no | 1443 | 0.1215, 0.1215, 0.1215 |
| Stone (SolidBlock) | stone | 89 | material | 15 | 0.72 | 450 | stoneLiquid | 1300 | 940 | 0 | 0.9 | no | yes | 0 | 0.388, 0.388, 0.388 |
| Soil (SolidBlock) | soil | 90 | material | 15 | 0.42 | 450 | stoneLiquid | 1200 | 410 | 0 | 0.9 | no | yes | 0 | 0.462, 0.262, 0.152 |
| IronOre (SolidBlock) | ironOre | 91 | material | 15 | 0.72 | 450 | steelLiquid | 1535 | 1750 | 0 | 0.9 | no | yes | 0 | 0.388, 0.388, 0.388 |
| CopperOre (SolidBlock) | copperOre | 92 | material | 15 | 0.72 | 450 | copperLiquid | 1357 | 1120 | 0 | 0.9 | no | yes | 0 | 0.388, 0.388, 0.388 |
| SulfurOre (Wood) | sulfurOre | 93 | material | 2.36 | 0.72 | 2730 | sulfurLiquid | 112.8 | 985 | 0 | 0.98 | no | no | 1932 | 0.388, 0.388, 0.388 |
| Sulfur (Wood) | sulfur | 95 | material | 2.36 | 0.72 | 2730 | sulfurLiquid | 112.8 | 744 | 0 | 0.98 | no | no | 1932 | 0.8784314, 0.8392158, 0.4784314 |
| FineSteel (SolidBlock) | fineSteel | 107 | structure | 12.35 | 7.2 | 450 | fineSteelLiquid | 1535 | 3150 | 0 | 0.5 | yes | yes | 0 | 0.08235294, 0.227451, 0.2352941 |
| CoarseIronOre (SolidBlock) | coarseIronOre | 108 | material | 14.2 | 0.72 | 450 | steelLiquid | 1535 | 1750 | 0 | 0.9 | yes | no | 0 | 0.388, 0.388, 0.388 |
| CoarseCopperOre (SolidBlock) | coarseCopperOre | 109 | material | 12.7 | 0.72 | 450 | copperLiquid | 1357 | 1120 | 0 | 0.9 | yes | no | 0 | 0.388, 0.388, 0.388 |
| CoarseSulfurOre (SolidBlock) | coarseSulfurOre | 110 | material | 5.35 | 0.72 | 450 | sulfurLiquid | 112.8 | 744 | 0 | 0.9 | no | no | 0 | 0.498, 0.498, 0.498 |
| FineIronOre (SolidBlock) | fineIronOre | 111 | material | 10.2 | 0.72 | 450 | steelLiquid | 1535 | 1750 | 0 | 0.9 | yes | no | 0 | 0.9058824, 0.6627451, 0.5764706 |
| FineCopperOre (SolidBlock) | fineCopperOre | 112 | material | 7.85 | 0.72 | 450 | copperLiquid | 1357 | 1120 | 0 | 0.9 | yes | no | 0 | 0.7372549, 0.3568628, 0.145098 |
| FineSulfurOre (SolidBlock) | fineSulfurOre | 113 | material | 3.35 | 0.72 | 450 | sulfurLiquid | 112.8 | 744 | 0 | 0.9 | no | no | 0 | 0.8901961, 0.8156863, 0.1764706 |
| Dinas (SolidBlock) | dinas | 115 | material | 11.3 | 0.32 | 450 | stoneLiquid | 1300 | 940 | 0 | 0.9 | yes | no | 0 | 0.882353, 0.6941177, 0.5882353 |
| Asphalt (SolidBlock) | asphalt | 116 | structure | 1.15 | 1.22 | 450 | asphaltLiquid | 485 | 740 | 0 | 0.9 | no | yes | 0 | 0.498, 0.498, 0.498 |
| GasHydrate (SolidBlock) | gasHydrate | 123 | material | 0.9 | 1.42 | 450 | naturalGasLiquid | 20 | 550 | 300 | 0.9 | no | yes | 0 | — |
| OilSolid (SolidBlock) | oilSolid | 125 | none | 0.87 | 1.45 | 450 | oil | 4 | 335 | 0 | 0.9 | no | no | 0 | 0.1490196, 0.07450981, 0.1411765 |
| SulphuricAcidSolid (SolidBlock) | sulphuricAcidSolid | 127 | none | 5.8305 | 0.35 | 3500 | sulphuricAcid | 10.4 | 122 | 0 | 0.9 | no | no | 0 | 0.498, 0.498, 0.498 |
| SulfurDioxideSolid (SolidBlock) | sulfurDioxideSolid | 129 | none | 2.9275 | 3.68 | 450 | sulfurDioxideLiquid | -75.5 | 335 | 0 | 0.9 | no | no | 0 | 0.8784314, 0.8392158, 0.4784314 |
| IronPowder (SolidBlock) | ironPowder | 137 | material | 15 | 7.2 | 450 | steelAsh | 1535 | 1750 | 0 | 0.9 | yes | no | 0 | 0.388, 0.388, 0.388 |
| CopperPowder (SolidBlock) | copperPowder | 138 | material | 8.9 | 11.2 | 390 | steelAsh | 1357 | 1750 | 300 | 0.9 | yes | no | 0 | 0.5803, 0.2627, 0.0862 |
| SulfurPowder (Sulfur) | sulfurPowder | 139 | material | 2.36 | 0.72 | 2730 | steelAsh | 112.8 | 1750 | 0 | 0.98 | no | no | 1932 | 0.8784314, 0.8392158, 0.4784314 |
| CoalPowder (Coal) | coalPowder | 140 | material | 1.02 | 2.02 | 2730 | steelAsh | 1535 | 1750 | 0 | 0.6 | yes | no | 1720 | 0.1215, 0.1215, 0.1215 |
| UraniumPowder (SolidBlock) | uraniumPowder | 141 | material | 18.95 | 9.32 | 450 | steelAsh | 1535 | 1750 | 0 | 0.9 | no | yes | 0 | — |
| ChlorineSolid (SolidBlock) | chlorineSolid | 145 | none | 3.21 | 0.35 | 3500 | chlorineLiquid | -34 | 122 | 0 | 0.9 | no | no | 0 | 0.8313726, 0.937255, 0.5686275 |
| Semiconductor (SolidBlock) | semiconductor | 146 | material | 8.9 | 23.2 | 390 | none | 1357 | 1120 | 300 | 0.9 | no | yes | 0 | 0.5803, 0.2627, 0.0862 |
| CircuitBoard (SolidBlock) | circuitBoard | 147 | material | 8.9 | 23.2 | 390 | none | 1357 | 1120 | 300 | 0.9 | yes | yes | 0 | 0.5803, 0.2627, 0.0862 |
| Winding (SolidBlock) | winding | 148 | material | 8.9 | 23.2 | 390 | copperLiquid | 1357 | 1120 | 300 | 0.9 | yes | yes | 0 | 0.5803, 0.2627, 0.0862 |
| Silicon (SolidBlock) | silicon | 149 | material | 2.32 | 0.72 | 450 | stoneLiquid | 1410 | 455 | 0 | 0.9 | no | yes | 0 | 0.8784314, 0.8392158, 0.4784314 |
| CoalDiansMixture (Coal) | coalDiansMixture | 150 | material | 1.02 | 0.32 | 2730 | none | 3300 | 770 | 0 | 0.8 | yes | no | 1720 | 0.1215, 0.1215, 0.1215 |
| Charcoal (Coal) | charcoal | 156 | material | 0.75 | 0.32 | 2730 | none | 3300 | 985 | 0 | 0.7 | yes | no | 1115 | 0.1215, 0.1215, 0.1215 |
| Lead (SolidBlock) | lead | 164 | material | 11.34 | 11.2 | 450 | leadLiquid | 327 | 810 | 0 | 0.5 | yes | no | 0 | 0.2156863, 0.2156863, 0.2156863 |
| LeadOre (SolidBlock) | leadOre | 168 | material | 15 | 0.72 | 450 | leadLiquid | 327 | 810 | 0 | 0.5 | no | yes | 0 | 0.388, 0.388, 0.388 |
| CoarseLeadOre (SolidBlock) | coarseLeadOre | 169 | material | 14.2 | 0.72 | 450 | leadLiquid | 327 | 810 | 0 | 0.4 | yes | no | 0 | 0.388, 0.388, 0.388 |
| FineLeadOre (SolidBlock) | fineLeadOre | 170 | material | 10.2 | 0.72 | 450 | leadLiquid | 327 | 810 | 0 | 0.3 | yes | no | 0 | 0.2156, 0.2156, 0.2156 |
| LeadPowder (SolidBlock) | leadPowder | 171 | material | 15 | 7.2 | 450 | steelAsh | 1535 | 1750 | 0 | 0.5 | yes | no | 0 | 0.215, 0.215, 0.215 |
| NeutronReflector (SolidBlock) | neutronReflector | 176 | nuclear | 12.35 | 7.2 | 450 | fineSteelLiquid | 1535 | 3150 | 0 | 0.001 | yes | yes | 0 | 0.1411765, 0.6627451, 0.5333334 |
)";

// class | name | id | card | density | transm. | heat cap. | store tag | boils at |
// max dyn. boiling point | freezes at | boiling form | solid form | gas children | calorific |
// penetr. | colour
const char* const kLiquidList = R"(
| SteelLiquid (LiquidBlock) | steelLiquid | 3 | none | 7.85 | 7.2 | 450 | 0 | 2750 | — | 1535 | steelMushy | steel | 1 | 0 | 0.95 | — |
| Water (LiquidBlock) | water | 5 | material | 1 | 0.35 | 4180 | 0 | 100 | 374 | 0 | waterMushy | ice | 20 | 0 | 0.95 | 0, 0, 1 |
| Diesel (LiquidBlock) | diesel | 11 | material | 0.85 | 0.61 | 450 | 2 | 180 | — | 4 | dieselMushy | none | 10 | 2604 | 0.95 | 0.568, 0.482, 0.2588 |
| UraniumLiquid (LiquidBlock) | uraniumLiquid | 25 | none | 18.95 | 9.32 | 450 | 0 | 3745 | — | 1132 | uraniumMushy | uranium | 1 | 0 | 0.95 | — |
| CopperLiquid (LiquidBlock) | copperLiquid | 42 | none | 8.9 | 5.62 | 450 | 0 | 2750 | — | 1357 | copperMushy | copper | 1 | 0 | 0.95 | — |
| StoneLiquid (LiquidBlock) | stoneLiquid | 94 | none | 15 | 3.72 | 450 | 0 | 2750 | — | 1300 | stoneMushy | stone | 1 | 0 | 0.95 | — |
| SulfurLiquid (LiquidBlock) | sulfurLiquid | 96 | none | 2.36 | 0.72 | 450 | 0 | 444.6 | — | 112.8 | sulfurMushy | sulfur | 10 | 1932 | 0.95 | — |
| SulphuricAcid (LiquidBlock) | sulphuricAcid | 100 | material | 1.8305 | 0.35 | 3500 | 2 | 337 | 634 | 10.4 | sulphuricAcidMushy | sulphuricAcidSolid | 10 | 0 | 0.95 | 0.8784314, 0.8392158, 0.4784314 |
| AsphaltLiquid (LiquidBlock) | asphaltLiquid | 117 | none | 1.15 | 1.22 | 450 | 0 | 998 | — | 485 | asphaltMushy | asphalt | 1 | 0 | 0.95 | — |
| DistilledWater (LiquidBlock) | distilledWater | 120 | material | 1 | 0.35 | 4180 | 2 | 100 | 374 | 0 | distilledWaterMushy | ice | 20 | 0 | 0.95 | 0, 0, 1 |
| Oil (LiquidBlock) | oil | 124 | material | 0.87 | 1.45 | 450 | 2 | 180 | — | 4 | dieselMushy | oilSolid | 10 | 1704 | 0.95 | 0.1490196, 0.07450981, 0.1411765 |
| SulfurDioxideLiquid (LiquidBlock) | sulfurDioxideLiquid | 131 | none | 2.9275 | 3.68 | 450 | 2 | -10 | — | -75.5 | sulfurDioxideMushy | sulfurDioxideSolid | 10 | 0 | 0.95 | 0.8784314, 0.8392158, 0.4784314 |
| HydrogenLiquid (LiquidBlock) | hydrogenLiquid | 133 | none | 0.0899 | 0.52 | 1430 | 2 | -252.77 | — | -259.2 | hydrogenMushy | none | 10 | 0 | 0.95 | — |
| NaturalGasLiquid (Diesel) | naturalGasLiquid | 134 | none | 0.855 | 2.32 | 450 | 0 | -161.5 | — | -182.5 | naturalGasMushy | none | 10 | 2100 | 0.95 | 0.568, 0.482, 0.2588 |
| ChlorineLiquid (LiquidBlock) | chlorineLiquid | 144 | none | 3.21 | 0.35 | 3500 | 2 | -34 | 334 | -101 | chlorineMushy | chlorineSolid | 10 | 0 | 0.95 | 0.8313726, 0.937255, 0.5686275 |
| FineSteelLiquid (LiquidBlock) | fineSteelLiquid | 153 | none | 7.85 | 7.2 | 450 | 0 | 2750 | — | 1535 | steelMushy | steel or 0.1 fineSteel | 1 | 0 | 0.95 | — |
| LeadLiquid (LiquidBlock) | leadLiquid | 165 | none | 11.34 | 11.2 | 450 | 0 | 1525 | — | 327 | leadMushy | lead | 1 | 0 | 0.1 | — |
)";

// class | name | id | density | transm. | heat cap. | boiling point | liquid form | gas form |
// calorific | penetr. | colour
const char* const kMushyList = R"(
| SteelMushy (MushyBlock) | steelMushy | 4 | 7.85 | 7.2 | 450 | 2750 | fineSteelLiquid | fineSteelGas | 0 | 0.95 | — |
| WaterMushy (MushyBlock) | waterMushy | 6 | 1 | 3.2 | 450 | 100 | water | waterGas | 0 | 0.95 | — |
| DieselMushy (MushyBlock) | dieselMushy | 12 | 1 | 3.2 | 450 | 180 | diesel | dieselGas | 2604 | 0.95 | — |
| UraniumMushy (MushyBlock) | uraniumMushy | 26 | 18.95 | 9.32 | 450 | 3745 | uraniumLiquid | uraniumGas | 0 | 0.95 | — |
| CopperMushy (MushyBlock) | copperMushy | 43 | 1 | 3.2 | 450 | 2750 | copperLiquid | air | 0 | 0.95 | — |
| SulfurMushy (MushyBlock) | sulfurMushy | 97 | 1 | 3.2 | 450 | 444.6 | sulfurLiquid | sulfurGas | 1932 | 0.95 | — |
| AsphaltMushy (MushyBlock) | asphaltMushy | 118 | 1.15 | 1.22 | 450 | 998 | asphaltLiquid | asphaltGas | 0 | 0.95 | — |
| DistilledWaterMushy (MushyBlock) | distilledWaterMushy | 121 | 1 | 3.2 | 450 | 100 | distilledWater | waterGas | 0 | 0.95 | — |
| SulfurDioxideMushy (MushyBlock) | sulfurDioxideMushy | 130 | 1 | 3.2 | 450 | -10 | sulfurDioxideLiquid | sulfurDioxide | 0 | 0.95 | — |
| SulphuricAcidMushy (MushyBlock) | sulphuricAcidMushy | 132 | 1.8305 | 0.35 | 3500 | 337 | sulphuricAcid | sulphuricAcidGas | 0 | 0.95 | 0.8784314, 0.8392158, 0.4784314 |
| HydrogenMushy (MushyBlock) | hydrogenMushy | 135 | 0.0899 | 0.52 | 1430 | -252.77 | hydrogenLiquid | hydrogen | 0 | 0.95 | — |
| NaturalGasMushy (DieselMushy) | naturalGasMushy | 136 | 0.855 | 2.32 | 450 | -161.5 | naturalGasLiquid | naturalGas | 2100 | 0.95 | — |
| ChlorineMushy (MushyBlock) | chlorineMushy | 143 | 3.21 | 0.35 | 3500 | -34 | chlorineLiquid | chlorine | 0 | 0.95 | 0.8313726, 0.937255, 0.5686275 |
| LeadMushy (MushyBlock) | leadMushy | 166 | 11.34 | 11.2 | 450 | 1525 | leadLiquid | leadGas | 0 | 0.1 | — |
)";

// class | name | id | card | density | transm. | heat cap. | store tag | condenses below |
// liquid form | calorific | penetr. | colour
const char* const kGasList = R"(
| WaterGas (GasBlock) | waterGas | 7 | none | 0.2 | 0.72 | 4180 | 0 | 100 | distilledWater | 0 | 0.98 | — |
| DieselGas (GasBlock) | dieselGas | 13 | none | 0.255 | 1.62 | 450 | 0 | 180 | diesel | 2604 | 0.98 | — |
| Fire (GasBlock) | fire | 14 | none | 0.0129 | 3.2 | 1012 | 0 | 0 | none | 0 | 0.98 | — |
| SulfurGas (GasBlock) | sulfurGas | 98 | none | 0.236 | 0.72 | 450 | 0 | 444.6 | sulfurLiquid | 1932 | 0.98 | — |
| SulfurDioxide (GasBlock) | sulfurDioxide | 99 | material | 0.29275 | 3.68 | 450 | 2 | -10 | sulfurDioxideLiquid | 0 | 0.98 | 0.8784314, 0.8392158, 0.4784314 |
| AsphaltGas (GasBlock) | asphaltGas | 119 | none | 0.115 | 1.22 | 450 | 0 | 998 | asphaltLiquid | 0 | 0.98 | — |
| Hydrogen (GasBlock) | hydrogen | 122 | material | 0.0899 | 0.52 | 1430 | 2 | -252.77 | hydrogenLiquid | 2900 | 0.98 | — |
| NaturalGas (DieselGas) | naturalGas | 126 | material | 0.255 | 2.32 | 450 | 2 | -161.5 | naturalGasLiquid | 2100 | 0.98 | — |
| SulphuricAcidGas (GasBlock) | sulphuricAcidGas | 128 | none | 0.18305 | 0.35 | 3500 | 0 | 337 | sulphuricAcid | 0 | 0.98 | 0.8784314, 0.8392158, 0.4784314 |
| Chlorine (GasBlock) | chlorine | 142 | material | 0.321 | 0.35 | 3500 | 2 | -34 | chlorineLiquid | 0 | 0.98 | 0.8313726, 0.937255, 0.5686275 |
| FineSteelGas (GasBlock) | fineSteelGas | 155 | none | 7.85 | 7.2 | 450 | 0 | 2750 | fineSteelLiquid | 0 | 0.98 | — |
| LeadGas (GasBlock) | leadGas | 167 | none | 11.34 | 11.2 | 450 | 0 | 1525 | leadLiquid | 0 | 0.3 | — |
| UraniumGas (GasBlock) | uraniumGas | 177 | none | 18.95 | 9.32 | 450 | 0 | 3745 | uraniumLiquid | 0 | 0.98 | — |
)";

// type | ingredients | produces
const char* const kRecipeList = R"(
| steel | cargohold 1 | 1 |
| wood | woodCargohold 1 | 1 |
| uranium | uraniumPowder 3 | 1 |
| neutronReflector | lead 3, fineSteel 1 | 1 |
| semiconductor | silicon 1, copper 1 | 3 |
| winding | steel 1, copper 2 | 1 |
| circuitBoard | semiconductor 4, silicon 1, copper 1 | 2 |
| coalDiansMixture | coalPowder 2, dinas 3 | 4 |
| fineIronOre | ironPowder 3 | 1 |
| fineCopperOre | copperPowder 3 | 1 |
| fineLeadOre | leadPowder 3 | 1 |
| fineSulfurOre | sulfurPowder 3 | 1 |
)";

// type | burning point | burning air | unit | fire takes from | burns into | fire sprite
const char* const kFuelList = R"(
| wood | 270 | 500 | 15 | none | none | 0 |
| coal | 330 | 200 | 9 | none | none | 0 |
| charcoal | 330 | 200 | 7 | none | none | 0 |
| coalPowder | 330 | 500 | 30 | none | none | 0 |
| coalDiansMixture | 330 | 500 | 30 | none | none | 0 |
| sulfur | 168 | 500 | 5 | none | none | 0 |
| sulfurOre | 168 | 500 | 5 | none | none | 0 |
| sulfurPowder | 168 | 500 | 5 | none | none | 0 |
| dieselGas | 220 | 500 | 0 | dieselGas | none | 0 |
| naturalGas | 650 | 500 | 0 | naturalGas | none | 0 |
| hydrogen | 585 | 400 | 0 | hydrogen | waterGas | 3 |
| sulfurGas | 168 | 500 | 0 | sulfurGas | sulfurDioxide | 1 |
| dieselMushy | 220 | 300 | 0 | dieselGas | none | 0 |
| naturalGasMushy | 650 | 300 | 0 | dieselGas | none | 0 |
| sulfurMushy | 168 | 300 | 0 | sulfurLiquid | sulfurDioxide | 1 |
)";

// Types unlocked from the start. The check in expectCommon works both ways: a listed type must
// have rootUnlock set, and a type of the four phase tables that is not listed must have it clear.
const std::set<std::string> kStartUnlocked = {
    "water", "distilledWater", "oil",       "wood",    "coal",      "charcoal", "stone",
    "soil",  "ironOre",        "copperOre", "leadOre", "sulfurOre", "hydrogen", "naturalGas"};
// Expected icon index by type name. A solid that is not in the map must have index 0.
const std::map<std::string, int> kSyntIcons = {{"sulfurPowder", 2}, {"coalPowder", 2}, {"uraniumPowder", 1},
                                               {"copperPowder", 1}, {"ironPowder", 1}, {"leadPowder", 1}};
// Types whose calorificInfo flag must be set, solids and liquids together. The flag does not
// follow from the calorific value: oil has 1704 and sulfurLiquid 1932, yet neither is listed, so
// both must have the flag clear.
const std::set<std::string> kCalorificInfo = {
    "wood",     "coal",   "sulfurOre",       "sulfur", "sulfurPowder", "coalPowder", "coalDiansMixture",
    "charcoal", "diesel", "naturalGasLiquid"};

using Line = std::vector<std::string>;

// Strips spaces at both ends but no other white space. For " steel " b is 1 and e is 5, so 5
// characters are kept. A cell of spaces alone, or an empty one, gives "".
std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  const auto e = s.find_last_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Turns a reference list into rows of trimmed cells. The numeric column indexes in the tests below
// count from the first cell after the leading bar, so a column added to a list shifts each index
// after it.
std::vector<Line> parseList(const char* text) {
  std::vector<Line> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) {
    // Skips the empty line that follows the opening of the raw string, and anything else that does
    // not begin with a bar.
    if (l.size() < 2 || l[0] != '|') continue;
    Line cells;
    // The leading bar is cut off first, otherwise cell 0 would be empty and the columns would be
    // off by one.
    std::istringstream row(l.substr(1));
    // The closing bar adds no cell: after it the stream is at its end and getline fails. The steel
    // line therefore gives 16 cells, from 0 (class) to 15 (colour).
    for (std::string c; std::getline(row, c, '|');) cells.push_back(trim(c));
    lines.push_back(cells);
  }
  return lines;
}

// Throws when the cell does not start with a number, so a "—" cell has to be handled before it
// gets here.
float num(const std::string& s) { return std::stof(s); }
// The lists write "none" where the tables hold the string "null". Used for card names as well as
// for links between blocks.
std::string link(const std::string& s) { return s == "none" ? "null" : s; }
// Uses the block id as the index into the id table, so it depends on the rows being in id order.
// The id must lie within the table.
std::string nameOf(int id) { return blockIdTable()[static_cast<size_t>(id)].name; }

MaterialColour colourOf(const std::string& s) {
  // "—" yields a default-built colour, so such rows are compared with whatever MaterialColour
  // defaults to.
  if (s == "—") return {};
  MaterialColour c;
  // The blank in the format matches any run of white space, including none. If a cell held fewer
  // than three numbers, the remaining channels would keep their defaults.
  std::sscanf(s.c_str(), "%f, %f, %f", &c.r, &c.g, &c.b);
  return c;
}

// The columns every row has: name against the id table, the heat constants.
template <class Row>
void expectCommon(const Row& row, const Line& l, int densityCol) {
  // The row was looked up by the id in the list, so comparing names here proves that id and name
  // belong together in the id table too.
  EXPECT_EQ(nameOf(row.id), l[1]);
  // Density, transmissivity and heat capacity stand side by side in each list, so one start column
  // is enough: 4 where the list has a card column, 3 for the boiling forms, which have none.
  EXPECT_FLOAT_EQ(row.density, num(l[densityCol]));
  EXPECT_FLOAT_EQ(row.transm, num(l[densityCol + 1]));
  EXPECT_FLOAT_EQ(row.heatCap, num(l[densityCol + 2]));
  const BlockIdRow& idRow = blockIdTable()[static_cast<size_t>(row.id)];
  // Both sides are booleans, so a type unlocked by mistake fails just as a missing unlock does.
  EXPECT_EQ(idRow.rootUnlock, kStartUnlocked.count(l[1]) == 1);
  // Water is the one material that may have this flag; distilledWater must not.
  EXPECT_EQ(idRow.storeUnlimit, l[1] == "water");
}

// Walks the list rather than the table. Equal sizes, together with a row found for each listed id,
// leave no room for an unlisted table row as long as the ids in the list are distinct.
TEST(MaterialTable, SolidRowsMatchTheList) {
  const auto list = parseList(kSolidList);
  // Fatal on purpose of the count: with differing sizes the row checks alone could pass while the
  // table holds an extra row.
  ASSERT_EQ(list.size(), solidMaterials().size());
  for (const Line& l : list) {
    SCOPED_TRACE(l[1]);
    // Looked up by id through the same function that other code can call, so the lookup is tested
    // along with the row's contents.
    const SolidMaterial* row = solidMaterial(std::stoi(l[2]));
    ASSERT_NE(row, nullptr);
    expectCommon(*row, l, 4);
    const BlockIdRow& idRow = blockIdTable()[static_cast<size_t>(row->id)];
    // The card is a column of the id table, not of the material row. A "none" in the list, as for
    // ice, must be "null" there.
    EXPECT_EQ(idRow.card, link(l[3]));
    // Solids are kept in the solid store, but for the two with a storage of their own.
    EXPECT_EQ(idRow.storeTag, l[1] == "sulphuricAcidSolid" || l[1] == "chlorineSolid" ? 0 : 1);
    EXPECT_EQ(row->meltsInto, link(l[7]));
    EXPECT_FLOAT_EQ(row->meltAt, num(l[8]));
    EXPECT_FLOAT_EQ(row->maxPress, num(l[9]));
    EXPECT_FLOAT_EQ(row->airCap, num(l[10]));
    EXPECT_FLOAT_EQ(row->penetr, num(l[11]));
    // Anything but "yes" reads as false, so a misspelt cell would count as "no".
    EXPECT_EQ(row->corrodes, l[12] == "yes");
    EXPECT_EQ(row->redCrack, l[13] == "yes");
    EXPECT_FLOAT_EQ(row->calorific, num(l[14]));
    EXPECT_EQ(row->colour, colourOf(l[15]));
    // The count is asked first because at() throws for a missing key, and most solids have no
    // entry.
    EXPECT_EQ(row->syntIcon, kSyntIcons.count(l[1]) ? kSyntIcons.at(l[1]) : 0);
    EXPECT_EQ(row->calorificInfo, kCalorificInfo.count(l[1]) == 1);
  }
}

// Follows the same scheme as the solids, with two special cells: the cap on the boiling point,
// which may be "—", and the solid form, which may name two blocks.
TEST(MaterialTable, LiquidRowsMatchTheList) {
  const auto list = parseList(kLiquidList);
  ASSERT_EQ(list.size(), liquidMaterials().size());
  for (const Line& l : list) {
    SCOPED_TRACE(l[1]);
    const LiquidMaterial* row = liquidMaterial(std::stoi(l[2]));
    ASSERT_NE(row, nullptr);
    expectCommon(*row, l, 4);
    const BlockIdRow& idRow = blockIdTable()[static_cast<size_t>(row->id)];
    EXPECT_EQ(idRow.card, link(l[3]));
    // Liquids differ in their store tag, so it is a column of the list, while for solids it
    // follows from the type name.
    EXPECT_EQ(idRow.storeTag, std::stoi(l[7]));
    EXPECT_FLOAT_EQ(row->boilsAt, num(l[8]));
    // A liquid without a cap holds FLT_MAX, so a limit taken against it never bites. Water has
    // 374. The "—" must be caught here because num would throw on it.
    EXPECT_FLOAT_EQ(row->maxDynBoil, l[9] == "—" ? FLT_MAX : num(l[9]));
    EXPECT_FLOAT_EQ(row->freezesAt, num(l[10]));
    EXPECT_EQ(row->boilingForm, link(l[11]));
    // "steel or 0.1 fineSteel": the clone's draw picks the rare form below the chance.
    std::string solid = l[12], rare = "null";
    // With no alternative in the cell, the chance stays 0 and the rare form stays "null", and the
    // table row must hold exactly these values.
    float chance = 0;
    // For "steel or 0.1 fineSteel" p is 5. The text from 9 on, "0.1 fineSteel", gives the chance
    // 0.1 and the rare form fineSteel, and the first 5 characters leave "steel".
    if (auto p = solid.find(" or "); p != std::string::npos) {
      std::istringstream alt(solid.substr(p + 4));
      alt >> chance >> rare;
      // Shortened last, since the alternative is read from the same string.
      solid = solid.substr(0, p);
    }
    EXPECT_EQ(row->solidForm, link(solid));
    // Compared without link(), because `rare` already starts out with the table's spelling,
    // "null".
    EXPECT_EQ(row->rareSolidForm, rare);
    EXPECT_FLOAT_EQ(row->rareSolidChance, chance);
    EXPECT_EQ(row->gasChildren, std::stoi(l[13]));
    EXPECT_FLOAT_EQ(row->calorific, num(l[14]));
    EXPECT_FLOAT_EQ(row->penetr, num(l[15]));
    EXPECT_EQ(row->colour, colourOf(l[16]));
    EXPECT_EQ(row->calorificInfo, kCalorificInfo.count(l[1]) == 1);
  }
}

// The list for boiling forms has no card and no store tag column, so its indexes from the density
// on are one lower than in the other lists, and later ones differ as well.
TEST(MaterialTable, BoilingRowsMatchTheList) {
  const auto list = parseList(kMushyList);
  ASSERT_EQ(list.size(), mushyMaterials().size());
  for (const Line& l : list) {
    SCOPED_TRACE(l[1]);
    const MushyMaterial* row = mushyMaterial(std::stoi(l[2]));
    ASSERT_NE(row, nullptr);
    expectCommon(*row, l, 3);
    const BlockIdRow& idRow = blockIdTable()[static_cast<size_t>(row->id)];
    // A boiling form has no card and store tag 0. The std::string makes the comparison go by
    // content; two plain C strings would be compared by address.
    EXPECT_EQ(idRow.card, std::string("null"));
    EXPECT_EQ(idRow.storeTag, 0);
    EXPECT_FLOAT_EQ(row->boilsAt, num(l[6]));
    // The way back need not mirror the way in: steelLiquid boils into steelMushy, whose liquid
    // form is fineSteelLiquid.
    EXPECT_EQ(row->liquidForm, link(l[7]));
    EXPECT_EQ(row->gasForm, link(l[8]));
    EXPECT_FLOAT_EQ(row->calorific, num(l[9]));
    EXPECT_FLOAT_EQ(row->penetr, num(l[10]));
    EXPECT_EQ(row->colour, colourOf(l[11]));
  }
}

// Gases carry one value that the list has no column for, the air capacity, which is checked by
// name at the end of the loop.
TEST(MaterialTable, GasRowsMatchTheList) {
  const auto list = parseList(kGasList);
  ASSERT_EQ(list.size(), gasMaterials().size());
  for (const Line& l : list) {
    SCOPED_TRACE(l[1]);
    const GasMaterial* row = gasMaterial(std::stoi(l[2]));
    ASSERT_NE(row, nullptr);
    expectCommon(*row, l, 4);
    const BlockIdRow& idRow = blockIdTable()[static_cast<size_t>(row->id)];
    EXPECT_EQ(idRow.card, link(l[3]));
    EXPECT_EQ(idRow.storeTag, std::stoi(l[7]));
    // The same boundary is written in two tables, once as the boiling point of a liquid and once
    // here. For waterGas and distilledWater both are 100. This test compares each with its own
    // list only.
    EXPECT_FLOAT_EQ(row->condensesBelow, num(l[8]));
    EXPECT_EQ(row->liquidForm, link(l[9]));
    EXPECT_FLOAT_EQ(row->calorific, num(l[10]));
    EXPECT_FLOAT_EQ(row->penetr, num(l[11]));
    EXPECT_EQ(row->colour, colourOf(l[12]));
    // Fire alone has an air capacity, 1000; for the other gases it must be 0.
    EXPECT_FLOAT_EQ(row->airCap, l[1] == "fire" ? 1000.0f : 0.0f);
  }
}

// Each id appears in one phase table only.
template <class Row>
void expectOnce(std::span<const Row> rows, std::set<int>& ids) {
  // insert reports false in `second` when the id is already present. The set is shared by the
  // calls for all four tables, so a repeat within one table and a repeat across phases both fail.
  for (const Row& r : rows) EXPECT_TRUE(ids.insert(r.id).second) << r.id << " is listed twice";
}

// Other tests and lookups treat an id as belonging to one phase. An id in two tables would make
// the phase of a block ambiguous.
TEST(MaterialTable, EveryIdHasOnePhase) {
  std::set<int> ids;
  expectOnce(solidMaterials(), ids);
  expectOnce(liquidMaterials(), ids);
  expectOnce(mushyMaterials(), ids);
  expectOnce(gasMaterials(), ids);
  // Ids 0 and 1 belong to no material, and the upper bound keeps each id among the built-in
  // blocks. The listed ids run from 2 (steel) to 177 (uraniumGas).
  for (int id : ids) EXPECT_TRUE(id > 1 && id < kBuiltInBlockCount) << id;
}

// Links are plain strings, so the compiler cannot notice a misspelt name or a link to the wrong
// phase. This test builds one name set per phase and looks up each target in the set its link
// calls for.
TEST(MaterialTable, LinksByNameNameRowsOfTheRightPhase) {
  std::set<std::string> names, solids, liquids, mushies, gases;
  // Holds the names of all blocks in the id table, not just materials, so that a name unknown
  // everywhere can be told from one of the wrong phase.
  for (const BlockIdRow& r : blockIdTable()) names.insert(r.name);
  for (const auto& r : solidMaterials()) solids.insert(nameOf(r.id));
  for (const auto& r : liquidMaterials()) liquids.insert(nameOf(r.id));
  for (const auto& r : mushyMaterials()) mushies.insert(nameOf(r.id));
  for (const auto& r : gasMaterials()) gases.insert(nameOf(r.id));
  // Air has no row in the gas table but is a valid gas form: copperMushy gives off air.
  gases.insert("air");

  // Links that no built-in block bears stay empty at run time; each is reported once here.
  std::set<std::string> unresolved;
  // Three outcomes: "null" is no link and passes, a name that no block has is collected for the
  // end, and a known name outside the wanted phase fails at once.
  auto expectLink = [&](const std::string& owner, const std::string& target,
                        const std::set<std::string>& kind) {
    if (target == "null") return;
    if (!names.count(target)) {
      // Being a set, it keeps one entry however many rows share the same dead link.
      unresolved.insert(target);
      return;
    }
    EXPECT_TRUE(kind.count(target)) << owner << " links " << target << ", a block of another phase";
  };
  // A copy, so that steelAsh, which is a solid, is accepted as a melting result only. The set
  // `liquids` is used again below for the liquid forms and must stay without it.
  std::set<std::string> meltable = liquids;
  meltable.insert("steelAsh");  // the powders' ash
  for (const auto& r : solidMaterials()) expectLink(nameOf(r.id), r.meltsInto, meltable);
  for (const auto& r : liquidMaterials()) {
    expectLink(nameOf(r.id), r.boilingForm, mushies);
    expectLink(nameOf(r.id), r.solidForm, solids);
    // Most liquids have "null" here, which expectLink passes over. Only fineSteelLiquid names a
    // rare form.
    expectLink(nameOf(r.id), r.rareSolidForm, solids);
  }
  for (const auto& r : mushyMaterials()) {
    expectLink(nameOf(r.id), r.liquidForm, liquids);
    expectLink(nameOf(r.id), r.gasForm, gases);
  }
  for (const auto& r : gasMaterials()) expectLink(nameOf(r.id), r.liquidForm, liquids);
  for (const auto& r : fuelMaterials()) {
    // What a fuel burns into must be a gas, such as waterGas for hydrogen.
    expectLink(nameOf(r.id), r.product, gases);
    // Only the existence of the name is checked, since the source of the fire may be of another
    // phase: for sulfurMushy it is sulfurLiquid.
    EXPECT_TRUE(std::string(r.fireFrom) == "null" || names.count(r.fireFrom)) << r.fireFrom;
  }
  for (const std::string& name : unresolved) std::cout << "link to no block: " << name << "\n";
  // The sets must be equal, so the test fails on a new dead link and also when stoneMushy becomes
  // a real block or stoneLiquid stops naming it. In either case this expectation has to change
  // with the table.
  EXPECT_EQ(unresolved, std::set<std::string>{"stoneMushy"});
}

// This list has no class column: cell 0 is the product, cell 1 the ingredients and cell 2 the
// number produced.
TEST(MaterialTable, RecipesMatchTheList) {
  const auto list = parseList(kRecipeList);
  ASSERT_EQ(list.size(), materialRecipes().size());
  std::set<std::string> names;
  for (const BlockIdRow& r : blockIdTable()) names.insert(r.name);
  for (const Line& l : list) {
    SCOPED_TRACE(l[0]);
    // The list names products while the recipes hold ids, so the recipe is found by translating
    // each id to its name.
    const MaterialRecipe* recipe = nullptr;
    for (const MaterialRecipe& r : materialRecipes())
      if (nameOf(r.product) == l[0]) recipe = &r;
    ASSERT_NE(recipe, nullptr);
    // Compares addresses, so the lookup by id must return the table's own row; an equal copy would
    // not do.
    EXPECT_EQ(materialRecipe(recipe->product), recipe);
    EXPECT_TRUE(solidMaterial(recipe->product)) << "recipes make solids";
    std::istringstream rows(l[1]);
    size_t i = 0;
    // Splits "lead 3, fineSteel 1" into "lead 3" and " fineSteel 1". The blank left in front of
    // the second part is skipped by the stream extraction below.
    for (std::string part; std::getline(rows, part, ',');) {
      std::istringstream one(part);
      std::string ingredient;
      int count = 0;
      one >> ingredient >> count;
      // Fatal, because the next lines index the ingredient slots with i.
      ASSERT_LT(i, recipe->ingredients.size());
      // An unused slot has a null name. It must be ruled out before the comparison with a
      // std::string, which may not be given a null pointer.
      ASSERT_NE(recipe->ingredients[i].name, nullptr);
      EXPECT_EQ(recipe->ingredients[i].name, ingredient);
      EXPECT_EQ(recipe->ingredients[i].count, count);
      EXPECT_TRUE(names.count(ingredient)) << ingredient;
      ++i;
    }
    // Ingredients fill the slots from the front, and the first free one must have a null name to
    // mark the end. When the recipe uses all slots there is no end mark to check.
    if (i < recipe->ingredients.size()) {
      EXPECT_EQ(recipe->ingredients[i].name, nullptr);
    }
    EXPECT_EQ(recipe->produces, std::stoi(l[2]));
  }
  // 95 is the id of sulfur. A type without a recipe gives a null pointer, which callers have to
  // expect.
  EXPECT_EQ(materialRecipe(95), nullptr) << "sulfur has none";
}

// Covers fuels of several phases in one list, with the type name in cell 0, as in the recipe list.
TEST(MaterialTable, FuelsMatchTheList) {
  const auto list = parseList(kFuelList);
  ASSERT_EQ(list.size(), fuelMaterials().size());
  for (const Line& l : list) {
    SCOPED_TRACE(l[0]);
    const FuelMaterial* fuel = nullptr;
    for (const FuelMaterial& r : fuelMaterials())
      if (nameOf(r.id) == l[0]) fuel = &r;
    ASSERT_NE(fuel, nullptr);
    // As with recipes, the lookup must hand back the very row in the table.
    EXPECT_EQ(fuelMaterial(fuel->id), fuel);
    EXPECT_FLOAT_EQ(fuel->burningPoint, num(l[1]));
    EXPECT_FLOAT_EQ(fuel->burningAir, num(l[2]));
    EXPECT_FLOAT_EQ(fuel->unit, num(l[3]));
    // The source of the fire may be the fuel itself, as for dieselGas, or another block, as for
    // naturalGasMushy, which takes from dieselGas. Solid fuels have "null".
    EXPECT_EQ(fuel->fireFrom, link(l[4]));
    EXPECT_EQ(fuel->product, link(l[5]));
    EXPECT_EQ(fuel->fireSprite, std::stoi(l[6]));
    // A solid fuel burns by units; a fluid one turns into fire cells.
    EXPECT_EQ(fuel->unit > 0, solidMaterial(fuel->id) != nullptr);
  }
}

// Every type of the four phase tables.
std::vector<int> allMaterialIds() {
  // Ids come phase by phase, not in numeric order, and repeats are not removed here;
  // EveryIdHasOnePhase is the test that rules them out.
  std::vector<int> ids;
  for (const auto& r : solidMaterials()) ids.push_back(r.id);
  for (const auto& r : liquidMaterials()) ids.push_back(r.id);
  for (const auto& r : mushyMaterials()) ids.push_back(r.id);
  for (const auto& r : gasMaterials()) ids.push_back(r.id);
  return ids;
}

// A type's name is its language key: the builder, the store and the crafting menu show it.
TEST(MaterialTable, EveryMaterialIsNamedInEveryLanguage) {
  // Reads the language files straight from the source tree instead of through ILang::get, so each
  // language is checked without switching the current one.
  const std::vector<int> ids = allMaterialIds();
  for (const std::string& lang : ILang::langList) {
    auto text = IUtils::readFromTxt(std::string(testing_support::sourceDir()) + "/resources/Lang/" + lang +
                                    "/main.txt");
    // An unreadable file leaves the result empty instead of being dereferenced, and the assertion
    // below then reports the language.
    auto json = text ? IUtils::parseJson(*text) : std::nullopt;
    // Fatal, as the lookups need a JSON object. It ends the whole test, so languages after a
    // broken file are not checked in that run.
    ASSERT_TRUE(json && json->is_object()) << lang;
    // Asks only whether the key exists; a key with an empty text would pass.
    for (int id : ids) EXPECT_TRUE(json->contains(nameOf(id))) << nameOf(id) << " has no " << lang << " name";
  }
}

// The information panel shows a type as "name,description,label:value,...": each type has a
// description in every language, without the panel's separators, and a fuel's description
// names its burning point as the fuel table has it.
TEST(MaterialTable, EveryMaterialIsDescribedInEveryLanguage) {
  const std::vector<int> ids = allMaterialIds();
  for (const std::string& lang : ILang::langList) {
    auto text = IUtils::readFromTxt(std::string(testing_support::sourceDir()) + "/resources/Lang/" + lang +
                                    "/information.txt");
    auto json = text ? IUtils::parseJson(*text) : std::nullopt;
    ASSERT_TRUE(json && json->is_object()) << lang;
    // The empty fallback turns a missing key into the same failure as an empty description. The
    // lambda refers to the JSON of the current language, so it is built anew for each one.
    auto description = [&](int id) { return IUtils::getJsonValue2String(*json, nameOf(id), ""); };
    for (int id : ids) {
      SCOPED_TRACE(lang + " " + nameOf(id));
      const std::string d = description(id);
      EXPECT_FALSE(d.empty()) << "no description";
      // find_first_of looks for either character, not for the pair. A comma or colon inside a
      // description would read as the start of another field in the panel's text. Only the ASCII
      // signs are meant, so full-width punctuation passes.
      EXPECT_EQ(d.find_first_of(",:"), std::string::npos) << d;
    }
    // Ties the prose to the numbers: whoever changes a burning point in the fuel table must also
    // change the description in each language.
    for (const FuelMaterial& f : fuelMaterials()) {
      std::ostringstream point;
      // Stream output drops trailing zeros, so wood's point becomes "270", as a text would write
      // it, where std::to_string would give "270.000000".
      point << f.burningPoint;
      // A plain substring search: the number may stand anywhere in the description, and the words
      // around it are not checked.
      EXPECT_NE(description(f.id).find(point.str()), std::string::npos)
          << lang << " " << nameOf(f.id) << " does not name its burning point " << point.str();
    }
  }
}

}  // namespace
