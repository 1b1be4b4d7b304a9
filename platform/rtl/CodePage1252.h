/*
 * Maps single bytes: most letter pairs lie 0x20 apart, the switch holds those that do not, and
 * other bytes come back unchanged.
 */
#pragma once
// Letter case in code page 1252.

namespace vcl::cp1252 {

inline unsigned char ToUpper(unsigned char c) {
  // 0xF7 and 0xD7 are the division and multiplication signs, not a letter pair.
  if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
  switch (c) {
    case 0x9A:
      return 0x8A;  // š
    case 0x9C:
      return 0x8C;  // œ
    case 0x9E:
      return 0x8E;  // ž
    case 0xFF:
      return 0x9F;  // ÿ
    default:
      return c;
  }
}

inline unsigned char ToLower(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x8A:
      return 0x9A;
    case 0x8C:
      return 0x9C;
    case 0x8E:
      return 0x9E;
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

}  // namespace vcl::cp1252
