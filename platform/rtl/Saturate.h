#pragma once
// 32-bit arithmetic that stops at the ends of the range instead of overflowing, for coordinates
// and sizes that outside data (form files, window messages) can push to the extremes.

#include <cstdint>
#include <limits>

#include "platform/rtl/Types.h"

namespace vcl {

constexpr Integer ClampToInteger(std::int64_t value) {
  constexpr std::int64_t lo = std::numeric_limits<Integer>::min();
  constexpr std::int64_t hi = std::numeric_limits<Integer>::max();
  return Integer(value < lo ? lo : value > hi ? hi : value);
}

constexpr Integer AddSaturated(Integer a, Integer b) { return ClampToInteger(std::int64_t(a) + b); }
constexpr Integer SubtractSaturated(Integer a, Integer b) {
  return ClampToInteger(std::int64_t(a) - b);
}
constexpr Integer NegateSaturated(Integer a) { return ClampToInteger(-std::int64_t(a)); }
constexpr Integer MultiplySaturated(Integer a, Integer b) {
  return ClampToInteger(std::int64_t(a) * b);
}

}  // namespace vcl
