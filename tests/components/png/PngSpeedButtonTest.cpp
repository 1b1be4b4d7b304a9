/*
 * Checks how a speed button turns its PNG into something visible. At run time, setting the image
 * builds a glyph of two halves, normal and faded, which the button then shows like any other; at
 * design time no glyph is built and the button paints the PNG itself. Both are verified in pixels
 * on a shown form, with the message queue pumped between a change and a look at the screen. The
 * last test saves the form as text and reads it back, to see which glyphs are stored.
 */
#include "components/png/PngFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Form.h"
#include "src/png/ZuPngSpeedButton.h"
#include "support/ControlPicture.h"

namespace zutest {
namespace {

using vcl::testsupport::ControlPicture;
using zu::TZuPngSpeedButton;

class PngSpeedButtonTest : public PngFixture {
 protected:
  // The form is shown and its messages processed before a button is placed, so the pictures are
  // taken from a window that has already been painted.
  void SetUp() override {
    PngFixture::SetUp();
    Form = new vcl::TForm(vcl::Application);
    Form->AfterConstruction();
    Form->SetBorderStyle(vcl::bsNone);
    Form->SetName("Host");
    Form->SetBounds(0, 0, 200, 100);
    Form->Show();
    Pump();
  }
  void TearDown() override {
    // Null in tests that read nothing back. The form goes next and takes with it the buttons and
    // the designer component, which it owns directly or through the designer.
    vcl::FreeAndNil(Read);
    Form->Free();
    PngFixture::TearDown();
  }
  void Pump() { vcl::Application->ProcessMessages(); }

  // A 40 x 30 button on the form; a designer's when Designing.
  TZuPngSpeedButton* Place(bool Designing = false) {
    vcl::TComponent* owner = Form;
    if (Designing) {
      // Stands in as the button's owner and is marked as designing before the button is created,
      // since a component takes that state from its owner. The parent remains the form, so the
      // button is painted in the same place either way.
      Designer = new vcl::TComponent(Form);
      Designer->SetDesigning(true);
      owner = Designer;
    }
    auto* button = new TZuPngSpeedButton(owner);
    button->SetParent(Form);
    button->SetBounds(10, 10, 40, 30);
    Pump();
    return button;
  }
  // What the form shows at the centre of the button.
  TColor Centre(TZuPngSpeedButton* Button) {
    // Half of the 40 x 30 size set in Place; change both together.
    return ControlPicture::Of(Backend, Form, Button).At(20, 15);
  }

