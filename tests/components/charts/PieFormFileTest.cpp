/*
 * Checks how a pie passes through form text: what is written, what is left out as a default, and
 * what is refused on the way in. The tests parse text or build a pie in code, write it out and
 * search the result for the expected lines. Where the drawing matters, the bitmap of the read pie
 * is compared with that of a pie set up in code.
 */
#include <cmath>
#include <limits>

#include "components/charts/PieFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/Exception.h"

namespace zutest {
namespace {

using vcl::Integer;
using zu::TZuPie;
using zu::TZuPieValue;

class PieFormFileTest : public PieFixture {
 protected:
  void TearDown() override {
    // The form that was read has to go first, because the base class then uninstalls the backend.
    // After a read that threw, Read is still null.
    vcl::FreeAndNil(Read);
    PieFixture::TearDown();
  }
  vcl::TComponent* ReadBack(const vcl::String& Text) {
    // Error messages start with the name given here. Read is overwritten without being freed, so a
    // test may read successfully only once.
    Read = vcl::ReadComponentFromText(Text, "pie.dfm", nullptr, nullptr);
    return Read;
  }
  // The pixels come row by row from the pie's own bitmap, so its place on the form plays no part.
  static std::vector<vcl::TColor> Picture(TZuPie* Pie) {
    std::vector<vcl::TColor> pixels;
    for (Integer y = 0; y < Pie->GetHeight(); ++y)
      for (Integer x = 0; x < Pie->GetWidth(); ++x) pixels.push_back(PixelOf(Pie, x, y));
    return pixels;
  }

