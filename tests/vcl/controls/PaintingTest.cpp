/*
 * Checks what ends up on the form's surface and which messages controls get on the way: clipping
 * around children, painting at an offset, double buffering, reflected notifications and scrolling.
 * The painting tests set up the controls, invalidate where needed, run Pump so that the queued
 * paint happens, and then read single pixels back in form coordinates.
 */
#include "platform/gdi/ClipApi.h"
#include "platform/gdi/SurfaceMemory.h"
#include "platform/user/controls/Notifications.h"
#include "platform/user/controls/OwnerDraw.h"
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

using PaintingTest = VclTest;

// Pixels read back hold red in the high colour byte, while a TColor holds it in the low one. The
// values can't be swapped for clRed, clBlue and clLime.
constexpr std::uint32_t kRedPixel = 0x00FF0000;
constexpr std::uint32_t kBluePixel = 0x000000FF;
constexpr std::uint32_t kLimePixel = 0x0000FF00;

TEST_F(PaintingTest, TheFormsPaintIsClippedByOpaqueGraphicAndWindowedChildren) {
  TForm* form = ShowForm(200, 100);
  auto* opaque = new TTestGraphic(form);
  opaque->SetParent(form);
  opaque->SetBounds(10, 10, 20, 20);
  opaque->SetOpaque(true);
  opaque->SetColor(clBlue);
  auto* windowed = new TTestWinControl(form);
  windowed->SetParent(form);
  windowed->SetBounds(100, 10, 20, 20);
  windowed->SetColor(clLime);
  // Each field starts as the opposite of what is expected, so a paint handler that never runs
  // fails the test.
  struct Probe {
    bool opaqueVisible = true;
    bool windowedVisible = true;
    bool freeVisible = false;
  } probe;
  form->FOnPaint = [&](TObject*) {
    win::HDC dc = form->GetCanvas()->GetHandle();
    probe.opaqueVisible = win::PtVisible(dc, 15, 15);
    probe.windowedVisible = win::PtVisible(dc, 105, 15);
    probe.freeVisible = win::PtVisible(dc, 60, 60);
    form->GetCanvas()->GetBrush()->SetColor(clRed);
    // Fills the whole client area on purpose: only the clipping keeps the red off the two
    // children.
    form->GetCanvas()->FillRect(form->GetClientRect());
  };
  form->Invalidate();
  Pump();
  EXPECT_FALSE(probe.opaqueVisible);
  EXPECT_FALSE(probe.windowedVisible);
  EXPECT_TRUE(probe.freeVisible);
  EXPECT_EQ(PixelAt(backend_, form, 60, 60), kRedPixel);
  EXPECT_EQ(PixelAt(backend_, form, 15, 15), kBluePixel);
  EXPECT_EQ(PixelAt(backend_, form, 105, 15), kLimePixel);
}

TEST_F(PaintingTest, AGraphicControlPaintsAtItsOffsetClippedToItself) {
  TForm* form = ShowForm(200, 100);
  auto* graphic = new TTestGraphic(form);
  graphic->SetParent(form);
  graphic->SetBounds(50, 40, 10, 10);
  graphic->SetColor(clBlue);
  graphic->SetOpaque(true);
  Pump();
  const int paints = graphic->Paints;
  EXPECT_GT(paints, 0);
  EXPECT_EQ(PixelAt(backend_, form, 50, 40), kBluePixel);
  // The last pixel inside is 50 + 10 - 1 = 59 across and 40 + 10 - 1 = 49 down; x = 60 and x = 49
  // are the first ones outside.
  EXPECT_EQ(PixelAt(backend_, form, 59, 49), kBluePixel);
  EXPECT_NE(PixelAt(backend_, form, 60, 49), kBluePixel);
  EXPECT_NE(PixelAt(backend_, form, 49, 40), kBluePixel);
  // Repaint paints before it returns, so no Pump is needed and the count rises by exactly one.
  graphic->Repaint();
  EXPECT_EQ(graphic->Paints, paints + 1);
}

