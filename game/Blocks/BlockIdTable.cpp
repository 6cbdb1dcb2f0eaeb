// The block id table, one row per id.
#include "game/Blocks/BlockIdTable.h"

#include <array>

#include "game/Blocks/BasicBlocks/Border.h"
#include "game/Blocks/GasBlocks/Air.h"
#include "game/Blocks/Machines/Cargo/Cargohold.h"
#include "game/Blocks/Machines/Cargo/ItemDepositor.h"
#include "game/Blocks/Machines/Drive/DrillCore.h"
#include "game/Blocks/Machines/Drive/GearSet.h"
#include "game/Blocks/Machines/Drive/Propeller.h"
#include "game/Blocks/Machines/Drive/Shaft.h"
#include "game/Blocks/Machines/Drive/SidePropeller.h"
#include "game/Blocks/Machines/Engines/DieselEngine.h"
#include "game/Blocks/Machines/Engines/ElectorEngine.h"
#include "game/Blocks/Machines/Engines/SmallElectorEngine.h"
#include "game/Blocks/Machines/Engines/SteamEngine.h"
#include "game/Blocks/Machines/Engines/SteamTurbine.h"
#include "game/Blocks/Machines/Engines/StirlingEngine.h"
#include "game/Blocks/Machines/Heat/ControlRod.h"
#include "game/Blocks/Machines/Heat/Cooler.h"
#include "game/Blocks/Machines/Heat/ElectorHeater.h"
#include "game/Blocks/Machines/Heat/Refrigerator.h"
#include "game/Blocks/Machines/Industry/Centrifuge.h"
#include "game/Blocks/Machines/Industry/Electrolyser.h"
#include "game/Blocks/Machines/Industry/Grinder.h"
#include "game/Blocks/Machines/Industry/IronFurnace.h"
#include "game/Blocks/Machines/Power/AuxiliaryGenerator.h"
#include "game/Blocks/Machines/Power/Battery.h"
#include "game/Blocks/Machines/Power/CompressedAir.h"
#include "game/Blocks/Machines/Power/DieselGenerator.h"
#include "game/Blocks/Machines/Power/Generator.h"
#include "game/Blocks/Machines/Pumps/AdvPump.h"
#include "game/Blocks/Machines/Pumps/Pressurizer.h"
#include "game/Blocks/Machines/Pumps/Pump.h"
#include "game/Blocks/Machines/Pumps/Valve.h"
#include "game/Blocks/Machines/Sensors/AdvSonars.h"
#include "game/Blocks/Machines/Sensors/Alarm.h"
#include "game/Blocks/Machines/Sensors/FunctionGenerator.h"
#include "game/Blocks/Machines/Sensors/GoodsSensors.h"
#include "game/Blocks/Machines/Sensors/MineralDetector.h"
#include "game/Blocks/Machines/Sensors/NumericalDisplay.h"
#include "game/Blocks/Machines/Sensors/Predictor.h"
#include "game/Blocks/Machines/Sensors/ReadingSensors.h"
#include "game/Blocks/Machines/Sensors/ShaftSensor.h"
#include "game/Blocks/Machines/Sensors/SignalButton.h"
#include "game/Blocks/Machines/Sensors/SignalLamp.h"
#include "game/Blocks/Machines/Sensors/TerrainSonar.h"
#include "game/Blocks/Machines/Signal/AndGate.h"
#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/ComparatorGate.h"
#include "game/Blocks/Machines/Signal/Instruments.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/RemoteSignalReceiver.h"
#include "game/Blocks/Machines/Signal/RemoteSignalTransmitter.h"
#include "game/Blocks/Machines/Signal/Searchlight.h"
#include "game/Blocks/Machines/Signal/SwitchGate.h"
#include "game/Blocks/Machines/Signal/Wifi.h"
#include "game/Blocks/Machines/Signal/Wireless.h"
#include "game/Blocks/Machines/Transport/Conveyor.h"
#include "game/Blocks/Machines/Transport/Crane.h"
#include "game/Blocks/Machines/Transport/Transfer.h"
#include "game/Blocks/Machines/Weapons/Torpedp.h"
#include "game/Blocks/Machines/Weapons/TorpedpTube.h"
#include "game/Blocks/Machines/Weapons/TurretCore.h"
#include "game/Blocks/Machines/Weapons/TurretShell.h"
#include "game/Blocks/Materials/BurningFluids.h"
#include "game/Blocks/Materials/Chemistry.h"
#include "game/Blocks/Materials/Dinas.h"
#include "game/Blocks/Materials/Fire.h"
#include "game/Blocks/Materials/MaterialFluids.h"
#include "game/Blocks/Materials/MaterialSolid.h"
#include "game/Blocks/Materials/Uranium.h"
#include "game/Blocks/Materials/Wood.h"
#include "game/Blocks/ParticleBlocks/Neutron.h"

