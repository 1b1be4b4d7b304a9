#pragma once
// A fixture for the control bases and the scrolling window: the forms unit and the library's
// classes registered, a shown host form, the manual clock of the built-in backend, and a pump.

#include <gtest/gtest.h>

#include "platform/user/Backend.h"
#include "platform/user/Messages.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/forms/Forms.h"
#include "src/foundation/ZuCommon.h"
#include "src/foundation/ZuScrollWindow.h"

namespace zutest {

class FoundationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    vcl::InitFormsUnit();
    zu::RegisterZuCommonClasses();
    zu::RegisterZuScrollWindowClasses();
    Clock = dynamic_cast<win::backend::ManualClock*>(&win::backend::Current().GetClock());
    ASSERT_NE(Clock, nullptr);
    Host = new vcl::TForm(nullptr);
    Host->AfterConstruction();
    Host->SetBounds(10, 10, 400, 300);
  }
  void TearDown() override { vcl::FreeAndNil(Host); }

  void ShowHost() {
    Host->Show();
    Pump();
  }
  void Pump() { vcl::Application->ProcessMessages(); }

  win::backend::ManualClock* Clock = nullptr;
  vcl::TForm* Host = nullptr;
};

}  // namespace zutest
