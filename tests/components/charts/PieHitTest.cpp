#include <cstdint>

#include "components/charts/PieFixture.h"
#include "platform/gdi/RegionApi.h"
#include "support/ControlPicture.h"

namespace zutest {
namespace {

using vcl::Integer;
using vcl::TColor;
using zu::TZuPieValue;

class PieHitTest : public PieFixture {};

// Colours no slice, outline, shadow or background of these pies takes.
TColor SliceColor(Integer Index) { return TColor(0x102030 + Index * 0x030507); }

Integer SliceOfColor(TColor Color, Integer Count) {
  for (Integer i = 0; i < Count; ++i)
    if (Color == SliceColor(i)) return i;
  return -1;
}

TEST_F(PieHitTest, EveryPixelAnswersTheSliceThePictureShowsThere) {
  TTestPie* pie = PlacePie();
  pie->SetColor(vcl::clWhite);
  pie->GetPieText()->SetTextType(zu::pie::ctNone);
  vcl::RandSeed = 20240611;
  for (int round = 0; round < 200; ++round) {
    const Integer count = 1 + vcl::Random(50);
    zu::TZuPieValues* values = pie->GetValues();
    values->Clear();
    pie->SetPieLineWidth(vcl::Byte(vcl::Random(2)));
    pie->SetPieZAngle(zu::TAngle(vcl::RandomRange(20, 91)));
    pie->SetPieStartAngle(zu::TAngle(vcl::Random(360)));
    pie->SetPieHeight(vcl::Word(vcl::Random(30)));
    values->BeginUpdate();
    for (Integer i = 0; i < count; ++i) {
      TZuPieValue* value = values->Add();
      // Some zero and some tiny values among the ordinary ones.
      const Integer kind = vcl::Random(10);
      value->SetValue(kind == 0 ? 0 : kind == 1 ? 0.01 : 1 + vcl::Random(100));
      value->SetColor(SliceColor(i));
    }
    values->EndUpdate();

    SCOPED_TRACE(::testing::Message()
                 << "round " << round << ", " << count << " values, line "
                 << int(pie->GetPieLineWidth()) << ", tilt " << pie->GetPieZAngle());
    Integer wrong = 0;
    for (Integer y = 0; y < pie->GetHeight() && wrong < 5; ++y) {
      const auto* row = static_cast<const std::uint32_t*>(pie->GetPieBitmap()->ScanLine(y));
      for (Integer x = 0; x < pie->GetWidth() && wrong < 5; ++x) {
        const TColor shown = vcl::testsupport::PresentedColor(row[x]);
        const Integer slice = SliceOfColor(shown, count);
        TZuPieValue* hit = pie->GetValueAtXY(x, y);
        // Outlines are black; every other pixel shows a slice, the shadow or the background.
        if (shown == vcl::clBlack) continue;
        TZuPieValue* expected = slice >= 0 ? values->GetItem(slice) : nullptr;
        if (hit != expected) {
          ADD_FAILURE() << "pixel " << x << ", " << y << " shows slice " << slice << ", hits "
                        << (hit ? hit->GetIndex() : -1);
          ++wrong;
        }
      }
    }
    if (wrong) break;
  }
}

TEST_F(PieHitTest, ASliceOfValueZeroHasNoRegion) {
  TTestPie* pie = PlacePie();
  SetValues(pie, {{1, vcl::clRed}, {3, vcl::clBlue}, {2, vcl::clLime}});
  zu::TZuPieValues* values = pie->GetValues();
  ASSERT_NE(values->GetItem(1)->GetRegion(), nullptr);
  values->GetItem(1)->SetValue(0);
  EXPECT_EQ(values->GetItem(1)->GetRegion(), nullptr);
  EXPECT_NE(values->GetItem(0)->GetRegion(), nullptr);
  EXPECT_EQ(CountOf(pie, vcl::clBlue), 0);
  // Deleting the value and the pie frees every region once (the sanitizers watch).
  values->Delete(1);
  EXPECT_EQ(values->GetCount(), 2);
}

TEST_F(PieHitTest, AThinSliceHitsOnlyWhereItIsDrawn) {
  TTestPie* pie = PlacePie();
  pie->SetPieStartAngle(45);
  // The first slice is far thinner than a pixel: a line from the centre towards 45 degrees.
  SetValues(pie, {{0.001, vcl::clRed}, {1000, vcl::clBlue}});
  TZuPieValue* thin = pie->GetValues()->GetItem(0);
  win::RECT box;
  ASSERT_NE(win::GetRgnBox(thin->GetRegion(), &box), win::NULLREGION);
  // A diagonal line of 73 pixels, not the square it spans.
  EXPECT_LE(win::GetRegionData(thin->GetRegion(), 0, nullptr),
            sizeof(win::RGNDATAHEADER) + 80 * sizeof(win::RECT));
  EXPECT_EQ(pie->GetValueAtXY(box.left + 5, box.bottom - 5), pie->GetValues()->GetItem(1));
  EXPECT_EQ(pie->GetValueAtXY(box.right - 5, box.top + 5), pie->GetValues()->GetItem(1));
}

TEST_F(PieHitTest, ASliceWhoseEdgesMeetOnASmallRimPaintsOnlyItself) {
  // At a radius of 14 a 1.8 degree slice spans less than a pixel of the rim.
  TTestPie* pie = PlacePie(40, 40);
  pie->GetPieText()->SetTextType(zu::pie::ctNone);
  pie->SetPieStartAngle(10);
  SetValues(pie, {{0.5, vcl::clRed}, {99.5, vcl::clBlue}});
  ASSERT_LT(pie->GetPieRadius(), 16);
  // Both edges of the thin slice end in the same pixel of the rim.
  TZuPieValue* thin = pie->GetValues()->GetItem(0);
  TZuPieValue* wide = pie->GetValues()->GetItem(1);
  ASSERT_EQ(Integer(thin->GetEndX()), Integer(wide->GetEndX()));
  ASSERT_EQ(Integer(thin->GetEndY()), Integer(wide->GetEndY()));
  const Integer blue = CountOf(pie, vcl::clBlue);
  EXPECT_GT(blue, 300);
  EXPECT_LT(CountOf(pie, vcl::clRed), blue / 20);
  EXPECT_EQ(pie->GetValueAtXY(Integer(pie->GetPieCenterX()) - 5, Integer(pie->GetPieCenterY())),
            pie->GetValues()->GetItem(1));
}

TEST_F(PieHitTest, ALoneValueAmongZerosIsTheWholeDisc) {
  TTestPie* pie = PlacePie();
  pie->SetPieZAngle(50);
  SetValues(pie, {{0, vcl::clRed}, {5, vcl::clBlue}, {0, vcl::clLime}});
  TZuPieValue* lone = pie->GetValues()->GetItem(1);
  // The top face and the whole front wall, as with a single value.
  SetValues(pie, {{5, vcl::clBlue}});
  const Integer single = CountOf(pie, vcl::clBlue);
  SetValues(pie, {{0, vcl::clRed}, {5, vcl::clBlue}, {0, vcl::clLime}});
  lone = pie->GetValues()->GetItem(1);
  EXPECT_EQ(CountOf(pie, vcl::clBlue), single);
  EXPECT_TRUE(win::EqualRgn(lone->GetRegion(), pie->GetPieRegion()));
  EXPECT_EQ(pie->GetValueAtXY(80, 20), lone);
  EXPECT_EQ(pie->GetValueAtXY(80, Integer(pie->GetPieRect().bottom)), lone);
  EXPECT_EQ(pie->GetValueAtXY(1, 1), nullptr);
}

}  // namespace
}  // namespace zutest
