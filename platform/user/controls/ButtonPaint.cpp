/*
 * Draws the button class in its various types. ButtonPaint gets a device context and picks a
 * painter by type: the parent for owner-drawn buttons, otherwise PaintPush, PaintCheck or
 * PaintGroup. Those three read the caption from the window, have PlaceText measure and align it,
 * and pass the result to DrawCaption. Backgrounds go down before text, since captions are drawn
 * transparently.
 */
#include <algorithm>
#include <string>

#include "platform/gdi/Brush.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/Draw.h"
#include "platform/gdi/FrameControls.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/SystemColors.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Painting.h"
#include "platform/user/Rect.h"
#include "platform/user/controls/ButtonState.h"
#include "platform/user/controls/ControlSupport.h"
#include "platform/user/controls/OwnerDraw.h"

namespace win::controls {
namespace {

constexpr int kBoxSize = 13;  // the check box square and the radio circle
constexpr int kBoxTextGap = 4;
constexpr int kFocusInset = 4;     // push buttons: the focus rectangle inside the edge
constexpr int kGroupTextLeft = 8;  // group boxes: where the caption starts

std::string Caption(HWND hwnd) {
  // One character more than the length, for the terminating zero that GetWindowTextA writes; the
  // resize to its return value cuts that off again.
  std::string text(std::size_t(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(hwnd, text.data(), int(text.size()))));
  return text;
}

// Where the caption goes inside `box`, by the style's alignment (`defaultAlign` when it names
// none), and the DrawText format that puts it there.
struct PlacedText {
  RECT rect;
  UINT format = 0;
};

PlacedText PlaceText(HDC dc, const std::string& text, const RECT& box, DWORD style,
                     UINT defaultAlign) {
  const bool multiline = (style & BS_MULTILINE) != 0;
  UINT format = multiline ? DT_WORDBREAK : DT_SINGLELINE;
  RECT measured{0, 0, box.right - box.left, 0};
  // DT_CALCRECT measures without drawing. With word breaks the box width given above sets where
  // lines wrap, and the height comes back.
  DrawTextA(dc, text.c_str(), int(text.size()), &measured, format | DT_CALCRECT);
  // Capped at the box, so text that is too long starts at the box's edge: 140 in a box of 100
  // centres at offset 0, while 40 centres at 30.
  const LONG width = std::min(measured.right, box.right - box.left);
  const LONG height = std::min(measured.bottom, box.bottom - box.top);

  UINT align = defaultAlign;
  // BS_CENTER is BS_LEFT and BS_RIGHT together, so both bits are compared as one field; with
  // neither set the default stays.
  if ((style & BS_CENTER) == BS_LEFT) align = DT_LEFT;
  if ((style & BS_CENTER) == BS_RIGHT) align = DT_RIGHT;
  if ((style & BS_CENTER) == BS_CENTER) align = DT_CENTER;
  PlacedText placed;
  placed.rect = box;
  // A single line is aligned by moving and narrowing the rectangle, which also lets the focus
  // frame hug the text. Several lines keep the full width, and DrawText aligns each of them.
  if (!multiline) {
    if (align == DT_CENTER) placed.rect.left = box.left + (box.right - box.left - width) / 2;
    if (align == DT_RIGHT) placed.rect.left = box.right - width;
    placed.rect.right = placed.rect.left + width;
  }
  // BS_VCENTER is likewise both bits; having neither ends in the centre as well.
  const DWORD vertical = style & BS_VCENTER;
  if (vertical == BS_TOP)
    placed.rect.top = box.top;
  else if (vertical == BS_BOTTOM)
    placed.rect.top = box.bottom - height;
  else
    placed.rect.top = box.top + (box.bottom - box.top - height) / 2;
  placed.rect.bottom = placed.rect.top + height;
  placed.format = format | (multiline ? align : DT_LEFT);
  return placed;
}

// Disabled text is embossed: a highlight copy one pixel down and right under a shadow copy.
void DrawCaption(HDC dc, const std::string& text, const PlacedText& placed, bool enabled) {
  RECT r = placed.rect;
  if (!enabled) {
    RECT emboss = r;
    OffsetRect(&emboss, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextA(dc, text.c_str(), int(text.size()), &emboss, placed.format);
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
  } else {
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  }
  DrawTextA(dc, text.c_str(), int(text.size()), &r, placed.format);
}

// The brush the parent wants behind the button (WM_CTLCOLORBTN), the button face otherwise.
HBRUSH BackgroundBrush(const ButtonState& s, HDC dc, UINT message) {
  HWND parent = GetParent(s.Window());
  HBRUSH brush = nullptr;
  if (parent)
    brush = reinterpret_cast<HBRUSH>(SendMessageA(parent, message, reinterpret_cast<WPARAM>(dc),
                                                  reinterpret_cast<LPARAM>(s.Window())));
  // Callers must not delete the result: it belongs to the parent or to the system.
  return brush ? brush : GetSysColorBrush(COLOR_BTNFACE);
}

void PaintPush(const ButtonState& s, HDC dc, const RECT& client) {
  const DWORD style = s.Style();
  RECT r = client;
  // The dark frame takes one pixel on each side, and the button is drawn inside it.
  if (s.Type() == BS_DEFPUSHBUTTON) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  // A check box or radio button drawn as a push button stays down while it is checked or
  // indeterminate.
  const bool down = s.pushed || ((style & BS_PUSHLIKE) && s.check != BST_UNCHECKED);
  // DFCS_ADJUSTRECT shrinks r to the area inside the edges, and the caption is placed in what is
  // left.
  UINT state = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
  if (down) state |= DFCS_PUSHED;
  if (!s.Enabled()) state |= DFCS_INACTIVE;
  if (style & BS_FLAT) state |= DFCS_FLAT;
  DrawFrameControl(dc, &r, DFC_BUTTON, state);
  // The caption shifts along with the pressed face; the focus rectangle below starts from client
  // again and stays put.
  if (down) OffsetRect(&r, 1, 1);
  const std::string text = Caption(s.Window());
  if (!text.empty()) DrawCaption(dc, text, PlaceText(dc, text, r, style, DT_CENTER), s.Enabled());
  if (s.focused) {
    RECT focus = client;
    InflateRect(&focus, -kFocusInset, -kFocusInset);
    DrawFocusRect(dc, &focus);
  }
}

void DrawRadio(HDC dc, const RECT& box, bool checked, bool greyed) {
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HBRUSH face = CreateSolidBrush(GetSysColor(greyed ? COLOR_BTNFACE : COLOR_WINDOW));
  HGDIOBJ oldPen = SelectObject(dc, pen);
  HGDIOBJ oldBrush = SelectObject(dc, face);
  Ellipse(dc, box.left, box.top, box.right, box.bottom);
  if (checked) {
    SelectObject(dc, GetSysColorBrush(COLOR_WINDOWTEXT));
    SelectObject(dc, GetStockObject(NULL_PEN));
    // In a box from 0 to 13 the dot is bounded by 4 and 10.
    Ellipse(dc, box.left + 4, box.top + 4, box.right - 3, box.bottom - 3);
  }
  // The old objects go back first, because a pen or brush must not be deleted while selected into
  // a device context. They were saved before the dot's brush and pen went in, so they are the
  // caller's own.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(face);
}

void PaintCheck(const ButtonState& s, HDC dc, const RECT& client) {
  const DWORD style = s.Style();
  FillRect(dc, &client, BackgroundBrush(s, dc, WM_CTLCOLORBTN));
  const bool boxRight = (style & BS_LEFTTEXT) != 0;
  // Centres the box vertically: a client height of 23 puts it 5 pixels down.
  const LONG top = client.top + (client.bottom - client.top - kBoxSize) / 2;
  const LONG left = boxRight ? client.right - kBoxSize : client.left;
  RECT box{left, top, left + kBoxSize, top + kBoxSize};
  const DWORD type = s.Type();
  if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
    // A pressed radio button gets the same grey face as a disabled one.
    DrawRadio(dc, box, s.check != BST_UNCHECKED, s.pushed || !s.Enabled());
  } else {
    UINT state = DFCS_BUTTONCHECK;
    if (s.check == BST_CHECKED) state |= DFCS_CHECKED;
    // The third state is drawn as a check in the three-state look, so both bits are needed.
    if (s.check == BST_INDETERMINATE) state |= DFCS_CHECKED | DFCS_BUTTON3STATE;
    if (s.pushed) state |= DFCS_PUSHED;
    if (!s.Enabled()) state |= DFCS_INACTIVE;
    if (style & BS_FLAT) state |= DFCS_FLAT;
    DrawFrameControl(dc, &box, DFC_BUTTON, state);
  }
  const std::string text = Caption(s.Window());
  // Without a caption there is nothing to frame, so the focus is not shown either.
  if (text.empty()) return;
  RECT area = client;
  if (boxRight)
    area.right -= kBoxSize + kBoxTextGap;
  else
    area.left += kBoxSize + kBoxTextGap;
  const PlacedText placed = PlaceText(dc, text, area, style, DT_LEFT);
  DrawCaption(dc, text, placed, s.Enabled());
  if (s.focused) {
    RECT focus = placed.rect;
    InflateRect(&focus, 1, 1);
    // Growing by a pixel can push the focus frame past the client area, so it is cut back.
    IntersectRect(&focus, &focus, &client);
    DrawFocusRect(dc, &focus);
  }
}

void PaintGroup(const ButtonState& s, HDC dc, const RECT& client) {
  const std::string text = Caption(s.Window());
  const int textHeight = FontHeight(ControlFont(s.font));
  RECT frame = client;
  // Lowers the top line to the middle of the caption: a text height of 16 starts the frame 8
  // pixels down.
  frame.top += textHeight / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (text.empty()) return;
  RECT area{client.left + kGroupTextLeft, client.top, client.right - kGroupTextLeft,
            client.top + textHeight};
  // The vertical and multi-line bits are removed, so the caption stays one line centred in a strip
  // one text height tall, whatever the style asks for.
  PlacedText placed =
      PlaceText(dc, text, area, s.Style() & ~DWORD(BS_VCENTER | BS_MULTILINE), DT_LEFT);
  // Breaks the frame line behind the caption, with two pixels to spare on either side. The rest of
  // the inside is not filled.
  RECT behind = placed.rect;
  InflateRect(&behind, 2, 0);
  FillRect(dc, &behind, BackgroundBrush(s, dc, WM_CTLCOLORSTATIC));
  DrawCaption(dc, text, placed, s.Enabled());
}

}  // namespace

// Packs the button's pushed, focused and disabled states into a DRAWITEMSTRUCT and sends that off
// in place of any drawing here.
void ButtonOwnerDraw(ButtonState& s, HDC dc, UINT action) {
  DRAWITEMSTRUCT draw;
  draw.CtlType = ODT_BUTTON;
  draw.itemAction = action;
  if (s.pushed) draw.itemState |= ODS_SELECTED;
  if (s.focused) draw.itemState |= ODS_FOCUS;
  if (!s.Enabled()) draw.itemState |= ODS_DISABLED;
  draw.hDC = dc;
  GetClientRect(s.Window(), &draw.rcItem);
  SendDrawItem(s.Window(), draw);
}

void ButtonPaint(ButtonState& s, WPARAM wParam) {
  ControlPaintDC target(s.Window(), wParam);
  HDC dc = target.DC();
  if (!dc) return;
  // Owner drawing gets the device context before the font and background mode are set up below.
  if (s.Type() == BS_OWNERDRAW) {
    ButtonOwnerDraw(s, dc, ODA_DRAWENTIRE);
  } else {
    PaintDCState state(dc, ControlFont(s.font));
    SetBkMode(dc, TRANSPARENT);
    RECT client;
    GetClientRect(s.Window(), &client);
    switch (s.Type()) {
      case BS_GROUPBOX:
        PaintGroup(s, dc, client);
        break;
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
        PaintPush(s, dc, client);
        break;
      // Takes the check boxes, the radio buttons and any type value not listed above.
      default:
        if (s.Style() & BS_PUSHLIKE)
          PaintPush(s, dc, client);
        else
          PaintCheck(s, dc, client);
        break;
    }
  }
}

}  // namespace win::controls
