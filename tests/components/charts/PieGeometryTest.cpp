#include <cmath>

#include "components/charts/PieFixture.h"

namespace zutest {
namespace {

using vcl::Integer;
using zu::TZuCustomPie;

class PieGeometryTest : public PieFixture {};

TEST_F(PieGeometryTest, TheDefaultPieFitsItsShadowInto160By160) {
  TTestPie* pie = PlacePie();
  SetValues(pie, {{1, vcl::clRed}, {1, vcl::clLime}, {2, vcl::clBlue}});
  EXPECT_EQ(pie->GetPieRadius(), 72);
  EXPECT_EQ(pie->GetPieRect(), vcl::Rect(8, 5, 152, 149));
  EXPECT_EQ(pie->GetPieCenterX(), 80);
  EXPECT_EQ(pie->GetPieCenterY(), 77);
}

}  // namespace
}  // namespace zutest
