#pragma once
// The exception for a window-system call that failed: EOutOfResources with the picture memory
// budget's reason when that is why (the window's surface did not fit), the message otherwise.

namespace vcl {

[[noreturn]] void RaiseWindowSystemFailure(const char* message);

}  // namespace vcl
