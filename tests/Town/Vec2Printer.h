#pragma once
// Prints points and tiles as "(x, y)" in test failures.
#include <ostream>

#include "engine/base/Geometry.h"

namespace engine {

inline void PrintTo(const Vec2& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

}  // namespace engine
