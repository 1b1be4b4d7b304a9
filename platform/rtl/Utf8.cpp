/*
 * Converts between UTF-8 bytes and Unicode characters, reading a byte that fits no well-formed
 * sequence as one code page 1252 character. Decoding therefore has no failure result and moves on
 * by at least one byte, which the loops here need in order to end. DecodeUtf8,
 * CharBoundaryAtOrBefore and IsValidUtf8 all step with DecodeUtf8Char, so they agree on where
 * characters begin.
 */
#include "platform/rtl/Utf8.h"

namespace vcl {
namespace {

// 0x80..0x9F; every other byte is the Latin-1 character of the same value.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t CodePage1252ToUnicode(unsigned char Byte) {
  if (Byte >= 0x80 && Byte <= 0x9F) return kHighControls[Byte - 0x80];
  return Byte;
}

// Bytes E2 82 AC give 0x02, then 0x82, then 0x20AC, with length 3. Every failed check returns
// single, so only the lead byte is consumed and the next call starts at the byte after it.
TUtf8Char DecodeUtf8Sequence(std::string_view Text, std::size_t Index) {
  const unsigned char lead = static_cast<unsigned char>(Text[Index]);
  const TUtf8Char single{CodePage1252ToUnicode(lead), 1};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;  // the smallest character of this length: below it is overlong
  // C0 and C1 could begin only overlong forms and F5 upwards only values beyond U+10FFFF, so they
  // fall through to single.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    least = 0x10000;
  } else {
    return single;
  }
  // Index is below the size, so the subtraction cannot wrap.
  if (Text.size() - Index < length) return single;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(Text[Index + i]);
    if (!IsContinuation(next)) return single;
    code = (code << 6) | (next & 0x3F);
  }
  // E0 80 80 passes the continuation test but yields 0, below 0x800, and is refused here.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return single;
  return {code, length};
}

std::u32string DecodeUtf8(std::string_view Text) {
  std::u32string out;
  out.reserve(Text.size());
  for (std::size_t i = 0; i < Text.size();) {
    const TUtf8Char c = DecodeUtf8Char(Text, i);
    out.push_back(c.Code);
    i += c.Length;
  }
  return out;
}

void AppendUtf8(String& Out, char32_t Code) {
  if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF)) Code = kReplacement;
  if (Code < 0x80) {
    Out += char(Code);
  } else if (Code < 0x800) {
    Out += char(0xC0 | (Code >> 6));
    Out += char(0x80 | (Code & 0x3F));
  } else if (Code < 0x10000) {
    Out += char(0xE0 | (Code >> 12));
    Out += char(0x80 | ((Code >> 6) & 0x3F));
    Out += char(0x80 | (Code & 0x3F));
  } else {
    Out += char(0xF0 | (Code >> 18));
    Out += char(0x80 | ((Code >> 12) & 0x3F));
    Out += char(0x80 | ((Code >> 6) & 0x3F));
    Out += char(0x80 | (Code & 0x3F));
  }
}

// Decoding and encoding again may change the bytes: a lone 0x80 decodes to U+20AC and is written
// as E2 82 AC.
String EncodeUtf8(std::u32string_view Text) {
  String out;
  out.reserve(Text.size());
  for (char32_t c : Text) AppendUtf8(out, c);
  return out;
}

std::size_t CharBoundaryAtOrBefore(std::string_view Text, std::size_t Index) {
  if (Index >= Text.size()) return Index;
  // A well-formed sequence is at most four bytes long, so its start lies at most three back.
  const std::size_t earliest = Index >= 3 ? Index - 3 : 0;
  // With bytes 61 E2 82 AC and Index 3, start 0 ends at 1, start 1 ends at 4, so 1 is returned.
  for (std::size_t start = earliest; start < Index; ++start) {
    if (start + DecodeUtf8Char(Text, start).Length > Index) return start;
  }
  return Index;
}

bool IsAscii(std::string_view Text) {
  for (char c : Text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool IsValidUtf8(std::string_view Text) {
  for (std::size_t i = 0; i < Text.size();) {
    const unsigned char lead = static_cast<unsigned char>(Text[i]);
    const TUtf8Char c = DecodeUtf8Char(Text, i);
    // A well-formed sequence above ASCII has at least two bytes, so length 1 here means the
    // fallback was used.
    if (lead >= 0x80 && c.Length == 1) return false;
    i += c.Length;
  }
  return true;
}

}  // namespace vcl
