/*
 * Divides magnitudes in unsigned 64 bits and puts the sign back last, so one rounding rule serves
 * both signs.
 */
#include "platform/gdi/MulDiv.h"

#include <cstdint>
#include <limits>

namespace win {

INT MulDiv(INT number, INT numerator, INT denominator) {
  if (denominator == 0) return -1;
  const std::int64_t product = std::int64_t(number) * numerator;
  const bool negative = (product < 0) != (denominator < 0);
  // |product| < 2^62 and |denominator| <= 2^31, so the magnitudes fit in unsigned 64 bits.
  const std::uint64_t magnitude = product < 0 ? std::uint64_t(-product) : std::uint64_t(product);
  const std::uint64_t divisor =
      denominator < 0 ? std::uint64_t(-std::int64_t(denominator)) : std::uint64_t(denominator);
  // Adding half the divisor first rounds halves away from zero: -5 * 1 / 2 gives (5 + 1) / 2 = 3,
  // answered as -3.
  const std::uint64_t rounded = (magnitude + divisor / 2) / divisor;
  // A negative result may reach 2^31, one more than a positive one.
  const std::uint64_t limit = negative ? std::uint64_t(std::numeric_limits<INT>::max()) + 1
                                       : std::uint64_t(std::numeric_limits<INT>::max());
  if (rounded > limit) return -1;
  return negative ? INT(-std::int64_t(rounded)) : INT(rounded);
}

}  // namespace win
