// TZuCustomLabel: hit testing links, their hover and pressed looks, the link cursor, the link
// events and the partial repaint of a link.
//
// A link event handler may change the label (a new caption lays it out again and frees every
// link) or free it: after each event the code checks both before it touches the link again.

#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "platform/vcl/controls/WinControl.h"
#include "src/text/ZuLabel.h"

namespace zu {

using vcl::Integer;
using vcl::TRect;

void TZuCustomLabel::RaiseLinkEvent(const TLinkEvent& Event, const TLink* Link) {
  if (!Event || !Link) return;
  const Integer index = Link->Index;
  const vcl::String text = Link->GetText();
  const vcl::String href = Link->Href;
  Event(this, index, text, href);
}

void TZuCustomLabel::WMMouseMove(vcl::TMessage& Message) {
  vcl::TDeletionGuard guard(this);
  if (FLinks.GetCount() == 0) {
    SetCurrentLink(nullptr);
  } else {
    const vcl::TPoint shift = TextDisplacement();
    const Integer x = win::GET_X_LPARAM(Message.LParam);
    const Integer y = win::GET_Y_LPARAM(Message.LParam);
    TRect probe{x - shift.x, y - shift.y, x - shift.x + 1, y - shift.y + 1};
    TLink* link = FLinks.FindLink(probe);
    if (!link && FLabelType == ltLink) {
      win::OffsetRect(&probe, FDrawOffset, 0);
      link = FLinks.FindLink(probe);
    }
    if (link) {
      ChangeCursor(FLinkCursor, false);
      const unsigned generation = FLayoutGeneration;
      SetCurrentLink(link);
      if (!guard.Alive()) return;
      if (!FStaticUnderline && generation == FLayoutGeneration) DrawClickedLink(link);
    } else {
      ChangeCursor(FSavedCursor, false);
      SetCurrentLink(nullptr);
      if (!guard.Alive()) return;
      if (!FStaticUnderline) FlushClickedLink();
    }
  }
  if (guard.Alive()) TZuLabelControl::WMMouseMove(Message);
}

void TZuCustomLabel::CMMouseLeave(vcl::TMessage& Message) {
  vcl::TDeletionGuard guard(this);
  ChangeCursor(FSavedCursor, false);
  SetCurrentLink(nullptr);
  if (!guard.Alive()) return;
  FlushClickedLink();
  TZuLabelControl::CMMouseLeave(Message);
}

void TZuCustomLabel::WMLButtonDown(vcl::TMessage& Message) {
  if (FCurrentLink) DrawClickedLink(FCurrentLink);
  TZuLabelControl::WMLButtonDown(Message);
}

void TZuCustomLabel::WMLButtonUp(vcl::TMessage& Message) {
  vcl::TDeletionGuard guard(this);
  TLink* clicked = FCurrentLink;
  FlushClickedLink();
  RaiseLinkEvent(FOnLinkClick, clicked);
  if (guard.Alive()) TZuLabelControl::WMLButtonUp(Message);
}

void TZuCustomLabel::SetCurrentLink(TLink* Link) {
  if (Link == FCurrentLink) return;
  vcl::TDeletionGuard guard(this);
  const unsigned generation = FLayoutGeneration;
  RaiseLinkEvent(Link ? FOnLinkMouseEnter : FOnLinkMouseLeave, Link ? Link : FCurrentLink);
  if (!guard.Alive()) return;
  // A handler that laid the label out again has freed the link.
  FCurrentLink = generation == FLayoutGeneration ? Link : nullptr;
}

void TZuCustomLabel::DrawClickedLink(TLink* Link) {
  if (Link == FHighlightedLink) return;
  FHighlightedLink = Link;
  InvalidateLink(Link);
}

void TZuCustomLabel::FlushClickedLink() {
  if (!FHighlightedLink) return;
  InvalidateLink(FHighlightedLink);
  FHighlightedLink = nullptr;
}

void TZuCustomLabel::ChangeCursor(vcl::TCursor Cursor, bool Track) {
  FTrackCursor = Track;
  SetCursor(Cursor);
  FTrackCursor = true;
}

void TZuCustomLabel::CMCursorChanged(vcl::TMessage& Message) {
  TZuLabelControl::Dispatch(Message);
  if (FTrackCursor) FSavedCursor = GetCursor();
}

// Repaints only the boxes of the link (and of its shadow when its look changes on hover) on
// a transparent label; an opaque label or a single-link label repaints whole.
void TZuCustomLabel::InvalidateLink(TLink* Link) {
  if (!Link) return;
  vcl::TWinControl* parent = GetParent();
  if (!GetTransparent() || FLabelType == ltLink || !parent || !parent->HandleAllocated()) {
    Invalidate();
    return;
  }
  const vcl::TPoint shift = TextDisplacement();
  const bool withShadow = !FStaticUnderline && ShadowApplies() && FShadowAngle != 0;
  const win::HRGN area = win::CreateRectRgn(0, 0, 0, 0);
  for (Integer i = 0; i < Link->GetItemCount(); ++i) {
    const TRect& box = Link->GetItem(i)->Rect;
    const vcl::TPoint topLeft = ClientToParent({box.left + shift.x, box.top + shift.y});
    const vcl::TPoint bottomRight = ClientToParent({box.right + shift.x, box.bottom + shift.y});
    const win::HRGN boxArea =
        win::CreateRectRgn(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    if (withShadow) {
      const win::HRGN shadow =
          win::CreateRectRgn(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
      win::OffsetRgn(shadow, FShadowDX, FShadowDY);
      win::CombineRgn(boxArea, boxArea, shadow, win::RGN_OR);
      win::DeleteObject(shadow);
    }
    win::CombineRgn(area, area, boxArea, win::RGN_OR);
    win::DeleteObject(boxArea);
  }
  win::InvalidateRgn(parent->GetHandle(), area, win::TRUE);
  win::DeleteObject(area);
}

}  // namespace zu
