/*
 * Measures, places and paints a hint in a topmost pop-up that is shown without activation.
 * CalcHintRect gives the size and ActivateHint stores the text as the caption. Paint draws that
 * caption with the same font and flags, so lines break as measured.
 */
#include "platform/vcl/forms/HintWindow.h"

#include <algorithm>

#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Painting.h"
#include "platform/user/Window.h"
#include "platform/vcl/forms/Screen.h"

namespace vcl {

namespace {
constexpr win::UINT kHintTextFlags = win::DT_LEFT | win::DT_NOPREFIX | win::DT_WORDBREAK;
}

THintWindow::THintWindow(TComponent* AOwner) : TCustomControl(AOwner) {
  SetColor(clInfoBk);
  GetFont()->SetColor(clInfoText);
  FVisible = false;
}

void THintWindow::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  Params.Style = win::WS_POPUP | win::WS_BORDER;
  Params.ExStyle = win::WS_EX_TOOLWINDOW | win::WS_EX_TOPMOST;
  Params.WndParent = nullptr;
}

TRect THintWindow::CalcHintRect(Integer MaxWidth, const String& Hint, void*) {
  TRect r = Rect(0, 0, MaxWidth, 0);
  // Measuring needs no window: a memory DC has the same text metrics.
  const win::HDC dc = win::CreateCompatibleDC(nullptr);
  const win::HGDIOBJ old = win::SelectObject(dc, GetFont()->GetHandle());
  // DT_CALCRECT draws nothing; it sets r to the wrapped text's size, so a short hint ends up
  // narrower than MaxWidth.
  win::DrawTextA(dc, Hint.c_str(), -1, &r, kHintTextFlags | win::DT_CALCRECT);
  win::SelectObject(dc, old);
  win::DeleteDC(dc);
  // Paint insets the text by 2 and the border takes 1 on each side: a text 100 wide keeps 106 - 2
  // - 2 = 102 and does not wrap again.
  r.right += 6;
  r.bottom += 2;
  return r;
}

void THintWindow::ActivateHint(TRect R, const String& Hint) {
  SetCaption(Hint);
  R.bottom += 4;
  if (Screen) {
    const Integer width = RectWidth(R);
    const Integer height = RectHeight(R);
    // std::clamp needs an upper bound not below the lower one, hence the inner max. On a screen
    // 1024 wide a hint of 200 gets a left of at most 824; one wider than the screen gets 0.
    R.left = std::clamp<Integer>(R.left, 0, std::max(0, Screen->GetWidth() - width));
    R.top = std::clamp<Integer>(R.top, 0, std::max(0, Screen->GetHeight() - height));
    R.right = R.left + width;
    R.bottom = R.top + height;
  }
  SetBoundsRect(R);
  win::SetWindowPos(GetHandle(), win::HWND_TOPMOST, R.left, R.top, RectWidth(R), RectHeight(R),
                    win::SWP_SHOWWINDOW | win::SWP_NOACTIVATE);
  Invalidate();
}

bool THintWindow::IsHintVisible() const {
  return HandleAllocated() && win::IsWindowVisible(const_cast<THintWindow*>(this)->GetHandle());
}

void THintWindow::Paint() {
  TRect r = GetClientRect();
  r.left += 2;
  r.top += 2;
  TCanvas* canvas = GetCanvas();
  canvas->GetFont()->Assign(GetFont());
  canvas->GetBrush()->SetStyle(bsClear);
  String text = GetCaption();
  win::DrawTextA(canvas->GetHandle(), text.c_str(), -1, &r, kHintTextFlags);
}

}  // namespace vcl
