#include "platform/vcl/stdctrls/Accelerator.h"

#include <cctype>

namespace vcl {

bool IsAccel(Word Key, const String& Caption) {
  for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    const unsigned char next = static_cast<unsigned char>(Caption[i + 1]);
    if (next == '&') {
      ++i;
      continue;
    }
    return Key < 256 && std::toupper(next) == std::toupper(int(Key));
  }
  return false;
}

}  // namespace vcl
