/*
 * Counts nested update brackets for a windowed control and talks to its window when the count
 * leaves or returns to zero. The published tables that follow expose Version on the five control
 * bases.
 */
#include "src/foundation/ZuControlBases.h"

#include "platform/rtl/Exception.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowMessages.h"

namespace zu {

namespace {

// The control's window, made now if it can be; nullptr for a control that has no parent
// window to live in yet.
win::HWND WindowFor(vcl::TWinControl* Control) {
  try {
    return Control->GetHandle();
  } catch (const vcl::EInvalidOperation&) {
    return nullptr;
  }
}

}  // namespace

void TZuUpdateLock::Begin(vcl::TWinControl* Control) {
  // The count rises before a window is asked for, so a control without a parent still has its
  // bracket counted for the matching End.
  if (FCount++ != 0) return;
  if (win::HWND window = WindowFor(Control)) win::SendMessageA(window, win::WM_SETREDRAW, 0, 0);
}

void TZuUpdateLock::End(vcl::TWinControl* Control) {
  // A surplus End is ignored; a negative count would make a later Begin miss zero.
  if (FCount <= 0) return;
  if (--FCount != 0 || !Control->HandleAllocated()) return;
  const win::HWND window = Control->GetHandle();
  win::SendMessageA(window, win::WM_SETREDRAW, 1, 0);
  // Turning drawing on again paints nothing by itself, so the whole window is invalidated and
  // painted here.
  win::RedrawWindow(
      window, nullptr, nullptr,
      win::RDW_UPDATENOW | win::RDW_ALLCHILDREN | win::RDW_ERASE | win::RDW_INVALIDATE);
}

ZU_PUBLISHED_BEGIN(TZuCustomControl)
  ZU_PROPERTY(Str, Version).Stored(false);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuWinControl)
  ZU_PROPERTY(Str, Version).Stored(false);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuGraphicControl)
  ZU_PROPERTY(Str, Version).Stored(false);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuLabelControl)
  ZU_PROPERTY(Str, Version).Stored(false);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuButtonControl)
  ZU_PROPERTY(Str, Version).Stored(false);
ZU_PUBLISHED_END

}  // namespace zu
