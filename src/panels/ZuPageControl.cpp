/*
 * Applies two looks to a page control: pages without tabs and pages drawn over the frame. The tab
 * setting is pushed to the pages by SetTabs, after loading and on each change, with FChanging
 * raised meanwhile. The border setting is pulled instead: when the control is asked to convert
 * between window and display area, WndProc corrects the inherited answer.
 */
#include "src/panels/ZuPageControl.h"

#include "platform/user/controls/TabControl.h"

namespace zu {

TZuPageControl::TZuPageControl(vcl::TComponent* AOwner) : vcl::TPageControl(AOwner) {}

void TZuPageControl::SetHideTabButtons(bool Value) {
  if (Value == FHideTabButtons) return;
  FHideTabButtons = Value;
  SetTabs();
}

void TZuPageControl::SetNoBorder(bool Value) {
  if (Value == FNoBorder) return;
  FNoBorder = Value;
  Realign();
  Invalidate();
}

void TZuPageControl::SetTabs() {
  if (IsDesigning()) return;
  struct ChangingScope {
    bool& Flag;
    explicit ChangingScope(bool& flag) : Flag(flag) { Flag = true; }
    ~ChangingScope() { Flag = false; }
  } scope(FChanging);
  // Showing or hiding tabs can move the active page, so its index is taken before the loop and put
  // back after it.
  const vcl::Integer active = GetActivePageIndex();
  for (vcl::Integer i = 0; i < GetPageCount(); ++i) GetPage(i)->SetTabVisible(!FHideTabButtons);
  SetActivePageIndex(active);
}

void TZuPageControl::Loaded() {
  vcl::TPageControl::Loaded();
  SetTabs();
}

void TZuPageControl::WndProc(vcl::TMessage& Message) {
  vcl::TPageControl::WndProc(Message);
  if (Message.Msg == win::TCM_ADJUSTRECT && FNoBorder && Message.LParam)
    AdjustForNoBorder(Message.WParam != 0, *reinterpret_cast<vcl::TRect*>(Message.LParam));
}

// Window to display area (ToWindow false) grows the area outwards; display area to window shrinks
// the window by the same amounts, so the two requests stay each other's inverse.
void TZuPageControl::AdjustForNoBorder(bool ToWindow, vcl::TRect& Rect) const {
  const vcl::TTabPosition tabs = GetTabPosition();
  const vcl::Integer sign = ToWindow ? -1 : 1;
  // With tabs on top, a display area of (4, 24, 196, 96) becomes (0, 20, 200, 100).
  Rect.left -= sign * (tabs == vcl::tpLeft ? 2 : 4);
  Rect.right += sign * (tabs == vcl::tpRight ? 2 : 4);
  Rect.top -= sign * (tabs == vcl::tpTop ? 4 : 6);
  Rect.bottom += sign * (tabs == vcl::tpBottom ? 2 : 4);
}

ZU_PUBLISHED_BEGIN(TZuPageControl)
  ZU_PROPERTY(Bool, HideTabButtons).Default(true);
  ZU_READONLY_PROPERTY(Bool, Changing).Default(false);
  ZU_PROPERTY(Bool, NoBorder);
ZU_PUBLISHED_END

}  // namespace zu