  vcl::TComponent* Read = nullptr;
};

TEST_F(PieFormFileTest, APieIsReadDrawnAndWrittenBackUnchanged) {
  // Order and indentation must be exactly the writer's, because the block is searched for as one
  // string. The third item has no Value line since it keeps the initial 10, while the 0 of the
  // second is spelled out. The start angle stays -30 and is not reduced to 330.
  const vcl::String pieText =
      "  object Pie: TZuPie\n"
      "    Left = 8\n"
      "    Top = 8\n"
      "    Width = 240\n"
      "    Height = 180\n"
      "    PieBorderOffset = 4\n"
      "    PieZAngle = 40\n"
      "    PieHeight = 14\n"
      "    PieLineColor = clNavy\n"
      "    PieLineWidth = 2\n"
      "    PieShadow.Color = clGray\n"
      "    PieShadow.Angle = 135\n"
      "    PieShadow.Distance = 6\n"
      "    PieShadow.Alpha = 90\n"
      "    ShowLegend = True\n"
      "    Quality = smMMXSmoothing2x\n"
      "    PieStartAngle = -30\n"
      "    PieEdgeColor = DarkerThanSurface\n"
      "    PieText.TextType = ctPercent\n"
      "    PieText.TextFrame = True\n"
      "    PieText.TextFrameColor = clWhite\n"
      "    PieLegendPosition = lpRight\n"
      "    Values = <\n"
      "      item\n"
      "        Value = 3.5\n"
      "        Color = clRed\n"
      "        Legend = 'Cached'\n"
      "        ShowLegend = True\n"
      "        Caption = 'cache'\n"
      "      end\n"
      "      item\n"
      "        Value = 0\n"
      "        Color = clLime\n"
      "      end\n"
      "      item\n"
      "        Color = clBlue\n"
      "        Legend = 'Free'\n"
      "        ShowLegend = True\n"
      "      end>\n"
      "    Color = clWhite\n"
      "    ParentColor = False\n"
      "  end\n";
  vcl::TComponent* root = ReadBack("object Host: TForm\n" + pieText + "end\n");
  const vcl::String written = vcl::WriteComponentToText(root);
  EXPECT_NE(written.find(pieText), vcl::String::npos) << written;
  auto* pie = dynamic_cast<TZuPie*>(root->FindComponent("Pie"));
  ASSERT_NE(pie, nullptr);
  EXPECT_EQ(pie->GetPieBorderOffset(), 4);
  EXPECT_EQ(pie->GetPieShadow()->GetAngle(), 135);
  EXPECT_EQ(pie->GetPieText()->GetTextType(), zu::ctPercent);
  ASSERT_EQ(pie->GetValues()->GetCount(), 3);
  EXPECT_EQ(pie->GetValues()->GetItem(1)->GetValue(), 0);
  EXPECT_EQ(pie->GetValues()->GetItem(2)->GetValue(), 10);

  // Loaded laid the pie out and drew it as a pie given the same values in code does.
  TTestPie* same = PlacePie(240, 180);
  same->SetColor(vcl::clWhite);
  same->SetPieBorderOffset(4);
  same->SetPieZAngle(40);
  same->SetPieHeight(14);
  same->SetPieLineColor(vcl::clNavy);
  same->SetPieLineWidth(2);
  // The shadow, the text settings and the values come from the read pie itself, so the pictures
  // cannot reveal a misreading of them; the text comparison above can.
  same->SetPieShadow(pie->GetPieShadow());
  same->SetShowLegend(true);
  same->SetQuality(zu::smMMXSmoothing2x);
  same->SetPieStartAngle(-30);
  same->SetPieEdgeColor(zu::DarkerThanSurface);
  same->SetPieText(pie->GetPieText());
  same->SetPieLegendPosition(zu::lpRight);
  same->SetValues(pie->GetValues());
  EXPECT_EQ(Picture(pie), Picture(same));
}

TEST_F(PieFormFileTest, ZeroValuesAndTheTextTypeNoneAreStored) {
  Host->SetName("Host");
  TTestPie* pie = PlacePie();
  pie->SetName("Pie");
  pie->GetPieText()->SetTextType(zu::pie::ctNone);
  SetValues(pie, {{0, vcl::clRed}, {10, vcl::clBlue}});
  const vcl::String written = vcl::WriteComponentToText(Host);
  EXPECT_NE(written.find("    PieText.TextType = ctNone\n"), vcl::String::npos) << written;
  EXPECT_NE(written.find("        Value = 0\n"), vcl::String::npos) << written;
  // The initial value of a value is not written.
  EXPECT_EQ(written.find("Value = 10"), vcl::String::npos) << written;
  // Nor are the pie's declared defaults.
  EXPECT_EQ(written.find("PieZAngle"), vcl::String::npos) << written;
  // The bare prefix covers all properties of the shadow at once.
  EXPECT_EQ(written.find("PieShadow"), vcl::String::npos) << written;

  auto* read = dynamic_cast<TZuPie*>(ReadBack(written)->FindComponent("Pie"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetPieText()->GetTextType(), zu::pie::ctNone);
  EXPECT_EQ(read->GetValues()->GetItem(0)->GetValue(), 0);
  EXPECT_EQ(read->GetValues()->GetItem(1)->GetValue(), 10);
}

TEST_F(PieFormFileTest, AValueThatIsNoNumberIsRefused) {
  TTestPie* pie = PlacePie();
  TZuPieValue* value = pie->GetValues()->Add();
  value->SetValue(4);
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(value->SetValue(bad), vcl::EMathError);
    // Setting the property by name must refuse the number just as the setter does, and before
    // anything is stored: the 4 survives both.
    EXPECT_THROW(vcl::SetFloatProp(value, vcl::FindPropInfo(value, "Value"), bad), vcl::EMathError);
    EXPECT_EQ(value->GetValue(), 4);
  }
  try {
    value->SetValue(std::numeric_limits<double>::quiet_NaN());
  } catch (const vcl::EMathError& e) {
    EXPECT_EQ(e.Message(), "A pie value must be a finite number, not NAN");
  }

  const char* text =
      "object Host: TForm\n"
      "  object Pie: TZuPie\n"
      "    Values = <\n"
      "      item\n"
      "        Value = 1E999\n"
      "      end>\n"
      "  end\n"
      "end\n";
  try {
    ReadBack(text);
    ADD_FAILURE() << "read";
  } catch (const vcl::Exception& e) {
    EXPECT_EQ(vcl::String(e.Message()).rfind("pie.dfm:5:", 0), 0u) << e.Message();
  }
}

}  // namespace
}  // namespace zutest
