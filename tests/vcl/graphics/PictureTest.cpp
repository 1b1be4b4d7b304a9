/*
 * Checks how a TPicture picks a graphic class from a file name, owns its graphic and swaps it for
 * a bitmap on request. The loading test writes real files to a temporary directory and deletes
 * them at its end. The registry test changes the static list of formats that loading also depends
 * on, so it has to put the PNG entry back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "GraphicsTestSupport.h"

namespace vcl {
namespace {

using testing::SolidBitmap;

String TempPath(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return String(dir ? dir : "/tmp") + "/zu_picture_test_" + name;
}

TEST(PictureTest, LoadsFilesByTheirExtension) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(3, 2, clPurple));
  TPNGObject png;
  png.Assign(bitmap.get());
  const String path = TempPath("image.PNG");
  png.SaveToFile(path);
  TPicture picture;
  int changes = 0;
  picture.SetOnChange([&](TObject*) { ++changes; });
  picture.LoadFromFile(path);
  EXPECT_NE(dynamic_cast<TPNGObject*>(picture.GetGraphic()), nullptr);
  EXPECT_EQ(picture.GetWidth(), 3);
  EXPECT_EQ(changes, 1);

  // The content is a valid PNG, so the failure comes from the extension alone.
  const String unknown = TempPath("image.xyz");
  png.SaveToFile(unknown);
  EXPECT_THROW(picture.LoadFromFile(unknown), EInvalidGraphic);
  const String broken = TempPath("broken.png");
  bitmap->SaveToFile(broken);  // BMP bytes behind a PNG name
  EXPECT_THROW(picture.LoadFromFile(broken), EInvalidGraphic);
  EXPECT_EQ(picture.GetWidth(), 3);  // still the first picture
  for (const String& file : {path, unknown, broken}) std::remove(file.c_str());
}

TEST(PictureTest, FormatRegistry) {
  EXPECT_EQ(TPicture::FindFileFormat("JPG"), TJPEGImage::StaticClass());
  EXPECT_EQ(TPicture::FindFileFormat("bmp"), TBitmap::StaticClass());
  EXPECT_EQ(GraphicExtension(TPNGObject::StaticClass()), ".png");
  EXPECT_EQ(GraphicFileMask(TJPEGImage::StaticClass()), "*.jpg;*.jpeg");
  EXPECT_EQ(GraphicFilter(TPNGObject::StaticClass()),
            "All (*.png)|*.png|Portable Network Graphics (*.png)|*.png");
  TPicture::UnregisterGraphicClass(TPNGObject::StaticClass());
  EXPECT_EQ(TPicture::FindFileFormat("png"), nullptr);
  TPicture::RegisterFileFormat("png", "Portable Network Graphics", TPNGObject::StaticClass());
  // Registering the same extension again in another case must not add a second entry, or the mask
  // would list it twice. The pair of calls also restores the class removed above for later tests.
  TPicture::RegisterFileFormat("PNG", "Portable Network Graphics", TPNGObject::StaticClass());
  EXPECT_EQ(GraphicFileMask(TPNGObject::StaticClass()), "*.png");
}

TEST(PictureTest, GraphicIsCopiedAndBitmapReplacesOtherKinds) {
  std::unique_ptr<TBitmap> bitmap(SolidBitmap(2, 2, clAqua));
  TPicture picture;
  picture.SetGraphic(bitmap.get());
  ASSERT_NE(picture.GetGraphic(), bitmap.get());
  EXPECT_EQ(testing::PixelOf(picture.GetBitmap(), 1, 1), clAqua);
  TPNGObject png;
  picture.SetGraphic(&png);
  // Asking a picture that holds a PNG for its bitmap discards the PNG and installs an empty
  // bitmap, so the call changes the picture even though it reads like a getter.
  TBitmap* replaced = picture.GetBitmap();
  EXPECT_TRUE(replaced->GetEmpty());
  EXPECT_EQ(picture.GetGraphic(), replaced);
  picture.Assign(nullptr);
  EXPECT_EQ(picture.GetGraphic(), nullptr);
}

}  // namespace
}  // namespace vcl
