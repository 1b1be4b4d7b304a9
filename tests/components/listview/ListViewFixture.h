/*
 * Gives each list view test a window system of its own and helpers to fill a view, drive it and
 * read back what happened. SetUp installs the backend, registers the classes and shows the form;
 * Place then adds a view. Injected input takes effect once Pump lets the application's loop handle
 * it, so the input helpers pump after each event. TearDown undoes the setup and removes the
 * backend last.
 */
#pragma once
// Sectioned list views on a shown borderless form of a fresh headless backend: filling them,
// the mouse and keys through the window system (the application's loop dispatches them), and
// a record of the events they raise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/Backend.h"
#include "platform/user/Input.h"
#include "platform/user/VirtualKeys.h"
#include "platform/user/Window.h"
#include "platform/vcl/comctrls/ComCtrlsUnit.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/foundation/ZuCommon.h"
#include "src/listview/ZuListView.h"
#include "src/listview/ZuListViewClasses.h"
#include "src/package/ZuResources.h"
#include "support/ControlPicture.h"

namespace zutest {

using namespace vcl;
using zu::TZuListView;
using zu::TZuSection;
using zu::TZuSectionItem;

class ListViewTest : public ::testing::Test {
 protected:
  // The backend comes first, since the form needs a window system. AfterConstruction is called by
  // hand because plain new runs the constructor alone. With no border the client area starts at
  // the form's corner, so a view at (10, 10) sits at (110, 110) on the screen.
  void SetUp() override {
    win::backend::Install(&FBackend);
    zu::RegisterPackageResources();
    InitFormsUnit();
    InitStdCtrlsUnit();
    InitComCtrlsUnit();
    zu::RegisterZuCommonClasses();
    zu::RegisterZuScrollWindowClasses();
    zu::RegisterListViewClasses();
    FForm = new TForm(Application);
    FForm->AfterConstruction();
    FForm->SetBorderStyle(bsNone);
    FForm->SetBounds(100, 100, 400, 300);
    FForm->Show();
    Pump();
  }
  void TearDown() override {
    // A test that stopped early may have left a key down; it is released while the backend is
    // still installed.
    for (int vk : {win::VK_CONTROL, win::VK_SHIFT})
      if (win::GetAsyncKeyState(vk) & 0x8000) win::backend::InjectKey(win::BYTE(vk), false);
    DoneFormsUnit();
    zu::UnregisterPackageResources();
    // FBackend is a member and dies with the fixture, so the installed pointer is cleared first.
    win::backend::Install(nullptr);
  }

  // A list view at (10, 10) of the form, 260 x 170 unless said otherwise, with sections of
  // the given numbers of items ("S0", "S1"... with items "S0 I0"...).
  TZuListView* Place(std::vector<Integer> counts = {}, Integer width = 260, Integer height = 170) {
    auto* view = new TZuListView(FForm);
    view->SetParent(FForm);
    view->SetBounds(10, 10, width, height);
    Fill(view, counts);
    Pump();
    return view;
  }
  static void Fill(TZuListView* view, const std::vector<Integer>& counts) {
    // The bracket holds back updates until everything is added. Counts of {2, 0} give S0 with S0
    // I0 and S0 I1, and an empty S1.
    view->GetSections()->BeginUpdate();
    for (std::size_t s = 0; s < counts.size(); ++s) {
      TZuSection* section = view->GetSections()->Add();
      section->SetCaption("S" + std::to_string(s));
      for (Integer i = 0; i < counts[s]; ++i)
        section->GetItems()->Add()->SetCaption("S" + std::to_string(s) + " I" + std::to_string(i));
    }
    view->GetSections()->EndUpdate();
  }
  static TZuSectionItem* Item(TZuListView* view, Integer section, Integer index) {
    return view->GetSections()->GetItem(section)->GetItems()->GetItem(index);
  }
  // The middle of the item's hit rectangle, in the view's client coordinates.
  static TPoint On(TZuListView* view, TZuSectionItem* item) {
    // The view supplies the item's rectangle, and the item derives its hit rectangle from that.
    const TRect hit = item->GetItemRect(view->GetItemRect(item));
    return TPoint{(hit.left + hit.right) / 2, (hit.top + hit.bottom) / 2};
  }

  void Pump() { Application->ProcessMessages(); }

  // ---- Input
  void Mouse(win::backend::MouseAction action, TControl* control, TPoint client,
             win::backend::MouseButton button = win::backend::MouseButton::Left,
             int wheel = 0) {
    win::backend::InjectMouse(
        win::backend::MouseInput{action, control->ClientToScreen(client), button, wheel});
    Pump();
  }
  void Click(TControl* control, TPoint client, bool ctrl = false,
             win::backend::MouseButton button = win::backend::MouseButton::Left) {
    if (ctrl) Hold(win::VK_CONTROL, true);
    Mouse(win::backend::MouseAction::Move, control, client);
    Mouse(win::backend::MouseAction::ButtonDown, control, client, button);
    Mouse(win::backend::MouseAction::ButtonUp, control, client, button);
    if (ctrl) Hold(win::VK_CONTROL, false);
    // The next press is a press of its own, not the second click of a pair.
    FBackend.GetClock().Advance(1000);
  }
  void Drag(TControl* control, TPoint from, TPoint to, int steps = 4) {
    Mouse(win::backend::MouseAction::Move, control, from);
    Mouse(win::backend::MouseAction::ButtonDown, control, from);
    // Moves in equal parts: from x 10 to 50 in 4 steps gives 20, 30, 40, 50. The last step lands
    // on the target exactly, despite integer division.
    for (int i = 1; i <= steps; ++i)
      Mouse(win::backend::MouseAction::Move, control,
            TPoint{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    Mouse(win::backend::MouseAction::ButtonUp, control, to);
    FBackend.GetClock().Advance(1000);
  }
  // The pointer is moved over the control first. A notch is 120 units, the Windows wheel delta,
  // and its sign gives the direction.
  void Wheel(TControl* control, TPoint client, int notches) {
    Mouse(win::backend::MouseAction::Move, control, client);
    Mouse(win::backend::MouseAction::Wheel, control, client, win::backend::MouseButton::Left,
          notches * 120);
  }
  void Hold(int vk, bool down) {
    win::backend::InjectKey(win::BYTE(vk), down);
    Pump();
  }
  void Press(int vk, bool ctrl = false) {
    if (ctrl) Hold(win::VK_CONTROL, true);
    Hold(vk, true);
    Hold(vk, false);
    if (ctrl) Hold(win::VK_CONTROL, false);
  }

  // ---- Events: "select S0 I1", "unselect S0 I0", ...
  void Record(TZuListView* view) {
    view->FOnSelectItem = [this](TObject*, TZuSectionItem* item, bool selected) {
      FLog.push_back((selected ? "select " : "unselect ") + item->GetCaption());
    };
  }
  // Swapping empties FLog, so each call returns only the events since the last one.
  std::vector<std::string> TakeLog() {
    std::vector<std::string> log;
    log.swap(FLog);
    return log;
  }

  testsupport::ControlPicture Picture(TControl* control) {
    // Runs pending paints first; otherwise the picture could show an outdated state.
    Pump();
    return testsupport::ControlPicture::Of(FBackend, FForm, control);
  }

  win::backend::HeadlessBackend FBackend;
  TForm* FForm = nullptr;
  std::vector<std::string> FLog;
};

}  // namespace zutest
