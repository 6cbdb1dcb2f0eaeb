// The geometry of dragging a handle: where the pointer ray comes closest to an axis line, how far
// the pointer is from a drawn handle on screen, and snapping to a unit.
#pragma once
#include <glm/glm.hpp>
#include <span>

#include "engine/core/Geometry.h"

namespace engine::handles {

// Distance along the axis (unit direction through origin) of the point nearest to the ray;
// 0 when the two run parallel.
float axisParameter(const Ray& ray, glm::vec3 origin, glm::vec3 axis);

// Screen distance from the point to the nearest segment of the polyline.
float distanceToPolyline(glm::vec2 point, std::span<const glm::vec2> polyline);

// The nearest multiple of unit (halves to even); the value itself with unit <= 0.
float snap(float value, float unit);

// The signed angle in degrees that turns a into b on screen (counter-clockwise positive).
float screenAngle(glm::vec2 a, glm::vec2 b);

}  // namespace engine::handles
