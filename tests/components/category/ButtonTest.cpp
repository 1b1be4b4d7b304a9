// The owner-drawn button: its frames, push groups, clicks, painting and children.

#include <stdexcept>

#include "components/category/CategoryFixture.h"
#include "platform/classes/FormWriter.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/user/Window.h"
#include "platform/user/WindowStyles.h"
#include "platform/user/controls/Button.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"

namespace zutest {
namespace {

// Seven 20 x 20 frames, each in a colour of its own (frame k is kFrames[k]); fuchsia corners are
// transparent.
constexpr TColor kFrames[7] = {clGray, clRed, clLime, clBlue, clYellow, clAqua, clTeal};

// Fixture for the button tests. PlaceButton puts a button on the form, GiveFrames gives it a strip
// of coloured frames, and Offset asks the button which part of the strip it would draw. A test can
// therefore check the chosen frame twice, by its offset and by the colour the backend shows.
class ButtonTest : public CategoryTest {
 protected:
  // The parent is the form whatever the owner, so Owner changes only who frees the button and
  // which push group it belongs to. The window is created here, but no messages are pumped.
  TZuButton* PlaceButton(Integer Left = 20, Integer Top = 20, TComponent* Owner = nullptr) {
    auto* button = new TZuButton(Owner ? Owner : FForm);
    button->SetParent(FForm);
    button->SetBounds(Left, Top, 90, 30);
    button->HandleNeeded();
    return button;
  }
  // Frames is 4 or 7: OwnerDrawFocus is switched on only for seven, and the button divides the
  // strip by that setting. The strip is a local bitmap that is gone on return, yet later shots
  // still show its frames, so the picture must not depend on it.
  static void GiveFrames(TZuButton* Button, Integer Frames) {
    TBitmap strip;
    strip.SetSize(20 * Frames, 20);
    for (Integer k = 0; k < Frames; ++k) {
      strip.GetCanvas()->GetBrush()->SetColor(kFrames[k]);
      strip.GetCanvas()->FillRect(TRect{20 * k, 0, 20 * k + 20, 20});
      // Only the bottom left pixel of each frame is fuchsia, so a sample at the centre (10, 10)
      // still reads the frame's own colour.
      strip.GetCanvas()->SetPixel(20 * k, 19, clFuchsia);
    }
    strip.SetTransparentColor(clFuchsia);
    strip.SetTransparent(true);
    Button->SetOwnerDrawFocus(Frames == 7);
    Button->GetPicture()->SetGraphic(&strip);
  }
  // The offset is in pixels from the left of the strip, so frame 3 of 20-pixel frames gives 60.
  // The width is fetched only because the call returns both.
  static Integer Offset(TZuButton* Button) {
    Integer offset = 0, width = 0;
    Button->GetBitmapPosSize(offset, width);
    return offset;
  }
};

TEST_F(ButtonTest, TheWindowIsOwnerDrawnAndStaysSoWhenTheDefaultLookMoves) {
  TZuButton* button = PlaceButton();
  auto* other = new TButton(FForm);
  other->SetParent(FForm);
  other->SetBounds(200, 20, 75, 25);
  // Read from the window afresh at each call, because focus changes may rewrite the style between
  // checks.
  const auto style = [&] {
    return win::DWORD(win::GetWindowLongA(button->GetHandle(), win::GWL_STYLE));
  };
  // Comparing with the mask itself demands every one of its bits, while other style bits may be
  // set or not.
  EXPECT_EQ(style() & 0x200000Bu, 0x200000Bu);
  EXPECT_TRUE(button->GetControlStyle().Contains(csAcceptsControls));
  EXPECT_TRUE(button->GetControlStyle().Contains(csReplicatable));
  EXPECT_TRUE(button->GetControlStyle().Contains(csReflector));

  button->SetFocus();
  Pump();
  EXPECT_TRUE(button->GetActiveLook());
  other->SetFocus();
  Pump();
  EXPECT_FALSE(button->GetActiveLook());
  // The button types are numbers inside one field, not separate flags, so the whole field is
  // compared. A default look written over it would change the number and lose the owner drawing.
  EXPECT_EQ(style() & win::BS_TYPEMASK, win::DWORD(win::BS_OWNERDRAW));
}

// The strip's 280 pixels are divided by the frame count: 280 / 7 = 40 with focused frames, 280 / 4
// = 70 without. The second width is checked with no call to RecalculateSize, so changing
// OwnerDrawFocus must resize by itself.
TEST_F(ButtonTest, APictureStripSizesTheButtonToOneFrame) {
  TZuButton* button = PlaceButton();
  TBitmap strip;
  strip.SetSize(280, 30);
  button->SetOwnerDrawFocus(true);
  button->GetPicture()->SetGraphic(&strip);
  button->RecalculateSize();
  EXPECT_EQ(button->GetWidth(), 40);
  EXPECT_EQ(button->GetHeight(), 30);
  button->SetOwnerDrawFocus(false);
  EXPECT_EQ(button->GetWidth(), 70);
}

// Frame 0 is the disabled one, 1 to 3 are normal, hot and pushed, and 4 to 6 are the same three
// for the active button. With four frames the active states fall back to 1 to 3. Pushed wins over
// hot, and disabled wins over everything.
TEST_F(ButtonTest, EachStateShowsItsFrame) {
  TZuButton* button = PlaceButton();
  auto* other = new TButton(FForm);
  other->SetParent(FForm);
  other->SetBounds(200, 20, 75, 25);
  struct Case {
    bool enabled, hot, pushed, active;
    Integer seven, four;  // the frame index with seven and with four frames
  };
  const Case cases[] = {
      {true, false, false, false, 1, 1}, {true, true, false, false, 2, 2},
      {true, true, true, false, 3, 3},   {true, false, false, true, 4, 1},
      {true, true, false, true, 5, 2},   {true, false, true, true, 6, 3},
      {false, true, true, true, 0, 0},
  };
  for (Integer frames : {7, 4}) {
    GiveFrames(button, frames);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << frames << " frames, case " << (&c - cases));
      // The last case of the previous round left the button disabled, and a disabled window cannot
      // take the focus that a later step may give it.
      button->SetEnabled(true);
      button->SetPushButton(false);  // releases
      button->SetPushButton(true);
      button->SetPushed(c.pushed);
      (c.active ? static_cast<TWinControl*>(button) : other)->SetFocus();
      // The hot state is set by message, so the real pointer need not move. It comes after the
      // focus change, so that the state under test is the last one given.
      button->Perform(c.hot ? CM_MOUSEENTER : CM_MOUSELEAVE, 0, 0);
      // Disabling comes last, so the disabled case first receives the hot, pushed and active
      // states that it has to override.
      button->SetEnabled(c.enabled);
      Pump();
      const Integer index = frames == 7 ? c.seven : c.four;
      // For the hot and active case, seven frames give index 5, offset 100 and clAqua, while four
      // frames give index 2, offset 40 and clLime.
      EXPECT_EQ(Offset(button), 20 * index);
      EXPECT_EQ(Shot(button).At(10, 10), kFrames[index]);
    }
  }
}

