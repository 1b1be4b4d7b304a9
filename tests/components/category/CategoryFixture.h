#pragma once
// The category family on a shown borderless form of a fresh headless backend: the group and
// button classes registered, the library's resources in place, sounds recorded, and what the form
// shows read back from the backend.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/category/ZuCategoryClasses.h"
#include "src/package/ZuResources.h"
#include "support/ControlPicture.h"

namespace zutest {

using namespace vcl;
using zu::TZuButton;
using zu::TZuCategoryGroup;
using zu::TZuCategoryGroupItem;

// The form's colour: none of the colours the controls draw with by default.
inline constexpr TColor kFormColor = 0x00D0E0F0;

class CategoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::backend::Install(&FBackend);
    InitFormsUnit();
    InitStdCtrlsUnit();
    zu::RegisterCategoryClasses();
    zu::RegisterPackageResources();
    FForm = new TForm(Application);
    FForm->AfterConstruction();
    FForm->SetName("Host");
    FForm->SetBorderStyle(bsNone);
    FForm->SetColor(kFormColor);
    FForm->SetBounds(100, 100, 600, 500);
    FForm->Show();
    Pump();
  }
  void TearDown() override {
    DoneFormsUnit();
    zu::UnregisterPackageResources();
    win::backend::Install(nullptr);
  }

  void Pump() { Application->ProcessMessages(); }

  // A group on the form, 160 x Height, with Count categories "C0", "C1"...
  TZuCategoryGroup* PlaceGroup(Integer Count, Integer Height = 200) {
    auto* group = new TZuCategoryGroup(FForm);
    group->SetParent(FForm);
    group->SetAlign(alNone);
    group->SetBounds(10, 10, 160, Height);
    AddCategories(group, Count);
    group->HandleNeeded();
    Pump();
    return group;
  }
  static void AddCategories(TZuCategoryGroup* Group, Integer Count) {
    for (Integer i = 0; i < Count; ++i)
      Group->GetCategories()->Add()->SetCaption("C" + std::to_string(i));
  }
  static TZuCategoryGroupItem* Item(TZuCategoryGroup* Group, Integer Index) {
    return Group->GetCategories()->GetItems(Index);
  }
  // The indexes of the selected categories.
  static std::vector<Integer> Selected(TZuCategoryGroup* Group) {
    std::vector<Integer> selected;
    for (Integer i = 0; i < Group->GetCategories()->GetCount(); ++i)
      if (Item(Group, i)->GetSelected()) selected.push_back(i);
    return selected;
  }
  static Integer HighlightedIndex(TZuCategoryGroup* Group) {
    TZuCategoryGroupItem* item = Group->GetHighlightedCategory();
    return item ? item->GetIndex() : -1;
  }

  // A point at the middle of a category, in the group's client coordinates.
  static TPoint Middle(TZuCategoryGroup* Group, Integer Index) {
    const TRect r = Group->GetCategoryDrawRect(Item(Group, Index));
    return TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void ClickCategory(TZuCategoryGroup* Group, Integer Index) { Click(Group, Middle(Group, Index)); }

  // Input through the backend and the application's message loop, as a person's.
  void Mouse(win::backend::MouseAction Action, TPoint Screen, int WheelDelta = 0) {
    win::backend::InjectMouse({Action, Screen, win::backend::MouseButton::Left, WheelDelta});
    Pump();
  }
  void MoveTo(TControl* Control, TPoint Client) {
    Mouse(win::backend::MouseAction::Move, Control->ClientToScreen(Client));
  }
  // The control may be gone after the press.
  void Click(TControl* Control, TPoint Client) {
    const TPoint screen = Control->ClientToScreen(Client);
    Mouse(win::backend::MouseAction::Move, screen);
    Mouse(win::backend::MouseAction::ButtonDown, screen);
    Mouse(win::backend::MouseAction::ButtonUp, screen);
  }
  void Wheel(TControl* Control, TPoint Client, int Notches) {
    const TPoint screen = Control->ClientToScreen(Client);
    Mouse(win::backend::MouseAction::Move, screen);
    Mouse(win::backend::MouseAction::Wheel, screen, Notches * win::WHEEL_DELTA);
  }
  void Press(win::BYTE Key) {
    win::backend::InjectKey(Key, true);
    Pump();
    win::backend::InjectKey(Key, false);
    Pump();
  }

  vcl::testsupport::ControlPicture Shot(TControl* Control) {
    Pump();
    return vcl::testsupport::ControlPicture::Of(FBackend, FForm, Control);
  }

  // The sound requests so far, as (name, flags).
  std::vector<std::pair<std::string, win::DWORD>> Sounds() const {
    std::vector<std::pair<std::string, win::DWORD>> sounds;
    for (const auto& sound : FBackend.Sounds()) sounds.emplace_back(sound.name, sound.flags);
    return sounds;
  }

  win::backend::HeadlessBackend FBackend;
  TForm* FForm = nullptr;
};

}  // namespace zutest
