// Logic and arithmetic gates: the rules over a table of inputs, the sides they read and
// push, the input-clearing timing, the integer arithmetic for every input, the switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/Blocks/Machines/Signal/AndGate.h"
#include "game/Blocks/Machines/Signal/ComparatorGate.h"
#include "game/Blocks/Machines/Signal/GateMath.h"
#include "game/Blocks/Machines/Signal/LogicGate.h"
#include "game/Blocks/Machines/Signal/SwitchGate.h"
#include "tests/support/SignalKit.h"

namespace {

using game::AndGate;
using game::GateMath;
using game::IPoint;
using game::SwitchGate;
using testing_support::SignalGrid;
using testing_support::SignalProbe;

constexpr IPoint kGate{10, 10};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A gate at kGate facing `dir` with probes that feed it from each relative side and one
// that records its output side.
struct GateRig {
  SignalGrid g;
  game::RotationBlock* gate;
  SignalProbe* side[4];
  GateRig(const char* name, int dir = 0) {
    gate = g.put<game::RotationBlock>(kGate, name, dir);
    for (int r = 0; r < 4; ++r) side[r] = g.probe(kGate.getDirPoint(gate->getRelativeDir(r)));
  }
  void feed(int relativeSide, float v) { g.engine.putWe(side[relativeSide], kGate, v); }
  // One tick; the value pushed out of relative side `out` on it, if any.
  std::optional<float> tick(int out = 1) {
    const size_t before = side[out]->signals.size();
    g.tick(kGate);
    if (side[out]->signals.size() == before) return std::nullopt;
    return side[out]->last();
  }
};

TEST(SignalGates, RulesOverTheirInputs) {
  struct Case {
    const char* gate;
    std::optional<float> in1, in2;  // relative side 0 and 2 (the NOT gate and the comparator: in1 only)
    std::optional<float> out;       // nothing: no push
    int setting = 0;
  };
  const Case cases[] = {
      {"andGate", 1001, 500, 301},
      {"andGate", 1001, 500.5f, 1001},
      {"orGate", {}, {}, 301},
      {"orGate", 0, 501, 1001},
      {"addGate", 10.99f, 5.98f, 15.99f},
      {"decGate", 3, 10, -6.01f},
      {"mulGate", 65536, 65536, 0.99f},
      {"divGate", 7, 2, 3.99f},
      {"divGate", -7, 2, -2.01f},
      {"divGate", 7, 0.5f, 0.99f},
      {"divGate", 7, {}, {}},
      {"remainderGate", 7, 3, 1.99f},
      {"remainderGate", -7, 3, -0.01f},
      {"remainderGate", 7, 0.5f, 7.99f},
      {"remainderGate", 7, {}, {}},
      {"logicGate", {}, {}, 1001},
      {"logicGate", 501, {}, 301},
      {"comparatorGate", {}, {}, 301},
      {"comparatorGate", 100.1f, {}, 1001, 100},
      {"comparatorGate", 100, {}, 301, 100},
      // Beyond the int range, NaN and the overflowing quotient: defined, never trapping.
      {"addGate", 2147483647.0f, 1, static_cast<float>(std::numeric_limits<int>::min()) + 0.99f},
      {"divGate", -3e9f, -1, static_cast<float>(std::numeric_limits<int>::min()) + 0.99f},
      {"remainderGate", -3e9f, -1, 0.99f},
      {"mulGate", kNaN, 5, 0.99f},
      {"divGate", 9, kNaN, 0.99f},
      {"addGate", INFINITY, -INFINITY, -0.01f},
  };
  for (const Case& c : cases) {
    GateRig rig(c.gate);
    if (auto* cmp = dynamic_cast<game::ComparatorGate*>(rig.gate)) cmp->setSettingValue(c.setting);
    // The NOT gate reads its left side (3); the others read their front (0) first.
    const bool notGate = std::string_view(c.gate) == "logicGate";
    if (c.in1) rig.feed(notGate ? 3 : 0, *c.in1);
    if (c.in2) rig.feed(2, *c.in2);
    const std::optional<float> out = rig.tick();
    ASSERT_EQ(out.has_value(), c.out.has_value()) << c.gate;
    if (out) {
      EXPECT_NEAR(*out, *c.out, 1e-4f * std::max(1.0f, std::fabs(*c.out)))
          << c.gate << " " << c.in1.value_or(0) << " " << c.in2.value_or(0);
    }
  }
}

TEST(SignalGates, IntegerArithmeticIsDefinedForEveryInput) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  EXPECT_EQ(GateMath::t(kNaN), 0);
  EXPECT_EQ(GateMath::t(1e10f), kMax);
  EXPECT_EQ(GateMath::t(-1e10f), kMin);
  EXPECT_EQ(GateMath::t(-2147483648.0f), kMin);
  EXPECT_EQ(GateMath::t(-7.9f), -7);
  EXPECT_EQ(GateMath::add(kMax, 1), kMin);
  EXPECT_EQ(GateMath::sub(kMin, 1), kMax);
  EXPECT_EQ(GateMath::mul(kMin, -1), kMin);
  EXPECT_EQ(GateMath::div(kMin, -1), kMin);
  EXPECT_EQ(GateMath::rem(kMin, -1), 0);
  EXPECT_EQ(GateMath::div(7, 0), 0);
  EXPECT_EQ(GateMath::rem(-7, 0), -7);
  EXPECT_EQ(GateMath::rem(kMin, 3), kMin % 3);
}