// All three buttons belong to the form, and a and b keep the same group index, so only c stands
// apart. Clicking c leaves a down, and clicking b releases a.
TEST_F(ButtonTest, PushingOneButtonReleasesTheOthersOfItsOwnerAndGroup) {
  TZuButton* a = PlaceButton(10, 10);
  TZuButton* b = PlaceButton(110, 10);
  TZuButton* c = PlaceButton(210, 10);
  c->SetGroupIndex(1);
  std::vector<std::string> pushes;
  for (TZuButton* button : {a, b, c}) {
    // The handler reads the state at the moment of the event, so the recorded words also prove
    // that the state has changed before the event is fired.
    button->FOnPush = [&pushes, a, b](TObject* sender) {
      auto* pushed = static_cast<TZuButton*>(sender);
      pushes.push_back(std::string(sender == a   ? "a"
                                   : sender == b ? "b"
                                                 : "c") +
                       (pushed->GetPushed() ? " down" : " up"));
    };
  }
  Click(a, TPoint{45, 15});
  Click(c, TPoint{45, 15});
  Click(b, TPoint{45, 15});
  // The order matters: the old button reports its release before the new one reports its push.
  EXPECT_EQ(pushes, (std::vector<std::string>{"a down", "c down", "a up", "b down"}));
  Click(b, TPoint{45, 15});
  EXPECT_TRUE(b->GetPushed()) << "a second click does not release it";

  // Pressed on a, released outside it: not pushed.
  const TPoint inside = a->ClientToScreen(TPoint{45, 15});
  Mouse(win::backend::MouseAction::Move, inside);
  Mouse(win::backend::MouseAction::ButtonDown, inside);
  // The button is 30 pixels high, so 200 further down is well outside it. The release there must
  // neither push a nor release b.
  Mouse(win::backend::MouseAction::Move, TPoint{inside.x, inside.y + 200});
  Mouse(win::backend::MouseAction::ButtonUp, TPoint{inside.x, inside.y + 200});
  EXPECT_FALSE(a->GetPushed());
  EXPECT_TRUE(b->GetPushed());

  // Without an owner there are no siblings to search, and pushing must cope with that. Nothing
  // else would free this button, so the test does.
  auto* loose = new TZuButton(nullptr);  // no owner: a group of its own
  loose->SetPushed(true);
  EXPECT_TRUE(loose->GetPushed());
  loose->Free();
}

