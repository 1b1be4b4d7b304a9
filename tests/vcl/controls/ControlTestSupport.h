#pragma once
// A fresh headless backend on a manual clock and a fresh Application for every test, input
// injected through the window system and answered by Application's own message loop, and a
// few small controls that record what reaches them.

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/FormReader.h"
#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/vcl/forms/Forms.h"

namespace vcltest {

using namespace vcl;

class VclTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::backend::Install(&backend_);
    InitFormsUnit();
  }
  void TearDown() override {
    DoneFormsUnit();
    win::backend::Install(nullptr);
  }

  // A shown form at (left, top) with the given client size.
  TForm* ShowForm(Integer clientWidth = 300, Integer clientHeight = 200, Integer left = 100,
                  Integer top = 100) {
    auto* form = new TForm(Application);
    form->AfterConstruction();
    form->SetBorderStyle(bsNone);
    form->SetBounds(left, top, clientWidth, clientHeight);
    form->Show();
    Pump();
    return form;
  }
  void Pump() { Application->ProcessMessages(); }
  void Advance(std::uint32_t ms) {
    backend_.GetClock().Advance(ms);
    Pump();
  }

  TPoint ScreenOf(TControl* control, TPoint client) { return control->ClientToScreen(client); }
  void MoveTo(TPoint screen) {
    win::backend::InjectMouse({win::backend::MouseAction::Move, screen});
    Pump();
  }
  void Press(TPoint screen) {
    MoveTo(screen);
    win::backend::InjectMouse({win::backend::MouseAction::ButtonDown, screen});
    Pump();
  }
  void Release(TPoint screen) {
    MoveTo(screen);
    win::backend::InjectMouse({win::backend::MouseAction::ButtonUp, screen});
    Pump();
  }
  void ClickAt(TPoint screen) {
    Press(screen);
    Release(screen);
  }
  void Key(win::BYTE vk, bool shift = false) {
    if (shift) win::backend::InjectKey(win::VK_SHIFT, true);
    win::backend::InjectKey(vk, true);
    win::backend::InjectKey(vk, false);
    if (shift) win::backend::InjectKey(win::VK_SHIFT, false);
    Pump();
  }

  win::backend::HeadlessBackend backend_;
};

// Records the messages that reach a control through its WindowProc.
class MessageLog {
 public:
  explicit MessageLog(TControl* control) : FControl(control) {
    control->SetWindowProc([this](TMessage& m) {
      FMessages.push_back(m);
      FControl->WndProc(m);
    });
  }
  ~MessageLog() { FControl->SetWindowProc(nullptr); }
  std::vector<TMessage> Of(win::UINT msg) const {
    std::vector<TMessage> found;
    for (const TMessage& m : FMessages)
      if (m.Msg == msg) found.push_back(m);
    return found;
  }
  void Clear() { FMessages.clear(); }

 private:
  TControl* FControl;
  std::vector<TMessage> FMessages;
};

// A windowed control that paints itself in one colour.
class TTestWinControl : public TCustomControl {
  ZU_CLASS(TTestWinControl, TCustomControl)
  ZU_PUBLISHED_TABLE

 public:
  explicit TTestWinControl(TComponent* owner) : TCustomControl(owner) {
    FControlStyle.Include(csAcceptsControls);
    SetBounds(0, 0, 50, 20);
  }
  int Paints = 0;
  int Resizes = 0;
  using TWinControl::SetTabStop;

 protected:
  void Paint() override {
    ++Paints;
    GetCanvas()->GetBrush()->SetColor(GetColor());
    GetCanvas()->FillRect(GetClientRect());
  }
  void Resize() override {
    ++Resizes;
    TCustomControl::Resize();
  }
};

// A graphic control that paints itself in one colour; opaque on request.
class TTestGraphic : public TGraphicControl {
  ZU_CLASS(TTestGraphic, TGraphicControl)

 public:
  explicit TTestGraphic(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 40, 20); }
  void SetOpaque(bool opaque) {
    if (opaque) {
      FControlStyle.Include(csOpaque);
    } else {
      FControlStyle.Exclude(csOpaque);
    }
  }
  int Paints = 0;
  int Resizes = 0;

 protected:
  void Paint() override {
    ++Paints;
    GetCanvas()->GetBrush()->SetColor(GetColor());
    GetCanvas()->FillRect(GetClientRect());
  }
  void Resize() override {
    ++Resizes;
    TGraphicControl::Resize();
  }
};

// The pixel of a top-level window at client-area-relative (x, y), as the backend saw it last.
std::uint32_t PixelAt(const win::backend::HeadlessBackend& backend, TCustomForm* form, int x,
                      int y);

}  // namespace vcltest
