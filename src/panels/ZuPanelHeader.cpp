// The panel header: its face, painting, button states, mouse, keys and focus.

#include <algorithm>

#include "platform/gdi/Blit.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/RgnPaint.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Messages.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/Window.h"
#include "platform/vcl/controls/DeletionGuard.h"
#include "src/panels/ZuClipSaver.h"
#include "src/panels/ZuGradients.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelMessages.h"
#include "src/panels/ZuPanelParts.h"
#include "src/panels/ZuStoreValue.h"

namespace zu {
namespace {

// SetHeaderState uses this to tell the states a panel may refuse from the normal and hot ones.
bool IsPressed(TZuPanelHeaderState State) {
  return State == hsMinimizePressed || State == hsMaximizePressed;
}

// Gives the outer window back its style and the header's DC its origin, also when the outer
// window's painting raises.
class TParentPaintScope {
 public:
  // The style is read in the initialiser list, before the body changes it, so the destructor has
  // the original to put back.
  TParentPaintScope(win::HWND Outer, win::HDC DC, const vcl::TPoint& Origin)
      : FOuter(Outer), FDC(DC), FStyle(win::GetWindowLongA(Outer, win::GWL_STYLE)) {
    // With WS_CLIPCHILDREN a window's painting is cut out where its children lie, and the panel
    // whose background is wanted is such a child.
    win::SetWindowLongA(FOuter, win::GWL_STYLE, FStyle & ~win::LONG(win::WS_CLIPCHILDREN));
    // Moves the origin so that the outer window's point at the panel's corner falls on the
    // header's 0, 0. With a panel at 10, 200, what the outer window draws at 10, 200 lands in the
    // header's top left pixel.
    win::SetWindowOrgEx(FDC, Origin.x, Origin.y, &FOldOrigin);
  }
  ~TParentPaintScope() {
    win::SetWindowOrgEx(FDC, FOldOrigin.x, FOldOrigin.y, nullptr);
    win::SetWindowLongA(FOuter, win::GWL_STYLE, FStyle);
  }
  // A copy would restore the style and origin a second time, so copying is ruled out.
  TParentPaintScope(const TParentPaintScope&) = delete;
  TParentPaintScope& operator=(const TParentPaintScope&) = delete;

