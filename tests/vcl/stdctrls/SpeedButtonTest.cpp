/*
 * Checks speed buttons: latching within groups, mouse tracking, glyph drawing and the flat frame.
 * Buttons made by MakeButton share one click counter, so a test sees the total over its buttons.
 * Glyphs are built as strips of 8 x 8 frames with one small block each, which makes the drawn
 * pixels easy to predict. Flat buttons are used for the glyph tests because no frame colours mix
 * with the glyph at rest.
 */
#include "platform/vcl/stdctrls/SpeedButton.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

class SpeedButtonTest : public StdControlsTest {
 protected:
  // Group 0, the default, means no group, and such a button cannot stay down.
  TSpeedButton* MakeButton(Integer left, Integer group = 0) {
    auto* button = Place<TSpeedButton>(left, 20, 23, 22);
    button->SetGroupIndex(group);
    button->SetOnClick([this](TObject*) { ++clicks_; });
    return button;
  }
  void ClickOn(TSpeedButton* button) { Click(Screen(button, 5, 5)); }
  // An 8 x 8 glyph frame per colour: the transparent colour (fuchsia, also the bottom-left
  // pixel) with a 2 x 2 block of the colour at (3, 3).
  static TBitmap* Glyph(std::initializer_list<TColor> blocks) {
    auto* bitmap = new TBitmap();
    bitmap->SetPixelFormat(pf32bit);
    bitmap->SetSize(8 * Integer(blocks.size()), 8);
    TCanvas* canvas = bitmap->GetCanvas();
    canvas->GetBrush()->SetColor(clFuchsia);
    canvas->FillRect(Rect(0, 0, bitmap->GetWidth(), 8));
    Integer frame = 0;
    for (TColor block : blocks) {
      canvas->GetBrush()->SetColor(block);
      // The right and bottom edges are exclusive, so this fills two pixels each way; the second
      // frame's block starts at x = 11.
      canvas->FillRect(Rect(8 * frame + 3, 3, 8 * frame + 5, 5));
      ++frame;
    }
    // The caller owns the bitmap; GlyphButton takes it over and frees it.
    return bitmap;
  }
  // A flat transparent button shows nothing but its glyph at rest; the glyph's top left.
  TSpeedButton* GlyphButton(TBitmap* glyph) {
    auto* button = Place<TSpeedButton>(20, 20, 24, 24);
    button->SetFlat(true);
    button->SetGlyph(glyph);
    // Freed before the button is ever drawn, so the button must hold its own copy of the picture.
    glyph->Free();
    return button;
  }

  int clicks_ = 0;
};

TEST_F(SpeedButtonTest, GroupLatchesOneButtonDown) {
  TSpeedButton* a = MakeButton(10, 1);
  TSpeedButton* b = MakeButton(40, 1);
  TSpeedButton* other = MakeButton(70, 2);
  // Held down beforehand so that clicks in group 1 could wrongly release it.
  other->SetDown(true);
  ClickOn(a);
  EXPECT_TRUE(a->GetDown());
  EXPECT_EQ(a->GetState(), bsExclusive);
  ClickOn(b);
  EXPECT_TRUE(b->GetDown());
  EXPECT_FALSE(a->GetDown());
  EXPECT_EQ(a->GetState(), bsUp);
  EXPECT_TRUE(other->GetDown()) << "another group is not touched";
  ClickOn(b);
  EXPECT_TRUE(b->GetDown()) << "without AllowAllUp the held button stays down";
  // Setting the property is refused just as the click was: a group without AllowAllUp cannot lose
  // its held button.
  b->SetDown(false);
  EXPECT_TRUE(b->GetDown());
  // The clicks on a, b and b again all count, even the one that changed nothing; SetDown raises no
  // click.
  EXPECT_EQ(clicks_, 3);
}

TEST_F(SpeedButtonTest, AllowAllUpLetsTheHeldButtonGo) {
  TSpeedButton* a = MakeButton(10, 1);
  TSpeedButton* b = MakeButton(40, 1);
  a->SetAllowAllUp(true);
  EXPECT_TRUE(b->GetAllowAllUp()) << "the group shares the setting";
  ClickOn(a);
  // The first click latches the button and the second releases it, leaving the group with none
  // down.
  ClickOn(a);
  EXPECT_FALSE(a->GetDown());
  EXPECT_FALSE(b->GetDown());
}

