#pragma once
// Markup labels on a shown borderless form of a fresh headless backend, what the form shows of
// them, and a mouse over them. The mouse goes in through the backend like the robot's, but the
// application's loop dispatches it, because that loop tells controls when the mouse enters
// and leaves them (the robot's own pump does not).

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Backend.h"
#include "platform/user/Window.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/foundation/ZuCommon.h"
#include "src/text/ZuLabel.h"
#include "support/ControlPicture.h"

namespace zutest {

using namespace vcl;

// A label whose protected members tests reach.
class TTestLabel : public zu::TZuLabel {
 public:
  explicit TTestLabel(TComponent* AOwner) : zu::TZuLabel(AOwner) {}
  using zu::TZuCustomLabel::SetDrawOffset;
};

// The colours of a control's client area, row by row.
struct LabelShot : vcl::testsupport::ControlPicture {
  bool Has(TColor colour) const {
    for (TColor c : Pixels)
      if (c == colour) return true;
    return false;
  }
  // The box of the pixels that satisfy pred (empty when none does).
  template <class P>
  TRect Box(P pred) const {
    TRect box{Width, Height, 0, 0};
    for (Integer y = 0; y < Height; ++y)
      for (Integer x = 0; x < Width; ++x)
        if (pred(At(x, y))) {
          box.left = std::min(box.left, x);
          box.top = std::min(box.top, y);
          box.right = std::max(box.right, x + 1);
          box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  }
  TRect BoxOf(TColor colour) const {
    return Box([colour](TColor c) { return c == colour; });
  }
};

class MarkupLabelTest : public ::testing::Test {
 protected:
  static constexpr TColor kFormColor = 0x00D0E0F0;

  void SetUp() override {
    win::backend::Install(&FBackend);
    InitFormsUnit();
    InitStdCtrlsUnit();
    zu::RegisterZuCommonClasses();
    zu::RegisterLabelClasses();
    FForm = new TForm(Application);
    FForm->AfterConstruction();
    FForm->SetBorderStyle(bsNone);
    FForm->SetColor(kFormColor);
    FForm->SetBounds(100, 100, 400, 300);
    FForm->Show();
    Pump();
  }
  void TearDown() override {
    DoneFormsUnit();
    win::backend::Install(nullptr);
  }

  TTestLabel* Place(const String& caption, Integer left = 20, Integer top = 20) {
    auto* label = new TTestLabel(FForm);
    label->SetParent(FForm);
    label->SetShowAccelChar(false);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
  }
  // An opaque label of a fixed size with black text on white.
  TTestLabel* PlaceInk(const String& caption, Integer width = 200, Integer height = 60) {
    TTestLabel* label = Place(caption);
    label->SetAutoSize(false);
    label->SetBounds(20, 20, width, height);
    label->SetColor(clWhite);
    label->GetFont()->SetColor(clBlack);
    return label;
  }

  void Pump() { Application->ProcessMessages(); }

  LabelShot Shot(TControl* control) {
    FForm->Invalidate();
    Pump();
    return LabelShot{vcl::testsupport::ControlPicture::Of(FBackend, FForm, control)};
  }

  // The width and height of text in the form's font with the given style.
  TSize Measure(const String& text, TFontStyles style = {}) {
    TBitmap bitmap;
    TCanvas* canvas = bitmap.GetCanvas();
    canvas->SetFont(FForm->GetFont());
    canvas->GetFont()->SetStyle(style);
    return canvas->TextExtent(text);
  }
  Integer LineHeight() { return Measure("x").cy; }

  // A point of a label's client area as a point of the form's.
  win::POINT OnForm(TControl* control, Integer x, Integer y) {
    return win::POINT{control->GetLeft() + x, control->GetTop() + y};
  }
  void Mouse(win::backend::MouseAction action, TControl* control, Integer x, Integer y) {
    win::POINT screen = OnForm(control, x, y);
    win::ClientToScreen(FForm->GetHandle(), &screen);
    win::backend::InjectMouse(
        win::backend::MouseInput{action, screen, win::backend::MouseButton::Left, 0});
    Pump();
  }
  void MoveTo(TControl* control, Integer x, Integer y) {
    Mouse(win::backend::MouseAction::Move, control, x, y);
  }
  void Press(TControl* control, Integer x, Integer y) {
    MoveTo(control, x, y);
    Mouse(win::backend::MouseAction::ButtonDown, control, x, y);
  }
  void Release(TControl* control, Integer x, Integer y) {
    Mouse(win::backend::MouseAction::ButtonUp, control, x, y);
  }
  void Click(TControl* control, Integer x, Integer y) {
    Press(control, x, y);
    Release(control, x, y);
  }

  win::backend::HeadlessBackend FBackend;
  TForm* FForm = nullptr;
};

}  // namespace zutest
