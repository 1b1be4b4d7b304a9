#pragma once
// libjpeg's error exit must not return, so it jumps back to the setjmp of the "jump target"
// function that called into libjpeg. Those functions own nothing that needs destroying; the
// compress and decompress objects live in guards that call jpeg_destroy, which is safe after an
// error.

#include <csetjmp>
// jpeglib.h needs FILE and size_t declared before it, and jerror.h comes after it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace win::codecs::jpeg {

struct ErrorManager {
  jpeg_error_mgr Base;  // first, so libjpeg's err pointer is also ours
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

// Installs the exits on errors and makes corrupt-data warnings fatal; the rest are dropped.
jpeg_error_mgr* InstallErrorManager(ErrorManager& errors);

// Stops the running libjpeg call with our own message.
[[noreturn]] void Fail(j_common_ptr info, const char* message);

}  // namespace win::codecs::jpeg
