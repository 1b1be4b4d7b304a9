#pragma once
// Strings are UTF-8. A byte that does not begin a well-formed sequence (a stray continuation
// byte, a truncated or overlong sequence, an encoded surrogate or a value beyond U+10FFFF) stands
// for its code page 1252 character, so that older single-byte text still reads. Positions and
// lengths stay byte counts; the helpers here keep every cut on a character boundary.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/rtl/Types.h"

namespace vcl {

// The Unicode character of a code page 1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as the system does.
char32_t CodePage1252ToUnicode(unsigned char Byte);

struct TUtf8Char {
  char32_t Code;
  std::size_t Length;  // bytes taken from the string, 1 for a byte read as code page 1252
};

// The character that starts at a byte of 0x80 or above.
TUtf8Char DecodeUtf8Sequence(std::string_view Text, std::size_t Index);

// The character that starts at byte Index (< Text.size()); ASCII is decoded inline.
inline TUtf8Char DecodeUtf8Char(std::string_view Text, std::size_t Index) {
  const unsigned char lead = static_cast<unsigned char>(Text[Index]);
  if (lead < 0x80) return {lead, 1};
  return DecodeUtf8Sequence(Text, Index);
}

// The characters of Text, decoded.
std::u32string DecodeUtf8(std::string_view Text);

// Appends the UTF-8 bytes of Code (a character up to U+10FFFF; surrogates become U+FFFD).
void AppendUtf8(String& Out, char32_t Code);
String EncodeUtf8(std::u32string_view Text);

// The byte index of the character after the one at Index.
inline std::size_t NextCharIndex(std::string_view Text, std::size_t Index) {
  return Index + DecodeUtf8Char(Text, Index).Length;
}
// The largest character boundary at or below Index (Index itself when it is one, or beyond the
// end).
std::size_t CharBoundaryAtOrBefore(std::string_view Text, std::size_t Index);

// Whether every byte is ASCII: such text needs no decoding.
bool IsAscii(std::string_view Text);
// Whether Text holds only well-formed sequences.
bool IsValidUtf8(std::string_view Text);

}  // namespace vcl
