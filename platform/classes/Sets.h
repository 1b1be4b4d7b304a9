/*
 * Keeps a set of enumeration values as one 64-bit mask, with bit n standing for value n, so union,
 * difference and intersection are single bitwise operations that can also run at compile time.
 */
#pragma once
// TSet<E>: the framework's `set of E` for an enumeration whose values lie in 0..63.

#include <cstdint>
#include <initializer_list>

namespace vcl {

template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> elements) {
    for (E e : elements) Include(e);
  }

  static constexpr TSet FromBits(std::uint64_t bits) {
    TSet s;
    s.FBits = bits;
    return s;
  }
  constexpr std::uint64_t Bits() const { return FBits; }

  constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr TSet& Include(E e) {
    FBits |= Bit(e);
    return *this;
  }
  constexpr TSet& Exclude(E e) {
    FBits &= ~Bit(e);
    return *this;
  }

  friend constexpr TSet operator+(TSet a, TSet b) { return FromBits(a.FBits | b.FBits); }
  friend constexpr TSet operator-(TSet a, TSet b) { return FromBits(a.FBits & ~b.FBits); }
  friend constexpr TSet operator*(TSet a, TSet b) { return FromBits(a.FBits & b.FBits); }
  friend constexpr bool operator==(TSet a, TSet b) = default;

 private:
  // The value must lie in 0..63, because a shift by 64 or more is undefined. The 64-bit one is
  // what makes values above 31 work; value 3 gives 8.
  static constexpr std::uint64_t Bit(E e) { return std::uint64_t(1) << static_cast<unsigned>(e); }

  std::uint64_t FBits = 0;
};

}  // namespace vcl
