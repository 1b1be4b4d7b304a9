/*
 * Registers the system's control classes, either all at once or by the families a caller names.
 * Both ways end in RegisterControlClass, which skips a name that is already known, so they can be
 * mixed and repeated in any order.
 */
#include "platform/user/controls/BuiltinClasses.h"

#include "platform/gdi/SystemColors.h"
#include "platform/user/Input.h"
#include "platform/user/Window.h"
#include "platform/user/controls/ControlClasses.h"
#include "platform/user/controls/ControlState.h"

namespace win::controls {

void RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style, int backgroundColour) {
  WNDCLASSA existing;
  if (GetClassInfoA(nullptr, name, &existing)) return;
  WNDCLASSA wc;
  // CS_GLOBALCLASS lets windows created for any module use the class.
  wc.style = style | CS_GLOBALCLASS;
  wc.lpfnWndProc = proc;
  wc.cbWndExtra = kStateWindowBytes;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = GetSysColorBrush(backgroundColour);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

}  // namespace win::controls

namespace win {

void RegisterBuiltinClasses() {
  controls::RegisterHeaderClass();
  controls::RegisterTabControlClass();
  controls::RegisterButtonClass();
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* Init) {
  if (!Init || Init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  const DWORD provided = ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES | ICC_STANDARD_CLASSES;
  if (Init->dwICC & ICC_LISTVIEW_CLASSES) controls::RegisterHeaderClass();
  if (Init->dwICC & ICC_TAB_CLASSES) controls::RegisterTabControlClass();
  if (Init->dwICC & ICC_STANDARD_CLASSES) controls::RegisterButtonClass();
  // A mask of 0x000C registers the tab control for 0x0008 and still answers FALSE, because 0x0004
  // is left over.
  return (Init->dwICC & ~provided) == 0 ? TRUE : FALSE;
}

}  // namespace win
