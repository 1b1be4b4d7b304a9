/*
 * Checks the numeric helpers: rounding to integers, tolerant comparison, small selection functions
 * and the seeded random generator. Rounding must give a defined result even for NaN, infinities
 * and huge values, where a plain C++ cast would be undefined. The random tests set the global
 * RandSeed first, because every draw depends on it and advances it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "platform/rtl/Math.h"

namespace vcl {
namespace {

constexpr Double kNaN = std::numeric_limits<Double>::quiet_NaN();
constexpr Double kInf = std::numeric_limits<Double>::infinity();
constexpr Int64 kInt64Max = std::numeric_limits<Int64>::max();
constexpr Int64 kInt64Min = std::numeric_limits<Int64>::min();
constexpr Integer kIntMax = std::numeric_limits<Integer>::max();
constexpr Integer kIntMin = std::numeric_limits<Integer>::min();

TEST(Truncation, GivesDefinedResultsForEveryDouble) {
  struct Case {
    Double value;
    Int64 trunc, round, floor, ceil;
  };
  // Values out of range saturate at the Int64 limits and NaN becomes 0. 0.49999999999999994 is the
  // largest double below 0.5; adding 0.5 and flooring would wrongly round it to 1, since the sum
  // itself rounds up.
  const Case cases[] = {
      {0, 0, 0, 0, 0},
      {2.5, 2, 2, 2, 3},  // halves go to the even neighbour
      {3.5, 3, 4, 3, 4},
      {-2.5, -2, -2, -3, -2},
      {-2.7, -2, -3, -3, -2},
      {0.49999999999999994, 0, 0, 0, 1},
      {1e300, kInt64Max, kInt64Max, kInt64Max, kInt64Max},
      {-1e300, kInt64Min, kInt64Min, kInt64Min, kInt64Min},
      {kInf, kInt64Max, kInt64Max, kInt64Max, kInt64Max},
      {-kInf, kInt64Min, kInt64Min, kInt64Min, kInt64Min},
      {kNaN, 0, 0, 0, 0},
      {9223372036854775807.0, kInt64Max, kInt64Max, kInt64Max, kInt64Max},  // rounds up to 2^63
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Trunc(c.value), c.trunc) << c.value;
    EXPECT_EQ(Round(c.value), c.round) << c.value;
    EXPECT_EQ(Floor(c.value), c.floor) << c.value;
    EXPECT_EQ(Ceil(c.value), c.ceil) << c.value;
  }
}

TEST(Truncation, IntegerVariantsClampToTheIntegerRange) {
  EXPECT_EQ(TruncToInteger(3e9), kIntMax);
  EXPECT_EQ(TruncToInteger(-3e9), kIntMin);
  // The fraction is dropped before the range matters: 2147483647.9 truncates to the largest
  // Integer exactly.
  EXPECT_EQ(TruncToInteger(2147483647.9), kIntMax);
  EXPECT_EQ(TruncToInteger(-2147483648.9), kIntMin);
  EXPECT_EQ(RoundToInteger(-0.5), 0);
  EXPECT_EQ(RoundToInteger(kNaN), 0);
  EXPECT_EQ(FloorToInteger(-0.1), -1);
  EXPECT_EQ(CeilToInteger(0.1), 1);
  // Frac keeps the sign and Int cuts toward zero, so the two add up to the original value.
  EXPECT_EQ(Frac(-2.75), -0.75);
  EXPECT_EQ(Int(-2.75), -2);
}

TEST(CompareValue, UsesAnAutomaticToleranceForEpsilonZero) {
  EXPECT_EQ(CompareValue(1, 2), -1);
  EXPECT_EQ(CompareValue(Int64{5}, Int64{5}), 0);
  // Subtracting the operands to find the sign would overflow here.
  EXPECT_EQ(CompareValue(kIntMin, kIntMax), -1);  // no overflow
  // Extended: relative tolerance 1e-16.
  EXPECT_EQ(CompareValue(1.0L, 1.0L + 5e-17L), 0);
  EXPECT_EQ(CompareValue(1.0L, 1.0L + 1e-15L), -1);
  // The tolerance grows with the operands: 1e-16 of 1e20 is 10000, so a difference of 5000 counts
  // as equal.
  EXPECT_EQ(CompareValue(1e20L, 1e20L + 5000.0L), 0);
  EXPECT_EQ(CompareValue(0.0L, 5e-17L), 0);  // absolute floor near zero
  EXPECT_EQ(CompareValue(0.0L, 1e-15L), -1);
  // Double: 1e-12.
  EXPECT_EQ(CompareValue(1.0, 1.0 + 1e-13), 0);
  EXPECT_EQ(CompareValue(1.0, 1.0 + 1e-11), -1);
  // An explicit epsilon.
  EXPECT_EQ(CompareValue(1.0, 1.2, 0.25), 0);
  EXPECT_EQ(CompareValue(1.3, 1.0, 0.25), 1);
  // NaN is not the same as anything, itself included.
  EXPECT_FALSE(SameValue(kNaN, kNaN));
  EXPECT_EQ(Sign(-3.5), -1);
  EXPECT_EQ(Sign(0), 0);
  EXPECT_EQ(Sign(Int64{7}), 1);
}

TEST(MinMaxIfThen, PickTheRightOperand) {
  EXPECT_EQ(Min(3, -4), -4);
  EXPECT_EQ(Max(Int64{3}, Int64{1} << 40), Int64{1} << 40);
  EXPECT_EQ(Max(1.5, -2.5), 1.5);
  EXPECT_EQ(IfThen(true, 4, 5), 4);
  EXPECT_EQ(IfThen(false, 4), 0);
  EXPECT_EQ(IfThen(false, String("a"), String("b")), "b");
  EXPECT_NEAR(DegToRad(180), 3.14159265358979, 1e-14);
  EXPECT_NEAR(RadToDeg(DegToRad(-90)), -90, 1e-12);
}

TEST(Random, ReproducesTheFrameworksSequenceFromASeed) {
  RandSeed = 0;
  // Seeds 1 and 134775814 follow 0 in the framework's generator.
  EXPECT_EQ(Random(100), 0);
  // The seed is 134775814 after this draw; times 100 and divided by 2^32 that is about 3.14, whose
  // whole part is 3.
  EXPECT_EQ(Random(100), 3);
  EXPECT_EQ(RandSeed, 134775814);

  RandSeed = 12345;
  std::vector<Integer> first;
  for (int i = 0; i < 20; ++i) first.push_back(RandomRange(10, 50));
  RandSeed = 12345;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomRange(10, 50), first[i]);
}

TEST(Random, StaysInsideItsRange) {
  // A fixed seed makes the run repeatable, so the check that all 40 values occur cannot fail by
  // chance.
  RandSeed = 42;
  std::set<Integer> seen;
  for (int i = 0; i < 2000; ++i) {
    Integer value = RandomRange(10, 50);
    ASSERT_GE(value, 10);
    ASSERT_LT(value, 50);
    seen.insert(value);
    // Bounds given in reverse are swapped: the smaller stays inclusive and the larger exclusive.
    Integer reversed = RandomRange(5, -5);
    ASSERT_GE(reversed, -5);
    ASSERT_LT(reversed, 5);
    Double unit = Random();
    ASSERT_GE(unit, 0.0);
    ASSERT_LT(unit, 1.0);
    // The span of these bounds does not fit an Integer, so this draw would expose signed overflow
    // in the range calculation.
    Integer wide = RandomRange(kIntMin, kIntMax);
    ASSERT_LT(wide, kIntMax);
  }
  EXPECT_EQ(seen.size(), 40u);  // every value of 10..49 occurs
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-5), 0);
}

}  // namespace
}  // namespace vcl