 private:
  win::HWND FOuter;
  win::HDC FDC;
  win::LONG FStyle;
  win::POINT FOldOrigin{};
};

}  // namespace

// Changes fall into two kinds. The image, gradient and focus font mark the cached face stale,
// while the button and focus rectangle are drawn anew at each paint and need just a repaint.
TZuPanelHeader::TZuPanelHeader(vcl::TComponent* AOwner)
    : vcl::TCustomControl(AOwner),
      FHeaderImage(new TZuPanelHeaderImage),
      FGradient(new TZuPanelHeaderGradient),
      FFocusFont(new vcl::TFont),
      FButton(new TZuPanelHeaderButton),
      FFocusRect(new TZuPanelHeaderFocusRect),
      FFace(new vcl::TBitmap) {
  const vcl::TNotifyEvent faceChanged = [this](vcl::TObject* Sender) { FaceChanged(Sender); };
  FHeaderImage->SetOnChange(faceChanged);
  FGradient->SetOnChange(faceChanged);
  FFocusFont->SetOnChange(faceChanged);
  const vcl::TNotifyEvent repaint = [this](vcl::TObject*) { Invalidate(); };
  FButton->SetOnChange(repaint);
  FFocusRect->SetOnChange(repaint);
  FFace->SetPixelFormat(vcl::pf32bit);
  SetCursor(vcl::crHandPoint);
  // There is no parent yet, so the question to the panel in SetBounds yields -1 and the size is
  // accepted.
  SetBounds(0, 0, 100, 25);
}

TZuPanelHeader::~TZuPanelHeader() {
  // The region is a plain GDI handle that the header owns. It stays null until InitHeader has run
  // once.
  if (FFaceRegion) win::DeleteObject(FFaceRegion);
  vcl::FreeAndNil(FFace);
  vcl::FreeAndNil(FFocusRect);
  vcl::FreeAndNil(FButton);
  vcl::FreeAndNil(FFocusFont);
  vcl::FreeAndNil(FGradient);
  vcl::FreeAndNil(FHeaderImage);
}

// ---- Properties

void TZuPanelHeader::SetHeaderImage(TZuPanelHeaderImage* Value) {
  // The header keeps its own object and copies the settings into it; the caller's object is not
  // taken over.
  FHeaderImage->Assign(Value);
  HeaderChanged();
}

void TZuPanelHeader::SetBorderWidth(vcl::Integer Value) {
  if (StoreValue(FBorderWidth, Value)) HeaderChanged();
}

void TZuPanelHeader::SetBorderColor(vcl::TColor Value) {
  if (StoreValue(FBorderColor, Value)) HeaderChanged();
}

void TZuPanelHeader::SetEdgeWidth(vcl::Integer Value) {
  // The edge width shapes the face region, so the face is marked stale before the panel hears of
  // the new value.
  if (!StoreValue(FEdgeWidth, Value)) return;
  HeaderChanged();
  SendMessageToOwnerPanel(PM_HEADEREDGECHANGE, win::WPARAM(Value), 0);
}

void TZuPanelHeader::SetShowButton(bool Value) {
  // The button is not part of the cached face, so a repaint is enough.
  if (StoreValue(FShowButton, Value)) Invalidate();
}

void TZuPanelHeader::FaceChanged(vcl::TObject*) { HeaderChanged(); }

// Works like the body's ApplyStyle: elements the style does not enable keep their values, and the
// setters decide between a new face and a plain repaint.
void TZuPanelHeader::ApplyStyle(TZuGroupBaseStyle* Style) {
  if (!Style || IsDestroying()) return;
  TZuPanelHeaderStyle* header = Style->GetHeader();
  const auto provides = [Style](vcl::Integer Id) { return Style->StyledElementEnabled(Id); };
  if (provides(seHeaderBorderWidth)) SetBorderWidth(header->GetBorderWidth());
  if (provides(seHeaderBorderColor)) SetBorderColor(header->GetBorderColor());
  if (provides(seHeaderButton)) SetButton(header->GetButton());
  if (provides(seHeaderFocusFont)) SetFocusFont(header->GetFocusFont());
  if (provides(seHeaderFocusRect)) SetFocusRect(header->GetFocusRect());
  if (provides(seHeaderFont)) SetFont(header->GetFont());
  if (provides(seHeaderGradient)) SetGradient(header->GetGradient());
  if (provides(seHeaderImage)) SetHeaderImage(header->GetHeaderImage());
  if (provides(seHeaderShowButton)) SetShowButton(header->GetShowButton());
  if (provides(seHeaderHeight)) SetHeight(header->GetHeight());
  if (provides(seHeaderEdgeWidth)) SetEdgeWidth(header->GetEdgeWidth());
}

// ---- The panel

TZuBasePanel* TZuPanelHeader::GetOwnerPanel() const {
  return dynamic_cast<TZuBasePanel*>(GetParent());
}

// Without a panel the result is -1. Callers that look at the answer test for more than 0, so a
// lone header is neither refused a change nor told that a key was handled.
win::LRESULT TZuPanelHeader::SendMessageToOwnerPanel(win::UINT Msg, win::WPARAM WParam,
                                                     win::LPARAM LParam) {
  TZuBasePanel* panel = GetOwnerPanel();
  return panel ? panel->Perform(Msg, WParam, LParam) : -1;
}

// A header without a panel may change freely.
bool TZuPanelHeader::CanChangeState() const {
  TZuBasePanel* panel = GetOwnerPanel();
  return !panel || panel->GetAllowChangeState();
}

void TZuPanelHeader::SetHeaderState(TZuPanelHeaderState Value) {
  if (Value == FHeaderState) return;
  // Refusing the pressed states is enough to block a click, since ChangeState acts from those two
  // alone. Normal and hot states still pass, so the header goes on following the mouse.
  if (IsPressed(Value) && !CanChangeState()) return;
  FHeaderState = Value;
  Invalidate();
}

// ---- The face

void TZuPanelHeader::HeaderChanged() {
  // InitHeader runs again in the next Draw, not here.
  FFaceValid = false;
  Invalidate();
}

vcl::TBitmap* TZuPanelHeader::CreateGradientBitmap(vcl::Integer AWidth,
                                                   vcl::Integer AHeight) const {
  const vcl::TColor start = FGradient->GetStartColor();
  const vcl::TColor end = FGradient->GetEndColor();
  return CreateGradient(AWidth, AHeight, false,
                        [&](vcl::Integer i) { return LinearGradientColor(start, end, i, AWidth); });
}

void TZuPanelHeader::InitHeader() {
  const vcl::Integer w = GetWidth();
  const vcl::Integer h = GetHeight();
  if (w < 1 || h < 1) return;
  FFace->SetSize(w, h);
  // InitHeader runs after each resize or face change, so the old handle is deleted before it is
  // overwritten; otherwise one region would leak each time.
  if (FFaceRegion) win::DeleteObject(FFaceRegion);
  // The region reaches EdgeWidth below the header, so only the top corners are rounded.
  FFaceRegion = win::CreateRoundRectRgn(0, 0, w + 1, h + FEdgeWidth + 1, FEdgeWidth, FEdgeWidth);
  FFaceValid = true;
  // With a header image Draw needs the region alone and paints the image itself, so the face
  // counts as valid without a gradient or border.
  if (FHeaderImage->ContainsImage()) return;
  // Only the face region is ever shown, so the gradient may fill the whole bitmap.
  PaintGradient(FFace, false, [&](vcl::Integer i) {
    return LinearGradientColor(FGradient->GetStartColor(), FGradient->GetEndColor(), i, w);
  });
  if (FBorderWidth <= 0) return;
  const win::HDC dc = FFace->GetCanvas()->GetHandle();
  TClipSaver clip(dc);
  win::SelectClipRgn(dc, FFaceRegion);
  // The face region runs on below the header, which would put the frame's bottom line out of
  // sight. Cutting it at h brings that line back: with a height of 25 and an edge width of 10, the
  // face region reaches to 35 and the border region ends at 25.
  const win::HRGN border = win::CreateRectRgn(0, 0, w + 1, h);
  win::CombineRgn(border, border, FFaceRegion, win::RGN_AND);
  const win::HBRUSH brush = win::CreateSolidBrush(win::COLORREF(vcl::ColorToRGB(FBorderColor)));
  // FrameRgn takes the thickness of upright and level strokes separately. The first call draws the
  // top and bottom at full border width, the second the sides.
  win::FrameRgn(dc, border, brush, 1, FBorderWidth);
  win::FrameRgn(dc, border, brush, FBorderWidth, 1);
  // Both objects belong to this call alone. FFaceRegion is kept, because Draw clips with it.
  win::DeleteObject(brush);
  win::DeleteObject(border);
}

// ---- Painting

void TZuPanelHeader::Invalidate() {
  if (FRepaintPending) return;
  // The flag joins repeated requests into one until Paint clears it. It is set for a visible
  // window only: a hidden one gets no paint to clear it, and later requests would then be dropped.
  FRepaintPending = HandleAllocated() && win::IsWindowVisible(GetHandle());
  vcl::TCustomControl::Invalidate();
}

void TZuPanelHeader::Paint() {
  // Cleared before drawing, so that a request made during Draw is not swallowed.
  FRepaintPending = false;
  Draw();
  if (FFocusedLook && FFocusRect->GetShowFocusRect()) DrawFocusRectangle();
}

void TZuPanelHeader::Draw() {
  const vcl::Integer w = GetWidth();
  const vcl::Integer h = GetHeight();
  // While loading, properties may still be incomplete, so nothing is drawn. The size test also
  // ensures that InitHeader below gets a size it accepts and creates the region.
  if (IsLoading() || w <= 0 || h <= 0) return;
  if (!FFaceValid) InitHeader();
  vcl::TCanvas* canvas = GetCanvas();
  canvas->SetFont(FFocusedLook ? FFocusFont : GetFont());
  const win::HDC dc = canvas->GetHandle();
  TClipSaver clip(dc);
  // Everything up to the end of Draw, the caption and button included, is confined to the rounded
  // face.
  clip.IntersectRegion(FFaceRegion);
  if (FHeaderImage->ContainsImage()) {
    // What lies behind the panel has to be on the canvas first, because DrawTo blends the image
    // over it.
    if (FHeaderImage->GetTransparent()) DrawParentsBackground();
    FHeaderImage->DrawTo(canvas, w, h);
  } else {
    win::BitBlt(dc, 0, 0, w, h, FFace->GetCanvas()->GetHandle(), 0, 0, win::SRCCOPY);
  }
  canvas->GetBrush()->SetStyle(vcl::bsClear);
  vcl::TRect text{4, 0, w, h};
  const vcl::String caption = GetCaption();
  // The handle is fetched again instead of using dc, since a VCL canvas selects its changed tools
  // when its handle is asked for; the clear brush then lets the face show behind the letters.
  win::DrawTextA(canvas->GetHandle(), caption.c_str(), -1, &text,
                 win::DT_SINGLELINE | win::DT_VCENTER);
  if (FShowButton) DrawButton();
}

// Maps the state to the image list position set for it, or -1 for a state outside the six.
vcl::TImageIndex TZuPanelHeader::ButtonImageIndex() const {
  switch (FHeaderState) {
    case hsMinimizeNormal:
      return FButton->GetMinimize();
    case hsMinimizeHot:
      return FButton->GetMinimizeHot();
    case hsMinimizePressed:
      return FButton->GetMinimizePressed();
    case hsMaximizeNormal:
      return FButton->GetMaximize();
    case hsMaximizeHot:
      return FButton->GetMaximizeHot();
    case hsMaximizePressed:
      return FButton->GetMaximizePressed();
  }
  return -1;
}

void TZuPanelHeader::DrawButton() {
  vcl::TImageList* images = FButton->GetImageList();
  const vcl::TImageIndex index = ButtonImageIndex();
  // No image list, or an index outside it, means that no button is drawn.
  if (!images || index < 0 || index >= images->GetCount()) return;
  // A header 200 wide and 25 high with 16 by 16 images and no offsets puts the button at x = 200 -
  // 16 - 4 = 180 and y = 9 / 2 = 4. A larger right offset moves it left.
  const vcl::Integer x = GetWidth() - images->GetWidth() - 4 - FButton->GetRightOffset();
  const vcl::Integer y = (GetHeight() - images->GetHeight()) / 2 + FButton->GetTopOffset();
  images->Draw(GetCanvas(), x, y, index, true);
}

void TZuPanelHeader::DrawFocusRectangle() {
  vcl::TRect r = GetClientRect();
  // InflateRect shrinks a rectangle on negative values. The cast comes before the minus sign, so
  // the negation is done on the signed type.
  win::InflateRect(&r, -vcl::Integer(FFocusRect->GetHorzMargin()),
                   -vcl::Integer(FFocusRect->GetVertMargin()));
  GetCanvas()->DrawFocusRect(r);
}

// Lets the window behind the panel paint itself into the header's DC, which gives a transparent
// image its real background.
void TZuPanelHeader::DrawParentsBackground() {
  TZuBasePanel* panel = GetOwnerPanel();
  if (!panel || !panel->GetParent()) return;
  const win::HWND outer = panel->GetParent()->GetHandle();
  win::RECT area = GetClientRect();
  // A RECT is laid out as two points, hence the count of 2: both corners are converted from the
  // header's coordinates to the outer window's.
  win::MapWindowPoints(GetHandle(), outer, reinterpret_cast<win::POINT*>(&area), 2);
  // The area is marked as due for painting before the outer window is asked to draw, and
  // ValidateRect takes the mark off at the end, so this request leaves no further repaint behind.
  win::InvalidateRect(outer, &area, win::TRUE);
  const win::HDC dc = GetCanvas()->GetHandle();
  {
    TParentPaintScope scope(outer, dc, vcl::TPoint{panel->GetLeft(), panel->GetTop()});
    const auto wParam = reinterpret_cast<win::WPARAM>(dc);
    // The messages are sent, not posted, so both have drawn into the DC before the scope restores
    // it. Erasing comes first, as in a normal paint.
    win::SendMessageA(outer, win::WM_ERASEBKGND, wParam, 0);
    win::SendMessageA(outer, win::WM_PAINT, wParam, 0);
  }
  win::ValidateRect(outer, &area);
}

// ---- Mouse and state

void TZuPanelHeader::CMMouseEnter(vcl::TMessage& Message) {
  // The second test cannot undo the first, since a state turned to minimize-hot matches neither
  // normal state.
  if (!IsDesigning()) {
    if (FHeaderState == hsMinimizeNormal) SetHeaderState(hsMinimizeHot);
    if (FHeaderState == hsMaximizeNormal) SetHeaderState(hsMaximizeHot);
  }
  vcl::TCustomControl::CMMouseEnter(Message);
}

void TZuPanelHeader::CMMouseLeave(vcl::TMessage& Message) {
  if (!IsDesigning()) {
    // Leaving also drops a pressed state. A button released afterwards finds no pressed state, and
    // ChangeState does nothing.
    if (FHeaderState == hsMinimizeHot || FHeaderState == hsMinimizePressed)
      SetHeaderState(hsMinimizeNormal);
    if (FHeaderState == hsMaximizeHot || FHeaderState == hsMaximizePressed)
      SetHeaderState(hsMaximizeNormal);
  }
  vcl::TCustomControl::CMMouseLeave(Message);
}

void TZuPanelHeader::MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X,
                               vcl::Integer Y) {
  BringToFront();
  // At design time the header does not take the focus, and while loading it must not try.
  if (!IsDesigning() && !IsLoading() && CanFocus()) SetFocus();
  if (FHeaderState == hsMinimizeNormal || FHeaderState == hsMinimizeHot)
    SetHeaderState(hsMinimizePressed);
  if (FHeaderState == hsMaximizeNormal || FHeaderState == hsMaximizeHot)
    SetHeaderState(hsMaximizePressed);
  // Set here as well, so that the header looks focused even when SetFocus was not called.
  SetFocusedLook(true);
  vcl::TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TZuPanelHeader::MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X,
                             vcl::Integer Y) {
  // The click message sent by ChangeState can run code that frees this header. The guard tells
  // whether it still exists before the inherited call uses it.
  vcl::TDeletionGuard guard(this);
  ChangeState();
  if (guard.Alive()) vcl::TCustomControl::MouseUp(Button, Shift, X, Y);
}

