#pragma once
// The standard controls' tests run on a fresh headless backend with a borderless form, inject
// input through the window system, and read what the form shows back from the backend.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/comctrls/ComCtrlsUnit.h"
#include "platform/vcl/extctrls/ExtCtrlsUnit.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "support/ControlPicture.h"

namespace stdtest {

using namespace vcl;
using Pixels = std::set<std::pair<Integer, Integer>>;

// The form's colour: none of the system colours the controls draw with.
inline constexpr TColor kBackground = 0x00D0E0F0;

class StdControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::backend::Install(&backend_);
    InitFormsUnit();
    InitStdCtrlsUnit();
    InitExtCtrlsUnit();
    InitComCtrlsUnit();
    form_ = new TForm(Application);
    form_->AfterConstruction();
    form_->SetBorderStyle(bsNone);
    form_->SetColor(kBackground);
    form_->SetBounds(100, 100, 320, 240);
    form_->Show();
    Pump();
  }
  void TearDown() override {
    DoneFormsUnit();
    win::backend::Install(nullptr);
  }

  template <class T>
  T* Place(Integer left, Integer top, Integer width, Integer height,
           TWinControl* parent = nullptr) {
    auto* control = new T(form_);
    control->SetParent(parent ? parent : form_);
    control->SetBounds(left, top, width, height);
    return control;
  }

  void Pump() { Application->ProcessMessages(); }
  // Paints everything pending and answers the colour the form shows at a client point of
  // the control.
  TColor PixelAt(TControl* control, Integer x, Integer y) {
    Pump();
    const TPoint p = form_->ScreenToClient(control->ClientToScreen(TPoint{x, y}));
    const std::uint32_t bgra = backend_.Picture(form_->GetHandle())->Pixel(p.x, p.y);
    return testsupport::PresentedColor(bgra);
  }
  // The points of the control's client area (within `area`) that show `colour`.
  Pixels PixelsOf(TControl* control, TColor colour, TRect area) {
    Pixels found;
    for (Integer y = area.top; y < area.bottom; ++y)
      for (Integer x = area.left; x < area.right; ++x)
        if (PixelAt(control, x, y) == ColorToRGB(colour)) found.insert({x, y});
    return found;
  }

  TPoint Screen(TControl* control, Integer x, Integer y) {
    return control->ClientToScreen(TPoint{x, y});
  }
  void MouseAt(win::backend::MouseAction action, TPoint screen) {
    win::backend::InjectMouse({win::backend::MouseAction::Move, screen});
    Pump();
    if (action != win::backend::MouseAction::Move) {
      win::backend::InjectMouse({action, screen});
      Pump();
    }
  }
  void Press(TPoint screen) { MouseAt(win::backend::MouseAction::ButtonDown, screen); }
  void Release(TPoint screen) { MouseAt(win::backend::MouseAction::ButtonUp, screen); }
  void Click(TPoint screen) {
    Press(screen);
    Release(screen);
  }
  void Key(win::BYTE vk, std::initializer_list<win::BYTE> held = {}) {
    for (win::BYTE h : held) win::backend::InjectKey(h, true);
    win::backend::InjectKey(vk, true);
    win::backend::InjectKey(vk, false);
    for (win::BYTE h : held) win::backend::InjectKey(h, false);
    Pump();
  }

  win::backend::HeadlessBackend backend_;
  TForm* form_ = nullptr;
};

}  // namespace stdtest