TEST_F(PaintingTest, ADoubleBufferedControlErasesAndPaintsOffScreen) {
  TForm* form = ShowForm(200, 100);
  auto* control = new TTestWinControl(form);
  control->SetParent(form);
  control->SetBounds(10, 10, 30, 30);
  control->SetColor(clLime);
  control->SetDoubleBuffered(true);
  MessageLog log(control);
  control->Invalidate();
  Pump();
  const auto erases = log.Of(win::WM_ERASEBKGND);
  ASSERT_FALSE(erases.empty());
  // Equal parameters mark an erase into the off-screen bitmap: the same device context is passed
  // in both.
  EXPECT_EQ(erases.back().WParam, win::WPARAM(erases.back().LParam));
  EXPECT_EQ(PixelAt(backend_, form, 20, 20), kLimePixel);
}

TEST_F(PaintingTest, ADoubleBufferedControlBuffersOnlyItsVisiblePart) {
  TForm* form = ShowForm(200, 100);
  auto* control = new TTestWinControl(form);
  control->SetParent(form);
  // The control reaches from x = -1000000000 to 1000000000 and starts at y = 30, so the 200 by 100
  // client area shows only 200 by 70 pixels of it. At 4 bytes each that is 56000 bytes, well
  // within the 4 MiB allowed below.
  control->SetBounds(-1000000000, 30, 2000000000, 1000000000);
  control->SetColor(clLime);
  control->SetDoubleBuffered(true);
  const std::uint64_t saved = win::gdi::GetSurfaceMemoryLimit();
  // Far less than the control's client area; more than the window's.
  win::gdi::SetSurfaceMemoryLimit(win::gdi::SurfaceMemoryInUse() + (4 << 20));
  control->Invalidate();
  Pump();
  win::gdi::SetSurfaceMemoryLimit(saved);
  EXPECT_EQ(PixelAt(backend_, form, 20, 50), kLimePixel);
  EXPECT_EQ(PixelAt(backend_, form, 199, 99), kLimePixel);
  // This point is above the control's top at y = 30.
  EXPECT_NE(PixelAt(backend_, form, 20, 20), kLimePixel);
}

TEST_F(PaintingTest, ChildNotificationsAreReflectedToTheChildControl) {
  TForm* form = ShowForm();
  auto* child = new TTestWinControl(form);
  child->SetParent(form);
  const win::HWND childWindow = child->GetHandle();
  MessageLog log(child);

  // The form receives the message, but the window in LParam is the child's, so the child must see
  // it as CN_COMMAND with the 7 unchanged.
  win::SendMessageA(form->GetHandle(), win::WM_COMMAND, 7,
                    reinterpret_cast<win::LPARAM>(childWindow));
  win::NMHDR note;
  note.hwndFrom = childWindow;
  note.code = win::NM_CLICK;
  // SendMessageA returns only after handling, so a pointer to a local struct is good here, and the
  // child gets that very address.
  win::SendMessageA(form->GetHandle(), win::WM_NOTIFY, 0, reinterpret_cast<win::LPARAM>(&note));
  win::DRAWITEMSTRUCT item;
  item.CtlType = win::ODT_BUTTON;
  item.hwndItem = childWindow;
  win::SendMessageA(form->GetHandle(), win::WM_DRAWITEM, 0, reinterpret_cast<win::LPARAM>(&item));

  ASSERT_EQ(log.Of(CN_COMMAND).size(), 1u);
  EXPECT_EQ(log.Of(CN_COMMAND)[0].WParam, 7u);
  ASSERT_EQ(log.Of(CN_NOTIFY).size(), 1u);
  EXPECT_EQ(log.Of(CN_NOTIFY)[0].LParam, reinterpret_cast<win::LPARAM>(&note));
  EXPECT_EQ(log.Of(CN_DRAWITEM).size(), 1u);
}

TEST_F(PaintingTest, ScrollByMovesGraphicChildrenByFieldsAndWindowedOnesWithTheWindow) {
  TForm* form = ShowForm(200, 100);
  auto* graphic = new TTestGraphic(form);
  graphic->SetParent(form);
  graphic->SetBounds(10, 10, 10, 10);
  auto* windowed = new TTestWinControl(form);
  windowed->SetParent(form);
  windowed->SetBounds(50, 50, 10, 10);
  form->ScrollBy(5, -7);
  // Both kinds of child move by the same amount: 10 + 5 = 15 and 10 - 7 = 3 here, 50 + 5 = 55 and
  // 50 - 7 = 43 for the windowed one.
  EXPECT_EQ(graphic->GetBoundsRect(), Rect(15, 3, 25, 13));
  EXPECT_EQ(windowed->GetBoundsRect(), Rect(55, 43, 65, 53));
}

}  // namespace
}  // namespace vcltest