// A full click moves from pressed to the opposite button's hot state, as the pointer is still over
// the header. The state is switched before the panel is told, and nothing of the header is touched
// after the message, because it may be gone by then. WParam is 0 after minimize and 1 after
// maximize.
void TZuPanelHeader::ChangeState() {
  if (FHeaderState == hsMinimizePressed) {
    SetHeaderState(hsMaximizeHot);
    SendMessageToOwnerPanel(PM_HEADERCLICK, 0, 0);
  } else if (FHeaderState == hsMaximizePressed) {
    SetHeaderState(hsMinimizeHot);
    SendMessageToOwnerPanel(PM_HEADERCLICK, 1, 0);
  }
}

// ---- Keys and focus

void TZuPanelHeader::SetFocusedLook(bool Value) {
  if (Value == FFocusedLook) return;
  FFocusedLook = Value;
  Invalidate();
}

void TZuPanelHeader::CNKeyDown(vcl::TMessage& Message) {
  // The panel sees the key first. A positive answer means it used the key, and the inherited
  // handling is skipped.
  if (SendMessageToOwnerPanel(PM_HEADERKEYDOWN, Message.WParam, 0) > 0) {
    Message.Result = 1;
    return;
  }
  vcl::TCustomControl::CNKeyDown(Message);
}

