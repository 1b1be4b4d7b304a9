#pragma once
// Strings are single bytes in the Western code page 1252; the fonts are indexed by Unicode.

namespace win::gdi::text {

// The Unicode character of a code page 1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same value, as the system does.
char32_t CodePage1252ToUnicode(unsigned char byte);

}  // namespace win::gdi::text
