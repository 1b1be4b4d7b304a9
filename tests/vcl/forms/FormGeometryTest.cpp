#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

using FormGeometryTest = VclTest;

// The client size comes from the frame the styles give, so a sizeable form can be made smaller
// than its caption and borders and back again.
TEST_F(FormGeometryTest, ClientSizesHoldEvenBelowTheFrame) {
  TForm* form = ShowForm(160, 100);
  ASSERT_TRUE(form->HandleAllocated());
  const struct {
    Integer width, height;
  } sizes[] = {{160, 100}, {60, 24}, {40, 10}, {0, 0}, {320, 240}};
  for (const auto& size : sizes) {
    form->SetClientWidth(size.width);
    form->SetClientHeight(size.height);
    EXPECT_EQ(form->GetClientWidth(), size.width);
    EXPECT_EQ(form->GetClientHeight(), size.height);
  }
}

}  // namespace
}  // namespace vcltest
