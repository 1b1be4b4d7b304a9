/*
 * Looks for the first single "&" in a caption and compares the character after it with a key, both
 * case-folded.
 */
#include "platform/vcl/stdctrls/Accelerator.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Utf8.h"

namespace vcl {

bool IsAccel(Word Key, const String& Caption) {
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    const TUtf8Char next = DecodeUtf8Char(Caption, i + 1);
    if (next.Code == '&') {
      // Steps over the second "&" as well, so "A&&B&C" has the accelerator C.
      ++i;
      continue;
    }
    return FoldCase(next.Code) == FoldCase(Key);
  }
  return false;
}

}  // namespace vcl
