// TFont keeps the system fonts of its recent descriptions: switching back reuses them, the number
// kept is bounded, and every one goes with the font.

#include <gtest/gtest.h>

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/vcl/graphics/Font.h"

namespace vcl {
namespace {

bool Alive(win::HFONT font) { return win::GetObjectType(font) == win::OBJ_FONT; }

TEST(FontHandlesTest, SwitchingBackToAStyleReusesItsLiveHandle) {
  TFont font;
  const win::HFONT regular = font.GetHandle();
  font.SetStyle({fsBold});
  const win::HFONT bold = font.GetHandle();
  EXPECT_NE(bold, regular);
  EXPECT_TRUE(Alive(regular));

  font.SetStyle({});
  EXPECT_FALSE(font.HandleAllocated());
  EXPECT_EQ(font.GetHandle(), regular);
  win::LOGFONTA description;
  ASSERT_EQ(win::GetObjectA(regular, sizeof(description), &description), int(sizeof(description)));
  EXPECT_EQ(description.lfWeight, win::FW_NORMAL);
  font.SetStyle({fsBold});
  EXPECT_EQ(font.GetHandle(), bold);
}

TEST(FontHandlesTest, KeptHandlesAreBoundedAndFreedWithTheFont) {
  const std::size_t before = win::gdi::LiveObjectCount();
  auto* font = new TFont;
  const win::HFONT first = font->GetHandle();
  for (Integer size = 9; size <= 40; ++size) {
    font->SetSize(size);
    font->GetHandle();
  }
  EXPECT_LT(win::gdi::LiveObjectCount() - before, 10u) << "32 descriptions, few kept";
  EXPECT_FALSE(Alive(first)) << "the oldest was let go";
  font->Free();
  EXPECT_EQ(win::gdi::LiveObjectCount(), before);
}

TEST(FontHandlesTest, AnAdoptedHandleThatWasKeptStaysAliveWhileInUse) {
  TFont font;
  const win::HFONT regular = font.GetHandle();
  font.SetStyle({fsBold});
  font.GetHandle();
  font.SetHandle(regular);  // adopts the handle it kept for the regular style
  EXPECT_TRUE(font.GetStyle().Empty());
  EXPECT_EQ(font.GetHandle(), regular);
  for (Integer size : {9, 10, 11, 8}) {
    font.SetSize(size);
    EXPECT_TRUE(Alive(font.GetHandle())) << size;
  }
}

}  // namespace
}  // namespace vcl
