// A form file in UTF-8, as every Linux editor writes it: German, Greek, Cyrillic and the euro
// sign show as themselves and survive a round trip.

#include <string>

#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/vcl/stdctrls/Label.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

const std::string kCaption =
    "Gr\u00FC\u00DFe \u03A9\u03BC\u03AD\u03B3\u03B1 \u041F\u0440\u0438\u0432\u0435\u0442 \u20AC";

// The form as an editor saves it: UTF-8 with a byte-order mark, the caption as it reads; the
// second label spells the same caption in the framework's character codes.
std::string EditedForm() {
  return "\xEF\xBB\xBF"
         "object Form1: TForm\n"
         "  BorderStyle = bsNone\n"
         "  ClientWidth = 300\n"
         "  ClientHeight = 60\n"
         "  Color = $00F0E0D0\n"
         "  object Typed: TLabel\n"
         "    Left = 8\n"
         "    Top = 8\n"
         "    Caption = '" +
         kCaption +
         "'\n"
         "  end\n"
         "  object Coded: TLabel\n"
         "    Left = 8\n"
         "    Top = 30\n"
         "    Caption = 'Gr'#252#223'e '#937#956#941#947#945' '#1055#1088#1080#1074#1077#1090' "
         "'#8364\n"
         "  end\n"
         "end\n";
}

class Utf8FormFileTest : public StdControlsTest {
 protected:
  TForm* Read(const std::string& text) {
    auto* form =
        dynamic_cast<TForm*>(ReadComponentFromText(text, "utf8.dfm", nullptr, Application));
    form->Show();
    Pump();
    return form;
  }
};

TEST_F(Utf8FormFileTest, CaptionsShowTheirCharactersAndRoundTrip) {
  TForm* form = Read(EditedForm());
  auto* typed = dynamic_cast<TLabel*>(form->FindComponent("Typed"));
  auto* coded = dynamic_cast<TLabel*>(form->FindComponent("Coded"));
  ASSERT_TRUE(typed && coded);
  EXPECT_EQ(typed->GetCaption(), kCaption);
  EXPECT_EQ(coded->GetCaption(), kCaption);

  // Each character is measured as one glyph: the label is as wide as its characters measured
  // one by one (its bytes read one by one would give another width).
  TCanvas* canvas = typed->GetCanvas();
  canvas->GetFont()->Assign(typed->GetFont());
  Integer sum = 0;
  for (const char* ch : {"G",      "r",      "\u00FC", "\u00DF", "e", " ",      "\u03A9",
                         "\u03BC", "\u03AD", "\u03B3", "\u03B1", " ", "\u041F", "\u0440",
                         "\u0438", "\u0432", "\u0435", "\u0442", " ", "\u20AC"}) {
    sum += canvas->TextWidth(ch);
  }
  EXPECT_EQ(typed->GetWidth(), sum);
  EXPECT_NE(canvas->TextWidth("Gr\xC3\xBC"),
            canvas->TextWidth("Gr\xC3") + canvas->TextWidth("\xBC"));

  // Both spellings draw the same pixels, and something is drawn.
  const auto typedShot = testsupport::ControlPicture::Of(backend_, form, typed);
  const auto codedShot = testsupport::ControlPicture::Of(backend_, form, coded);
  EXPECT_EQ(typedShot.Pixels, codedShot.Pixels);
  Integer ink = 0;
  for (TColor c : typedShot.Pixels) ink += c != 0x00F0E0D0;
  EXPECT_GT(ink, 100);

  // The writer spells every non-ASCII character as the framework does, and reads back the same.
  const String written = WriteComponentToText(form);
  EXPECT_NE(written.find("Caption = 'Gr'#252#223'e '#937#956#941#947#945' '#1055#1088#1080#1074"
                         "#1077#1090' '#8364\n"),
            String::npos)
      << written;
  form->Free();
  TForm* again = Read(written);
  EXPECT_EQ(dynamic_cast<TLabel*>(again->FindComponent("Typed"))->GetCaption(), kCaption);
  EXPECT_EQ(WriteComponentToText(again), written);
}

}  // namespace
}  // namespace stdtest
