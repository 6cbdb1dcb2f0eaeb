// Relays of the signal network: cables, wifis and their channel broadcast, the remote pair,
// and the nesting limit that ends closed transmitter rings and huge cable blocks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Blocks/Machines/Signal/Cable.h"
#include "game/Blocks/Machines/Signal/RemoteSignalReceiver.h"
#include "game/Blocks/Machines/Signal/RemoteSignalTransmitter.h"
#include "game/Blocks/Machines/Signal/SignalNet.h"
#include "game/Blocks/Machines/Signal/Wifi.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SignalKit.h"

namespace {

using game::Cable;
using game::IPoint;
using game::RemoteSignalReceiver;
using game::RemoteSignalTransmitter;
using game::SignalNet;
using game::Wifi;
using testing_support::afterHops;
using testing_support::SignalGrid;
using testing_support::SignalProbe;

// Each relay takes 0.01 off what it passes on, so the cables hold 1001, 1000.99 and 1000.98 and
// the end probe receives 1000.97.
TEST(SignalCable, ThreeCableLineHoldsTheDroppedValuesAndPassesTheLastOn) {
  SignalGrid g;
  SignalProbe* feeder = g.probe({4, 5});
  for (int x = 5; x <= 7; ++x) g.put({x, 5}, "cable");
  SignalProbe* end = g.probe({8, 5});
  // The first argument tells the cable who is putting, and the feeder's place decides which side
  // is not pushed back to.
  g.engine.putWe(feeder, {5, 5}, 1001.0f);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(g.as<Cable>({5 + i, 5})->voltage, afterHops(1001.0f, i));
  ASSERT_EQ(end->signals.size(), 1u);
  EXPECT_FLOAT_EQ(end->last(), afterHops(1001.0f, 3));
  // The recorded direction is the side the signal came from as the receiver sees it: the last
  // cable stands at (7, 5), left of the probe at (8, 5).
  EXPECT_EQ(end->dirs.back(), game::Dir::left);
  EXPECT_TRUE(feeder->signals.empty()) << "a cable never pushes back into its putter";
}

// The value splits at (5, 5), and both halves meet at (6, 6) after two hops. The ring ends because
// a cable takes only a value greater than the one it holds, and anything that has gone round has
// lost 0.01 per hop.
TEST(SignalCable, FourCableRingEndsAndRefusesWhatComesBack) {
  SignalGrid g;
  SignalProbe* feeder = g.probe({4, 5});
  for (IPoint c : {IPoint{5, 5}, IPoint{6, 5}, IPoint{5, 6}, IPoint{6, 6}}) g.put(c, "cable");
  // The counter is static and keeps its total across tests, so it is compared with an earlier
  // reading, not with 0.
  const auto dropped = SignalNet::droppedCount();
  g.engine.putWe(feeder, {5, 5}, 1001.0f);
  EXPECT_FLOAT_EQ(g.as<Cable>({5, 5})->voltage, 1001.0f);
  EXPECT_FLOAT_EQ(g.as<Cable>({5, 6})->voltage, afterHops(1001.0f, 1));
  EXPECT_FLOAT_EQ(g.as<Cable>({6, 5})->voltage, afterHops(1001.0f, 1));
  EXPECT_FLOAT_EQ(g.as<Cable>({6, 6})->voltage, afterHops(1001.0f, 2));
  EXPECT_TRUE(feeder->signals.empty());
  EXPECT_EQ(SignalNet::droppedCount(), dropped) << "an ordinary ring ends by itself";
  // The nesting depth must be back at 0 once the outermost put returns, or later propagations
  // would start with part of the limit already used.
  EXPECT_EQ(SignalNet::depth(), 0);
}

TEST(SignalCable, HeldValueDecaysBy200PerTick) {
  SignalGrid g;
  SignalProbe* feeder = g.probe({4, 5});
  auto* cable = dynamic_cast<Cable*>(g.put({5, 5}, "cable"));
  g.engine.putWe(feeder, {5, 5}, 1001.0f);
  g.engine.putWe(feeder, {5, 5}, 900.0f);
  EXPECT_FLOAT_EQ(cable->voltage, 1001.0f) << "900 is refused while 1001 is held";
  // One tick takes 1001 down to 801, which is what lets the 900 refused above get in afterwards.
  g.tick({5, 5});
  EXPECT_FLOAT_EQ(cable->voltage, 801.0f);
  g.engine.putWe(feeder, {5, 5}, 900.0f);
  EXPECT_FLOAT_EQ(cable->voltage, 900.0f);

  // 301 offered on every tick after the last 1001 gets in on the fourth.
  SignalGrid h;
  SignalProbe* f2 = h.probe({4, 5});
  auto* c2 = dynamic_cast<Cable*>(h.put({5, 5}, "cable"));
  h.engine.putWe(f2, {5, 5}, 1001.0f);
  int acceptedOn = 0;
  // After each tick the cable holds 801, 601, 401 and then 201. Only 201 is below the offered 301,
  // so the loop stops at tick 4.
  for (int tick = 1; tick <= 5 && !acceptedOn; ++tick) {
    h.tick({5, 5});
    h.engine.putWe(f2, {5, 5}, 301.0f);
    // Exact comparison works here because the entry cable stores the put value unchanged; the 0.01
    // comes off only when it is passed on.
    if (c2->voltage == 301.0f) acceptedOn = tick;
  }
  EXPECT_EQ(acceptedOn, 4);
  // From 301 the ticks give 101 and then 0, where plain subtraction would give -99. The remaining
  // ticks show that it stays there.
  for (int i = 0; i < 5; ++i) h.tick({5, 5});
  EXPECT_FLOAT_EQ(c2->voltage, 0.0f) << "the held value stops at 0";
}

TEST(SignalCable, ZeroAndNegativeValuesAreIgnored) {
  for (const char* name : {"cable", "wifi"}) {
    SignalGrid g;
    SignalProbe* feeder = g.probe({4, 5});
    g.put({5, 5}, name);
    SignalProbe* out = g.probe({6, 5});
    // NaN is included because every ordering comparison with it is false: a guard written as v <=
    // 0 would let it through, while one that demands v > 0 refuses it.
    for (float v : {0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN()}) g.engine.putWe(feeder, {5, 5}, v);
    EXPECT_TRUE(out->signals.empty()) << name;
    EXPECT_FLOAT_EQ(g.at({5, 5})->getRomaoteMe(), 0.0f) << name;
  }
}

// Two wifis on one channel: A at (10, 10), B far away at (30, 10) with probes on its four
// sides; probes also stand around A.
struct WifiPair {
  SignalGrid g{{40, 30}};
  Wifi* a = nullptr;
  Wifi* b = nullptr;
  std::vector<SignalProbe*> aroundA, aroundB;
  // The default puts B out of A's reach except by broadcast. A bAt next to A gives a pair without
  // probes, and the test then places its own.
  explicit WifiPair(int channel = 7, IPoint bAt = {30, 10}) {
    a = g.put<Wifi>({10, 10}, "wifi");
    b = g.put<Wifi>(bAt, "wifi");
    for (Wifi* w : {a, b}) w->setSettingValue(channel);
    if (bAt == IPoint{30, 10}) {  // far apart: probes around both (A's top side is left for putters)
      // Direction 0 is up and the numbers go on through right, down and left, so starting at 1
      // leaves (10, 11) free.
      for (int d = 1; d < 4; ++d) aroundA.push_back(g.probe(IPoint{10, 10}.getDirPoint(d)));
      for (int d = 0; d < 4; ++d) aroundB.push_back(g.probe(bAt.getDirPoint(d)));
    }
    // Must come before the two ticks: starting play empties the shared wifi list, so wifis that
    // had joined earlier would be dropped from it.
    g.startPlay();
    g.tick(a->coor);
    g.tick(b->coor);  // both join the list
  }
  // True only when the latest signal of every probe equals v exactly, so v has to be rounded the
  // way the relays round it. An empty list gives false, so a pair without probes cannot pass by
  // accident.
  static bool got(const std::vector<SignalProbe*>& probes, float v) {
    for (auto* p : probes)
      if (p->signals.empty() || p->last() != v) return false;
    return !probes.empty();
  }
  // This is not the opposite of got: when only some probes were reached, or with another value,
  // both return false. An empty list counts as silent.
  static bool silent(const std::vector<SignalProbe*>& probes) {
    for (auto* p : probes)
      if (!p->signals.empty()) return false;
    return true;
  }
};

// Two separate rules are crossed here. A broadcasts unless its putter already broadcasts itself,
// and A pushes into its own neighbours only when the putter is not adjacent.
TEST(SignalWifi, BroadcastAndLocalRelayDependOnThePutter) {
  // Putters: where it stands and whether it broadcasts itself.
  struct Case {
    const char* what;
    IPoint at;
    bool sendsWifi;
    bool farWifiRelays;  // B pushes into its neighbours (reached by the broadcast)
    bool ownNeighbours;  // A pushes into its own neighbours
  };
  const Case cases[] = {
      {"adjacent ordinary block", {10, 11}, false, true, false},
      {"adjacent broadcasting sensor", {10, 11}, true, false, false},
      {"distant broadcasting sensor", {20, 20}, true, false, true},
      {"distant ordinary block (a transmitter)", {20, 20}, false, true, true},
  };
  for (const Case& c : cases) {
    // A fresh pair for each case starts with probes that have recorded nothing, and its play start
    // clears the wifis of the previous case from the shared list.
    WifiPair p;
    SignalProbe* putter = p.g.probe(c.at, c.sendsWifi);
    p.g.engine.putWe(putter, p.a->coor, 1001.0f);
    // Two hops: the broadcast brings 1000.99 to B, and B passes 1000.98 to its probes. Checking
    // silence as well catches a partial or wrong delivery, which would fail both helpers.
    EXPECT_EQ(WifiPair::got(p.aroundB, afterHops(1001.0f, 2)), c.farWifiRelays) << c.what;
    EXPECT_EQ(WifiPair::silent(p.aroundB), !c.farWifiRelays) << c.what;
    // A's neighbours are one hop from the put value, so they receive 1000.99.
    EXPECT_EQ(WifiPair::got(p.aroundA, afterHops(1001.0f, 1)), c.ownNeighbours) << c.what;
    EXPECT_EQ(WifiPair::silent(p.aroundA), !c.ownNeighbours) << c.what;
    EXPECT_EQ(p.g.spriteAt(p.a->coor), Wifi::kSpriteOn) << c.what;
    // By the time putWe returns the propagation is over, so the value is back at 0 although the
    // sprite still shows the wifi as on.
    EXPECT_FLOAT_EQ(p.a->voltage, 0.0f) << "held only during the propagation: " << c.what;
  }
}

TEST(SignalWifi, FarWifiRelaysOnEveryTickAndSideBySideWifisStaySilent) {
  WifiPair p;
  // This cell held A's left probe from WifiPair, so only aroundB is read from here on.
  SignalProbe* button = p.g.probe({9, 10});
  for (int tick = 0; tick < 3; ++tick) {
    p.g.tick(p.a->coor);
    p.g.tick(p.b->coor);
    p.g.engine.putWe(button, p.a->coor, 1001.0f);
  }
  for (auto* probe : p.aroundB) EXPECT_EQ(probe->signals.size(), 3u);

  // B now stands right of A, so A counts as an adjacent putter that broadcasts itself, and B
  // neither relays nor broadcasts. Building this pair empties the shared list, so the checks on p
  // have to come first.
  WifiPair side(7, {11, 10});
  SignalProbe* above = side.g.probe({11, 11});
  SignalProbe* below = side.g.probe({11, 9});
  side.g.engine.putWe(side.g.probe({10, 11}), side.a->coor, 1001.0f);
  EXPECT_TRUE(above->signals.empty() && below->signals.empty()) << "an adjacent wifi's value only lights it";
  EXPECT_EQ(side.g.spriteAt(side.b->coor), Wifi::kSpriteOn);
}

TEST(SignalWifi, SharedChannelCanBeSilenced) {
  struct Case {
    int channel;
    bool activity;
    bool reaches;
  };
  for (const Case c : {Case{100, false, false}, Case{100, true, true}, Case{99, false, true}}) {
    WifiPair p(c.channel);
    // The flag is static and outlives the case, so each case sets it. Channel 99 runs with it
    // false to show that only channel 100 obeys it.
    game::GameSetting::isChannel100Activity = c.activity;
    p.g.engine.putWe(p.g.probe({10, 11}), p.a->coor, 1001.0f);
    EXPECT_EQ(!WifiPair::silent(p.aroundB), c.reaches) << c.channel << " " << c.activity;
  }
}

TEST(SignalWifi, JoinsOnItsFirstTickAndLeavesWhenRetired) {
  SignalGrid g;
  auto* a = g.put<Wifi>({10, 10}, "wifi");
  auto* b = g.put<Wifi>({30, 10}, "wifi");
  SignalProbe* nb = g.probe({30, 11});
  g.startPlay();
  // Placing a wifi does not enter it in the list; only its own tick does, so the list is still
  // empty here.
  EXPECT_TRUE(Wifi::wifiArr.empty());
  g.engine.putWe(g.probe({10, 11}), a->coor, 1001.0f);
  EXPECT_TRUE(nb->signals.empty()) << "B has not had its first tick yet";
  g.tick(a->coor);
  g.tick(b->coor);
  // The second tick of B must not add it again, or one broadcast would reach it twice.
  g.tick(b->coor);
  EXPECT_EQ(Wifi::wifiArr.size(), 2u) << "a wifi joins once";
  // Removing the block has to take its entry out of the list too, since a broadcast goes to
  // whatever is listed.
  g.engine.removeBlock(b->coor);
  EXPECT_EQ(Wifi::wifiArr.size(), 1u);
  g.engine.putWe(g.probe({10, 9}), a->coor, 1001.0f);  // reaches no retired wifi
  EXPECT_TRUE(nb->signals.empty());
  g.startPlay();
  EXPECT_TRUE(Wifi::wifiArr.empty()) << "emptied at every play start";
}

// The target lies distance cells ahead of the transmitter, and the tag set on that cell decides
// whether the signal arrives: 0 and 5 let it in, 3 does not.
TEST(SignalRemote, TransmitterSendsAheadIntoTheHullOnly) {
  struct Case {
    int dir;
    int distance;
    IPoint target;
    int tag;
    bool reaches;
  };
  const Case cases[] = {
      {0, 1, {10, 11}, 0, true},  {1, 3, {13, 10}, 5, true},
      {2, 4, {10, 6}, 0, true},   {3, 20, {-10, 10}, 0, false},  // beyond the grid edge
      {1, 2, {12, 10}, 3, false},                                // sea outside the hull
  };
  for (const Case& c : cases) {
    SignalGrid g;
    auto* t = g.put<RemoteSignalTransmitter>({10, 10}, "remoteSignalTransmitter", c.dir);
    t->setSettingValue(c.distance);
    // No probe can stand outside the grid, so the case aimed at (-10, 10) checks only that the
    // transmitter itself takes the value.
    SignalProbe* target = g.engine.isOutRang(c.target) ? nullptr : g.probe(c.target);
    if (target) g.sea.outsideTags[{c.target.x, c.target.y}] = c.tag;
    // The putter stands behind the transmitter, two quarter turns from its facing: for direction
    // 3, (3 + 2) % 4 = 1, the right side. The cell ahead stays free for the target.
    g.engine.putWe(g.probe(IPoint{10, 10}.getDirPoint((c.dir + 2) % 4)), t->coor, -7.0f);
    EXPECT_FLOAT_EQ(t->voltage, -7.0f) << "every value is taken";
    EXPECT_FLOAT_EQ(t->getRomaoteMe(), -7.0f);
    if (target) {
      EXPECT_EQ(target->signals.size(), c.reaches ? 1u : 0u) << c.dir << "/" << c.distance;
      if (c.reaches) {
        // The hop loss is subtracted whatever the sign, so -7 becomes -7.01 and moves away from
        // zero.
        EXPECT_FLOAT_EQ(target->last(), -7.01f);
      }
    }
  }
}

// Each one's target is the other's cell. If t2 answered its putter, t1 would end up holding
// 1000.98 instead of 1001.
TEST(SignalRemote, FacingTransmittersPassAValueOnceAndDoNotSendItBack) {
  SignalGrid g;
  auto* t1 = g.put<RemoteSignalTransmitter>({10, 10}, "remoteSignalTransmitter", 1);
  auto* t2 = g.put<RemoteSignalTransmitter>({14, 10}, "remoteSignalTransmitter", 3);
  for (auto* t : {t1, t2}) t->setSettingValue(4);
  g.engine.putWe(g.probe({9, 10}), t1->coor, 1001.0f);
  EXPECT_FLOAT_EQ(t2->voltage, 1000.99f);
  EXPECT_FLOAT_EQ(t1->voltage, 1001.0f) << "not sent back";
  EXPECT_EQ(g.spriteAt(t2->coor), RemoteSignalTransmitter::kSpriteOn);
}

TEST(SignalRemote, ReceiverReadsTheRemoteValueAndPushesItToItsOtherSides) {
  SignalGrid g;
  auto* r = g.put<RemoteSignalReceiver>({10, 10}, "remoteSignalReceiver", 0);
  r->setSettingValue(3);
  g.put({10, 13}, "cable");
  std::vector<SignalProbe*> sides;
  for (int d = 1; d < 4; ++d) sides.push_back(g.probe(IPoint{10, 10}.getDirPoint(d)));
  SignalProbe* front = g.probe({10, 11});
  g.engine.putWe(g.probe({10, 14}), {10, 13}, 1001.0f);
  // The receiver fetches the value on its own tick from the cell three ahead; the cable at (10,
  // 13) does not touch it and pushes nothing to it.
  g.tick(r->coor);
  EXPECT_FLOAT_EQ(r->nt, 1001.0f);
  for (auto* s : sides) EXPECT_FLOAT_EQ(s->last(), 1000.99f);
  EXPECT_TRUE(front->signals.empty());
  // The cable has to tick before the receiver, or the receiver would still read 1001.
  g.tick({10, 13});  // nothing feeds the cable: 801
  g.tick(r->coor);
  EXPECT_FLOAT_EQ(r->nt, 801.0f);

  // Aimed at a wifi it reads 0 (a wifi holds a value only during a propagation).
  g.put({10, 13}, "wifi");
  g.tick(r->coor);
  EXPECT_FLOAT_EQ(r->nt, 0.0f);
}

TEST(SignalRemote, ReceiverAimedBeyondTheGridReadsNothing) {
  SignalGrid g({40, 30});
  auto* r = g.put<RemoteSignalReceiver>({39, 10}, "remoteSignalReceiver", 1);
  r->setSettingValue(20);
  SignalProbe* side = g.probe({39, 11});
  // The capture has to exist before the tick, because the message is logged while the receiver
  // updates.
  testing_support::LogCapture log;
  g.tick(r->coor);
  // Not even a 0 is pushed to the sides when the aimed cell, 39 + 20 = 59, lies outside the 40
  // columns.
  EXPECT_TRUE(side->signals.empty());
  EXPECT_TRUE(log.contains("out rang:(59,10)", engine::LogLevel::Info));
}

// ---- nesting limit ----------------------------------------------------------------------

TEST(SignalNesting, ClosedTransmitterRingEndsWithTheValueDropped) {
  // Transmitters take every value, so no comparison with a held value stops the ring as it does
  // with cables. None of them is aimed at its own putter either, which leaves the nesting limit as
  // the only end.
  SignalGrid g;
  // Four transmitters, each aimed at the next: (10,10) -> (14,10) -> (14,14) -> (10,14) -> back.
  auto* a = g.put<RemoteSignalTransmitter>({10, 10}, "remoteSignalTransmitter", 1);
  auto* b = g.put<RemoteSignalTransmitter>({14, 10}, "remoteSignalTransmitter", 0);
  auto* c = g.put<RemoteSignalTransmitter>({14, 14}, "remoteSignalTransmitter", 3);
  auto* d = g.put<RemoteSignalTransmitter>({10, 14}, "remoteSignalTransmitter", 2);
  for (auto* t : {a, b, c, d}) t->setSettingValue(4);
  const auto dropped = SignalNet::droppedCount();
  g.engine.putWe(g.probe({9, 10}), a->coor, 1001.0f);
  // The ring has a single path without branches, so the limit is hit exactly once.
  EXPECT_EQ(SignalNet::droppedCount(), dropped + 1);
  EXPECT_EQ(SignalNet::depth(), 0);
  EXPECT_LT(a->voltage, 1001.0f) << "the value went round many times, losing 0.01 per hop";
  // Each round overwrites the held value with a lower one, and the limit on nested hops bounds how
  // far it can fall.
  EXPECT_GT(a->voltage, afterHops(1001.0f, SignalNet::kMaxDepth + 1));
}

TEST(SignalNesting, FilledCableBlocksSpreadTheShortestPathValueWithoutNesting) {
  // A 200 x 200 block fed at one corner; probes stand in for the far corner cells.
  constexpr int n = 200;
  SignalGrid g({n, n});
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) g.put({x, y}, "cable");
  // The two probes replace the cables at opposite corners; the feeder's corner touches the entry
  // cable (1, 0) and also (0, 1).
  SignalProbe* feeder = g.probe({0, 0});
  SignalProbe* far = g.probe({n - 1, n - 1});
  const auto dropped = SignalNet::droppedCount();
  g.engine.putWe(feeder, {1, 0}, 1001.0f);
  EXPECT_EQ(SignalNet::droppedCount(), dropped);
  EXPECT_EQ(SignalNet::depth(), 0);
  // The expected hops are the steps along rows and columns from (1, 0): for (150, 40) that is 149
  // + 40 = 189, a loss of 1.89.
  for (IPoint c : {IPoint{1, 0}, IPoint{10, 10}, IPoint{0, 1}, IPoint{150, 40}, IPoint{n - 2, n - 1}})
    EXPECT_FLOAT_EQ(g.as<Cable>(c)->voltage, afterHops(1001.0f, std::abs(c.x - 1) + c.y))
        << c.x << "," << c.y;
  ASSERT_EQ(far->signals.size(), 2u) << "once from each neighbouring cable";
  // From (1, 0) to (199, 199) it takes 198 + 199 = 397 hops, which is 2 * 200 - 3.
  EXPECT_FLOAT_EQ(far->signals[0], afterHops(1001.0f, 2 * n - 3));
  EXPECT_EQ(far->deepest, 1) << "the block spreads as one wave";
  EXPECT_EQ(feeder->signals, std::vector<float>{afterHops(1001.0f, 3)})
      << "only from (0,1), not its own entry cable";

  // A held value that is not smaller blocks the wave there, as a refusing relay does.
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y)
      if (auto* c = g.as<Cable>({x, y})) c->voltage = 0;
  // The entry cable has only (1, 1), (2, 0) and the feeder as neighbours, so these two values
  // close every way out. The reset above is needed because the first wave left 1001 in the entry
  // cable, which would refuse an equal value.
  g.as<Cable>({1, 1})->voltage = 2000;
  g.as<Cable>({2, 0})->voltage = 2000;
  g.engine.putWe(feeder, {1, 0}, 1001.0f);
  EXPECT_FLOAT_EQ(g.as<Cable>({1, 0})->voltage, 1001.0f);
  EXPECT_FLOAT_EQ(g.as<Cable>({3, 0})->voltage, 0.0f) << "walled in by the two cables holding more";
}

}  // namespace