TEST(SignalGates, InputsAreForgottenAfterTheThirdFifthSeventhTick) {
  // Fed once before the first tick: used on three ticks, then the gate reads 0.
  GateRig first("andGate");
  first.feed(0, 1001);
  first.feed(2, 1001);
  std::vector<float> outs;
  for (int i = 0; i < 5; ++i) outs.push_back(first.tick().value());
  EXPECT_EQ(outs, (std::vector<float>{1001, 1001, 1001, 301, 301}));

  // Fed once after the third tick: used on the next two.
  GateRig later("logicGate");
  for (int i = 0; i < 3; ++i) later.tick();
  later.feed(3, 1001);
  outs.clear();
  for (int i = 0; i < 3; ++i) outs.push_back(later.tick().value());
  EXPECT_EQ(outs, (std::vector<float>{301, 301, 1001}));
}

TEST(SignalGates, SidesFollowTheFacing) {
  for (int dir = 0; dir < 4; ++dir) {
    GateRig rig("decGate", dir);
    rig.feed(0, 50);
    rig.feed(2, 8);
    rig.feed(1, 1000);  // the output side is not an input
    rig.feed(3, 1000);
    EXPECT_FLOAT_EQ(rig.tick().value(), 42.99f) << dir;
    for (int other : {0, 2, 3}) EXPECT_TRUE(rig.side[other]->signals.empty()) << dir;
  }
}

TEST(SignalGates, ComparatorTakesAnySideButItsOutputAndShowsItsState) {
  GateRig rig("comparatorGate", 2);
  rig.feed(3, 900);
  rig.feed(1, 2000);  // its own output side: ignored
  EXPECT_FLOAT_EQ(rig.tick().value(), 1001.0f);
  EXPECT_EQ(rig.g.spriteAt(kGate), game::ComparatorGate::kSpriteOn);
  rig.feed(0, -1);
  EXPECT_FLOAT_EQ(rig.tick().value(), 301.0f);
  EXPECT_EQ(rig.g.spriteAt(kGate), game::ComparatorGate::kSpriteOff);
}

TEST(SignalSwitch, PassesBothWaysWhileOn) {
  GateRig rig("switchGate");
  auto* sw = dynamic_cast<SwitchGate*>(rig.gate);
  rig.feed(3, 1001);
  rig.feed(1, 420);
  EXPECT_FALSE(rig.tick(1).has_value()) << "off: nothing passes";
  EXPECT_EQ(rig.g.spriteAt(kGate), SwitchGate::kSpriteOff);
  rig.feed(0, 501);  // a value from the front switches it on
  EXPECT_TRUE(sw->isWork);
  for (int i = 0; i < 3; ++i) {
    rig.g.tick(kGate);
    EXPECT_FLOAT_EQ(rig.side[1]->last(), 1000.99f);
    EXPECT_FLOAT_EQ(rig.side[3]->last(), 419.99f);
  }
  EXPECT_EQ(rig.g.spriteAt(kGate), SwitchGate::kSpriteOn);
  rig.feed(2, 500);  // and off again
  EXPECT_FALSE(sw->isWork);
  sw->onWorldModeClick();
  EXPECT_TRUE(sw->isWork) << "a tap toggles";
}

TEST(SignalSwitch, BindingsAndHudPresses) {
  struct Case {
    int bind;
    bool onAtStart;
  };
  for (const Case c : {Case{game::BindId::OnAtStart, true}, Case{game::BindId::Custom1, false}}) {
    GateRig rig("switchGate");
    auto* sw = dynamic_cast<SwitchGate*>(rig.gate);
    EXPECT_EQ(sw->getBindArr(), (std::vector<int>{4, 5, 6}));
    sw->setBindId(c.bind);
    rig.g.startPlay();
    EXPECT_EQ(sw->isWork, c.onAtStart) << c.bind;
    sw->onPreesButtonClick(true);
    sw->onPreesButtonClick(false);
    EXPECT_EQ(sw->isWork, !c.onAtStart) << "the press toggles, the release does not";
  }
}

TEST(SignalGates, SaveKeys) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"andGate", {"id", "x", "y", "sa", "dir"}},
      {"remainderGate", {"id", "x", "y", "sa", "dir"}},
      {"comparatorGate", {"id", "x", "y", "sa", "s", "dir"}},
      {"switchGate", {"id", "x", "y", "sa", "b", "dir"}},
  };
  for (const Case& c : cases) {
    SignalGrid g;
    auto* gate = g.put<game::RotationBlock>(kGate, c.name, 3);
    gate->setSettingValue(-250);
    gate->setBindId(5);
    game::Block::JsonWriter w = game::Block::JsonWriter::object();
    gate->onWorldModeSave(w);
    std::vector<std::string> keys;
    for (auto it = w.begin(); it != w.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, c.keys) << c.name;
    auto* loaded = g.put<game::RotationBlock>({12, 10}, c.name);
    loaded->onWorldModeLoad(w, {12, 10});
    EXPECT_EQ(loaded->getDir(), 3) << c.name;
    if (gate->isCanSettingValue() != -1) {
      EXPECT_EQ(loaded->getCurrentSettingValue(), -250);
    }
    if (gate->isCanBind()) {
      EXPECT_EQ(loaded->getCurrentBindId(), 5);
    }
  }
}

}  // namespace
