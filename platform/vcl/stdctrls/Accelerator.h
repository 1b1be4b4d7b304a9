#pragma once
// Accelerator characters: the letter after a single "&" in a caption ("&&" is a plain "&").

#include "platform/rtl/Types.h"

namespace vcl {

// True when Caption's accelerator is the character Key, without regard to case.
bool IsAccel(Word Key, const String& Caption);

}  // namespace vcl