namespace game {

namespace {

// Maps each built-in block id to its name, stock settings and factory, and derives from these rows
// the BlockType records that blocks such as Border are set up with. A row's position is its id:
// the trailing numbers only repeat it for the reader, so a row put in or taken out before the end
// renumbers the rows after it, and a constant such as Border::kId = 1 could then meet another row.
// blockIdTable hands out the rows as they stand, factory included. builtInBlockType copies part of
// each row once, on its first call, and from then on answers from that copy.
const std::array<BlockIdRow, kBuiltInBlockCount> kTable = {{
    {.name = "air", .storeTag = 0, .make = &makeBlock<Air>},                     // 0
    {.name = "border", .storeTag = 0, .make = &makeBlock<Border>},               // 1
    {.name = "steel", .card = "structure", .make = &makeBlock<MaterialSolid>},   // 2
    {.name = "steelLiquid", .storeTag = 0, .make = &makeBlock<MaterialLiquid>},  // 3
    {.name = "steelMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},    // 4
    {.name = "water",
     .card = "material",
     .storeTag = 0,
     .rootUnlock = true,
     .storeUnlimit = true,
     .make = &makeBlock<MaterialLiquid>},                                      // 5
    {.name = "waterMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},  // 6
    {.name = "waterGas", .storeTag = 0, .make = &makeBlock<MaterialGas>},      // 7
    {.name = "shaft",
     .card = "machine",
     .rootUnlock = true,
     .startStock = 24,
     .make = &makeBlock<Shaft>},                                                                // 8
    {.name = "propeller", .card = "machine", .make = &makeBlock<Propeller>},                    // 9
    {.name = "pump", .card = "machine", .startStock = 6, .make = &makeBlock<Pump>},             // 10
    {.name = "diesel", .card = "material", .storeTag = 2, .make = &makeBlock<MaterialLiquid>},  // 11
    {.name = "dieselMushy", .storeTag = 0, .make = &makeBlock<BurningMushy>},                   // 12
    {.name = "dieselGas", .storeTag = 0, .make = &makeBlock<BurningGas>},                       // 13
    {.name = "fire", .storeTag = 0, .make = &makeBlock<Fire>},                                  // 14
    {.name = "dieselEngine", .card = "engine", .make = &makeBlock<DieselEngine>},               // 15
    {.name = "wireless",
     .card = "other",
     .rootUnlock = true,
     .collectsScience = true,
     .startStock = 5,
     .make = &makeBlock<Wireless>},                                                    // 16
    {.name = "torpedp", .card = "weapon", .make = &makeBlock<Torpedp>},                // 17
    {.name = "torpedpTube", .card = "weapon", .make = &makeBlock<TorpedpTube>},        // 18
    {.name = "battery", .card = "power", .make = &makeBlock<Battery>},                 // 19
    {.name = "generator", .card = "power", .make = &makeBlock<Generator>},             // 20
    {.name = "electorEngine", .card = "engine", .make = &makeBlock<ElectorEngine>},    // 21
    {.name = "stirlingEngine", .card = "engine", .make = &makeBlock<StirlingEngine>},  // 22
    {.name = "neutron",
     .card = "nuclear",
     .storeTag = 0,
     .storeUnlimit = true,
     .make = &makeBlock<Neutron>},                                                            // 23
    {.name = "uranium", .card = "nuclear", .make = &makeBlock<Uranium>},                      // 24
    {.name = "uraniumLiquid", .storeTag = 0, .make = &makeBlock<UraniumLiquid>},              // 25
    {.name = "uraniumMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},               // 26
    {.name = "controlRod", .card = "nuclear", .make = &makeBlock<ControlRod>},                // 27
    {.name = "crane", .card = "industry", .make = &makeBlock<Crane>},                         // 28
    {.name = "cable", .card = "signal", .make = &makeBlock<Cable>},                           // 29
    {.name = "temperatureSensor", .card = "sensor", .make = &makeBlock<TemperatureSensor>},   // 30
    {.name = "pressSensor", .card = "sensor", .make = &makeBlock<PressSensor>},               // 31
    {.name = "numericalDisplay", .card = "signal", .make = &makeBlock<NumericalDisplay>},     // 32
    {.name = "signalLamp", .card = "signal", .make = &makeBlock<SignalLamp>},                 // 33
    {.name = "signalButton", .card = "signal", .make = &makeBlock<SignalButton>},             // 34
    {.name = "refailButton", .card = "signal", .make = &makeBlock<RefailButton>},             // 35
    {.name = "wifi", .card = "signal", .make = &makeBlock<Wifi>},                             // 36
    {.name = "logicGate", .card = "logical", .make = &makeBlock<LogicGate>},                  // 37
    {.name = "orGate", .card = "logical", .make = &makeBlock<OrGate>},                        // 38
    {.name = "andGate", .card = "logical", .make = &makeBlock<AndGate>},                      // 39
    {.name = "copper", .card = "structure", .make = &makeBlock<MaterialSolid>},               // 40
    {.name = "siliconCarbide", .card = "structure", .make = &makeBlock<MaterialSolid>},       // 41
    {.name = "copperLiquid", .storeTag = 0, .make = &makeBlock<MaterialLiquid>},              // 42
    {.name = "copperMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},                // 43
    {.name = "ice", .make = &makeBlock<MaterialSolid>},                                       // 44
    {.name = "steelAsh", .make = &makeBlock<MaterialSolid>},                                  // 45
    {.name = "advPump", .card = "machine", .make = &makeBlock<AdvPump>},                      // 46
    {.name = "searchlight", .card = "other", .make = &makeBlock<Searchlight>},                // 47
    {.name = "valve", .card = "machine", .make = &makeBlock<Valve>},                          // 48
    {.name = "sidePropeller", .card = "machine", .make = &makeBlock<SidePropeller>},          // 49
    {.name = "cooler", .make = &makeBlock<Cooler>},                                           // 50
    {.name = "smallTorpedp", .card = "weapon", .make = &makeBlock<SmallTorpedp>},             // 51
    {.name = "comparatorGate", .card = "logical", .make = &makeBlock<ComparatorGate>},        // 52
    {.name = "pressurizer", .make = &makeBlock<Pressurizer>},                                 // 53
    {.name = "functionGenerator", .card = "logical", .make = &makeBlock<FunctionGenerator>},  // 54
    {.name = "pressGenerator", .make = &makeBlock<PressGenerator>},                           // 55
    {.name = "addGate", .card = "logical", .make = &makeBlock<AddGate>},                      // 56
    {.name = "decGate", .card = "logical", .make = &makeBlock<DecGate>},                      // 57
    {.name = "mulGate", .card = "logical", .make = &makeBlock<MulGate>},                      // 58
    {.name = "divGate", .card = "logical", .make = &makeBlock<DivGate>},                      // 59
    {.name = "pushCrane", .card = "industry", .make = &makeBlock<PushCrane>},                 // 60
    {.name = "goodsSensor", .card = "sensor", .make = &makeBlock<GoodsSensor>},               // 61
    {.name = "shaftSensor", .card = "sensor", .make = &makeBlock<ShaftSensor>},               // 62
    {.name = "steamTurbine", .card = "engine", .make = &makeBlock<SteamTurbine>},             // 63
    {.name = "alarm", .card = "signal", .make = &makeBlock<Alarm>},                           // 64
    {.name = "wood",
     .card = "structure",
     .rootUnlock = true,
     .startStock = 200,
     .make = &makeBlock<Wood>},  // 65
    {.name = "coal",
     .card = "material",
     .rootUnlock = true,
     .startStock = 40,
     .make = &makeBlock<Coal>},  // 66
    {.name = "steamEngine",
     .card = "engine",
     .rootUnlock = true,
     .startStock = 32,
     .make = &makeBlock<SteamEngine>},                                                        // 67
    {.name = "terrainSonar", .card = "sensor", .make = &makeBlock<TerrainSonar>},             // 68
    {.name = "ironFurnace", .card = "industry", .make = &makeBlock<IronFurnace>},             // 69
    {.name = "electorHeater", .card = "industry", .make = &makeBlock<ElectorHeater>},         // 70
    {.name = "machineBattery", .card = "power", .make = &makeBlock<MachineBattery>},          // 71
    {.name = "refrigerator", .card = "industry", .make = &makeBlock<Refrigerator>},           // 72
    {.name = "auxiliaryGenerator", .card = "power", .make = &makeBlock<AuxiliaryGenerator>},  // 73
    {.name = "dieselGenerator", .card = "power", .make = &makeBlock<DieselGenerator>},        // 74
    {.name = "gearSet", .card = "machine", .make = &makeBlock<GearSet>},                      // 75
    {.name = "smallPropeller",
     .card = "machine",
     .rootUnlock = true,
     .startStock = 32,
     .make = &makeBlock<SmallPropeller>},                                                // 76
    {.name = "advSonar", .card = "sensor", .make = &makeBlock<AdvSonar>},                // 77
    {.name = "advTerrainSonar", .card = "sensor", .make = &makeBlock<AdvTerrainSonar>},  // 78
    {.name = "turretShell", .card = "weapon", .make = &makeBlock<TurretShell>},          // 79
    {.name = "turretCore", .card = "weapon", .make = &makeBlock<TurretCore>},            // 80
    {.name = "predictor", .card = "signal", .make = &makeBlock<Predictor>},              // 81
    {.name = "remainderGate", .card = "logical", .make = &makeBlock<RemainderGate>},     // 82
    {.name = "switchGate", .card = "logical", .make = &makeBlock<SwitchGate>},           // 83
    {.name = "cargohold", .card = "industry", .make = &makeBlock<Cargohold>},            // 84
    {.name = "woodCargohold",
     .card = "industry",
     .rootUnlock = true,
     .startStock = 100,
     .make = &makeBlock<WoodCargohold>},                                                               // 85
    {.name = "drillCore", .card = "machine", .startStock = 3, .make = &makeBlock<DrillCore>},          // 86
    {.name = "smallElectorEngine", .card = "engine", .make = &makeBlock<SmallElectorEngine>},          // 87
    {.name = "stoneFurnace", .card = "industry", .make = &makeBlock<StoneFurnace>},                    // 88
    {.name = "stone", .card = "material", .rootUnlock = true, .make = &makeBlock<MaterialSolid>},      // 89
    {.name = "soil", .card = "material", .rootUnlock = true, .make = &makeBlock<MaterialSolid>},       // 90
    {.name = "ironOre", .card = "material", .rootUnlock = true, .make = &makeBlock<MaterialSolid>},    // 91
    {.name = "copperOre", .card = "material", .rootUnlock = true, .make = &makeBlock<MaterialSolid>},  // 92
    {.name = "sulfurOre", .card = "material", .rootUnlock = true, .make = &makeBlock<Wood>},           // 93
    {.name = "stoneLiquid", .storeTag = 0, .make = &makeBlock<MaterialLiquid>},                        // 94
    {.name = "sulfur", .card = "material", .make = &makeBlock<Wood>},                                  // 95
    {.name = "sulfurLiquid", .storeTag = 0, .make = &makeBlock<MaterialLiquid>},                       // 96
    {.name = "sulfurMushy", .storeTag = 0, .make = &makeBlock<BurningMushy>},                          // 97
    {.name = "sulfurGas", .storeTag = 0, .make = &makeBlock<BurningGas>},                              // 98
    {.name = "sulfurDioxide", .card = "material", .storeTag = 2, .make = &makeBlock<SulfurDioxide>},   // 99
    {.name = "sulphuricAcid", .card = "material", .storeTag = 2, .make = &makeBlock<SulphuricAcid>},   // 100
    {.name = "conveyor", .card = "industry", .make = &makeBlock<Conveyor>},                            // 101
    {.name = "conveyorCorner", .card = "industry", .make = &makeBlock<ConveyorCorner>},                // 102
    {.name = "transfer", .card = "industry", .make = &makeBlock<Transfer>},                            // 103
    {.name = "grinder", .card = "industry", .make = &makeBlock<Grinder>},                              // 104
    {.name = "centrifuge", .card = "industry", .make = &makeBlock<Centrifuge>},                        // 105
    {.name = "advGoodsSensor", .card = "sensor", .make = &makeBlock<AdvGoodsSensor>},                  // 106
    {.name = "fineSteel", .card = "structure", .make = &makeBlock<MaterialSolid>},                     // 107
    {.name = "coarseIronOre", .card = "material", .make = &makeBlock<MaterialSolid>},                  // 108
    {.name = "coarseCopperOre", .card = "material", .make = &makeBlock<MaterialSolid>},                // 109
    {.name = "coarseSulfurOre", .card = "material", .make = &makeBlock<MaterialSolid>},                // 110
    {.name = "fineIronOre", .card = "material", .make = &makeBlock<MaterialSolid>},                    // 111
    {.name = "fineCopperOre", .card = "material", .make = &makeBlock<MaterialSolid>},                  // 112
    {.name = "fineSulfurOre", .card = "material", .make = &makeBlock<MaterialSolid>},                  // 113
    {.name = "electrolyser", .card = "industry", .make = &makeBlock<Electrolyser>},                    // 114
    {.name = "dinas", .card = "material", .make = &makeBlock<Dinas>},                                  // 115
    {.name = "asphalt", .card = "structure", .make = &makeBlock<MaterialSolid>},                       // 116
    {.name = "asphaltLiquid", .storeTag = 0, .make = &makeBlock<MaterialLiquid>},                      // 117
    {.name = "asphaltMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},                        // 118
    {.name = "asphaltGas", .storeTag = 0, .make = &makeBlock<MaterialGas>},                            // 119
    {.name = "distilledWater",
     .card = "material",
     .storeTag = 2,
     .rootUnlock = true,
     .make = &makeBlock<MaterialLiquid>},                                               // 120
    {.name = "distilledWaterMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},  // 121
    {.name = "hydrogen",
     .card = "material",
     .storeTag = 2,
     .rootUnlock = true,
     .make = &makeBlock<BurningGas>},                                                                 // 122
    {.name = "gasHydrate", .card = "material", .make = &makeBlock<MaterialSolid>},                    // 123
    {.name = "oil", .card = "material", .storeTag = 2, .rootUnlock = true, .make = &makeBlock<Oil>},  // 124
    {.name = "oilSolid", .make = &makeBlock<MaterialSolid>},                                          // 125
    {.name = "naturalGas",
     .card = "material",
     .storeTag = 2,
     .rootUnlock = true,
     .make = &makeBlock<BurningGas>},                                                        // 126
    {.name = "sulphuricAcidSolid", .storeTag = 0, .make = &makeBlock<MaterialSolid>},        // 127
    {.name = "sulphuricAcidGas", .storeTag = 0, .make = &makeBlock<SulphuricAcidGas>},       // 128
    {.name = "sulfurDioxideSolid", .make = &makeBlock<MaterialSolid>},                       // 129
    {.name = "sulfurDioxideMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},        // 130
    {.name = "sulfurDioxideLiquid", .storeTag = 2, .make = &makeBlock<MaterialLiquid>},      // 131
    {.name = "sulphuricAcidMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},        // 132
    {.name = "hydrogenLiquid", .storeTag = 2, .make = &makeBlock<MaterialLiquid>},           // 133
    {.name = "naturalGasLiquid", .storeTag = 0, .make = &makeBlock<MaterialLiquid>},         // 134
    {.name = "hydrogenMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},             // 135
    {.name = "naturalGasMushy", .storeTag = 0, .make = &makeBlock<BurningMushy>},            // 136
    {.name = "ironPowder", .card = "material", .make = &makeBlock<MaterialSolid>},           // 137
    {.name = "copperPowder", .card = "material", .make = &makeBlock<MaterialSolid>},         // 138
    {.name = "sulfurPowder", .card = "material", .make = &makeBlock<Wood>},                  // 139
    {.name = "coalPowder", .card = "material", .make = &makeBlock<Coal>},                    // 140
    {.name = "uraniumPowder", .card = "material", .make = &makeBlock<MaterialSolid>},        // 141
    {.name = "chlorine", .card = "material", .storeTag = 2, .make = &makeBlock<Chlorine>},   // 142
    {.name = "chlorineMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},             // 143
    {.name = "chlorineLiquid", .storeTag = 2, .make = &makeBlock<MaterialLiquid>},           // 144
    {.name = "chlorineSolid", .storeTag = 0, .make = &makeBlock<MaterialSolid>},             // 145
    {.name = "semiconductor", .card = "material", .make = &makeBlock<MaterialSolid>},        // 146
    {.name = "circuitBoard", .card = "material", .make = &makeBlock<MaterialSolid>},         // 147
    {.name = "winding", .card = "material", .make = &makeBlock<MaterialSolid>},              // 148
    {.name = "silicon", .card = "material", .make = &makeBlock<Silicon>},                    // 149
    {.name = "coalDiansMixture", .card = "material", .make = &makeBlock<CoalDiansMixture>},  // 150
    {.name = "compressedAir", .card = "industry", .make = &makeBlock<CompressedAir>},        // 151
    {.name = "steelFurnace", .card = "industry", .make = &makeBlock<SteelFurnace>},          // 152
    {.name = "fineSteelLiquid", .storeTag = 0, .make = &makeBlock<MaterialLiquid>},          // 153
    {.name = "temperatureInfraredSensor",
     .card = "sensor",
     .make = &makeBlock<TemperatureInfraredSensor>},                                         // 154
    {.name = "fineSteelGas", .storeTag = 0, .make = &makeBlock<MaterialGas>},                // 155
    {.name = "charcoal", .card = "material", .rootUnlock = true, .make = &makeBlock<Coal>},  // 156
    {.name = "mineralDetector", .card = "sensor", .make = &makeBlock<MineralDetector>},      // 157
    {.name = "sampleCollector",
     .card = "other",
     .collectsScience = true,
     .make = &makeBlock<SampleCollector>},  // 158
    {.name = "thermometer",
     .card = "other",
     .collectsScience = true,
     .make = &makeBlock<Thermometer>},                                                                 // 159
    {.name = "advElectorHeater", .card = "industry", .make = &makeBlock<AdvElectorHeater>},            // 160
    {.name = "depthChargeThrowerCore", .card = "weapon", .make = &makeBlock<DepthChargeThrowerCore>},  // 161
    {.name = "depthCharge", .card = "weapon", .make = &makeBlock<DepthCharge>},                        // 162
    {.name = "advCrane", .card = "industry", .make = &makeBlock<AdvCrane>},                            // 163
    {.name = "lead", .card = "material", .make = &makeBlock<MaterialSolid>},                           // 164
    {.name = "leadLiquid", .storeTag = 0, .make = &makeBlock<MaterialLiquid>},                         // 165
    {.name = "leadMushy", .storeTag = 0, .make = &makeBlock<MaterialMushy>},                           // 166
    {.name = "leadGas", .storeTag = 0, .make = &makeBlock<MaterialGas>},                               // 167
    {.name = "leadOre", .card = "material", .rootUnlock = true, .make = &makeBlock<MaterialSolid>},    // 168
    {.name = "coarseLeadOre", .card = "material", .make = &makeBlock<MaterialSolid>},                  // 169
    {.name = "fineLeadOre", .card = "material", .make = &makeBlock<MaterialSolid>},                    // 170
    {.name = "leadPowder", .card = "material", .make = &makeBlock<MaterialSolid>},                     // 171
    {.name = "vacuumPump", .card = "machine", .make = &makeBlock<VacuumPump>},                         // 172
    {.name = "selector", .card = "industry", .make = &makeBlock<Selector>},                            // 173
    {.name = "remoteSignalTransmitter",
     .card = "signal",
     .make = &makeBlock<RemoteSignalTransmitter>},                                                 // 174
    {.name = "remoteSignalReceiver", .card = "signal", .make = &makeBlock<RemoteSignalReceiver>},  // 175
    {.name = "neutronReflector", .card = "nuclear", .make = &makeBlock<MaterialSolid>},            // 176
    {.name = "uraniumGas", .storeTag = 0, .make = &makeBlock<UraniumGas>},                         // 177
    {.name = "itemExtractor", .card = "industry", .make = &makeBlock<ItemExtractor>},              // 178
    {.name = "itemDepositor", .card = "industry", .make = &makeBlock<ItemDepositor>},              // 179
    {.name = "altimeter", .card = "sensor", .make = &makeBlock<Altimeter>},                        // 180
    {.name = "speedometer", .card = "sensor", .make = &makeBlock<Speedometer>},                    // 181
}};

}  // namespace

// Returns a view, not a copy: it points straight at kTable, which lives as long as the program, so
// a caller may keep it. The rows are const and are for reading only. Index i is block id i, so
// blockIdTable()[89].name is "stone", but the span's own indexing is not a checked access like the
// one in builtInBlockType. This is also the way to the fields that builtInBlockType does not copy:
// startStock (24 for shaft, row 8), collectsScience (set in rows 16, 158 and 159) and make, the
// pointer to the factory for the row's class.
std::span<const BlockIdRow> blockIdTable() { return kTable; }

// Gives the one shared record of an id, not a copy: Border's constructor asks for 1 and gets the
// record named "border". The lambda fills the static array from kTable during the first call, and
// C++ makes other threads that arrive meanwhile wait for it. That protection covers the building
// alone, not later writes to a record. The array stays in place afterwards, so a returned
// reference remains valid for the rest of the run, and whatever is written into a record later
// also shows through references handed out earlier.
const BlockType& builtInBlockType(int id) {
  // Not const: registration completes the rows (Block::makePrototype).
  static std::array<BlockType, kBuiltInBlockCount> types = [] {
    // Filled as a local, so that `types` only ever receives a complete array. Fields the loop does
    // not set keep what BlockType's default construction gives them; price is one of these. If
    // anything in the lambda throws, `types` counts as not built and the next call starts over.
    // Nothing called from in here may call builtInBlockType: entering the initialiser of a static
    // again on the same thread is undefined behaviour.
    std::array<BlockType, kBuiltInBlockCount> t;
    // The same i indexes both arrays, which keeps a record's position equal to its row's: id 40 is
    // copper in the table and in the records. Both arrays have kBuiltInBlockCount elements, so the
    // unchecked [] stays in range. The count and the rows have to change together: more rows than
    // the count do not compile, but fewer do, and the ids left over would then silently get rows
    // made of BlockIdRow's defaults. The last row listed is 181, so a full table means a count of
    // 182.
    for (int i = 0; i < kBuiltInBlockCount; ++i) {
      // A reference is enough, since the row is only read and kTable outlives the loop. The copy
      // is made field by field, so a new BlockIdRow field reaches the records only when a line for
      // it is added below. For wireless (i = 16) the record receives the name, the card and
      // rootUnlock = true, while its start stock of 5 and its science flag stay in the row.
      const BlockIdRow& r = kTable[i];
      // The name separates ids that share a class: steel (2), copper (40) and stone (89) are all
      // made as MaterialSolid, yet each has its own name and record. Nor does a name tell the
      // class: sulfur (95) is made as Wood and charcoal (156) as Coal. The class follows from the
      // row's make alone.
      t[i].blockName = r.name;
      // Rows that name no card, such as air (0), ice (44) and cooler (50), pass on the default
      // BlockIdRow gives the field. Card and store tag are set independently, so neither can be
      // worked out from the other: water (5) has the card "material" with tag 0, while
      // sulfurDioxideLiquid (131) has tag 2 and no card.
      t[i].attributeCardName = r.card;
      // The rows write 0 or 2 here or leave the tag out. A row without it, such as steel (2),
      // takes BlockIdRow's default, so changing that default changes all those ids at once.
      // Related ids need not agree: hydrogen (122) and hydrogenLiquid (133) have 2 but
      // hydrogenMushy (135) has 0, and naturalGas (126) has 2 while naturalGasLiquid (134) has 0.
      // Look the tag up for the exact id instead of taking it from another form of the same
      // material.
      t[i].canStoreInTag = r.storeTag;
      // Separate from the start stock, and each occurs without the other: wood (65) has the flag
      // and a stock of 200, stone (89) has the flag and names no stock, and pump (10) has a stock
      // of 6 without setting the flag. Only the flag is copied, so a record with rootUnlock set
      // says nothing about how many pieces its row lists.
      t[i].rootUnlock = r.rootUnlock;
      // Only water (5) and neutron (23) set this, and both also have storeTag 0, so their records
      // combine canStoreInTag 0 with storeUnlimit true. Code that tests the tag alone cannot tell
      // water from air (0), which has the same tag without this flag.
      t[i].storeUnlimit = r.storeUnlimit;
    }
    // No reference into the records has been handed out yet, so it does not matter whether the
    // local is built in place or transferred into `types`. From here on the records hold the five
    // values taken from the table and defaults elsewhere; a reader that comes before registration
    // has completed a record sees just that state.
    return t;
  }();
  // at() checks the range, so an id of kBuiltInBlockCount or more throws std::out_of_range instead
  // of reading past the array. The cast brings negative ids under the same test: -1 becomes the
  // largest size_t value and is refused as too large. A caller whose id may lie outside the
  // built-in range has to test it first or handle the exception. The plain [] would drop both
  // checks.
  return types.at(static_cast<size_t>(id));
}

}  // namespace game
