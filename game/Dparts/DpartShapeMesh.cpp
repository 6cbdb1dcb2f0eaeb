/*
 * Builds one engine mesh from a list of primitive descriptions. The key found in an entry selects
 * the primitive, which fills a Builder in its own space; the result is then placed, repeated
 * around an axis and appended to the shared vertex and index arrays. Primitives pass a rough
 * outward direction with their faces, and the Builder fixes the winding from it, so corner order
 * does not decide which way a face looks. An invalid entry is logged and left out while the others
 * are still built.
 */
#include "game/Dparts/DpartShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

using Hint = std::function<glm::vec3(glm::vec3 centre)>;

// Vertices and triangles of one primitive in its own space; every triangle is wound so that
// cross(b - a, c - a) points along the outward hint (the engine's front-face rule).
struct Builder {
  std::vector<glm::vec3> v;
  std::vector<uint32_t> t;

  uint32_t add(glm::vec3 p) {
    v.push_back(p);
    return static_cast<uint32_t>(v.size() - 1);
  }
  // Only the sign of the dot product counts, so the hint need not be exact or of unit length. With
  // a = (0,0,0), b = (0,1,0), c = (1,0,0) the normal is (0,0,-1); a hint of (0,0,1) gives -1, and
  // b and c are swapped.
  void tri(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward) {
    glm::vec3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
    if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
    t.insert(t.end(), {a, b, c});
  }
  // The corners must go round the outline in order, since the quad is split along a-c. Each half
  // is checked against the hint on its own.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, glm::vec3 outward) {
    tri(a, b, c, outward);
    tri(a, c, d, outward);
  }
  // Adds four vertices of its own, so normals are not averaged with neighbouring faces and the
  // edges stay hard.
  void flatQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward) {
    uint32_t i = add(a), j = add(b), k = add(c), l = add(d);
    quad(i, j, k, l, outward);
  }
  // A fan from a centre over a polygon ring, with vertices of its own (a hard edge).
  void cap(glm::vec3 centre, const std::vector<glm::vec3>& ring, bool closed, glm::vec3 outward) {
    uint32_t c = add(centre);
    uint32_t first = static_cast<uint32_t>(v.size());
    for (glm::vec3 p : ring) add(p);
    size_t n = ring.size();
    // A closed ring of 16 points gives 16 triangles, the last wrapping back to point 0; an open
    // one of 17 points also gives 16.
    for (size_t j = 0; j + 1 < n + (closed ? 1 : 0); ++j)
      tri(c, first + static_cast<uint32_t>(j), first + static_cast<uint32_t>((j + 1) % n), outward);
  }
  // Quads between consecutive rings. Smooth surfaces share vertices; flat ones split each quad.
  void surface(const std::vector<std::vector<glm::vec3>>& rings, bool closed, bool flat, const Hint& hint) {
    if (rings.size() < 2) return;
    // Rings must all have as many points as the first, because n indexes every one of them.
    size_t n = rings[0].size();
    size_t spans = closed ? n : n - 1;
    if (flat) {
      for (size_t i = 0; i + 1 < rings.size(); ++i)
        for (size_t j = 0; j < spans; ++j) {
          glm::vec3 a = rings[i][j], b = rings[i][(j + 1) % n], c = rings[i + 1][(j + 1) % n],
                    d = rings[i + 1][j];
          flatQuad(a, b, c, d, hint((a + b + c + d) * 0.25f));
        }
      return;
    }
    uint32_t base = static_cast<uint32_t>(v.size());
    for (auto& ring : rings)
      for (glm::vec3 p : ring) add(p);
    // The modulo joins the seam of a closed surface: with n = 16, at(1, 16) is the same vertex as
    // at(1, 0).
    auto at = [&](size_t i, size_t j) { return base + static_cast<uint32_t>(i * n + j % n); };
    for (size_t i = 0; i + 1 < rings.size(); ++i)
      for (size_t j = 0; j < spans; ++j) {
        glm::vec3 centre = (v[at(i, j)] + v[at(i, j + 1)] + v[at(i + 1, j)] + v[at(i + 1, j + 1)]) * 0.25f;
        quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j), hint(centre));
      }
  }
};

float num(const engine::Json& j, size_t i, float fallback) {
  return j.is_array() && i < j.size() && j[i].is_number() ? j[i].get<float>() : fallback;
}

float field(const engine::Json& shape, const char* key, float fallback) {
  auto it = shape.find(key);
  return it != shape.end() && it->is_number() ? it->get<float>() : fallback;
}

glm::vec3 vec3Of(const engine::Json& shape, const char* key, glm::vec3 fallback) {
  auto it = shape.find(key);
  // An array of the wrong length falls back as a whole, whereas a non-numeric entry in an array of
  // three falls back for that component only.
  if (it == shape.end() || !it->is_array() || it->size() != 3) return fallback;
  return {num(*it, 0, fallback.x), num(*it, 1, fallback.y), num(*it, 2, fallback.z)};
}

