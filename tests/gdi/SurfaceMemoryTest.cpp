/*
 * Checks that surface memory is charged to one shared budget and that a request beyond it is
 * refused. The fixture sets the limit 4 MB above whatever is already in use, so each test measures
 * against its own baseline. Buffers and decoded images report a refusal by throwing, while
 * CreateDIBSection answers null and leaves an error code and a message behind.
 */
#include <gtest/gtest.h>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/LastError.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/SurfaceMemory.h"
#include "platform/gdi/codecs/Image.h"
#include "platform/rtl/Exception.h"

namespace {

using namespace win;

class SurfaceMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedLimit = gdi::GetSurfaceMemoryLimit();
    FBaseline = gdi::SurfaceMemoryInUse();
    gdi::SetSurfaceMemoryLimit(FBaseline + (4 << 20));
  }
  void TearDown() override {
    gdi::SetSurfaceMemoryLimit(FSavedLimit);
    // By now the locals of the test body are gone, so a surface that outlives its test shows up
    // here as a difference.
    EXPECT_EQ(gdi::SurfaceMemoryInUse(), FBaseline);
  }
  std::uint64_t FBaseline = 0;

 private:
  std::uint64_t FSavedLimit = 0;
};

HBITMAP DibSection(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  // A negative height asks for rows stored from the top down.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

TEST_F(SurfaceMemoryTest, BuffersAreCountedWhileTheyLive) {
  {
    gdi::SurfaceBuffer buffer(1 << 20, "a test buffer");
    EXPECT_EQ(gdi::SurfaceMemoryInUse(), FBaseline + (1 << 20));
    gdi::SurfaceBuffer copy = buffer;
    EXPECT_EQ(gdi::SurfaceMemoryInUse(), FBaseline + (2 << 20));
    copy.Resize(3 << 20, "a grown buffer");
    // 1 MB plus 3 MB lands exactly on the limit and is still granted. Counting the copy's old 1 MB
    // beside its new 3 MB would come to 5 MB and be refused.
    EXPECT_EQ(gdi::SurfaceMemoryInUse(), FBaseline + (4 << 20));
    EXPECT_EQ(copy.data()[(3 << 20) - 1], 0);
  }
  EXPECT_EQ(gdi::SurfaceMemoryInUse(), FBaseline);
}

TEST_F(SurfaceMemoryTest, ARequestOverTheBudgetIsRefusedWithItsSize) {
  gdi::SurfaceBuffer held(3 << 20, "a test buffer");
  try {
    gdi::SurfaceBuffer refused(2 << 20, "a 1024 x 512 bitmap");
    FAIL() << "no refusal";
  } catch (const vcl::EOutOfResources& e) {
    EXPECT_EQ(e.Message().substr(0, 51), "a 1024 x 512 bitmap needs 2 MB of picture memory, o");
    // What other tests of the program keep counts too; this test holds 3 MB of it.
    const std::uint64_t inUse = (gdi::SurfaceMemoryInUse() + (1 << 20) - 1) >> 20;
    // The message rounds up to whole megabytes: 3 MB and one byte reads as 4.
    EXPECT_NE(e.Message().find("(" + std::to_string(inUse) + " MB in use)"), std::string::npos)
        << e.Message();
  }
  EXPECT_THROW(held.Resize(5 << 20, "a grown buffer"), vcl::EOutOfResources);
  // A refused resize leaves the buffer at its former size.
  EXPECT_EQ(held.size(), std::size_t(3) << 20);
  EXPECT_THROW(gdi::RequireSurfaceMemory(2 << 20, "a picture"), vcl::EOutOfResources);
}

TEST_F(SurfaceMemoryTest, SystemCallsAnswerNullAndSayWhy) {
  SetLastError(ERROR_SUCCESS);
  // 2000 * 2000 * 4 bytes is 16,000,000, far over the 4 MB left; the 500 x 500 section below needs
  // 1,000,000.
  EXPECT_EQ(DibSection(2000, 2000), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
  EXPECT_EQ(gdi::LastSurfaceRefusal().substr(0, 26), "a 2000 x 2000 bitmap needs");
  HBITMAP fits = DibSection(500, 500);
  ASSERT_NE(fits, nullptr);
  DeleteObject(fits);
}

TEST_F(SurfaceMemoryTest, DecodedImagesComeFromTheBudget) {
  codecs::PngHeader rgba;
  rgba.ColorType = codecs::ctRgbAlpha;
  EXPECT_THROW(codecs::Image(1500, 1000, rgba), vcl::EOutOfResources);
  const codecs::Image image(500, 500, rgba);
  EXPECT_EQ(gdi::SurfaceMemoryInUse(), FBaseline + 500 * 500 * 4);
  // A pixel nobody has written is opaque.
  EXPECT_EQ(image.AlphaAt(499, 499), 255);
}

}  // namespace