TEST_F(ButtonTest, ADoubleClickIsTwoClicksEachWithTheSound) {
  TZuButton* button = PlaceButton();
  Integer clicks = 0;
  button->FOnClick = [&](TObject*) { ++clicks; };
  Click(button, TPoint{45, 15});
  // Windows reports the second press of a double click with a message of its own, so a button that
  // handled only plain presses would count one click here.
  Click(button, TPoint{45, 15});  // at once, at the same place: a double click
  EXPECT_EQ(clicks, 2);
  using Sound = std::pair<std::string, win::DWORD>;
  EXPECT_EQ(Sounds(), (std::vector<Sound>{{"#1001", 0x40005}, {"#1001", 0x40005}}));
  button->SetPlaySound(false);
  Click(button, TPoint{45, 15});
  // Sounds returns everything recorded so far, so an unchanged count of two means that the third
  // click was silent.
  EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(ButtonTest, TheCaptionTakesTheColourOfTheStateAndTheFocusRectangleItsInsets) {
  TZuButton* button = PlaceButton();
  button->SetCaption("WWWWWWWWWWWWWWWWWWWW");  // wider than the button, centred: cut both sides
  button->SetColorNormal(clRed);
  button->SetColorDisabled(clBlue);
  // Searches a whole column, because the rows that a letter's strokes cross depend on the font.
  const auto inkAt = [&](TColor colour, Integer x) {
    const auto shot = Shot(button);
    for (Integer y = 0; y < shot.Height; ++y)
      if (shot.At(x, y) == colour) return true;
    return false;
  };
  EXPECT_TRUE(inkAt(clRed, 3));
  // Column 86 mirrors column 3 in a button 90 wide (89 - 3), so ink in both shows a centred
  // caption cut at either side.
  EXPECT_TRUE(inkAt(clRed, 86));
  button->SetEnabled(false);
  EXPECT_TRUE(inkAt(clBlue, 45));
  EXPECT_FALSE(inkAt(clRed, 45));

  // Active, no picture: the dotted focus rectangle two pixels inside the edge.
  auto* other = new TButton(FForm);
  other->SetParent(FForm);
  other->SetBounds(200, 20, 75, 25);
  // The focus goes elsewhere first, to get a count without the rectangle, and the empty caption
  // keeps letters out of the two columns compared.
  other->SetFocus();
  button->SetEnabled(true);
  button->SetCaption("");
  const auto dotted = [&] {
    const auto shot = Shot(button);
    Integer dots = 0;
    // The rectangle's left side runs down column 2, and column 3 lies just inside it. A row where
    // the two differ is a dot, and rows 2 to 27 leave out the two-pixel inset at top and bottom.
    for (Integer y = 2; y < 28; ++y) dots += shot.At(2, y) != shot.At(3, y);
    return dots;
  };
  EXPECT_EQ(dotted(), 0);
  button->SetFocus();
  EXPECT_GT(dotted(), 5);
  // Active with a picture of focused frames: the picture shows the focus.
  GiveFrames(button, 7);
  // Frame 4 is the active button's normal frame. The sample lies in column 2, where the dots were
  // counted before.
  EXPECT_EQ(Shot(button).At(2, 10), kFrames[4]);
}

TEST_F(ButtonTest, TheParentShowsThroughTheTransparentPixels) {
  TZuButton* button = PlaceButton();
  GiveFrames(button, 4);
  const auto shot = Shot(button);
  EXPECT_EQ(shot.At(10, 10), kFrames[1]);
  // (0, 19) is the fuchsia pixel of the frame shown, so the form's colour must appear in its
  // place.
  EXPECT_EQ(shot.At(0, 19), kFormColor);
}

// A panel whose painting fails on demand, with an error no window procedure catches.
class TFailingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  // Off at first, so that the panel can be created and painted normally before the test makes it
  // fail.
  bool Fail = false;

 protected:
  void Dispatch(TMessage& Message) override {
    if (Fail && Message.Msg == win::WM_PAINT) throw std::runtime_error("the parent cannot paint");
    TPanel::Dispatch(Message);
  }
};