void box(Builder& b, glm::vec3 size) {
  glm::vec3 h = size * 0.5f;
  // For axis 0 and s = 1 the corners run (h,-y,-z), (h,y,-z), (h,y,z), (h,-y,z) in half sizes. The
  // same round for s = -1 would face inwards, and the normal passed as hint turns it over.
  for (int axis = 0; axis < 3; ++axis)
    for (float s : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = s;
      int u = (axis + 1) % 3, w = (axis + 2) % 3;
      glm::vec3 corner[4];
      const float du[4] = {-1, 1, 1, -1}, dw[4] = {-1, -1, 1, 1};
      for (int k = 0; k < 4; ++k) {
        corner[k][axis] = s * h[axis];
        corner[k][u] = du[k] * h[u];
        corner[k][w] = dw[k] * h[w];
      }
      b.flatQuad(corner[0], corner[1], corner[2], corner[3], n);
    }
}

// Shoelace sum, positive for a counter-clockwise outline: the square (0,0), (1,0), (1,1), (0,1)
// sums to 2 and returns 1.
float signedArea(const std::vector<glm::vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    glm::vec2 q = p[i], r = p[(i + 1) % p.size()];
    a += q.x * r.y - r.x * q.y;
  }
  return a * 0.5f;
}

// Ear clipping of a simple polygon given counter-clockwise; indices into `p`.
std::vector<uint32_t> triangulate(const std::vector<glm::vec2>& p) {
  std::vector<uint32_t> left(p.size()), out;
  for (size_t i = 0; i < p.size(); ++i) left[i] = static_cast<uint32_t>(i);
  auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  // Each pass removes one corner or breaks out, so the guard is only a second bound on the loop.
  size_t guard = p.size() * p.size() + 8;
  while (left.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (size_t i = 0; i < left.size(); ++i) {
      uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      if (cross(p[a], p[b], p[c]) <= 1e-9f) continue;  // reflex or flat corner
      bool inside = false;
      for (uint32_t k : left) {
        if (k == a || k == b || k == c) continue;
        // Points on an edge count as inside, so a corner that merely touches the candidate ear
        // also blocks it.
        if (cross(p[a], p[b], p[k]) >= 0 && cross(p[b], p[c], p[k]) >= 0 && cross(p[c], p[a], p[k]) >= 0) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      out.insert(out.end(), {a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
  }
  // A six-corner outline gives three ears and this last triangle, four in all. If no ear could be
  // found earlier, only the triangles made so far are returned.
  if (left.size() == 3) out.insert(out.end(), {left[0], left[1], left[2]});
  return out;
}

bool prism(Builder& b, const engine::Json& shape) {
  std::vector<glm::vec2> p;
  for (const auto& q : shape["prism"]) p.push_back({num(q, 0, 0), num(q, 1, 0)});
  if (p.size() < 3) return false;
  // The ear test takes a positive cross product as convex, so a clockwise outline has to be
  // reversed first.
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  float hz = field(shape, "depth", 1.0f) * 0.5f;
  std::vector<uint32_t> tris = triangulate(p);
  for (float s : {-1.0f, 1.0f}) {
    // Each end cap gets its own copy of the outline, separate from the side walls, which keeps the
    // rim hard. Both caps reuse one triangulation, and the hint flips it for the side that needs
    // it.
    uint32_t first = static_cast<uint32_t>(b.v.size());
    for (glm::vec2 q : p) b.add({q.x, q.y, s * hz});
    for (size_t i = 0; i + 2 < tris.size(); i += 3)
      b.tri(first + tris[i], first + tris[i + 1], first + tris[i + 2], {0, 0, s});
  }
  std::vector<std::vector<glm::vec3>> rings(2);
  for (glm::vec2 q : p) {
    rings[0].push_back({q.x, q.y, -hz});
    rings[1].push_back({q.x, q.y, hz});
  }
  glm::vec2 mid(0.0f);
  for (glm::vec2 q : p) mid += q / static_cast<float>(p.size());
  // Outward from the polygon's centre works for the star-shaped outlines parts use; an edge
  // normal would be exact but flips on smooth (shared) corners.
  bool flat = field(shape, "smooth", 0.0f) == 0.0f;
  b.surface(rings, true, flat, [mid](glm::vec3 c) { return glm::vec3(c.x - mid.x, c.y - mid.y, 0.0f); });
  return true;
}

bool loft(Builder& b, const engine::Json& shape) {
  const engine::Json& sections = shape["loft"];
  if (!sections.is_array() || sections.size() < 2) return false;
  int seg = std::max(3, static_cast<int>(field(shape, "seg", 16)));
  // field() accepts only numbers, so "flat": true would read as 0; templates have to give a
  // non-zero number.
  bool flat = field(shape, "flat", 0.0f) != 0.0f;
  float twist = glm::radians(field(shape, "twist", 0.0f));
  std::string half = shape.value("half", std::string());
  bool isHalf = half == "top" || half == "bottom";
  // The bottom half runs from pi to two pi, where the sine is negative; the top half runs from 0
  // to pi.
  float from = half == "bottom" ? glm::pi<float>() : 0.0f;
  float span = isHalf ? glm::pi<float>() : glm::two_pi<float>();
  // A half outline needs both of its end points, hence one more than its segments; a full ring
  // would only repeat its first point.
  int points = isHalf ? seg + 1 : seg;
  float z0 = num(sections[0], 0, 0), z1 = num(sections[sections.size() - 1], 0, 0);
  std::vector<std::vector<glm::vec3>> rings;
  std::vector<glm::vec3> centres;
  for (size_t i = 0; i < sections.size(); ++i) {
    const engine::Json& s = sections[i];
    // A section is [z, half width, height above the centre, height below it, exponent, centre y].
    // The height below defaults to the height above, the exponent to 2 and the centre to 0.
    float z = num(s, 0, 0), hw = num(s, 1, 0), ht = num(s, 2, 0), hb = num(s, 3, ht), e = num(s, 4, 2),
          yc = num(s, 5, 0);
    // The twist grows linearly with z: 90 degrees over z = 0..2 turns a section at z = 1 by 45.
    // The test avoids dividing by zero when both ends share one z.
    float turn = z1 != z0 ? twist * (z - z0) / (z1 - z0) : 0.0f;
    // Exponent 2 gives power 1, a plain ellipse; 4 gives 0.5 and a boxier outline, and 1 gives 2
    // and a diamond. The floor keeps the division finite.
    float ex = 2.0f / std::max(e, 0.05f);
    std::vector<glm::vec3> ring;
    for (int j = 0; j < points; ++j) {
      float a = from + span * static_cast<float>(j) / static_cast<float>(seg);
      float c = std::cos(a), sn = std::sin(a);
      // Cosine and sine rarely hit 0 exactly, and a small power magnifies the residue: 1e-7 to the
      // power 0.2 is about 0.04, which would visibly shift the point off its axis.
      if (std::abs(c) < 1e-6f) c = 0;
      if (std::abs(sn) < 1e-6f) sn = 0;
      float x = hw * std::copysign(std::pow(std::abs(c), ex), c);
      float y = (sn >= 0 ? ht : hb) * std::copysign(std::pow(std::abs(sn), ex), sn);
      float ct = std::cos(turn), st = std::sin(turn);
      // Turns the point about the section's own centre first and adds the centre's y afterwards.
      ring.push_back({x * ct - y * st, yc + x * st + y * ct, z});
    }
    rings.push_back(std::move(ring));
    centres.push_back({0, yc, z});
  }
  auto axisPoint = [&](float z) {
    // The section centre nearest along the axis: enough for an outward hint.
    size_t best = 0;
    for (size_t i = 1; i < centres.size(); ++i)
      if (std::abs(centres[i].z - z) < std::abs(centres[best].z - z)) best = i;
    return centres[best];
  };
  b.surface(rings, !isHalf, flat, [&](glm::vec3 c) {
    glm::vec3 o = c - axisPoint(c.z);
    // The nearest section centre usually lies at another z than the quad, so only the sideways
    // part serves as a hint.
    o.z = 0;
    return o;
  });
  // Sections may be listed towards falling z; the sign keeps both caps facing away from the body.
  float dir = z1 >= z0 ? 1.0f : -1.0f;
  if (isHalf) {
    // The flat side closing a half section.
    float side = half == "top" ? -1.0f : 1.0f;
    for (size_t i = 0; i + 1 < rings.size(); ++i)
      b.flatQuad(rings[i].front(), rings[i].back(), rings[i + 1].back(), rings[i + 1].front(), {0, side, 0});
  }
  auto capIfOpen = [&](size_t i, float outward) {
    const engine::Json& s = sections[i];
    // An end that shrinks to a point or a line, such as a nose tip, has no area to close, so it
    // gets no cap.
    if (num(s, 1, 0) <= 1e-6f || num(s, 2, 0) + num(s, 3, num(s, 2, 0)) <= 1e-6f) return;
    b.cap(centres[i], rings[i], !isHalf, {0, 0, outward});
  };
  capIfOpen(0, -dir);
  capIfOpen(sections.size() - 1, dir);
  return true;
}

bool tube(Builder& b, const engine::Json& shape) {
  const engine::Json& d = shape["tube"];
  float ro = num(d, 0, 0), ri = num(d, 1, 0), hz = num(d, 2, 0) * 0.5f;
  int seg = std::max(3, static_cast<int>(field(shape, "seg", 16)));
  bool flat = field(shape, "flat", 0.0f) != 0.0f;
  // Rejected before any vertex is added. An inner radius of 0 passes and closes the hole onto the
  // axis.
  if (ro <= ri || ri < 0 || hz <= 0) return false;
  auto ring = [seg](float r, float z) {
    std::vector<glm::vec3> out;
    for (int j = 0; j < seg; ++j) {
      float a = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(seg);
      out.push_back({r * std::cos(a), r * std::sin(a), z});
    }
    return out;
  };
  b.surface({ring(ro, -hz), ring(ro, hz)}, true, flat, [](glm::vec3 c) { return glm::vec3(c.x, c.y, 0); });
  // The wall of the hole faces the axis, so its hint is the negated position.
  b.surface({ring(ri, -hz), ring(ri, hz)}, true, flat, [](glm::vec3 c) { return glm::vec3(-c.x, -c.y, 0); });
  // The ring-shaped ends are always built flat, with vertices of their own, so the rims stay hard
  // even when the walls are smooth.
  for (float s : {-1.0f, 1.0f})
    b.surface({ring(ro, s * hz), ring(ri, s * hz)}, true, true,
              [s](glm::vec3) { return glm::vec3(0, 0, s); });
  return true;
}

}  // namespace

std::shared_ptr<engine::Mesh> DpartShapeMesh::build(const engine::Json& shapes, glm::vec4 color,
                                                    const std::string& where) {
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> triangles;
  if (shapes.is_array()) {
    for (size_t i = 0; i < shapes.size(); ++i) {
      const engine::Json& shape = shapes[i];
      // A fresh Builder for each entry means a primitive that fails leaves nothing behind in the
      // mesh.
      Builder b;
      bool ok = false;
      if (!shape.is_object()) {
      } else if (shape.contains("box")) {
        glm::vec3 size = vec3Of(shape, "box", glm::vec3(0.0f));
        ok = size.x > 0 && size.y > 0 && size.z > 0;
        if (ok) box(b, size);
      } else if (shape.contains("prism")) {
        ok = shape["prism"].is_array() && prism(b, shape);
      } else if (shape.contains("loft")) {
        ok = loft(b, shape);
      } else if (shape.contains("tube")) {
        ok = tube(b, shape);
      }
      if (!ok) {
        engine::Log::error(where + ": shapes[" + std::to_string(i) + "] is not a valid primitive; left out");
        continue;
      }
      // Rotates the primitive about its own origin first and then moves it to "at".
      glm::mat4 place = glm::translate(glm::mat4(1.0f), vec3Of(shape, "at", glm::vec3(0.0f))) *
                        glm::mat4_cast(engine::Transform::eulerToQuat(vec3Of(shape, "rot", glm::vec3(0.0f))));
      // Copies are spread evenly over a full turn about an axis through the mesh origin, not the
      // primitive's. With "rep" 4, axis 2 and "at" (1,0,0) they land at (1,0,0), (0,1,0), (-1,0,0)
      // and (0,-1,0).
      int copies = std::max(1, static_cast<int>(field(shape, "rep", 1)));
      glm::vec3 axis(0.0f);
      axis[std::clamp(static_cast<int>(field(shape, "repAxis", 2)), 0, 2)] = 1.0f;
      for (int k = 0; k < copies; ++k) {
        glm::mat4 m =
            glm::rotate(glm::mat4(1.0f),
                        glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(copies), axis) *
            place;
        // A mirroring placement would turn the winding round; placements here are rotations only.
        uint32_t base = static_cast<uint32_t>(vertices.size());
        for (glm::vec3 p : b.v) vertices.push_back(glm::vec3(m * glm::vec4(p, 1.0f)));
        // Builder indices start at 0, so they are shifted by the vertices already present: in the
        // second copy of a 24-vertex box, index 3 becomes 27.
        for (uint32_t idx : b.t) triangles.push_back(base + idx);
      }
    }
  }
  auto mesh = std::make_shared<engine::Mesh>();
  // Sixteen-bit indices serve up to 65535 vertices; a larger mesh switches to 32 bits.
  mesh->setIndexFormat(vertices.size() > 65535 ? engine::IndexFormat::UInt32 : engine::IndexFormat::UInt16);
  // Takes its size from `vertices`, so it must come before the std::move on the next line.
  std::vector<engine::Color> colors(vertices.size(), engine::Color(color));
  mesh->setVertices(std::move(vertices));
  mesh->setTriangles(std::move(triangles));
  mesh->setColors(colors);
  // Needs the vertices and triangles set above. Normals blend across shared vertices, so the hard
  // edges depend on the duplicated ones.
  mesh->recalculateNormals();
  return mesh;
}

}  // namespace game
