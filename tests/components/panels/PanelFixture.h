#pragma once
// A fixture for styles, panels, items and groups: the classes registered, a shown host form on
// a headless backend with its manual clock, and helpers that place the family's controls.

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/Backend.h"
#include "platform/user/Clock.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/GraphicsUnit.h"
#include "src/foundation/ZuCommon.h"
#include "src/foundation/ZuScrollWindow.h"
#include "src/panels/ZuGroup.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelClasses.h"
#include "src/panels/ZuPanelItem.h"
#include "src/text/ZuLabel.h"

namespace zutest {

class PanelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    win::backend::Install(&Backend);
    vcl::InitFormsUnit();
    vcl::InitGraphicsUnit();
    zu::RegisterZuCommonClasses();
    zu::RegisterZuScrollWindowClasses();
    zu::RegisterLabelClasses();
    zu::RegisterPanelClasses();
    Clock = dynamic_cast<win::backend::ManualClock*>(&win::backend::Current().GetClock());
    ASSERT_NE(Clock, nullptr);
    Host = new vcl::TForm(nullptr);
    Host->AfterConstruction();
    Host->SetBounds(10, 10, 600, 500);
    Host->Show();
    Pump();
  }
  void TearDown() override {
    vcl::FreeAndNil(Host);
    vcl::DoneFormsUnit();
    win::backend::Install(nullptr);
  }

  void Pump() { vcl::Application->ProcessMessages(); }
  void Advance(std::uint32_t Milliseconds) { Clock->Advance(Milliseconds); }

  // A style that animates in five 20 ms steps.
  zu::TZuGroupBaseStyle* AnimatedStyle(vcl::Cardinal Steps = 5, vcl::Cardinal Speed = 20) {
    auto* style = new zu::TZuGroupBaseStyle(Host);
    style->GetAnimation()->SetEnabled(true);
    style->GetAnimation()->SetSteps(Steps);
    style->GetAnimation()->SetSpeed(Speed);
    return style;
  }

  // A panel on the host, or in a group.
  template <class P = zu::TZuPanel>
  P* PlacePanel(vcl::TWinControl* Parent, vcl::Integer Height = 125) {
    P* panel = new P(Host);
    panel->SetParent(Parent ? Parent : Host);
    panel->SetHeight(Height);
    return panel;
  }

  zu::TZuGroup* PlaceGroup(vcl::Integer Height = 400) {
    auto* group = new zu::TZuGroup(Host);
    group->SetParent(Host);
    group->SetAlign(vcl::alNone);
    group->SetBounds(0, 0, 170, Height);
    return group;
  }

  zu::TZuPanelItem* PlaceItem(zu::TZuBasePanel* Panel, const vcl::String& Caption) {
    auto* item = new zu::TZuPanelItem(Host);
    item->SetCaption(Caption);
    item->SetParent(Panel);
    return item;
  }

  // The heights a panel passes through, one per timer interval, until it stops animating.
  std::vector<vcl::Integer> RunAnimation(zu::TZuBasePanel* Panel, std::uint32_t Interval = 20) {
    std::vector<vcl::Integer> heights;
    for (int tick = 0; tick < 100 && Panel->IsAnimating(); ++tick) {
      Advance(Interval);
      heights.push_back(Panel->GetHeight());
    }
    return heights;
  }

  win::backend::HeadlessBackend Backend;
  win::backend::ManualClock* Clock = nullptr;
  vcl::TForm* Host = nullptr;
};

}  // namespace zutest