TEST_F(SpeedButtonTest, OnlyGroupedButtonsGoDown) {
  TSpeedButton* button = MakeButton(10);
  button->SetDown(true);
  EXPECT_FALSE(button->GetDown());
  ClickOn(button);
  EXPECT_FALSE(button->GetDown());
  EXPECT_EQ(clicks_, 1);
}

TEST_F(SpeedButtonTest, PressShowsDownAndReleaseOutsideDoesNotClick) {
  TSpeedButton* button = MakeButton(10);
  Press(Screen(button, 5, 5));
  EXPECT_EQ(button->GetState(), bsDown);
  // The button is 22 pixels high, so y = 40 is outside. While the mouse button is held, the look
  // follows the pointer out and back in, but the release position decides about the click.
  MouseAt(win::backend::MouseAction::Move, Screen(button, 5, 40));
  EXPECT_EQ(button->GetState(), bsUp);
  MouseAt(win::backend::MouseAction::Move, Screen(button, 6, 6));
  EXPECT_EQ(button->GetState(), bsDown);
  Release(Screen(button, 5, 40));
  EXPECT_EQ(button->GetState(), bsUp);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(SpeedButtonTest, GlyphDrawsWithoutItsTransparentColour) {
  TSpeedButton* button = GlyphButton(Glyph({clBlack}));
  EXPECT_EQ(button->GetNumGlyphs(), 1);
  // An 8 x 8 glyph centred in 24 x 24 less the flat frame's pixel starts at (8, 8).
  const Pixels black = PixelsOf(button, clBlack, button->GetClientRect());
  // The glyph's origin (8, 8) plus the block's offset (3, 3) gives (11, 11) as the first black
  // pixel.
  EXPECT_EQ(black, (Pixels{{11, 11}, {12, 11}, {11, 12}, {12, 12}}));
  EXPECT_TRUE(PixelsOf(button, clFuchsia, button->GetClientRect()).empty());
}

TEST_F(SpeedButtonTest, DisabledGlyphIsEmbossedFromTheUpFrame) {
  TSpeedButton* button = GlyphButton(Glyph({clBlack}));
  button->SetEnabled(false);
  const TRect all = button->GetClientRect();
  EXPECT_EQ(PixelsOf(button, clBtnShadow, all), (Pixels{{11, 11}, {12, 11}, {11, 12}, {12, 12}}));
  // The highlight copy is shifted by one to cover (12, 12) to (13, 13), and the shadow then hides
  // (12, 12), leaving three pixels.
  EXPECT_EQ(PixelsOf(button, clBtnHighlight, all), (Pixels{{13, 12}, {12, 13}, {13, 13}}));
  EXPECT_TRUE(PixelsOf(button, clBlack, all).empty());
  // This point is inside the glyph but in its transparent part, so embossing must leave it alone.
  EXPECT_EQ(PixelAt(button, 9, 9), kBackground);
}

TEST_F(SpeedButtonTest, SecondFrameIsTheDisabledGlyph) {
  TSpeedButton* button = GlyphButton(Glyph({clBlack, clRed}));
  // The count follows from the shape of the bitmap: 16 pixels wide by 8 high makes two square
  // frames.
  EXPECT_EQ(button->GetNumGlyphs(), 2);
  button->SetEnabled(false);
  const TRect all = button->GetClientRect();
  EXPECT_EQ(PixelsOf(button, clRed, all), (Pixels{{11, 11}, {12, 11}, {11, 12}, {12, 12}}));
  // A glyph with its own disabled frame is drawn as it is, without the embossing used for single
  // frames.
  EXPECT_TRUE(PixelsOf(button, clBtnShadow, all).empty());
}

TEST_F(SpeedButtonTest, FlatButtonShowsItsFrameWhileHot) {
  TSpeedButton* button = MakeButton(10);
  button->SetFlat(true);
  EXPECT_EQ(PixelAt(button, 0, 0), kBackground);
  // No mouse button is pressed here; hovering alone brings up the raised frame, and leaving must
  // repaint the background over it.
  MouseAt(win::backend::MouseAction::Move, Screen(button, 5, 5));
  EXPECT_TRUE(button->GetMouseInControl());
  EXPECT_EQ(PixelAt(button, 0, 0), ColorToRGB(clBtnHighlight));
  MouseAt(win::backend::MouseAction::Move, Screen(button, 5, 60));
  EXPECT_FALSE(button->GetMouseInControl());
  EXPECT_EQ(PixelAt(button, 0, 0), kBackground);
}

}  // namespace
}  // namespace stdtest