// A transparent button has its parent paint into the button's device context. This checks that an
// exception from that paint still leaves the parent's style and the context's origin as they were.
TEST_F(ButtonTest, ParentStyleAndOriginComeBackWhenTheParentFailsToPaint) {
  auto* panel = new TFailingPanel(FForm);
  panel->SetParent(FForm);
  panel->SetBounds(0, 0, 300, 200);
  auto* button = new TZuButton(FForm);
  button->SetParent(panel);
  button->SetBounds(30, 40, 90, 30);
  button->HandleNeeded();
  // Handles the pending paints while the panel still works, so that the only failing paint is the
  // one asked for below.
  Pump();
  const win::HWND parent = panel->GetHandle();
  // The clipping bit is forced on and the full style remembered, so a bit left off after the
  // failure shows up in the comparison.
  const win::LONG style = win::GetWindowLongA(parent, win::GWL_STYLE) | win::WS_CLIPSIBLINGS;
  win::SetWindowLongA(parent, win::GWL_STYLE, style);

  TBitmap target;
  target.SetSize(90, 30);
  const win::HDC dc = target.GetCanvas()->GetHandle();
  panel->Fail = true;
  EXPECT_THROW(button->Perform(win::WM_PAINT, reinterpret_cast<win::WPARAM>(dc), 0),
               std::runtime_error);
  panel->Fail = false;
  EXPECT_EQ(win::GetWindowLongA(parent, win::GWL_STYLE), style);
  // Started at -1, which differs from the expected 0, so a call that wrote nothing would fail the
  // checks.
  win::POINT origin{-1, -1};
  win::GetWindowOrgEx(dc, &origin);
  EXPECT_EQ(origin.x, 0);
  EXPECT_EQ(origin.y, 0);
}

// A label has no window and is moved to the button's child holder, while a windowed child stays
// with the button itself.
TEST_F(ButtonTest, GraphicChildrenGoToTheHolderAndMoveWithThePressedLook) {
  TZuButton* button = PlaceButton();
  auto* label = new TLabel(FForm);
  label->SetName("Inside");
  label->SetParent(button);
  label->SetAutoSize(false);
  label->SetTransparent(false);
  // Opaque purple makes the label a solid block over pixels 10 to 17 in both directions, so (10,
  // 10) is its first pixel and (18, 18) lies just outside.
  label->SetColor(clPurple);
  label->SetCaption("");
  label->SetBounds(10, 10, 8, 8);
  auto* windowed = new TButton(FForm);
  windowed->SetParent(button);
  windowed->SetBounds(50, 5, 30, 20);
  EXPECT_EQ(label->GetParent(), button->GetChildHolder());
  EXPECT_EQ(windowed->GetParent(), button);
  EXPECT_NO_THROW(windowed->HandleNeeded());

  EXPECT_EQ(Shot(button).At(10, 10), clPurple);
  EXPECT_NE(Shot(button).At(18, 18), clPurple);
  button->SetPushed(true);
  const auto pushed = Shot(button);
  EXPECT_NE(pushed.At(10, 10), clPurple);
  // Both samples have swapped, which holds for a shift of one to eight pixels right and down. The
  // test thus does not fix the exact distance.
  EXPECT_EQ(pushed.At(18, 18), clPurple);
  EXPECT_EQ(label->GetLeft(), 10) << "back in place after the paint";
  EXPECT_NE(WriteComponentToText(FForm).find("object Inside: TLabel"), String::npos)
      << "a held control is still written with the form";
}

// A press captures the mouse and the release gives it back. Losing the capture must not count as
// leaving, or the button would flicker and report a leave under a resting pointer.
TEST_F(ButtonTest, TheCaptureReturnedAfterAClickIsNoLeaveWhileThePointerStaysOver) {
  TZuButton* button = PlaceButton();
  Integer enters = 0, leaves = 0;
  button->FOnMouseEnter = [&](TObject*) { ++enters; };
  button->FOnMouseLeave = [&](TObject*) { ++leaves; };
  Click(button, TPoint{45, 15});
  EXPECT_TRUE(button->GetHot());
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(leaves, 0);
  // A real move off the button must still report the leave, exactly once.
  MoveTo(FForm, TPoint{400, 400});
  EXPECT_FALSE(button->GetHot());
  EXPECT_EQ(leaves, 1);
}

}  // namespace
}  // namespace zutest