void TZuPanelHeader::WMSetFocus(vcl::TMessage& Message) {
  vcl::TCustomControl::WMSetFocus(Message);
  // The field is set directly with an unconditional repaint; MouseDown may have set the look
  // already, and SetFocusedLook would then return without one.
  FFocusedLook = true;
  Invalidate();
}

void TZuPanelHeader::WMKillFocus(vcl::TMessage& Message) {
  vcl::TCustomControl::WMKillFocus(Message);
  FFocusedLook = false;
  SendMessageToOwnerPanel(PM_FOCUSITEM, 0, 1);
  Invalidate();
}

// Lets the look be switched by message, without moving the real input focus.
void TZuPanelHeader::PMHeaderFocus(vcl::TMessage& Message) { SetFocusedLook(Message.WParam > 0); }

// ---- Geometry

void TZuPanelHeader::SetBounds(vcl::Integer ALeft, vcl::Integer ATop, vcl::Integer AWidth,
                               vcl::Integer AHeight) {
  // A positive answer from the panel refuses the whole change, position as well as size.
  if (SendMessageToOwnerPanel(PM_HEADERCANCHANGESIZE, 0, 0) > 0) return;
  vcl::TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TZuPanelHeader::Resize() {
  vcl::TCustomControl::Resize();
  // During reading the face is left alone; Loaded marks it stale once at the end.
  if (!GetComponentState().Contains(vcl::csReading)) HeaderChanged();
  if (GetParent()) GetParent()->Realign();
}

void TZuPanelHeader::WMWindowPosChanged(vcl::TMessage& Message) {
  vcl::TCustomControl::WMWindowPosChanged(Message);
  // Sent after the inherited handling, so width and height are already the new ones.
  SendMessageToOwnerPanel(PM_HEADERSIZECHANGE, win::WPARAM(GetWidth()), GetHeight());
}

void TZuPanelHeader::Loaded() {
  vcl::TCustomControl::Loaded();
  // The height goes back to 25 whatever the form file held.
  SetHeight(25);
  HeaderChanged();
}

void TZuPanelHeader::CMTextChanged(vcl::TMessage& Message) {
  vcl::TCustomControl::CMTextChanged(Message);
  // The caption is drawn over the face at each paint, so the cached face stays valid.
  Invalidate();
}

void TZuPanelHeader::CMFontChanged(vcl::TMessage& Message) {
  vcl::TCustomControl::CMFontChanged(Message);
  HeaderChanged();
}

void TZuPanelHeader::Dispatch(vcl::TMessage& Message) {
  // Handles the one private message the header receives; the rest go to the framework's dispatch.
  if (Message.Msg == PM_HEADERFOCUS) return PMHeaderFocus(Message);
  vcl::TCustomControl::Dispatch(Message);
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPanelHeader)
  ZU_PROPERTY(Str, Caption);
  ZU_PROPERTY(Object, HeaderImage);
  ZU_PROPERTY(Int, BorderWidth).Default(1);
  ZU_PROPERTY(Color, BorderColor).Default(vcl::clWindow);
  ZU_PROPERTY(Int, EdgeWidth).Default(0);
  ZU_PROPERTY(Object, Gradient);
  ZU_PROPERTY(Object, Font);
  ZU_PROPERTY(Object, FocusFont);
  ZU_PROPERTY(Object, Button);
  ZU_PROPERTY(Bool, ShowButton).Default(true);
  ZU_PROPERTY(Object, FocusRect);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
