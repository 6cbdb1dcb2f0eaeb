/*
 * Turns part designs into the JSON documents that describe part templates. The shape functions
 * take sizes in cells and write them as rounded world units, leaving out values that equal a
 * default to keep the documents small. Cylinders, cones and spheres are written as lofts, while
 * arc() and airfoil() only compute outline points. templateDocument() nests the flat list of
 * pieces by their parent names, and pieceRef() walks the same names upwards to give a path to one
 * piece.
 */
#include "PartShapes.h"

#include <cmath>

namespace partgen {

namespace {

// World units rounded to 0.1 mm: small documents, exact enough for parts of centimetres.
float w(float cells) { return std::round(cells * kCell * 10000.0f) / 10000.0f; }
float deg(float d) { return std::round(d * 100.0f) / 100.0f; }

// With cells set, the values are lengths and get scaled; otherwise they are degrees and are only
// rounded.
Json vec(glm::vec3 v, bool cells = true) {
  return cells ? Json::array({w(v.x), w(v.y), w(v.z)}) : Json::array({deg(v.x), deg(v.y), deg(v.z)});
}

void place(Json& j, glm::vec3 at, glm::vec3 rot) {
  if (at != glm::vec3(0.0f)) j["at"] = vec(at);
  if (rot != glm::vec3(0.0f)) j["rot"] = vec(rot, false);
}

}  // namespace

Json box(glm::vec3 size, glm::vec3 at, glm::vec3 rot) {
  Json j{{"box", vec(size)}};
  place(j, at, rot);
  return j;
}

Json prism(const std::vector<glm::vec2>& outline, float depth, glm::vec3 at, glm::vec3 rot, bool smooth) {
  Json pts = Json::array();
  for (glm::vec2 p : outline) pts.push_back(Json::array({w(p.x), w(p.y)}));
  Json j{{"prism", pts}, {"depth", w(depth)}};
  if (smooth) j["smooth"] = 1;
  place(j, at, rot);
  return j;
}

// A row is read by position: z, half width, half top, half bottom, then optionally exponent and
// centre height. A raised centre therefore forces the exponent out too, even at its default of 2,
// or the height would land in the exponent's place.
Json loft(const std::vector<Section>& sections, LoftOptions o, glm::vec3 at, glm::vec3 rot) {
  Json s = Json::array();
  for (const Section& q : sections) {
    Json row = Json::array({w(q.z), w(q.halfWidth), w(q.halfTop), w(q.halfBottom)});
    if (q.exponent != 2.0f || q.yCentre != 0.0f) row.push_back(std::round(q.exponent * 100.0f) / 100.0f);
    if (q.yCentre != 0.0f) row.push_back(w(q.yCentre));
    s.push_back(row);
  }
  Json j{{"loft", s}, {"seg", o.seg}};
  if (o.flat) j["flat"] = 1;
  if (o.twist != 0.0f) j["twist"] = deg(o.twist);
  if (!o.half.empty()) j["half"] = o.half;
  place(j, at, rot);
  return j;
}

Json tube(float outer, float inner, float length, int seg, glm::vec3 at, glm::vec3 rot, bool flat) {
  Json j{{"tube", Json::array({w(outer), w(inner), w(length)})}, {"seg", seg}};
  if (flat) j["flat"] = 1;
  place(j, at, rot);
  return j;
}

// Two equal round sections at -len / 2 and len / 2, so the body is centred on its origin along z.
Json cylinder(float r, float len, int seg, glm::vec3 at, glm::vec3 rot, bool flat) {
  LoftOptions o(seg);
  if (flat) o.flatSides();
  return loft({{-len / 2, r, r, r}, {len / 2, r, r, r}}, o, at, rot);
}

Json cone(float r0, float r1, float len, int seg, glm::vec3 at, glm::vec3 rot) {
  return loft({{-len / 2, r0, r0, r0}, {len / 2, r1, r1, r1}}, LoftOptions(seg), at, rot);
}

// Sections run from pole to pole at equal angles, which sets them closer together near the ends.
// With rings = 2 they lie at z = -r, 0 and r with half widths 0, r and 0. rings must be at least
// 1, as it is a divisor.
Json sphere(float r, int rings, int seg, glm::vec3 at, glm::vec3 rot) {
  std::vector<Section> s;
  for (int i = 0; i <= rings; ++i) {
    float a = 3.14159265f * static_cast<float>(i) / static_cast<float>(rings);
    float hw = r * std::sin(a);
    s.push_back({-r * std::cos(a), hw, hw, hw});
  }
  return loft(s, LoftOptions(seg), at, rot);
}

Json repeat(Json shape, int count, int axis) {
  shape["rep"] = count;
  if (axis != 2) shape["repAxis"] = axis;
  return shape;
}

// Both ends are included, giving steps + 1 points: 0 to 90 degrees in 2 steps yields 0, 45 and 90.
// steps must be at least 1.
std::vector<glm::vec2> arc(glm::vec2 c, float r, float fromDeg, float toDeg, int steps) {
  std::vector<glm::vec2> out;
  for (int i = 0; i <= steps; ++i) {
    float a = glm::radians(fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps));
    out.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
  }
  return out;
}

