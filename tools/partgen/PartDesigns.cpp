// The designs of the 96 built-in parts, in cells: ships run along +X (bow forward), +Y is up
// and Z is the beam, so the mirror plane z = 0 pairs port and starboard.
#include "PartDesigns.h"

#include <cmath>
#include <map>

namespace partgen {

namespace {

using V2 = std::vector<glm::vec2>;

// Fills only the first four fields, so the piece has no parent, offset or scripts. Pieces that
// hang on another piece or carry scripts are written as plain brace lists instead.
MeshPart mesh(std::string name, std::vector<Json> shapes, Look look = kHull, std::string collider = "box") {
  return {std::move(name), std::move(shapes), look, std::move(collider)};
}

// Most single-body parts go through here. The collider defaults to "hull", unlike mesh(), whose
// default is "box", so a part that wants a box has to say so.
PartDesign one(std::vector<Json> shapes, std::string collider = "hull") {
  return {{mesh("body", std::move(shapes), kHull, std::move(collider))}};
}

V2 concat(V2 a, const V2& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// --- surface ship hull: size k has half beam k and depth 1.5 k, deck on top ---

float beamOf(int k) { return static_cast<float>(k); }
// Hull pieces are centred on their depth: the deck lies at +depth/2 and the keel at -depth/2. Size
// 2 is 3 cells deep, from y = -1.5 to y = 1.5. The deck fittings rely on this.
float depthOf(int k) { return 1.5f * static_cast<float>(k); }

// Sections of a hull piece: f(t) gives (half beam, depth) factors for t in [0, 1] along the piece.
template <class F>
Json hullLoft(int k, float z0, float z1, int steps, F f) {
  std::vector<Section> s;
  float d = depthOf(k);
  // Makes steps + 1 sections, both ends included. steps must be at least 1, since t divides by it.
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    glm::vec2 q = f(t);
    // z1 may be smaller than z0: the sterns pass 0 and -len, and their stations then run aft. The
    // 0.02 floor keeps a section from shrinking to nothing where a factor reaches 0, as the beam
    // does at the tip of the raked stem. The d / 2 offset is the same for every section, so the
    // deck stays level and only the keel rises.
    s.push_back(
        {z0 + (z1 - z0) * t, std::max(0.02f, beamOf(k) * q.x), 0, std::max(0.02f, d * q.y), 3.0f, d / 2});
  }
  // Only the lower half of each section is kept and its upper height is 0, which leaves a flat
  // deck on top.
  return loft(s, LoftOptions(14).halfOf("bottom"), {}, kAlongX);
}

// Each strip is one straight box laid between the two end beams, centred on their mean, so it
// follows a straight deck edge but not a curved one.
MeshPart deckTrim(int k, float x0, float x1, float beam0, float beam1) {
  // The bulwark strips along both deck edges.
  float len = x1 - x0, mid = (x0 + x1) / 2, b = (beam0 + beam1) / 2;
  // A positive turn about Y swings +X towards -Z, so the +Z strip takes +yaw and the other -yaw.
  // With beams 2 and 1 over 4 cells the yaw is about 14 degrees and the strip is 4.12 long; equal
  // beams give 0 and the plain length.
  float yaw = glm::degrees(std::atan2(beam0 - beam1, len));
  // The strip is 0.3 high, so its centre sits 0.15 above the deck. For size 2 it covers y = 1.5 to
  // 1.8.
  float y = depthOf(k) / 2 + 0.15f;
  // The 0.06 inset is half the strip's thickness, which puts its outer face flush with the deck
  // edge.
  return mesh("bulwark",
              {box({std::hypot(len, beam0 - beam1), 0.3f, 0.12f}, {mid, y, b - 0.06f}, {0, yaw, 0}),
               box({std::hypot(len, beam0 - beam1), 0.3f, 0.12f}, {mid, y, -b + 0.06f}, {0, -yaw, 0})},
              kTrim);
}

// Places a pair at +z and -z. The caller must pick x and z that lie on the deck, since nothing
// here checks the hull's outline.
MeshPart bollards(int k, float x, float z) {
  float y = depthOf(k) / 2 + 0.15f;
  return mesh("bollards",
              {cylinder(0.12f, 0.3f, 8, {x, y, z}), cylinder(0.12f, 0.3f, 8, {x, y, -z}),
               cylinder(0.17f, 0.06f, 8, {x, y + 0.15f, z}), cylinder(0.17f, 0.06f, 8, {x, y + 0.15f, -z})},
              kTrim);
}

// The section is constant, so one loft step is enough. The piece spans x = -2 to 2 at full beam
// and depth, and the bow and stern pieces start from that same section, so the three join without
// a step.
PartDesign shipBody(int k) {
  return {{mesh("hull", {hullLoft(k, -2, 2, 1, [](float) { return glm::vec2(1, 1); })}, kHull, "hull"),
           deckTrim(k, -2, 2, beamOf(k), beamOf(k))}};
}

// The joining face is at x = 0 and the bow grows towards +X. Each variant's factors are (1, 1) at
// t = 0; a new shape has to keep that to meet the body. Any variant other than 1 or 2 gives the
// tug bow.
PartDesign shipFront(int k, int variant) {
  float len = 2.0f + static_cast<float>(k);
  PartDesign d;
  if (variant == 1) {  // raked stem
    // The beam falls to 0 at the stem while 15 percent of the depth remains. Halfway along, the
    // beam factor is about 0.67 and the depth factor about 0.63.
    d.meshes.push_back(mesh(
        "hull",
        {hullLoft(k, 0, len, 8,
                  [](float t) { return glm::vec2(1 - std::pow(t, 1.6f), 1 - 0.85f * std::pow(t, 1.2f)); })},
        kHull, "hull"));
  } else if (variant == 2) {  // round bow with a bulb below the waterline
    // The deck outline is a quarter ellipse: at t = 0.6 the beam is still 0.8 of full. The max
    // keeps rounding near t = 1 from handing sqrt a negative number.
    d.meshes.push_back(mesh(
        "hull",
        {hullLoft(k, 0, len, 8,
                  [](float t) { return glm::vec2(std::sqrt(std::max(0.0f, 1 - t * t)), 1 - 0.3f * t); })},
        kHull, "hull"));
    float r = 0.35f * beamOf(k);
    // The bulb's axis lies 62 percent of the depth below the deck. For size 2 the bow is 4 long,
    // and the bulb runs from x = 2.2 to 4.08, just past the stem, with radius 0.7 at x = 3.2 and
    // its axis at y = -0.36.
    d.meshes.push_back(mesh(
        "bulb",
        {loft({{len * 0.55f, 0.02f, 0.02f, 0.02f}, {len * 0.8f, r, r, r}, {len * 1.02f, 0.02f, 0.02f, 0.02f}},
              LoftOptions(12), {0, depthOf(k) / 2 - depthOf(k) * 0.62f, 0}, kAlongX)},
        kHull, "hull"));
  } else {  // blunt tug bow with a fender across the stem
    // The beam only falls to 0.4 at the stem, and its cubic term holds back most of the narrowing
    // until the end, which makes the bow blunt.
    d.meshes.push_back(mesh("hull",
                            {hullLoft(k, 0, len, 8,
                                      [](float t) {
                                        return glm::vec2(1 - 0.6f * std::pow(t, 3.0f),
                                                         1 - 0.9f * std::pow(t, 1.5f));
                                      })},
                            kHull, "hull"));
    // The stem is 0.8 k wide and the fender 0.9 k, so it sticks out a little on both sides. Its
    // axis is one radius (0.3) below the deck, so its top is level with the deck.
    d.meshes.push_back(mesh(
        "fender", {cylinder(0.3f, beamOf(k) * 0.9f, 10, {len - 0.1f, depthOf(k) / 2 - 0.3f, 0}, kAlongZ)},
        kTrim, "hull"));
  }
  // At 35 percent of the length every variant is still more than 0.8 of full beam wide, so the
  // bollards at 0.45 stand well inside the edge.
  d.meshes.push_back(bollards(k, len * 0.35f, beamOf(k) * 0.45f));
  return d;
}

// Mirrors the bow's layout: the joining face is at x = 0 and the piece runs aft to -len. Here too
// the factors must be (1, 1) at t = 0. Any variant other than 1 or 2 gives the skeg stern.
PartDesign shipStern(int k, int variant) {
  float len = 1.5f + static_cast<float>(k);
  PartDesign d;
  if (variant == 1) {  // flat transom
    // Ends at 0.8 of the beam and 0.3 of the depth, so the last section stays open as a wide,
    // shallow transom.
    d.meshes.push_back(
        mesh("hull",
             {hullLoft(k, 0, -len, 6,
                       [](float t) { return glm::vec2(1 - 0.2f * t * t, 1 - 0.7f * std::pow(t, 1.3f)); })},
             kHull, "hull"));
  } else if (variant == 2) {  // rounded cruiser stern
    // The beam runs down to 0 and the depth to a tenth, so the deck outline closes in a curve
    // instead of a transom.
    d.meshes.push_back(mesh("hull",
                            {hullLoft(k, 0, -len, 8,
                                      [](float t) {
                                        return glm::vec2(std::sqrt(std::max(0.0f, 1 - std::pow(t, 2.5f))),
                                                         1 - 0.9f * t);
                                      })},
                            kHull, "hull"));
  } else {  // transom with a skeg and a rudder post
    d.meshes.push_back(mesh(
        "hull", {hullLoft(k, 0, -len, 6, [](float t) { return glm::vec2(1 - 0.3f * t, 1 - 0.55f * t); })},
        kHull, "hull"));
    float bottom = depthOf(k) / 2 - depthOf(k);
    // The plate overlaps the keel line by 0.3 and reaches 0.5 below it. For size 2 the keel is at
    // -1.5, so the plate covers y = -1.2 to -2.0.
    d.meshes.push_back(mesh("skeg",
                            {prism({{0, bottom + 0.3f},
                                    {-len * 0.9f, bottom + 0.3f},
                                    {-len * 0.9f, bottom - 0.5f},
                                    {-len * 0.2f, bottom - 0.5f}},
                                   0.25f)},
                            kTrim));
  }
  d.meshes.push_back(bollards(k, -len * 0.4f, beamOf(k) * 0.55f));
  return d;
}

// --- geometry ---

PartDesign chamfer(int n) {
  // The shapes are built round the origin with half a cell to each side, so they line up with the
  // unit cube. Cases 8 is the exception, two cells long in X.
  const float h = 0.5f;
  switch (n) {
    case 1: return one({prism({{-h, -h}, {h, -h}, {h, 0.2f}, {0.2f, h}, {-h, h}}, 1)});
    case 2: return one({prism({{-h, -h}, {h, -h}, {-h, h}}, 1)});
    case 3: return one({prism({{-h, -h}, {h, -h}, {h, 0.1f}, {0.1f, h}, {-0.1f, h}, {-h, 0.1f}}, 1)});
    case 4:
      return one({prism(
          {{-0.2f, -h}, {0.2f, -h}, {h, -0.2f}, {h, 0.2f}, {0.2f, h}, {-0.2f, h}, {-h, 0.2f}, {-h, -0.2f}}, 1,
          {}, kAlongY)});
    case 5:
      // 0.707 is half the diagonal of a unit square, so four sides give a 1 by 1 base once the 45
      // degree turn brings the flats round to the axes. The top radius 0.42 gives a square about
      // 0.59 wide.
      return one({loft({{-h, 0.707f, 0.707f, 0.707f}, {h, 0.42f, 0.42f, 0.42f}}, LoftOptions(4).flatSides(),
                       {}, {-90, 45, 0})});
    case 6:
      // The same base as the case before, drawn in to a tip of radius 0.01 rather than exactly 0,
      // which makes a pyramid.
      return one({loft({{-h, 0.707f, 0.707f, 0.707f}, {h, 0.01f, 0.01f, 0.01f}}, LoftOptions(4).flatSides(),
                       {}, {-90, 45, 0})});
    case 7: return one({prism(concat({{h, -h}}, arc({-h, -h}, 1, 0, 90, 10)), 1, {}, {}, false)});
    // A ramp that rises one cell over two.
    case 8: return one({prism({{-1, -h}, {1, -h}, {-1, h}}, 1)});
    case 9: return one({prism(concat({{-h, -h}, {h, -h}, {h, 0}}, arc({h, h}, h, 270, 180, 8)), 1)});
    default: {
      // Every edge chamfered: an octagonal bar with chamfered ends.
      const float c = 0.5f / std::cos(glm::radians(22.5f)), e = c * 0.7f;
      // c is the corner radius of an octagon whose flats lie 0.5 from the axis: 0.5 / cos(22.5°)
      // is about 0.541. The 22.5 degree turn makes those flats face Y and Z's neighbours squarely,
      // and e, about 0.379, draws the ends in over the last 0.15.
      return one({loft({{-h, e, e, e}, {-0.35f, c, c, c}, {0.35f, c, c, c}, {h, e, e, e}},
                       LoftOptions(8).flatSides(), {}, {0, 0, 22.5f})});
    }
  }
}

// The height equals the diameter, so size 2 is 2 wide and 2 high. Of the sizes in the table only
// the six-sided one meets seg <= 8.
PartDesign cylinderPart(float diameter, int seg) {
  return one({cylinder(diameter / 2, diameter, seg, {}, kAlongY, seg <= 8)});
}

// --- windows and ship fittings ---

PartDesign window(int n) {
  // 5 and 6 are the floor and roof that go with cabin 4; the table stores them as "window_4_floor"
  // and "window_4_head".
  switch (n) {
    case 1:  // porthole
      // The glass has radius 0.33 against the ring's opening of 0.32, so its rim is buried in the
      // frame and no gap shows.
      return {{mesh("frame", {tube(0.45f, 0.32f, 0.2f, 16, {}, {})}, kHull),
               mesh("glass", {cylinder(0.33f, 0.08f, 16, {}, kAlongZ)}, kGlass, "hull")}};
    case 2:  // square pane
      // A four-sided tube turned 45 degrees makes the square frame. Its inner radius 0.45 leaves
      // an opening about 0.64 wide, so the 0.68 pane tucks in by about 0.02 on each side.
      return {{mesh("frame", {tube(0.6f, 0.45f, 0.2f, 4, {}, {0, 0, 45}, true)}, kHull),
               mesh("glass", {box({0.68f, 0.68f, 0.06f})}, kGlass)}};
    case 3: {  // a row of three bridge windows slanted out
      std::vector<Json> glass;
      for (int i = -1; i <= 1; ++i)
        glass.push_back(box({0.8f, 0.6f, 0.06f}, {i * 1.0f, 0, -0.08f}, {-12, 0, 0}));
      // The frame's back plate is solid and lies behind z = 0. The panes lean in front of it, on
      // the -Z side, between two lips that reach out to z = -0.25.
      return {{mesh("frame",
                    {box({3.1f, 1.0f, 0.12f}, {0, 0, 0.06f}), box({3.1f, 0.12f, 0.3f}, {0, -0.45f, -0.1f}),
                     box({3.1f, 0.12f, 0.3f}, {0, 0.45f, -0.1f})}),
               mesh("glass", glass, kGlass)}};
    }
    case 4: {  // a cabin with windows all round
      std::vector<Json> glass;
      // The cabin is a solid box, so the panes are set just into its skin: the wall is at 1.0 and
      // a side pane covers 0.995 to 1.045. That avoids coplanar faces. The end panes do the same
      // at 1.5.
      for (float x : {-0.9f, 0.0f, 0.9f})
        for (float z : {-1.02f, 1.02f}) glass.push_back(box({0.6f, 0.5f, 0.05f}, {x, 0.1f, z}));
      for (float x : {-1.52f, 1.52f}) glass.push_back(box({0.05f, 0.5f, 1.2f}, {x, 0.1f, 0}));
      return {{mesh("walls", {box({3, 1.2f, 2})}), mesh("glass", glass, kGlass)}};
    }
    case 5:  // floor of that cabin: a plate with a step
      // The raised step is 3 by 2, the same footprint as the cabin's walls, so the cabin stands on
      // it with a margin of 0.1 all round.
      return {
          {mesh("floor", {box({3.2f, 0.2f, 2.2f}), box({3.0f, 0.1f, 2.0f}, {0, 0.15f, 0})}),
           mesh("edge",
                {box({3.3f, 0.08f, 0.1f}, {0, -0.05f, 1.12f}), box({3.3f, 0.08f, 0.1f}, {0, -0.05f, -1.12f})},
                kTrim)}};
    default:  // its roof, with a flat sloped visor at the front
      return {
          {mesh("roof",
                {prism({{-1.6f, 0}, {1.4f, 0}, {1.8f, -0.15f}, {1.8f, 0.05f}, {1.4f, 0.25f}, {-1.6f, 0.25f}},
                       2.3f)}),
           mesh("vent", {box({0.5f, 0.25f, 0.5f}, {-0.8f, 0.37f, 0})}, kTrim)}};
  }
}

PartDesign funnel() {
  std::vector<Section> s;
  for (int i = 0; i <= 1; ++i) s.push_back({i * 2.2f, 0.5f, 0.8f, 0.8f, 2.5f});
  // The band repeats the stack's turn and starts where the stack ends, at 2.2, with radii 0.02
  // larger. Change the turn or the height in both, or the two come apart.
  return {{mesh("stack", {loft(s, LoftOptions(16), {}, {-90, 0, 15})}, kHull, "hull"),
           mesh("band",
                {loft({{2.2f, 0.52f, 0.82f, 0.82f, 2.5f}, {2.7f, 0.52f, 0.82f, 0.82f, 2.5f}}, LoftOptions(16),
                      {}, {-90, 0, 15})},
                kTrim, "hull")}};
}

PartDesign mast() {
  return {{mesh("pole",
                {cylinder(0.1f, 4, 8, {0, 0, 0}), box({0.15f, 0.15f, 2.0f}, {0, 1.2f, 0}),
                 box({0.12f, 0.12f, 1.4f}, {0, 0.4f, 0})},
                kHull),
           mesh("radar", {box({0.2f, 0.15f, 1.2f}, {0, 2.1f, 0}), cylinder(0.15f, 0.2f, 8, {0, 1.95f, 0})},
                kTrim)}};
}

PartDesign consoleDesk() {
  return {
      {mesh("desk",
            {prism({{-0.6f, -0.6f}, {0.6f, -0.6f}, {0.6f, 0.3f}, {0.2f, 0.6f}, {-0.6f, 0.6f}}, 1.6f)}),
       mesh("screen",
            {box({0.5f, 0.06f, 1.2f}, {0.4f, 0.47f, 0}, {0, 0, 37}),
             box({0.1f, 0.5f, 1.2f}, {-0.55f, 0.85f, 0})},
            kGlass),
       mesh("keys",
            {box({0.2f, 0.06f, 0.2f}, {0.15f, 0.64f, -0.45f}), box({0.2f, 0.06f, 0.2f}, {0.15f, 0.64f, 0}),
             box({0.2f, 0.06f, 0.2f}, {0.15f, 0.64f, 0.45f})},
            kTrim)}};
}

// A tappable part; a label key gives it custom button 1, and `joysticks` shows the panel's
// joysticks 1 to n while it is selected.
Json selector(const std::string& custom1 = "", int joysticks = 0) {
  Json s{{"type", "SelectorRS"}};
  // Without a label both keys are left out altogether, rather than written as false or as an empty
  // name.
  if (!custom1.empty()) {
    s["hasCustomButton1"] = true;
    s["custom1ButtonName"] = custom1;
  }
  // The key numbers start at 1: joysticks = 2 writes "hasJoystick1" and "hasJoystick2", and 0
  // writes none.
  for (int i = 1; i <= joysticks; ++i) s["hasJoystick" + std::to_string(i)] = true;
  return s;
}

Json vec3(glm::vec3 v) { return Json::array({v.x, v.y, v.z}); }

// One turning piece of a joint script: "<key>Transform", "<key>Speed", "<key>Axis" and, when
// given, "<key>RotateLimit" (degrees).
void jointPiece(Json& script, const PartDesign& d, const std::string& key, const std::string& piece,
                float speed, glm::vec3 axis, std::vector<float> limit = {}) {
  // The reference is made from the design and the piece's name, so callers add the piece to the
  // design first and then wire the joint.
  script[key + "Transform"] = pieceRef(d, piece);
  script[key + "Speed"] = speed;
  script[key + "Axis"] = vec3(axis);
  // No limit means no key, and callers use that for pieces that may turn all the way round. A
  // limit is given as the low and the high angle.
  if (!limit.empty()) script[key + "RotateLimit"] = limit;
}

const glm::vec3 kAxisX{1, 0, 0}, kAxisY{0, 1, 0}, kAxisZ{0, 0, 1};
// Turns +Z, the axis lofts are built along, to -X.
const glm::vec3 kAlongMinusX{0, -90, 0};

// --- weapons ---

// A barrel of length len from `at` along -X (the sea's bow direction).
Json barrel(float len, float r, glm::vec3 at) {
  // Tapers to 0.8 of its radius at 85 percent of the length, then widens sharply to 1.25 for the
  // muzzle. With len 2.4 and r 0.1 it is 0.08 at 2.04 and 0.125 from 2.064 on. The origin is at
  // the breech, so the barrel tips about `at` when that is the piece's own origin.
  return loft({{0, r, r, r},
               {len * 0.85f, r * 0.8f, r * 0.8f, r * 0.8f},
               {len * 0.86f, r * 1.25f, r * 1.25f, r * 1.25f},
               {len, r * 1.25f, r * 1.25f, r * 1.25f}},
              LoftOptions(10), at, kAlongMinusX);
}

// An empty object at `at` (cells) in the frame of `parent`, turned by `turn`, with `scripts`.
MeshPart marker(std::string name, std::string parent, glm::vec3 at, glm::vec3 turn = {},
                std::vector<Json> scripts = {}) {
  // It has no shapes and no collider, only a place and a direction for a script to refer to. With
  // a parent it moves along with that piece.
  MeshPart m{std::move(name), {}, kHull, "none", std::move(parent), at, std::move(scripts)};
  m.marker = true;
  m.turn = turn;
  return m;
}

// A gun: the house turns about Y (stick 1 x) and the barrels tip about Z on their trunnions
// (stick 1 y; minus is up), muzzles at the barrel ends looking along them. The paired 2D core
// reloads it; the custom button switches the aim assist.
PartDesign turret(int n) {
  PartDesign d;
  // Muzzle positions are kept in the frame of "barrels", not of the part, because the markers made
  // from them later become children of that piece.
  std::vector<glm::vec3> muzzles;
  float len = 0;
  if (n == 4) {  // light gun on a pedestal behind a shield
    d.meshes.push_back(mesh("pedestal", {cone(0.45f, 0.25f, 0.8f, 12, {0, -0.4f, 0})}, kHull, "hull"));
    // The house is the piece that turns and the barrels are its child, so aiming sideways carries
    // them along while the pedestal stays put.
    d.meshes.push_back({"house",
                        {box({0.5f, 0.35f, 0.6f}, {0, 0.15f, 0}),
                         prism({{-0.1f, -0.3f}, {0.1f, -0.3f}, {0.1f, 0.5f}, {-0.1f, 0.7f}}, 1.2f,
                               {-0.45f, 0.3f, 0}, {0, 180, 0})},
                        kHull,
                        "hull"});
    d.meshes.push_back(
        {"barrels", {barrel(1.8f, 0.07f, {0, 0, 0})}, kTrim, "hull", "house", {-0.1f, 0.2f, 0}});
    muzzles.push_back({-1.8f, 0, 0});
  } else {
    // Design 3 is the big one: it scales by 1.4 and has three barrels, 3.36 cells long. Designs 1
    // and 2 keep scale 1, with one and two barrels of 2.4.
    float size = n == 3 ? 1.4f : 1.0f;
    int count = n == 1 ? 1 : (n == 2 ? 2 : 3);
    len = 2.4f * size;
    d.meshes.push_back(mesh("ring", {cylinder(1.1f * size, 0.3f, 20, {0, -0.55f * size, 0})}, kTrim, "hull"));
    d.meshes.push_back({"house",
                        {loft({{-0.9f * size, 0.9f * size, 0.45f * size, 0.45f * size, 6},
                               {0.5f * size, 0.9f * size, 0.45f * size, 0.45f * size, 6},
                               {1.0f * size, 0.65f * size, 0.25f * size, 0.45f * size, 4}},
                              LoftOptions(16), {0, 0, 0}, kAlongMinusX)},
                        kHull,
                        "hull"});
    std::vector<Json> tubes;
    for (int i = 0; i < count; ++i) {
      // Spreads the barrels evenly about the centre line. Two give z = -0.225 and 0.225, one gives
      // 0, and three at scale 1.4 give -0.63, 0 and 0.63. The float division matters: with
      // integers a pair would sit off centre.
      float z = (static_cast<float>(i) - (count - 1) / 2.0f) * 0.45f * size;
      tubes.push_back(barrel(len, 0.1f * size, {0, 0, z}));
      muzzles.push_back({-len, 0, z});
    }
    // The piece's own origin is the trunnion, set near the front of the house, and the barrels tip
    // about that point. Moving the tubes inside the piece instead would shift them off their
    // pivot.
    d.meshes.push_back({"barrels", tubes, kTrim, "box", "house", {-0.8f * size, 0, 0}});
  }
  Json aim{{"type", "RotationRS"}};
  // There is no limit, so the house can turn full circle.
  jointPiece(aim, d, "base", "house", 40, kAxisY);
  // The barrels point along -X, so a negative turn about Z lifts them: the limits allow 60 degrees
  // up and 5 degrees down.
  jointPiece(aim, d, "head", "barrels", 20, kAxisZ, {-60, 5});
  Json gun{{"type", "ShotShellRS"},
           {"shell", "Prefabs/Pooler/shell"},
           {"fireEffect", "Prefabs/Pooler/Effects/hit"},
           {"FirePoints", Json::array()},
           {"power", n == 3 ? 60 : (n == 4 ? 20 : 40)},
           {"readyingTime", n == 4 ? 10 : 20},
           {"shotSpeedRate", n == 4 ? 30 : 40}};
  for (size_t i = 0; i < muzzles.size(); ++i) {
    const std::string name = "muzzle_" + std::to_string(i + 1);
    // The -90 degree turn about Y points the marker's Z along -X, the way the barrel looks. The
    // marker has to be added before the reference to it is made on the next line.
    d.meshes.push_back(marker(name, "barrels", muzzles[i], {0, -90, 0}));
    gun["FirePoints"].push_back(pieceRef(d, name));
  }
  Json pick = selector("", 1);
  // selector() only knows custom button 1, so the second button's keys are added by hand.
  pick["hasCustomButton2"] = true;
  pick["custom2ButtonName"] = "Automatic";
  d.runScripts = {pick, aim, gun};
  return d;
}

// A mortar raised 50 degrees towards +X; the paired 2D thrower core reloads it and sets the
// depth its charges go off at.
PartDesign depthChargeThrower() {
  // Nothing on this part turns: the mortar keeps its fixed angle, so the muzzle marker needs no
  // parent. It lies just beyond the charge and looks the same way as the mortar.
  PartDesign d{{mesh("base", {box({1.2f, 0.2f, 1.0f}, {0, -0.6f, 0}),
                              prism({{-0.3f, -0.5f}, {0.3f, -0.5f}, {0.1f, 0.1f}, {-0.1f, 0.1f}}, 0.3f)}),
                mesh("mortar",
                     {cylinder(0.28f, 1.4f, 14, {0.25f, 0.35f, 0}, {0, 90, -50}),
                      cylinder(0.35f, 0.25f, 14, {-0.1f, -0.05f, 0}, {0, 90, -50})},
                     kTrim, "hull"),
                mesh("charge", {cylinder(0.24f, 0.5f, 14, {0.55f, 0.75f, 0}, {0, 90, -50})}, kHull, "hull"),
                marker("muzzle", "", {0.7f, 0.9f, 0}, {-50, 90, 0})}};
  d.runScripts = {selector(), Json{{"type", "DepthChargeThrowerRS"},
                                   {"shell", "Prefabs/Pooler/depth charge"},
                                   {"fireEffect", "Prefabs/Pooler/Effects/hit"},
                                   {"FirePoints", Json::array({pieceRef(d, "muzzle")})},
                                   {"readyingTime", 30},
                                   {"shotSpeedRate", 8}}};
  return d;
}

// --- sights ---

// A sight's script: custom button 1 switches the sea camera to the view from `eye`.
void sightScripts(PartDesign& d, glm::vec3 eye) {
  // Adds the marker and then sets the whole script list, replacing whatever was there. Call it
  // once, after the meshes and before adding any other scripts.
  d.meshes.push_back(marker("eye", "", eye, {0, -90, 0}));  // looking along -X, the bow
  d.runScripts = {selector("Watch"),
                  Json{{"type", "AimRS"}, {"cameraPoint", pieceRef(d, "eye")}, {"showAimMask", true}}};
}

PartDesign telescope() {
  PartDesign d{
      {mesh("stand", {cylinder(0.35f, 0.15f, 12, {0, -0.9f, 0}), cylinder(0.07f, 1.1f, 8, {0, -0.3f, 0}),
                      box({0.25f, 0.25f, 0.35f}, {0, 0.25f, 0})}),
       mesh("tube",
            {cone(0.16f, 0.24f, 1.6f, 12, {-0.1f, 0.45f, 0}, kAlongMinusX),
             cylinder(0.27f, 0.12f, 12, {-0.9f, 0.45f, 0}, kAlongX)},
            kTrim, "hull")}};
  // The tube ends at x = -0.9 and the view starts 0.85 ahead of it, so the telescope's own meshes
  // are behind the camera. The height matches the tube's axis.
  sightScripts(d, {-1.75f, 0.45f, 0});
  return d;
}

PartDesign periscope() {
  PartDesign d{
      {mesh("tube", {cylinder(0.18f, 3.0f, 12, {0, -0.3f, 0}), cylinder(0.28f, 0.3f, 12, {0, -1.7f, 0})},
            kHull, "hull"),
       mesh("head", {box({0.55f, 0.4f, 0.36f}, {-0.1f, 1.35f, 0})}, kTrim),
       mesh("window", {box({0.05f, 0.22f, 0.26f}, {-0.39f, 1.38f, 0})}, kGlass)}};
  // The window's front face is at x = -0.415, so the view point at -0.45 lies just outside the
  // glass, at the window's own height.
  sightScripts(d, {-0.45f, 1.38f, 0});
  return d;
}

// --- drills, joints, tools ---

Json bit(float len, float r, float twist, glm::vec3 at) {
  // Slims to three quarters of the radius over the first 70 percent, then runs out to a near point
  // of 0.02. The origin is at the thick end, so the tip lies at `at` plus len along X.
  return loft({{0, r, r, r, 0.7f},
               {len * 0.7f, r * 0.75f, r * 0.75f, r * 0.75f, 0.7f},
               {len, 0.02f, 0.02f, 0.02f, 0.7f}},
              LoftOptions(24).twisted(twist), at, kAlongX);
}

// A drill along +X: the head spins about X at its 2D core's speed and the tip's trigger, a
// ball of radius `reach` (cells) at `tip`, tells when it bites the sea floor.
void drillScripts(PartDesign& d, const std::string& head, glm::vec3 tip, float reach) {
  // Shapes are given in cells, but script values are written in world units, hence the kCell
  // factor. The marker has no parent, so the trigger stays still while the head spins.
  d.meshes.push_back(marker("tip", "", tip, {},
                            {Json{{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", reach * kCell}},
                             Json{{"type", "DrillPointRS"}}}));
  // "drillPoint" and "drillPointRS" name the same marker, because that one object carries both the
  // trigger and the DrillPointRS script. The head is looked up by name, so it must already be in
  // the design.
  d.runScripts = {selector("Stop"), Json{{"type", "DrillRS"},
                                         {"drillPoint", pieceRef(d, "tip")},
                                         {"drillPointRS", pieceRef(d, "tip")},
                                         {"drillHead", pieceRef(d, head)},
                                         {"axis", vec3(kAxisX)}}};
}

PartDesign drill(int n) {
  PartDesign d;
  if (n == 1) {
    d.meshes = {mesh("motor",
                     {cylinder(0.45f, 1.2f, 16, {-0.6f, 0, 0}, kAlongX),
                      cylinder(0.3f, 0.2f, 12, {0.1f, 0, 0}, kAlongX)},
                     kHull, "hull"),
                mesh("bit", {bit(1.8f, 0.35f, 540, {0.2f, 0, 0})}, kTrim, "hull")};
    // The trigger sits at the very end of the bit: it starts at x = 0.2 and is 1.8 long. If either
    // number changes, this one must follow.
    drillScripts(d, "bit", {2.0f, 0, 0}, 0.4f);
  } else if (n == 2) {  // drum cutter with teeth
    std::vector<Json> teeth;
    // Two rows of ten teeth, 36 degrees apart. The second row is set 18 degrees on, half a step,
    // so its teeth fall between those of the first.
    for (int i = 0; i < 10; ++i) {
      float a = 36.0f * i;
      glm::vec2 p(std::cos(glm::radians(a)), std::sin(glm::radians(a)));
      teeth.push_back(cone(0.13f, 0.02f, 0.35f, 6, {0.2f, p.x * 0.85f, p.y * 0.85f}, {-a - 90, 0, 0}));
      teeth.push_back(
          cone(0.13f, 0.02f, 0.35f, 6,
               {-0.3f, std::cos(glm::radians(a + 18)) * 0.85f, std::sin(glm::radians(a + 18)) * 0.85f},
               {-a - 108, 0, 0}));
    }
    // The teeth are a child of the drum and so spin with it. They have no collider of their own.
    d.meshes = {
        mesh("arm", {box({1.4f, 0.5f, 0.5f}, {-1.2f, 0, 0}), cylinder(0.25f, 1.3f, 10, {0, 0, 0}, kAlongX)},
             kHull),
        mesh("drum", {cylinder(0.8f, 1.0f, 20, {0, 0, 0}, kAlongX)}, kTrim, "hull"),
        {"teeth", teeth, kTrim, "none", "drum"}};
    // The teeth are centred 0.85 from the axis and are 0.35 long, so they reach 1.025; the
    // trigger's radius of 1.2 takes them in.
    drillScripts(d, "drum", {0, 0, 0}, 1.2f);  // the drum bites with its whole rim
  } else {
    d.meshes = {
        mesh("motor",
             {box({0.9f, 0.9f, 0.9f}, {-0.9f, 0, 0}), cylinder(0.2f, 0.6f, 10, {-0.2f, 0, 0}, kAlongX)},
             kHull),
        mesh("auger", {bit(3.0f, 0.3f, 1080, {0.1f, 0, 0})}, kTrim, "hull")};
    // The auger starts at 0.1 and is 3 long, which puts its tip at 3.1.
    drillScripts(d, "auger", {3.1f, 0, 0}, 0.4f);
  }
  return d;
}

// Parts linked to this part in the assembler ride this piece in the sea.
const Json kLink{{"type", "LinkRS"}};

// A turntable: the table turns about Y on joystick 1's x; it has no head.
PartDesign rotatingPlatform() {
  std::vector<Json> bolts;
  for (int i = 0; i < 8; ++i) {
    float a = glm::radians(45.0f * i);
    bolts.push_back(cylinder(0.08f, 0.1f, 6, {std::cos(a) * 1.1f, 0.1f, std::sin(a) * 1.1f}));
  }
  bolts.push_back(box({0.35f, 0.12f, 0.2f}, {1.15f, 0.1f, 0}));  // a lug, so the turn shows
  // The bolts are placed in the table's frame, where its top face is at y = 0.1, and ride it as a
  // child. The link script is on the table rather than the base, so that linked parts turn with
  // it.
  PartDesign d{
      {mesh("base", {cylinder(1.4f, 0.3f, 24, {0, -0.2f, 0}), cylinder(0.9f, 0.2f, 20, {0, 0.05f, 0})}, kHull,
            "hull"),
       {"table", {cylinder(1.3f, 0.2f, 24)}, kTrim, "hull", "", {0, 0.2f, 0}, {kLink}},
       {"bolts", bolts, kHull, "none", "table"}}};
  Json turn{{"type", "RotationRS"}};
  // No limit is given, so the table turns freely.
  jointPiece(turn, d, "base", "table", 60, kAxisY);
  d.runScripts = {selector("", 1), turn};
  return d;
}

// A claw pointing up: the hand turns about Y on joystick 1's x, the first jaw opens about Z on
// its y and the second jaw mirrors it.
PartDesign claw() {
  // The jaw's outline in its own frame: the hinge end is at x = 0 and the tip at x = 1.8. Both
  // jaws share it and differ only in how it is turned.
  V2 finger = {{0, 0.15f},     {0.9f, 0.35f}, {1.5f, 0.2f}, {1.8f, -0.15f},
               {1.65f, -0.2f}, {1.3f, 0.05f}, {0.8f, 0.1f}, {0, -0.05f}};
  PartDesign d{{mesh("wrist", {cylinder(0.5f, 0.8f, 16, {0, -0.4f, 0})}, kHull, "hull"),
                {"hand", {cylinder(0.65f, 0.2f, 16)}, kHull, "hull", "", {0, 0.1f, 0}},
                // Each jaw stands up from its hinge and curls toward the middle.
                {"jaw_a", {prism(finger, 0.25f, {}, {0, 180, 90})}, kTrim, "hull", "hand", {0.35f, 0.1f, 0}},
                {"jaw_b", {prism(finger, 0.25f, {}, {0, 0, 90})}, kTrim, "hull", "hand", {-0.35f, 0.1f, 0}}}};
  Json grip{{"type", "ClawRS"}};
  jointPiece(grip, d, "base", "hand", 60, kAxisY);
  // jaw_a stands upright on the +X side, so a negative turn about Z leans it away from the middle:
  // 0 is closed and -40 is fully open.
  jointPiece(grip, d, "head", "jaw_a", 60, kAxisZ, {-40, 0});
  // The second jaw gets only its reference. Its speed, axis and limit are not written, since it
  // follows the first.
  grip["head2Transform"] = pieceRef(d, "jaw_b");
  d.runScripts = {selector("", 1), grip};
  return d;
}

// A rod of two stages sliding out of its sleeve along Z, each stage inside the one before.
PartDesign telescopicRod() {
  // Multiplied by kCell because the limits below go straight into a script; the shapes are still
  // given in cells.
  const float reach = 0.8f * kCell;  // each stage's travel, world units
  // The radii 0.4, 0.3 and 0.2 let each stage fit in the one before. At full travel the rod's rear
  // end moves from z = -1.0 to -0.2, still inside the sleeve, which ends at 0. The tip's rear end
  // goes from -0.8 to 0 in the rod's frame and keeps 0.6 inside it. A longer reach has to leave
  // some of that overlap.
  PartDesign d{
      {mesh("sleeve",
            {cylinder(0.4f, 1.6f, 14, {0, 0, -0.8f}, kAlongZ),
             cylinder(0.5f, 0.2f, 14, {0, 0, -1.6f}, kAlongZ)},
            kHull, "hull"),
       {"rod", {cylinder(0.3f, 1.6f, 12, {0, 0, -0.2f}, kAlongZ)}, kTrim, "hull"},
       {"tip",
        {cylinder(0.2f, 1.6f, 10, {0, 0, 0}, kAlongZ), cylinder(0.32f, 0.15f, 12, {0, 0, 0.85f}, kAlongZ)},
        kTrim,
        "hull",
        "rod",
        {},
        {kLink}}}};
  // The tip is a child of the rod, so the two movements add up: 0.8 cells each, 1.6 at the tip.
  // Its limit is measured from the rod, not from the sleeve.
  d.runScripts = {selector("", 1), Json{{"type", "TelescopicRS"},
                                        {"base1Transform", pieceRef(d, "rod")},
                                        {"base2Transform", pieceRef(d, "tip")},
                                        {"speed", 0.4f},
                                        {"base1MoveLimit", {0, reach}},
                                        {"base2MoveLimit", {0, reach}}}};
  return d;
}

// A horseshoe magnet; the poles' object is the magnet itself, at the pole faces.
PartDesign magnet() {
  // The outline is a U: round the outer arc from left to right, then back along the inner one. The
  // straight legs are added afterwards.
  V2 u = concat(arc({0, 0}, 1.0f, 180, 360, 12), arc({0, 0}, 0.5f, 360, 180, 10));
  // The right leg's two points must fall between the arcs. The index 13 counts the first arc's
  // points, 12 steps plus the starting one, so it has to change together with that 12.
  u.insert(u.begin() + 13, glm::vec2(1.0f, 0.9f));
  u.insert(u.begin() + 14, glm::vec2(0.5f, 0.9f));
  // The left leg follows the inner arc's end, and the outline then closes down its outer side to
  // the starting point.
  u.push_back({-0.5f, 0.9f});
  u.push_back({-1.0f, 0.9f});
  // The layer is given as a mask with the one bit 17 set, not as the number 17.
  Json magnetic{{"type", "MagneticConnector"}, {"targetLayer", 1u << 17}};
  // The poles' origin is raised to y = 1.225, and the boxes hang 0.35 below it, so the origin lies
  // exactly on the pole faces, where the connector script works. Their lower ends sink 0.025 into
  // the legs, which end at 0.9.
  PartDesign d{
      {mesh("yoke", {prism(u, 0.6f)}, kHull),
       {"poles",
        {box({0.5f, 0.35f, 0.62f}, {0.75f, -0.175f, 0}), box({0.5f, 0.35f, 0.62f}, {-0.75f, -0.175f, 0})},
        {{0.85f, 0.2f, 0.2f, 1}, 2},
        "box",
        "",
        {0, 1.225f, 0},
        {magnetic}}}};
  d.runScripts = {selector("Release"),
                  Json{{"type", "MagneticConnectorRS"}, {"magneticConnector", pieceRef(d, "poles")}}};
  return d;
}

PartDesign cardan(int n) {
  if (n == 1) {
    // A universal joint of two stages: the lower yoke spins (1 x) and tips on the spider's X
    // pin (1 y); the upper yoke tips on its Z pin (2 x) and its shaft spins (2 y).
    V2 yoke = {{-0.5f, 0},   {0.5f, 0},     {0.5f, 0.9f},  {0.3f, 0.9f},
               {0.3f, 0.2f}, {-0.3f, 0.2f}, {-0.3f, 0.9f}, {-0.5f, 0.9f}};
    // The pieces form a chain: yoke_a, spider, yoke_b, shaft. Each turn carries all that follows.
    // None of them has an offset, so they share one origin at the crossing of the pins, and both
    // yokes tip about it. Their arms reach 0.15 past that centre from below and from above.
    PartDesign d{
        {mesh("flange", {cylinder(0.35f, 0.2f, 12, {0, -1.45f, 0})}, kTrim),
         {"yoke_a", {prism(yoke, 0.3f, {0, -0.75f, 0}), cylinder(0.2f, 0.5f, 10, {0, -1.1f, 0})}, kHull},
         {"spider",
          {cylinder(0.12f, 1.1f, 8, {0, 0, 0}, kAlongX), cylinder(0.12f, 1.1f, 8, {0, 0, 0}, kAlongZ),
           box({0.3f, 0.3f, 0.3f})},
          kTrim,
          "box",
          "yoke_a"},
         {"yoke_b", {prism(yoke, 0.3f, {0, 0.75f, 0}, {0, 90, 180})}, kHull, "box", "spider"},
         {"shaft",
          {cylinder(0.2f, 0.7f, 10, {0, 1.05f, 0}), box({0.08f, 0.5f, 0.12f}, {0.2f, 1.05f, 0})},
          kTrim,
          "box",
          "yoke_b",
          {},
          {kLink}}}};
    Json turn{{"type", "Rotation2RS"}};
    // The chain's order fixes the pairing: base1 spins yoke_a, head1 tips the spider, base2 tips
    // yoke_b and head2 spins the shaft. The two tips stop at 45 degrees either way, while the
    // spins have no limit.
    jointPiece(turn, d, "base1", "yoke_a", 60, kAxisY);
    jointPiece(turn, d, "head1", "spider", 40, kAxisX, {-45, 45});
    jointPiece(turn, d, "base2", "yoke_b", 40, kAxisZ, {-45, 45});
    jointPiece(turn, d, "head2", "shaft", 60, kAxisY);
    d.runScripts = {selector("", 2), turn};
    return d;
  }
  // A ball joint with an arm of three knuckles: each knuckle spins about Y (N x) and its stem
  // tips about X (N y), each inside the one before.
  PartDesign d{
      {mesh("socket",
            {loft({{-0.6f, 0.55f, 0.55f, 0.55f}, {0.1f, 0.6f, 0.6f, 0.6f}, {0.35f, 0.45f, 0.45f, 0.45f}},
                  LoftOptions(16), {0, -0.3f, 0}, kAlongY),
             cylinder(0.2f, 0.6f, 10, {0, -1.1f, 0})},
            kHull, "hull"),
       {"ball", {sphere(0.45f, 10, 16)}, kTrim, "sphere", "", {0, 0.2f, 0}},
       {"stem_1", {cylinder(0.18f, 0.9f, 10, {0, 0.75f, 0})}, kHull, "hull", "ball"},
       {"knuckle_2", {sphere(0.3f, 8, 12)}, kTrim, "sphere", "stem_1", {0, 1.3f, 0}},
       {"stem_2", {cylinder(0.15f, 0.8f, 10, {0, 0.6f, 0})}, kHull, "hull", "knuckle_2"},
       {"knuckle_3", {sphere(0.22f, 8, 12)}, kTrim, "sphere", "stem_2", {0, 1.1f, 0}},
       {"stem_3",
        {cylinder(0.12f, 0.7f, 8, {0, 0.5f, 0}), cylinder(0.25f, 0.1f, 12, {0, 0.9f, 0})},
        kHull,
        "hull",
        "knuckle_3",
        {},
        {kLink}}}};
  Json turn{{"type", "Rotation3RS"}};
  for (int i = 1; i <= 3; ++i) {
    const std::string k = std::to_string(i);
    // The first knuckle is called "ball", so only knuckles 2 and 3 follow the numbered pattern. A
    // stem has no offset from its knuckle, so it tips about the ball's centre, and the next
    // knuckle sits at its far end.
    jointPiece(turn, d, "base" + k, i == 1 ? "ball" : "knuckle_" + k, 60, kAxisY);
    jointPiece(turn, d, "head" + k, "stem_" + k, 40, kAxisX, {-60, 60});
  }
  d.runScripts = {selector("", 3), turn};
  return d;
}

// --- propulsion and control surfaces ---

// A steering blade: the child that turns and its local turning axis; the force axis is the
// chord, along X in every blade.
Json rudderScript(const std::string& blade, glm::vec3 rotate, bool wing = false) {
  // The blade is given by its plain name, not through pieceRef as in the joint scripts, so it must
  // match the mesh name letter for letter.
  Json r{{"type", "RudderRS"},
         {"rudderTrans", blade},
         {"rotateAxis", {rotate.x, rotate.y, rotate.z}},
         {"forceAxis", {1, 0, 0}}};
  if (wing) r["isWing"] = true;
  return r;
}

// Each design has a still hub and a piece named "blades", which is the one the script turns. Any n
// other than 1 or 2 gives the airscrew.
PartDesign propeller(int n) {
  PartDesign d;
  d.mirrorCanNegativeScale = false;  // a mirrored screw keeps its handedness by turning, not by flipping
  // The blade's root is at y = 0.2, inside the hub's radius of 0.3, so the blades grow out of the
  // hub without a gap. The other two outlines keep to the same rule, with 0.3 in a hub of 0.4 and
  // 0.2 in a spinner of 0.3.
  V2 blade = {{-0.25f, 0.2f}, {0.2f, 0.25f},  {0.35f, 0.8f}, {0.3f, 1.3f},
              {0.05f, 1.5f},  {-0.25f, 1.2f}, {-0.35f, 0.6f}};
  if (n == 1) {
    d.meshes.push_back(
        mesh("hub",
             {loft({{-0.4f, 0.3f, 0.3f, 0.3f}, {0.2f, 0.3f, 0.3f, 0.3f}, {0.5f, 0.05f, 0.05f, 0.05f}},
                   LoftOptions(12), {}, kAlongX)},
             kHull, "hull"));
    d.meshes.push_back(mesh("blades", {repeat(prism(blade, 0.08f, {}, {0, 68, 0}), 3, 0)}, kTrim));
    // The blade faces look along the shaft (X), set 22 degrees off it for pitch.
  } else if (n == 2) {
    V2 skewed = {{-0.2f, 0.3f}, {0.2f, 0.3f},   {0.45f, 0.9f}, {0.5f, 1.4f},
                 {0.25f, 1.7f}, {-0.15f, 1.3f}, {-0.3f, 0.7f}};
    d.meshes.push_back(
        mesh("hub",
             {loft({{-0.6f, 0.4f, 0.4f, 0.4f}, {0.2f, 0.4f, 0.4f, 0.4f}, {0.7f, 0.05f, 0.05f, 0.05f}},
                   LoftOptions(14), {}, kAlongX)},
             kHull, "hull"));
    d.meshes.push_back(mesh("blades", {repeat(prism(skewed, 0.08f, {}, {0, 68, 0}), 5, 0)}, kTrim));
  } else {  // airscrew: two long narrow blades and a spinner
    V2 slim = {{-0.15f, 0.2f}, {0.15f, 0.2f}, {0.2f, 1.2f}, {0.1f, 2.4f}, {-0.05f, 2.5f}, {-0.15f, 1.5f}};
    d.meshes.push_back(
        mesh("spinner",
             {loft({{-0.3f, 0.3f, 0.3f, 0.3f}, {0.1f, 0.3f, 0.3f, 0.3f}, {0.6f, 0.02f, 0.02f, 0.02f}},
                   LoftOptions(14), {}, kAlongX)},
             kHull, "hull"));
    // Turned 75 degrees rather than 68, so these faces stand 15 degrees off the shaft, a finer
    // pitch than the water screws' 22.
    d.meshes.push_back(mesh("blades", {repeat(prism(slim, 0.07f, {}, {0, 75, 0}), 2, 0)}, kTrim));
  }
  // The shaft lies along X: unturned, the screw pushes towards -X, the hull's nose.
  Json script{{"type", "PropellerRS"},
              {"propellerTrans", "blades"},
              {"isAirscrew", n == 3},
              {"forwardAxis", {1, 0, 0}}};
  // The name must match the effect added below, which is made under the same condition. An
  // airscrew gets neither.
  if (n != 3) script["backBubble"] = "bubbles";
  d.runScripts = {selector("Stop"), script};
  // Wake bubbles behind a water screw (it pushes the water towards +X), rising as they fade.
  if (n != 3)
    d.effects.push_back(Json{{"name", "bubbles"},
                             {"transform", {{"pos", {(n == 2 ? 0.8f : 0.6f) * kCell, 0, 0}}}},
                             {"components", Json::array({Json{{"type", "ParticleSystem"},
                                                              {"emissionRate", 0},
                                                              {"shapeRadius", 0.2f * kCell},
                                                              {"startSpeed", 0.3f * kCell},
                                                              {"startLifetime", 1.5},
                                                              {"startSize", 0.25f * kCell},
                                                              {"startColor", {0.9, 0.97, 1.0, 0.5}},
                                                              {"gravity", {0, 0.4f * kCell, 0}},
                                                              {"maxParticles", 120}}})}});
  return d;
}

PartDesign rudder() {
  // The blade's upper edge is at y = 0.4 and the stock's foot at 0.3, so the two overlap. Only the
  // blade is named in the script; the stock stands still.
  PartDesign d{{mesh("blade", {prism(airfoil(-0.6f, 1.6f, 0.25f), 2.0f, {0, -0.6f, 0}, {90, 0, 0}, true)},
                     kHull, "hull"),
                mesh("stock", {cylinder(0.1f, 1.2f, 8, {-0.35f, 0.9f, 0})}, kTrim)}};
  d.runScripts = {rudderScript("blade", {0, 1, 0})};
  return d;
}

// A tapered fin in the XY plane, thin along Z: root chord at y = 0, tip chord at y = span.
Json fin(float rootChord, float tipChord, float span, float sweep, float thick, glm::vec3 at = {},
         glm::vec3 rot = {}) {
  // The root chord is centred on x = 0, and `sweep` shifts only the tip, a negative value towards
  // -X. With root 1.6, tip 0.8, span 1.8 and sweep -0.5 the tip runs from x = -0.9 to -0.1.
  return prism({{-rootChord / 2, 0},
                {rootChord / 2, 0},
                {sweep + tipChord / 2 - 0.0f, span},
                {sweep - tipChord / 2, span}},
               thick, at, rot);
}

// The horizontal planes are the same upright fin turned 90 degrees about X, which lays its span
// along +Z. The mesh names matter, because subRudder() hands them to the steering script.
PartDesign subRudderShape(int n) {
  switch (n) {
    case 1:  // stern fin with the rudder behind it
      return {{mesh("fin", {fin(1.6f, 0.8f, 1.8f, -0.5f, 0.2f, {0.3f, 0, 0})}, kHull),
               mesh("rudder", {fin(0.7f, 0.55f, 1.7f, -0.1f, 0.16f, {-0.95f, 0.05f, 0})}, kTrim)}};
    case 2:  // swept stern plane with an end plate
      // The end plate sits at the plane's tip: its x of -0.7 is the fin's sweep and its z of 2.0
      // the span.
      return {{mesh("plane", {fin(1.8f, 0.9f, 2.0f, -0.7f, 0.18f, {}, {90, 0, 0})}, kHull),
               mesh("endplate", {box({1.1f, 0.5f, 0.08f}, {-0.7f, 0, 2.0f})}, kTrim)}};
    case 3:  // small fairwater plane on its shaft
      return {{mesh("plane", {fin(1.0f, 0.8f, 1.2f, -0.1f, 0.14f, {0, 0, 0.2f}, {90, 0, 0})}, kHull),
               mesh("shaft", {cylinder(0.1f, 0.5f, 8, {0, 0, 0}, kAlongZ)}, kTrim)}};
    default:  // large rudder with a hinged flap
      return {{mesh("fin", {fin(1.4f, 1.0f, 2.6f, -0.3f, 0.22f)}, kHull),
               mesh("flap", {fin(0.8f, 0.6f, 2.4f, -0.2f, 0.18f, {-1.15f, 0.1f, 0})}, kTrim),
               mesh("hinge", {cylinder(0.09f, 2.4f, 8, {-0.7f, 1.3f, 0})}, kTrim)}};
  }
}

// Upright fins turn their blade about Y; the horizontal planes turn about Z, their span.
PartDesign subRudder(int n) {
  // Each script names a mesh made by subRudderShape(), so a renamed mesh has to be renamed here
  // too. For n = 4 both functions take their last branch, which pairs the fourth shape with
  // "flap".
  PartDesign d = subRudderShape(n);
  if (n == 1)
    d.runScripts = {rudderScript("rudder", {0, 1, 0})};
  else if (n == 2 || n == 3)
    d.runScripts = {rudderScript("plane", {0, 0, 1})};
  else
    d.runScripts = {rudderScript("flap", {0, 1, 0})};
  return d;
}

PartDesign wingShape() {
  // From root to tip the half chord goes from 0.9 to 0.5 and the half thickness from 0.15 to 0.08.
  // The loft is not turned, so the span runs along +Z from the root at z = 0, and the tip cap
  // overlaps its end at 3.5.
  return {{mesh("wing",
                {loft({{0, 0.9f, 0.15f, 0.15f, 2}, {3.5f, 0.5f, 0.08f, 0.08f, 2}}, LoftOptions(16), {}, {})},
                kHull, "hull"),
           mesh("tip", {box({1.0f, 0.08f, 0.15f}, {0, 0, 3.55f})}, kTrim)}};
}

// The wing spans along Z and turns about it.
PartDesign wing() {
  PartDesign d = wingShape();
  d.runScripts = {rudderScript("wing", {0, 0, 1}, true)};
  return d;
}

// --- submarine ---

// The pressure hull of radius k: upper or lower half, straight over 4 cells.
Json subHalf(int k, const std::string& half, float len = 4.0f, float endScale = 1.0f) {
  // The number of sides grows with the radius: 14, 18 and 22 for sizes 1 to 3. subFront() uses 22
  // for its radius of 3 as well. endScale narrows only the +X end.
  float r = static_cast<float>(k);
  return loft({{-len / 2, r, r, r}, {len / 2, r * endScale, r * endScale, r * endScale}},
              LoftOptions(10 + 4 * k).halfOf(half), {}, kAlongX);
}

PartDesign subDeck(int k, int variant, bool down) {
  float r = static_cast<float>(k);
  if (down) {
    // Only the smallest lower half tapers, to half its radius at the +X end. It pairs with upper
    // variant 3 of size 1, which narrows in the same way. The variant plays no part in the lower
    // halves.
    float end = (k == 1) ? 0.5f : 1.0f;
    return one({subHalf(k, "bottom", 4, end)});
  }
  // This must come before the k == 1 test further down, which would otherwise turn the tapered
  // piece into the short one with a hatch.
  if (k == 1 && variant == 3) return one({subHalf(1, "top", 4, 0.5f)});
  // The walkway is 0.8 of the radius wide but never under 0.8 cells: 0.8 for size 1 and 2.4 for
  // size 3. It is sunk into the crown, from r - 0.15 to r + 0.05, since the round hull falls away
  // beneath a flat plate.
  if (variant == 1) {
    // Upper half with the flat walkway casing on top.
    return {{mesh("hull", {subHalf(k, "top")}, kHull, "hull"),
             mesh("walkway", {box({4.0f, 0.2f, std::max(0.8f, r * 0.8f)}, {0, r - 0.05f, 0})}, kTrim)}};
  }
  // Two cells long, half the length of the other upper halves.
  if (k == 1) {  // short upper half with a hatch
    return {{mesh("hull", {subHalf(1, "top", 2)}, kHull, "hull"),
             mesh("hatch", {cylinder(0.3f, 0.2f, 12, {0, 1.0f, 0})}, kTrim, "hull")}};
  }
  // What is left is the plain upper half, for sizes 2 and 3.
  return one({subHalf(k, "top")});
}

// Made only for the size 3 hull: at t = 0 both shapes have the full radius 3, so they meet that
// hull's end. The bow grows from there towards +X.
PartDesign subFront(int n) {
  const float r = 3;
  std::vector<Section> s;
  int steps = 10;
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    // 1: half ellipsoid; 2: pointed ogive.
    float f = n == 1 ? std::sqrt(std::max(0.0f, 1 - t * t))
                     : std::pow(std::max(0.0f, 1 - t * t), 0.8f) * (1 - 0.3f * t);
    // Shape 1 is 3.5 long; at t = 0.6 its radius is 0.8 * 3 = 2.4, at x = 2.1. Shape 2 is 6 long,
    // and halfway, at x = 3, its radius is about 2.03. The floor of 0.02 keeps the tip from
    // closing to a point.
    s.push_back(
        {t * (n == 1 ? 3.5f : 6.0f), std::max(0.02f, r * f), std::max(0.02f, r * f), std::max(0.02f, r * f)});
  }
  PartDesign d = one({loft(s, LoftOptions(22), {}, kAlongX)});
  // The box reaches down to y = -3.0 where the ogive's radius is about 2.89, so it shows slightly
  // below the hull while its upper part is buried.
  if (n == 2) d.meshes.push_back(mesh("sonar", {box({0.2f, 0.8f, 1.4f}, {0.6f, -2.6f, 0})}, kTrim));
  return d;
}

PartDesign subBridge(int n) {
  switch (n) {
    case 1:  // the sail: rounded front, straight back
      // The outline is drawn from y = 0 to 2 and then lowered by 1, which centres the sail's
      // height on the part's origin.
      return {{mesh("sail", {prism(concat({{-1.5f, 0}, {1.0f, 0}},
                                          {{1.5f, 0.5f}, {1.5f, 1.6f}, {1.2f, 2.0f}, {-1.5f, 2.0f}}),
                                   1.0f, {0, -1.0f, 0})})}};
    case 2:  // sloped front and back
      return {{mesh("sail", {prism({{-1.6f, -1}, {1.6f, -1}, {1.0f, 1}, {-1.2f, 1}}, 1.2f)}),
               mesh("cap", {box({2.3f, 0.12f, 1.25f}, {-0.1f, 1.05f, 0})}, kTrim)}};
    case 3:  // bridge top with a window band
      // The panes stand 0.04 proud of the walls at the front and on both sides. The back, at -X,
      // has no window.
      return {{mesh("house", {box({2.4f, 1.0f, 1.2f})}), mesh("windows",
                                                              {box({0.06f, 0.35f, 1.0f}, {1.21f, 0.15f, 0}),
                                                               box({1.9f, 0.35f, 0.06f}, {0, 0.15f, 0.61f}),
                                                               box({1.9f, 0.35f, 0.06f}, {0, 0.15f, -0.61f})},
                                                              kGlass)}};
    case 4:  // stepped tower
      return {{mesh("tower",
                    {prism({{-1.5f, -1}, {1.5f, -1}, {1.5f, 0}, {0.3f, 0}, {0.3f, 1}, {-1.5f, 1}}, 1.2f)},
                    kHull, "box"),
               mesh("trim", {box({1.3f, 0.1f, 1.25f}, {0.9f, 0.05f, 0})}, kTrim)}};
    case 5:  // open bridge platform: a floor and low walls
      // Walls close both sides and the +X end, and the -X end is left open.
      return {
          {mesh("floor", {box({3.0f, 0.15f, 1.6f}, {0, -0.4f, 0})}),
           mesh("walls",
                {box({3.0f, 0.6f, 0.1f}, {0, -0.05f, 0.75f}), box({3.0f, 0.6f, 0.1f}, {0, -0.05f, -0.75f}),
                 box({0.1f, 0.6f, 1.6f}, {1.45f, -0.05f, 0})},
                kTrim)}};
    default:  // large tower with fairwater planes
      // The planes start at z = 0.7 and -0.7, half the sail's width of 1.4, so their roots lie on
      // its sides. Turns of +90 and -90 degrees about X send the spans outwards.
      return {{mesh("sail", {prism({{-2, -1.5f}, {2, -1.5f}, {2, 0.9f}, {1.6f, 1.5f}, {-2, 1.5f}}, 1.4f)}),
               mesh("planes",
                    {fin(0.9f, 0.6f, 1.1f, -0.15f, 0.12f, {0.9f, 0.3f, 0.7f}, {90, 0, 0}),
                     fin(0.9f, 0.6f, 1.1f, -0.15f, 0.12f, {0.9f, 0.3f, -0.7f}, {-90, 0, 0})},
                    kTrim)}};
  }
}

PartDesign bridgeRail(int n) {
  std::vector<Json> posts;
  if (n == 1) {  // straight side rail
    // Five posts from x = -1.4 to 1.4, 0.7 apart. The rails are 3 long and overhang the last posts
    // by 0.1. The upper rail lies at y = 0.35, the top of the posts.
    for (int i = 0; i <= 4; ++i) posts.push_back(cylinder(0.05f, 0.7f, 6, {-1.4f + 0.7f * i, 0, 0}));
    return {{mesh("posts", posts, kTrim, "none"), mesh("rails",
                                                       {cylinder(0.05f, 3.0f, 6, {0, 0.35f, 0}, kAlongX),
                                                        cylinder(0.04f, 3.0f, 6, {0, 0.05f, 0}, kAlongX)},
                                                       kHull)}};
  }
  // curved front rail round a half circle
  for (int i = 0; i <= 6; ++i) {
    // Seven posts from -90 to 90 degrees on a radius of 0.8, so the curve bulges towards +X.
    float a = glm::radians(-90.0f + 30.0f * i);
    posts.push_back(cylinder(0.05f, 0.7f, 6, {std::cos(a) * 0.8f, 0, std::sin(a) * 0.8f}));
  }
  std::vector<Json> rails;
  // One rail less than there are posts: each runs straight from one post to the next. The angles
  // must step like the posts' for the ends to meet.
  for (int i = 0; i < 6; ++i) {
    float a0 = -90.0f + 30.0f * i, a1 = a0 + 30.0f;
    glm::vec2 p0(std::cos(glm::radians(a0)) * 0.8f, std::sin(glm::radians(a0)) * 0.8f);
    glm::vec2 p1(std::cos(glm::radians(a1)) * 0.8f, std::sin(glm::radians(a1)) * 0.8f);
    glm::vec2 m = (p0 + p1) * 0.5f;
    // The points hold x and z, and an unturned rail lies along Z, so the yaw is measured from Z:
    // atan2(dx, dz). For the first rail dx = 0.4 and dz = 0.107, which gives 75 degrees.
    float yaw = glm::degrees(std::atan2(p1.x - p0.x, p1.y - p0.y));
    // The 0.05 added to the chord, which is about 0.414, makes neighbouring rails overlap at the
    // posts instead of leaving a notch on the outside of the bend.
    rails.push_back(cylinder(0.05f, glm::length(p1 - p0) + 0.05f, 6, {m.x, 0.35f, m.y}, {0, yaw, 0}));
  }
  return {{mesh("posts", posts, kTrim, "none"), mesh("rails", rails, kHull)}};
}

PartDesign antenna() {
  // The pieces stack along Y: the pole runs from -1.2 to 1.2 with its foot in the base block, and
  // the thin rod begins where the pole ends.
  return {{mesh("mast", {box({0.5f, 0.4f, 0.5f}, {0, -1.2f, 0}), cylinder(0.08f, 2.4f, 8, {0, 0, 0})}, kHull),
           mesh("dish",
                {box({0.2f, 0.1f, 1.0f}, {0, 0.9f, 0}), box({0.2f, 0.1f, 0.7f}, {0, 0.5f, 0}),
                 cylinder(0.03f, 0.8f, 6, {0, 1.6f, 0})},
                kTrim)}};
}

PartDesign cockpit(int n) {
  // The canopy's sections follow a sphere of radius 1: at height 0.5 the radius is 0.87, at 0.8 it
  // is 0.6. Its rim falls between the ring's 0.95 and 1.2, so the ring hides the edge.
  if (n == 1)
    return {{mesh("ring", {tube(1.2f, 0.95f, 0.3f, 24, {0, -0.15f, 0}, kAlongY)}, kHull, "hull"),
             mesh("canopy",
                  {loft({{0, 1.0f, 1.0f, 1.0f},
                         {0.5f, 0.87f, 0.87f, 0.87f},
                         {0.8f, 0.6f, 0.6f, 0.6f},
                         {1.0f, 0.02f, 0.02f, 0.02f}},
                        LoftOptions(20), {0, 0, 0}, kAlongY)},
                  kGlass, "hull")}};
  std::vector<Section> s;
  for (int i = 0; i <= 8; ++i) {
    float t = static_cast<float>(i) / 8.0f;
    // Half an ellipse over the length: 2t - 1 runs from -1 to 1, so the height is 0 at both ends
    // and full at t = 0.5. The max guards the sqrt against rounding below 0.
    float f = std::sqrt(std::max(0.0f, 1 - (2 * t - 1) * (2 * t - 1)));
    s.push_back({-1.6f + 3.2f * t, std::max(0.02f, 0.7f * f), std::max(0.02f, 0.7f * f), 0.02f});
  }
  return {{mesh("frame", {box({3.4f, 0.2f, 1.6f}, {0, -0.1f, 0})}, kHull),
           mesh("canopy", {loft(s, LoftOptions(16).halfOf("top"), {0, 0, 0}, kAlongX)}, kGlass, "hull")}};
}

// --- lights ---

// A spot lamp looking along its object's Z; the script sets its range and intensity.
Json spotLamp() {
  return {{"type", "Light"}, {"lightType", "Spot"}, {"range", 1}, {"intensity", 1}, {"spotAngle", 40}};
}

// The spot light's script: its lamp and the visible beam it shows with the light-beam setting.
Json spotScript(const PartDesign& d) {
  // Both pieces are looked up by name, so the design must already hold a "light" and a "beam" when
  // this is called.
  return {{"type", "SpotLightRS"}, {"spotLight", pieceRef(d, "light")}, {"lightBeam", pieceRef(d, "beam")}};
}

PartDesign lightSpot(int n) {
  PartDesign d;
  Json beamCone =
      loft({{0, 0.35f, 0.35f, 0.35f}, {6, 1.6f, 1.6f, 1.6f}}, LoftOptions(16), {0.55f, 0, 0}, kAlongX);
  if (n == 1 || n == 2) {
    // The lamp's centre. The version on a stand is raised by half a cell, and the housing, lens,
    // beam and light are all placed from this one point.
    glm::vec3 at = n == 2 ? glm::vec3(0, 0.5f, 0) : glm::vec3(0);
    if (n == 2) {
      d.meshes.push_back(
          mesh("base", {cylinder(0.6f, 0.2f, 16, {0, -0.8f, 0}), cylinder(0.12f, 0.5f, 8, {0, -0.5f, 0})},
               kHull, "hull"));
      // The fork's arms stand at z = 0.55 and -0.55, clear of the housing, whose largest radius is
      // 0.45.
      d.meshes.push_back(
          mesh("fork",
               {box({0.2f, 0.9f, 0.1f}, {0, -0.05f + 0.3f, 0.55f}),
                box({0.2f, 0.9f, 0.1f}, {0, 0.25f, -0.55f}), box({0.25f, 0.1f, 1.2f}, {0, -0.25f, 0})},
               kTrim));
    }
    d.meshes.push_back(
        mesh("housing",
             {loft({{-0.6f, 0.3f, 0.3f, 0.3f}, {0.2f, 0.42f, 0.42f, 0.42f}, {0.5f, 0.45f, 0.45f, 0.45f}},
                   LoftOptions(16), at, kAlongX)},
             n == 2 ? kHull : kTrim, "hull"));
    Json lens = cylinder(0.38f, 0.05f, 16, at + glm::vec3(0.5f, 0, 0), kAlongX);
    d.meshes.push_back(mesh("lens", {lens}, kLens, "none"));
    // The cone was built at height 0, so its position is rewritten here to follow the lamp. This
    // goes straight into the shape's Json, which is in world units, hence kCell.
    beamCone["at"] = Json::array({(0.55f) * kCell, at.y * kCell, 0});
    d.meshes.push_back(mesh("beam", {beamCone}, kBeam, "none"));
    if (n == 1) d.meshes.push_back(mesh("mount", {box({0.5f, 0.3f, 0.5f}, {-0.2f, -0.5f, 0})}, kHull));
    // The turn of 90 degrees about Y points the light's Z along +X, the way the beam cone runs.
    // Both start 0.55 ahead of the lamp's centre, just in front of the lens.
    d.meshes.push_back(marker("light", "", at + glm::vec3(0.55f, 0, 0), {0, 90, 0}, {spotLamp()}));
    d.runScripts = {spotScript(d)};
    return d;
  }
  if (n == 3) {  // point light: a bulb in a cage on a base
    std::vector<Json> bars;
    for (int i = 0; i < 4; ++i) {
      // The four bars stand at 45, 135, 225 and 315 degrees.
      float a = glm::radians(45.0f + 90.0f * i);
      bars.push_back(cylinder(0.04f, 1.0f, 6, {std::cos(a) * 0.45f, 0.1f, std::sin(a) * 0.45f}));
    }
    bars.push_back(tube(0.5f, 0.42f, 0.08f, 16, {0, 0.6f, 0}, kAlongY));
    d = PartDesign{
        {mesh("base", {cylinder(0.5f, 0.3f, 16, {0, -0.55f, 0})}, kHull, "hull"),
         mesh("cage", bars, kTrim, "none"),
         mesh("bulb", {sphere(0.32f, 10, 16, {0, 0.1f, 0})}, kLens, "none"),
         marker("light", "", {0, 0.1f, 0}, {},
                {Json{{"type", "Light"}, {"lightType", "Point"}, {"range", 10}, {"intensity", 1}}})}};
    d.runScripts = {Json{{"type", "PointLightRS"}, {"pointLight", pieceRef(d, "light")}}};
    return d;
  }
  // decorative navigation lamp: a small dome with a short glow
  d = PartDesign{
      {mesh("base", {cylinder(0.35f, 0.15f, 14, {0, -0.25f, 0})}, kHull, "hull"),
       mesh("dome",
            {loft({{0, 0.25f, 0.25f, 0.25f}, {0.15f, 0.22f, 0.22f, 0.22f}, {0.3f, 0.02f, 0.02f, 0.02f}},
                  LoftOptions(14), {0, -0.18f, 0}, kAlongY)},
            kLens, "none"),
       mesh("beam",
            {loft({{0, 0.2f, 0.2f, 0.2f}, {1.5f, 0.6f, 0.6f, 0.6f}}, LoftOptions(12), {0, 0, 0}, kAlongY)},
            kBeam, "none")}};
  // The turn of -90 degrees about X points the light straight up, along its beam.
  d.meshes.push_back(marker("light", "", {0, 0, 0}, {-90, 0, 0}, {spotLamp()}));
  d.runScripts = {spotScript(d)};
  return d;
}

// --- the table ---

const std::map<std::string, std::function<PartDesign()>>& designs() {
  // The table holds functions, not finished parts, so filling it on the first call builds no
  // shapes. The entry's name is the lookup key and must be matched exactly.
  static const std::map<std::string, std::function<PartDesign()>> table = [] {
    std::map<std::string, std::function<PartDesign()>> t;
    t["cube"] = [] { return one({box({1, 1, 1})}, "box"); };
    for (int k = 1; k <= 3; ++k) {
      // k is captured by value, as are v and n in the loops below, because the function runs long
      // after the loop has ended.
      t["ship_body_" + std::to_string(k)] = [k] { return shipBody(k); };
      // Size 1 has no tug bow: two variants there and three for sizes 2 and 3.
      for (int v = 1; v <= (k == 1 ? 2 : 3); ++v)
        t["ship_front_" + std::to_string(k) + "_" + std::to_string(v)] = [k, v] { return shipFront(k, v); };
    }
    t["ship_stern_1_1"] = [] { return shipStern(1, 1); };
    for (int v = 1; v <= 3; ++v) t["ship_stern_2_" + std::to_string(v)] = [v] { return shipStern(2, v); };
    for (int n = 1; n <= 10; ++n) t["cube_chamfer_" + std::to_string(n)] = [n] { return chamfer(n); };
    // The key gives diameter and number of sides, the same two values that are passed on.
    t["cylinder_1_6"] = [] { return cylinderPart(1, 6); };
    t["cylinder_2_12"] = [] { return cylinderPart(2, 12); };
    t["cylinder_3_16"] = [] { return cylinderPart(3, 16); };
    for (int n = 1; n <= 4; ++n) t["window_" + std::to_string(n)] = [n] { return window(n); };
    t["window_4_floor"] = [] { return window(5); };
    t["window_4_head"] = [] { return window(6); };
    t["turret_1"] = [] { return turret(1); };
    t["turret_2"] = [] { return turret(2); };
    t["turret_3"] = [] { return turret(3); };
    t["turret_4"] = [] { return turret(4); };
    t["ship_decorate_1"] = funnel;
    t["ship_decorate_2"] = mast;
    t["propeller_1"] = [] { return propeller(1); };
    t["propeller_2"] = [] { return propeller(2); };
    t["airscrew_1"] = [] { return propeller(3); };
    t["rudder_1"] = rudder;
    t["sphere_half"] = [] {
      // A dome: the upper half of a sphere of radius 1, standing on its flat face.
      std::vector<Section> s;
      for (int i = 0; i <= 8; ++i) {
        float a = 1.5708f * static_cast<float>(i) / 8.0f;
        // cos(a) falls to about 0 at the top, so the radius is held at 0.01.
        float r = std::max(0.01f, std::cos(a));
        // Height is sin(a) lowered by 0.5, so the dome runs from y = -0.5 to 0.5 and is centred in
        // its cell.
        s.push_back({std::sin(a) - 0.5f, r, r, r});
      }
      return one({loft(s, LoftOptions(20), {}, kAlongY)});
    };
    t["sphere_14_18"] = [] { return one({sphere(0.5f, 14, 18)}); };
    t["cylinder_half_18"] = [] {
      // The upper half alone would lie between y = 0 and 0.5; lowering it by 0.25 centres it on
      // the origin.
      return one({loft({{-0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}}, LoftOptions(18).halfOf("top"),
                       {0, -0.25f, 0}, kAlongZ)});
    };
    for (int n = 1; n <= 6; ++n) t["cube_sub_bridge_" + std::to_string(n)] = [n] { return subBridge(n); };
    t["cube_sub_bridge_5_rail_1"] = [] { return bridgeRail(1); };
    t["cube_sub_bridge_5_rail_2"] = [] { return bridgeRail(2); };
    t["sphere_sub_front_1"] = [] { return subFront(1); };
    t["sphere_sub_front_2"] = [] { return subFront(2); };
    t["cube_sub_antenna_1"] = antenna;
    for (int n = 1; n <= 4; ++n) t["sub_rudder_" + std::to_string(n)] = [n] { return subRudder(n); };
    t["light_spot_1"] = [] { return lightSpot(1); };
    t["light_spot_rotate_1"] = [] { return lightSpot(2); };
    t["light_point_1"] = [] { return lightSpot(3); };
    t["light_spot_decorate_1"] = [] { return lightSpot(4); };
    t["sub_periscope_1"] = periscope;
    t["telescope_1"] = telescope;
    t["console_desk_1"] = consoleDesk;
    t["cockpit_1"] = [] { return cockpit(1); };
    t["cockpit_2"] = [] { return cockpit(2); };
    t["sub_deck_1_1"] = [] { return subDeck(1, 1, false); };
    t["sub_deck_1_2"] = [] { return subDeck(1, 2, false); };
    t["sub_deck_1_3"] = [] { return subDeck(1, 3, false); };
    t["sub_deck_2_1"] = [] { return subDeck(2, 1, false); };
    t["sub_deck_2_2"] = [] { return subDeck(2, 2, false); };
    t["sub_deck_3_1"] = [] { return subDeck(3, 1, false); };
    t["sub_deck_3_2"] = [] { return subDeck(3, 2, false); };
    t["sub_deck_1_3_down"] = [] { return subDeck(1, 3, true); };
    t["sub_deck_2_2_down"] = [] { return subDeck(2, 2, true); };
    t["sub_deck_3_2_down"] = [] { return subDeck(3, 2, true); };
    t["clinder_cut_1"] = [] {
      // A cylinder with a quarter cut out.
      V2 outline = concat({{0, 0}}, arc({0, 0}, 0.5f, 0, 270, 18));
      // The outline starts at the centre, goes round 270 degrees and closes back to the centre,
      // which leaves the missing quarter open.
      return one({prism(outline, 1, {}, kAlongY)}, "box");
    };
    t["drill_1"] = [] { return drill(1); };
    t["drill_2"] = [] { return drill(2); };
    t["drill_3"] = [] { return drill(3); };
    t["cube_ring_1"] = [] { return one({tube(0.707f, 0.45f, 0.3f, 4, {}, {0, 0, 45}, true)}, "box"); };
    t["cylinder_ring_1"] = [] { return one({tube(0.5f, 0.32f, 0.3f, 20, {}, kAlongY)}, "box"); };
    t["depth_charge_thrower_1"] = depthChargeThrower;
    t["rotating_platform_1"] = rotatingPlatform;
    t["claw_1"] = claw;
    t["telescopic_rod_1"] = telescopicRod;
    t["magnetic_connector"] = magnet;
    t["cardan_joint_1"] = [] { return cardan(1); };
    t["cardan_joint_2"] = [] { return cardan(2); };
    t["wing_1"] = wing;
    return t;
  }();
  return table;
}

}  // namespace

// Returns null for a name that is not in the table. Otherwise the part is built on the first
// request and kept, and later calls for the same name return the same object, which the callers do
// not own.
const PartDesign* findDesign(const std::string& name) {
  auto it = designs().find(name);
  return it == designs().end() ? nullptr : [&] {
    // A std::map never moves its elements, so pointers handed out earlier stay valid as more parts
    // are added. That would not hold for a vector.
    static std::map<std::string, PartDesign> built;
    // Finds the slot or makes an empty one in a single step; `fresh` tells which, so a part is
    // built only when its slot is new.
    auto [slot, fresh] = built.try_emplace(name);
    if (fresh) slot->second = it->second();
    return &slot->second;
  }();
}

}  // namespace partgen
