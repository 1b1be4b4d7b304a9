/*
 * Turns libjpeg's error callbacks into a message in the ErrorManager and a longjmp to its Jump, so
 * setjmp must have run on Jump, in a function still active, before libjpeg is called.
 */
#include "platform/gdi/codecs/JpegErrors.h"

#include <cstring>

namespace win::codecs::jpeg {
namespace {

ErrorManager& ErrorsOf(j_common_ptr info) { return *reinterpret_cast<ErrorManager*>(info->err); }

void OnError(j_common_ptr info) {
  ErrorManager& errors = ErrorsOf(info);
  (*info->err->format_message)(info, errors.Message);
  std::longjmp(errors.Jump, 1);
}

bool IsCorruptData(int code) {
  switch (code) {
    case JWRN_ARITH_BAD_CODE:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_JPEG_EOF:
    case JWRN_MUST_RESYNC:
      return true;
    default:
      return false;
  }
}

// Level -1 is a warning; the others are traces.
void OnMessage(j_common_ptr info, int level) {
  // The warning has already put its code and parameters in err, so OnError can format it like an
  // error.
  if (level == -1 && IsCorruptData(info->err->msg_code)) OnError(info);
}

}  // namespace

jpeg_error_mgr* InstallErrorManager(ErrorManager& errors) {
  // jpeg_std_error fills in the whole table, so our handlers must be set after it.
  jpeg_error_mgr* base = jpeg_std_error(&errors.Base);
  base->error_exit = OnError;
  base->emit_message = OnMessage;
  return base;
}

void Fail(j_common_ptr info, const char* message) {
  ErrorManager& errors = ErrorsOf(info);
  std::snprintf(errors.Message, sizeof errors.Message, "%s", message);
  std::longjmp(errors.Jump, 1);
}

}  // namespace win::codecs::jpeg