std::vector<glm::vec2> airfoil(float x0, float chord, float t, int steps) {
  // A symmetric section: round leading edge at x0, sharp trailing edge.
  std::vector<glm::vec2> top, out;
  for (int i = 0; i <= steps; ++i) {
    float u = static_cast<float>(i) / static_cast<float>(steps);
    float x = u * u;  // crowd points at the nose
    // The NACA four-digit thickness curve, with coefficients that add up to zero so the tail
    // closes at x = 1. y is not scaled by the chord, so t is the full thickness in the outline's
    // own units; the half thickness peaks near t / 2 at about x = 0.3.
    float y = 5.0f * t *
              (0.2969f * std::sqrt(x) - 0.126f * x - 0.3516f * x * x + 0.2843f * x * x * x -
               0.1036f * x * x * x * x);
    top.push_back({x0 + x * chord, y});
  }
  for (auto& p : top) out.push_back(p);
  // Returns along the underside without repeating nose or tail, so the outline has 2 * steps
  // points: 8 for steps = 4.
  for (int i = steps - 1; i >= 1; --i) out.push_back({top[i].x, -top[i].y});
  return out;
}

namespace {

const MeshPart* findPiece(const PartDesign& design, const std::string& name) {
  for (const MeshPart& m : design.meshes)
    if (m.name == name) return &m;
  return nullptr;
}

// A marker carries only its position, turn and scripts, with no shape or DpartChild component.
Json markerObject(const MeshPart& m) {
  Json object{{"name", m.name}};
  Json t{{"pos", vec(m.pivot)}};
  if (m.turn != glm::vec3(0.0f)) t["rot"] = Json::array({m.turn.x, m.turn.y, m.turn.z});
  object["transform"] = t;
  object["components"] = Json(m.scripts);
  return object;
}

Json meshObject(const MeshPart& m) {
  if (m.marker) return markerObject(m);
  Json shape{{"type", "DpartShape"}, {"color", Json::array()}};
  for (int i = 0; i < 4; ++i) shape["color"].push_back(std::round(m.look.color[i] * 1000.0f) / 1000.0f);
  if (m.look.look != "solid") shape["look"] = m.look.look;
  if (m.collider != "box") shape["collider"] = m.collider;
  shape["shapes"] = m.shapes;
  Json child{{"type", "DpartChild"}, {"changeColorPart", m.look.slot}};
  // Any look other than solid also locks the piece's material.
  if (m.look.look != "solid") child["CanChangeMaterial"] = false;
  if (m.collider == "none") {
    child["isContainCollider"] = false;
    child["isCombineCollider"] = false;
  }
  if (m.look.look == "beam") child["isCombineRenderMesh"] = false;
  Json components = Json::array({shape, child});
  for (const Json& script : m.scripts) components.push_back(script);
  Json object{{"name", m.name}};
  if (m.pivot != glm::vec3(0.0f)) object["transform"] = {{"pos", vec(m.pivot)}};
  object["components"] = components;
  return object;
}

// The objects of the pieces under `parent`, each with its own children, in design order.
Json piecesUnder(const PartDesign& design, const std::string& parent) {
  // An empty parent name stands for the root, so pieces need names of their own: an unnamed one at
  // the root would list itself as its child without end. Each parent must name an existing piece,
  // or the piece is not reached from the root.
  Json children = Json::array();
  for (const MeshPart& m : design.meshes) {
    if (m.parent != parent) continue;
    Json object = meshObject(m);
    if (Json below = piecesUnder(design, m.name); !below.empty()) object["children"] = below;
    children.push_back(object);
  }
  return children;
}

}  // namespace

Json templateDocument(const std::string& name, const PartDesign& design) {
  Json parent{{"type", "DpartParent"}};
  if (!design.mirrorCanNegativeScale) parent["isMirrorCanNegativeScale"] = false;
  Json components = Json::array({parent});
  for (const Json& script : design.runScripts) components.push_back(script);
  Json children = piecesUnder(design, "");
  for (const Json& effect : design.effects) children.push_back(effect);
  return {{"name", name},
          {"objects", Json::array({{{"name", name}, {"components", components}, {"children", children}}})}};
}

// Builds the path from the piece upwards, putting each parent in front: "lamp" under "arm" gives
// "arm/lamp". The template's root is not part of it, and an unknown piece gives an empty path. The
// parent chain must not form a loop, or the walk would not end.
Json pieceRef(const PartDesign& design, const std::string& piece) {
  std::string path;
  for (const MeshPart* m = findPiece(design, piece); m;
       m = m->parent.empty() ? nullptr : findPiece(design, m->parent))
    path = path.empty() ? m->name : m->name + "/" + path;
  return {{"ref", path}};
}

}  // namespace partgen
