/*
 * Tests image lists from both sides: through the class, which cuts strips into frames, masks,
 * draws and streams them, and through the C-style functions that take only a handle. Strip
 * supplies a three-frame picture for most of the cutting and streaming tests, and drawing onto a
 * small bitmap shows which pixels are transparent. Other tests cover the link objects that report
 * changes and the rule that a failed read or an invalid index leaves the images alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GraphicsTestSupport.h"
#include "platform/rtl/Exception.h"
#include "platform/user/controls/ImageListHook.h"

namespace vcl {
namespace {

using testing::PixelOf;
using testing::SolidBitmap;

// A strip of 3 images of 4 x 4: red with a blue centre pixel, green, and all red.
std::unique_ptr<TBitmap> Strip() {
  std::unique_ptr<TBitmap> strip(SolidBitmap(12, 4, clRed));
  TCanvas* canvas = strip->GetCanvas();
  canvas->SetPixel(1, 1, clBlue);
  canvas->GetBrush()->SetColor(clLime);
  // Fills columns 4 to 7, the whole second frame, and leaves the first and third red.
  canvas->FillRect(Rect(4, 0, 8, 4));
  return strip;
}

TEST(ImageListTest, AddMaskedCutsFramesAndMasksTheExactColour) {
  TImageList list(4, 4);
  std::unique_ptr<TBitmap> strip = Strip();
  EXPECT_EQ(list.AddMasked(strip.get(), clNone), 0);
  // The result is the index of the first frame added. A 12-pixel strip gives three frames of 4, so
  // the second call returns 3 and the list holds 6.
  EXPECT_EQ(list.AddMasked(strip.get(), clRed), 3);
  EXPECT_EQ(list.GetCount(), 6);

  std::unique_ptr<TBitmap> dest(SolidBitmap(4, 4, clWhite));
  list.Draw(dest->GetCanvas(), 0, 0, 0);  // clNone: nothing is transparent
  EXPECT_EQ(PixelOf(dest.get(), 0, 0), clRed);
  EXPECT_EQ(PixelOf(dest.get(), 1, 1), clBlue);
  // The canvas still has the white brush from SolidBitmap, so this wipes the first drawing before
  // the masked one.
  dest->GetCanvas()->FillRect(Rect(0, 0, 4, 4));
  list.Draw(dest->GetCanvas(), 0, 0, 3);  // clRed: the red is transparent
  EXPECT_EQ(PixelOf(dest.get(), 0, 0), clWhite);
  EXPECT_EQ(PixelOf(dest.get(), 1, 1), clBlue);
  list.Draw(dest->GetCanvas(), 0, 0, 4);
  EXPECT_EQ(PixelOf(dest.get(), 2, 2), clLime);

  TBitmap narrow;
  // Three pixels are less than one frame of 4, so nothing can be cut and the result is -1.
  narrow.SetSize(3, 4);
  EXPECT_EQ(list.AddMasked(&narrow, clNone), -1);
}

TEST(ImageListTest, AddWithAMaskBitmap) {
  TImageList list(2, 1);
  std::unique_ptr<TBitmap> image(SolidBitmap(2, 1, clRed));
  std::unique_ptr<TBitmap> mask(SolidBitmap(2, 1, clBlack));
  // In the mask, black keeps a pixel and white makes it transparent, so only the left pixel is
  // drawn.
  mask->GetCanvas()->SetPixel(1, 0, clWhite);
  list.Add(image.get(), mask.get());
  std::unique_ptr<TBitmap> dest(SolidBitmap(2, 1, clYellow));
  list.Draw(dest->GetCanvas(), 0, 0, 0);
  EXPECT_EQ(PixelOf(dest.get(), 0, 0), clRed);
  EXPECT_EQ(PixelOf(dest.get(), 1, 0), clYellow);
  list.SetMasked(false);
  list.Draw(dest->GetCanvas(), 0, 0, 0);
  EXPECT_EQ(PixelOf(dest.get(), 1, 0), clBlack);  // masked pixels are stored black
}

TEST(ImageListTest, DisabledDrawsTheShapeEmbossed) {
  TImageList list(3, 3);
  std::unique_ptr<TBitmap> image(SolidBitmap(3, 3, clWhite));
  image->GetCanvas()->SetPixel(1, 1, clNavy);
  list.AddMasked(image.get(), clNone);
  std::unique_ptr<TBitmap> dest(SolidBitmap(5, 5, clRed));
  // The last argument draws the image disabled: the shape appears in the shadow colour at its own
  // place and in the highlight colour one pixel further right and down. The 5 x 5 target leaves
  // room for that shift.
  list.Draw(dest->GetCanvas(), 0, 0, 0, false);
  EXPECT_EQ(PixelOf(dest.get(), 1, 1), ColorToRGB(clBtnShadow));
  EXPECT_EQ(PixelOf(dest.get(), 2, 2), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(PixelOf(dest.get(), 0, 0), clRed);  // white is not part of the shape
}

// Replaces the drawing step with a log and paints nothing, so a test can tell whether a call came
// through DoDraw.
class TRecordingList : public TImageList {
 public:
  using TImageList::TImageList;
  String Calls;

 protected:
  void DoDraw(Integer Index, TCanvas*, Integer X, Integer Y, Cardinal Style,
              bool Enabled) override {
    // An entry reads index@x,y:style with "e" for enabled or "d" for disabled, so "0@1,2:0d;" is
    // image 0 at (1, 2), style 0, disabled.
    Calls += std::to_string(Index) + "@" + std::to_string(X) + "," + std::to_string(Y) + ":" +
             std::to_string(Style) + (Enabled ? "e" : "d") + ";";
  }
};

TEST(ImageListTest, DrawDispatchesToDoDrawButTheHandleDoesNot) {
  TRecordingList list(2, 2);
  std::unique_ptr<TBitmap> image(SolidBitmap(2, 2, clMaroon));
  list.AddMasked(image.get(), clNone);
  std::unique_ptr<TBitmap> dest(SolidBitmap(4, 4, clWhite));
  list.Draw(dest->GetCanvas(), 1, 2, 0, false);
  // The transparent drawing style reaches DoDraw as style 1, and leaving out the last argument
  // draws enabled.
  list.SetDrawingStyle(dsTransparent);
  list.Draw(dest->GetCanvas(), 0, 0, 0);
  EXPECT_EQ(list.Calls, "0@1,2:0d;0@0,0:1e;");
  // The override painted nothing, so the target is still white; the log alone shows the calls.
  EXPECT_EQ(PixelOf(dest.get(), 1, 2), clWhite);

  // Drawing by handle skips the override and really paints: the 2 x 2 image at (2, 2) reaches
  // pixel (3, 3).
  EXPECT_TRUE(
      win::ImageList_Draw(list.GetHandle(), 0, dest->GetCanvas()->GetHandle(), 2, 2, ILD_NORMAL));
  EXPECT_EQ(PixelOf(dest.get(), 3, 3), clMaroon);
  // The list holds one image, so index 5 is refused with false and no exception.
  EXPECT_FALSE(win::ImageList_Draw(list.GetHandle(), 5, dest->GetCanvas()->GetHandle(), 0, 0, 0));
  EXPECT_EQ(win::ImageList_GetImageCount(list.GetHandle()), 1);
  int cx = 0, cy = 0;
  EXPECT_TRUE(win::ImageList_GetIconSize(list.GetHandle(), &cx, &cy));
  EXPECT_EQ(cx, 2);

  // The built-in window classes reach the same path through their hook.
  dest->GetCanvas()->FillRect(Rect(0, 0, 4, 4));
  EXPECT_TRUE(win::DrawListImage(list.GetHandle(), 0, dest->GetCanvas()->GetHandle(), 0, 0));
  EXPECT_EQ(PixelOf(dest.get(), 0, 0), clMaroon);
  EXPECT_EQ(win::ListImageSize(list.GetHandle()), (win::SIZE{2, 2}));
}

TEST(ImageListTest, HandleOfAFreedListFindsNothing) {
  auto* list = TImageList::CreateSize(9, 9);
  // The handle is kept past the list's end on purpose. Lookups must then find nothing, and the
  // count is 0 instead of an access to freed memory.
  win::HIMAGELIST handle = list->GetHandle();
  EXPECT_EQ(FindImageList(handle), list);
  list->Free();
  EXPECT_EQ(FindImageList(handle), nullptr);
  EXPECT_EQ(win::ImageList_GetImageCount(handle), 0);
}

TEST(ImageListTest, ChangeLinks) {
  // Allocated on the heap so that the list can be freed while both links still exist.
  auto* list = new TImageList(nullptr);
  EXPECT_EQ(list->GetWidth(), 16);
  TChangeLink first, second;
  int firstCount = 0, secondCount = 0;
  first.SetOnChange([&](TObject* sender) {
    EXPECT_EQ(sender, list);
    ++firstCount;
  });
  second.SetOnChange([&](TObject*) { ++secondCount; });
  list->RegisterChanges(&first);
  list->RegisterChanges(&second);
  list->SetBkColor(clRed);
  // The second link has seen one change by now and must see no more; leaving also clears its
  // sender.
  list->UnRegisterChanges(&second);
  list->BeginUpdate();
  list->Clear();
  list->SetBkColor(clBlue);
  // Clear and the new colour are held back inside the bracket, so the count still stands at the
  // one change from before.
  EXPECT_EQ(firstCount, 1);
  list->EndUpdate();  // one change for the whole bracket
  EXPECT_EQ(firstCount, 2);
  EXPECT_EQ(secondCount, 1);
  EXPECT_EQ(second.GetSender(), nullptr);
  list->Free();
  EXPECT_EQ(first.GetSender(), nullptr);  // the link outlives its list safely
}

TEST(ImageListTest, ChangingTheSizeClears) {
  TImageList list(4, 4);
  std::unique_ptr<TBitmap> strip = Strip();
  list.AddMasked(strip.get(), clNone);
  // Setting the height it already has is no change, so the three images stay.
  list.SetHeight(4);
  EXPECT_EQ(list.GetCount(), 3);
  // A real change of size drops all images, since the stored ones no longer fit the new frame.
  list.SetWidth(8);
  EXPECT_EQ(list.GetCount(), 0);
}

// Opens the two streaming methods to the test and inherits the constructors.
class TDataList : public TImageList {
 public:
  using TImageList::ReadData;
  using TImageList::TImageList;
  using TImageList::WriteData;
};

TEST(ImageListTest, ImageDataRoundTripsAndDamagedDataIsRefused) {
  TDataList source(4, 4);
  std::unique_ptr<TBitmap> strip = Strip();
  source.AddMasked(strip.get(), clRed);
  TMemoryStream data;
  source.WriteData(data);

  // Starts with another size on purpose, because the size in the data has to replace it.
  TDataList loaded(16, 16);
  data.SetPosition(0);
  loaded.ReadData(data);
  EXPECT_EQ(loaded.GetCount(), 3);
  EXPECT_EQ(loaded.GetWidth(), 4);
  std::unique_ptr<TBitmap> dest(SolidBitmap(4, 4, clWhite));
  loaded.Draw(dest->GetCanvas(), 0, 0, 0);
  // White showing through at the red corner proves that the mask was streamed along with the
  // picture.
  EXPECT_EQ(PixelOf(dest.get(), 0, 0), clWhite);
  EXPECT_EQ(PixelOf(dest.get(), 1, 1), clBlue);

  const auto* bytes = static_cast<const Byte*>(data.Memory());
  // The cuts fall after 3 bytes, after 20 bytes and 10 bytes before the end, so reading breaks off
  // at different depths.
  for (Int64 length : {Int64(3), Int64(20), data.GetSize() - 10}) {
    TMemoryStream bad;
    bad.WriteBuffer(bytes, length);
    bad.SetPosition(0);
    EXPECT_ANY_THROW(loaded.ReadData(bad)) << length;
    // The three images from the good read must survive each failed one.
    EXPECT_EQ(loaded.GetCount(), 3);
  }
}

TEST(ImageListTest, GetBitmapDrawsOnTheBitmap) {
  TImageList list(4, 4);
  std::unique_ptr<TBitmap> strip = Strip();
  list.AddMasked(strip.get(), clRed);
  // Has no size yet; GetBitmap gives it the size of one image before drawing.
  TBitmap bitmap;
  EXPECT_TRUE(list.GetBitmap(0, &bitmap));
  EXPECT_EQ(bitmap.GetWidth(), 4);
  EXPECT_EQ(PixelOf(&bitmap, 1, 1), clBlue);
  EXPECT_EQ(PixelOf(&bitmap, 0, 0), clWhite);  // a new bitmap is white
  // Index 7 is past the three images. GetBitmap answers with false, while Delete raises.
  EXPECT_FALSE(list.GetBitmap(7, &bitmap));
  EXPECT_THROW(list.Delete(7), EInvalidOperation);
}

}  // namespace
}  // namespace vcl
