#include <cstdint>

#include "components/charts/PieFixture.h"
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
  pie->GetPieText()->SetTextType(zu::ctNone);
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

}  // namespace
}  // namespace zutest
