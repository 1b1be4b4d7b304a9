#pragma once
// Letter case of Unicode characters, from ICU's character properties: the simple (one character
// to one character) mappings, as the platform's own case functions use them, so "ß" stays "ß"
// in upper case.

namespace vcl {

char32_t ToUpperChar(char32_t Code);
char32_t ToLowerChar(char32_t Code);
// The form that case-insensitive comparisons compare ("Σ", "σ" and "ς" fold alike).
char32_t FoldCase(char32_t Code);

}  // namespace vcl
