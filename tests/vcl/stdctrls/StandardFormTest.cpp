// A form with the standard controls together: clicks, and the keyboard moving the focus through
// them in tab order.

#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

class StandardFormTest : public StdControlsTest {
 protected:
  void SetUp() override {
    StdControlsTest::SetUp();
    label_ = new TLabel(form_);
    label_->SetParent(form_);
    label_->SetBounds(8, 8, 80, 17);
    label_->SetCaption("&Name");
    panel_ = Place<TPanel>(8, 30, 140, 60);
    inPanel_ = Place<TButton>(10, 10, 75, 25, panel_);
    pages_ = Place<TPageControl>(160, 8, 150, 120);
    for (int i = 0; i < 2; ++i) {
      auto* sheet = new TTabSheet(form_);
      sheet->SetPageControl(pages_);
    }
    ok_ = Place<TButton>(8, 160, 75, 25);
    ok_->SetOnClick([this](TObject*) { ++clicks_; });
    // Tab order differs from creation order on purpose.
    ok_->SetTabOrder(0);
    panel_->SetTabOrder(1);
    pages_->SetTabOrder(2);
    Pump();
  }

  TWinControl* Focused() const { return form_->GetActiveControl(); }

  TLabel* label_ = nullptr;
  TPanel* panel_ = nullptr;
  TButton* inPanel_ = nullptr;
  TPageControl* pages_ = nullptr;
  TButton* ok_ = nullptr;
  int clicks_ = 0;
};

TEST_F(StandardFormTest, AClickRaisesOnClickOnceAndAPressReleasedOutsideNone) {
  Click(Screen(ok_, 20, 10));
  EXPECT_EQ(clicks_, 1);
  Press(Screen(ok_, 20, 10));
  Release(Screen(label_, 5, 5));
  EXPECT_EQ(clicks_, 1);
}

TEST_F(StandardFormTest, TabAndShiftTabFollowTheTabOrder) {
  ok_->SetFocus();
  Pump();
  ASSERT_EQ(Focused(), ok_);
  // The panel itself takes no focus; its button does, then the page control, then round again.
  const TWinControl* forward[] = {inPanel_, pages_, ok_};
  for (const TWinControl* expected : forward) {
    Key(win::VK_TAB);
    EXPECT_EQ(Focused(), expected);
  }
  const TWinControl* backward[] = {pages_, inPanel_, ok_};
  for (const TWinControl* expected : backward) {
    Key(win::VK_TAB, {win::VK_SHIFT});
    EXPECT_EQ(Focused(), expected);
  }
}

}  // namespace
}  // namespace stdtest