  vcl::TForm* Form = nullptr;
  vcl::TComponent* Designer = nullptr;
  vcl::TComponent* Read = nullptr;
};

TEST_F(PngSpeedButtonTest, APngBecomesATwoPartGlyphOnTheButtonFace) {
  TZuPngSpeedButton* button = Place();
  button->SetPngImage(MakePng(vcl::clRed, 200).get());
  vcl::TBitmap* glyph = button->GetGlyph();
  // Two 16 x 16 halves side by side give 32 x 16.
  ASSERT_EQ(glyph->GetWidth(), 32);
  ASSERT_EQ(glyph->GetHeight(), 16);
  EXPECT_EQ(button->GetNumGlyphs(), 2);
  vcl::TCanvas* canvas = glyph->GetCanvas();
  EXPECT_EQ(canvas->GetPixel(5, 5), Over(vcl::clRed, 200, vcl::clBtnFace));
  // x = 21 is column 5 of the second half (16 + 5), where alpha 200 is halved to 100. Column 16 is
  // the second half's clear column.
  EXPECT_EQ(canvas->GetPixel(21, 5), Over(vcl::clRed, 100, vcl::clBtnFace));
  EXPECT_EQ(canvas->GetPixel(16, 5), vcl::ColorToRGB(vcl::clBtnFace));
  // The face is the transparent colour, whatever the corner holds.
  EXPECT_EQ(glyph->GetTransparentMode(), vcl::tmFixed);
  EXPECT_EQ(glyph->GetTransparentColor(), vcl::ColorToRGB(vcl::clBtnFace));

  Pump();
  EXPECT_EQ(Centre(button), Over(vcl::clRed, 200, vcl::clBtnFace));
  button->SetEnabled(false);
  Pump();
  // Disabling the button switches it to the second half, so the same point now shows the faded
  // red.
  EXPECT_EQ(Centre(button), Over(vcl::clRed, 100, vcl::clBtnFace));
}

TEST_F(PngSpeedButtonTest, APngAssignedAtRunTimeReplacesAnyGlyph) {
  TZuPngSpeedButton* button = Place();
  vcl::TBitmap old;
  old.SetSize(10, 10);
  // A 10 x 10 glyph set by hand. The PNG that follows has another size, so a glyph left in place
  // would show in the checks: 12 x 8 doubles to 24 x 8.
  button->SetGlyph(&old);
  button->SetPngImage(MakePng(vcl::clBlue, 255, 12, 8).get());
  EXPECT_EQ(button->GetGlyph()->GetWidth(), 24);
  EXPECT_EQ(button->GetGlyph()->GetHeight(), 8);
  EXPECT_EQ(button->GetNumGlyphs(), 2);
  // An empty PNG takes its glyph away again.
  vcl::TPNGObject empty;
  button->SetPngImage(&empty);
  EXPECT_TRUE(button->GetGlyph()->GetEmpty());
  // The count returns to 1 together with the emptied glyph, instead of staying at the 2 set for
  // the PNG.
  EXPECT_EQ(button->GetNumGlyphs(), 1);
}

TEST_F(PngSpeedButtonTest, AtDesignTimeTheButtonPaintsThePngCentredAndFadedWhenDisabled) {
  TZuPngSpeedButton* button = Place(true);
  button->SetEnabled(false);
  Pump();
  // Taken after the disabled state has been painted, so the next comparison can fail just because
  // of the image.
  const TColor before = Centre(button);
  button->SetPngImage(MakePng(vcl::clRed, 200).get());
  EXPECT_TRUE(button->GetGlyph()->GetEmpty()) << "no glyph is built for the designer";
  EXPECT_EQ(Centre(button), before) << "the setter only invalidates";
  Pump();
  EXPECT_EQ(Centre(button), Over(vcl::clRed, 100, vcl::clBtnFace));
  // The PNG sits at ((40 - 16) / 2, (30 - 16) / 2) = (12, 7); its clear column shows the face.
  const ControlPicture shown = ControlPicture::Of(Backend, Form, button);
  EXPECT_EQ(shown.At(12, 10), vcl::ColorToRGB(vcl::clBtnFace));
  // Column 13 is the PNG's column 1, the first coloured one. Row 7 is its top row and row 6 lies
  // just above it, so these points pin the position to the pixel.
  EXPECT_EQ(shown.At(13, 10), Over(vcl::clRed, 100, vcl::clBtnFace));
  EXPECT_EQ(shown.At(13, 7), Over(vcl::clRed, 100, vcl::clBtnFace));
  EXPECT_NE(shown.At(13, 6), Over(vcl::clRed, 100, vcl::clBtnFace));
}

TEST_F(PngSpeedButtonTest, AGlyphBuiltFromThePngIsNotStoredAndADesignersGlyphIs) {
  TZuPngSpeedButton* withPng = Place();
  withPng->SetName("WithPng");
  withPng->SetPngImage(MakePng(vcl::clRed, 200).get());
  TZuPngSpeedButton* withGlyph = Place();
  withGlyph->SetName("WithGlyph");
  vcl::TBitmap glyph;
  glyph.SetSize(30, 10);
  glyph.GetCanvas()->GetBrush()->SetColor(vcl::clLime);
  glyph.GetCanvas()->FillRect(vcl::Rect(0, 0, 30, 10));
  withGlyph->SetGlyph(&glyph);
  // The count was not set here: it follows from the shape, 30 / 10 = 3 square parts.
  EXPECT_EQ(withGlyph->GetNumGlyphs(), 3);

  const vcl::String written = vcl::WriteComponentToText(Form);
  const std::size_t png = written.find("object WithPng"), other = written.find("object WithGlyph");
  ASSERT_NE(png, vcl::String::npos);
  ASSERT_NE(other, vcl::String::npos);
  // Cuts out the text of the first button alone. This relies on WithPng being written before
  // WithGlyph, the order in which they were created.
  const vcl::String pngText = written.substr(png, other - png);
  EXPECT_NE(pngText.find("PngImage.Data"), vcl::String::npos) << pngText;
  // Neither the built glyph nor its count of 2 is written, because both can be made again from the
  // PNG.
  EXPECT_EQ(pngText.find("Glyph.Data"), vcl::String::npos) << pngText;
  EXPECT_EQ(pngText.find("NumGlyphs"), vcl::String::npos) << pngText;
  EXPECT_NE(written.find("Glyph.Data", other), vcl::String::npos);

  // Read back at run time, the PNG builds its glyph and the other keeps the designer's.
  Read = vcl::ReadComponentFromText(written, "buttons.dfm", nullptr, nullptr);
  auto* readPng = dynamic_cast<TZuPngSpeedButton*>(Read->FindComponent("WithPng"));
  auto* readGlyph = dynamic_cast<TZuPngSpeedButton*>(Read->FindComponent("WithGlyph"));
  ASSERT_TRUE(readPng && readGlyph);
  EXPECT_EQ(readPng->GetGlyph()->GetWidth(), 32);
  EXPECT_EQ(readPng->GetNumGlyphs(), 2);
  EXPECT_EQ(readGlyph->GetGlyph()->GetWidth(), 30);
  EXPECT_EQ(readGlyph->GetNumGlyphs(), 3);
  EXPECT_EQ(readGlyph->GetGlyph()->GetCanvas()->GetPixel(4, 4), vcl::clLime);
  // Writing the form that was read gives the same text, so the rebuilt glyph is again recognised
  // as built and left out.
  EXPECT_EQ(vcl::WriteComponentToText(Read), written);
}

}  // namespace
}  // namespace zutest
