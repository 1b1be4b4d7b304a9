/*
 * Maps predefined cursor ids to handles and back by adding or subtracting a fixed base, and keeps
 * the current handle in the shared input state. SetCursor calls the backend only when the handle
 * changes.
 */
#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/InputState.h"

namespace win {
namespace {

constexpr WORD kFirstCursorId = 32512;
constexpr WORD kLastCursorId = 32651;
// Cursor handles are this base plus the id: plain numbers no other handle kind uses.
constexpr std::uintptr_t kCursorHandleBase = 0x00F00000;

bool IsPredefined(WORD id) {
  // The ids have gaps: 32517 to 32639 and 32647 are refused.
  return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651 && id != 32647);
}

}  // namespace

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (instance || !IS_INTRESOURCE(name)) return nullptr;
  const WORD id = WORD(reinterpret_cast<std::uintptr_t>(name));
  if (!IsPredefined(id)) return nullptr;
  return reinterpret_cast<HCURSOR>(kCursorHandleBase + id);
}

WORD CursorId(HCURSOR cursor) {
  const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(cursor);
  // The range is checked before narrowing to WORD, since a handle 0x10000 too high would otherwise
  // wrap to a valid id.
  if (value < kCursorHandleBase + kFirstCursorId || value > kCursorHandleBase + kLastCursorId)
    return 0;
  const WORD id = WORD(value - kCursorHandleBase);
  return IsPredefined(id) ? id : 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
  user::InputState& in = user::Input();
  const HCURSOR previous = in.cursorShape;
  if (cursor != previous) {
    in.cursorShape = cursor;
    // A null handle reaches the backend as id 0.
    backend::Current().SetCursorShape(CursorId(cursor));
  }
  return previous;
}

HCURSOR GetCursor() { return user::Input().cursorShape; }

}  // namespace win
