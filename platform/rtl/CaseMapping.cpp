/*
 * Passes single characters to ICU's locale-independent mappings; the default folding leaves out
 * the special Turkic treatment of i.
 */
#include "platform/rtl/CaseMapping.h"

#include <unicode/uchar.h>

namespace vcl {
char32_t ToUpperChar(char32_t Code) { return char32_t(u_toupper(UChar32(Code))); }
char32_t ToLowerChar(char32_t Code) { return char32_t(u_tolower(UChar32(Code))); }
char32_t FoldCase(char32_t Code) {
  return char32_t(u_foldCase(UChar32(Code), U_FOLD_CASE_DEFAULT));
}

}  // namespace vcl
