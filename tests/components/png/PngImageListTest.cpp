/*
 * Checks an image list that follows a PNG collection in two ways: it keeps composed copies in its
 * handle, read by HandlePixel, and its Draw method paints from the PNG in the collection, read by
 * DrawnPixel. Many tests set the two against each other, since they can differ. Rebuilds are
 * observed through OnChange counters, where linking a list to a filled collection already counts
 * as one. Tests hand their components to the fixture, which frees them in reverse order of
 * creation.
 */
#include "components/png/PngFixture.h"
#include "platform/classes/Streams.h"
#include "platform/vcl/graphics/ImageListApi.h"
#include "src/png/ZuPngFunctions.h"

namespace zutest {
namespace {

using zu::TZuPngImageCollection;
using zu::TZuPngImageList;

class PngImageListTest : public PngFixture {
 protected:
  void TearDown() override {
    // Goes from the front, which Own fills, so lists are freed before the collection they are
    // linked to.
    for (vcl::TComponent* component : Owned) component->Free();
    PngFixture::TearDown();
  }
  template <class T>
  T* Own(T* Component) {
    // Inserting at the front puts the newest component first. A test that frees one itself must
    // also take it out of Owned, or TearDown would free it again.
    Owned.insert(Owned.begin(), Component);
    return Component;
  }
  // A 16 x 16 list linked to the collection, counting its changes in Changes.
  TZuPngImageList* LinkedList(TZuPngImageCollection* Collection, int& Changes) {
    auto* list = Own(new TZuPngImageList(nullptr));
    // The handler is set before linking, so the rebuild that linking causes is counted and tests
    // start from 1. It holds a reference to the counter, which must outlive the list; the
    // fixture's fields do.
    list->SetOnChange([&Changes](vcl::TObject*) { ++Changes; });
    list->SetPngImageCollection(Collection);
    return list;
  }

  std::vector<vcl::TComponent*> Owned;
  int Changes = 0;
  int OtherChanges = 0;
};

TEST_F(PngImageListTest, EachPngBecomesAnImageComposedOnTheButtonFace) {
  auto* collection = Own(MakeCollection({vcl::clRed, vcl::clLime, vcl::clBlue}, 200));
  TZuPngImageList* list = LinkedList(collection, Changes);
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(Changes, 1);
  // The clear column shows the face; the rest the colour at alpha 200 over it.
  EXPECT_EQ(HandlePixel(list, 0, 0, 5), vcl::ColorToRGB(vcl::clBtnFace));
  EXPECT_EQ(HandlePixel(list, 0, 5, 5), Over(vcl::clRed, 200, vcl::clBtnFace));
  EXPECT_EQ(HandlePixel(list, 2, 5, 5), Over(vcl::clBlue, 200, vcl::clBtnFace));
  // Drawing through the list blends the PNG itself over what the canvas shows.
  EXPECT_EQ(DrawnPixel(list, 1, 0, 5, true, vcl::clNavy), vcl::clNavy);
  // The background is navy here and not the button face, which shows that the composed copy in the
  // handle was not used.
  EXPECT_EQ(DrawnPixel(list, 1, 5, 5, true, vcl::clNavy), Over(vcl::clLime, 200, vcl::clNavy));
}

TEST_F(PngImageListTest, AMaskColourMakesItsExactPixelsTransparent) {
  auto* collection = Own(MakeCollection({vcl::clRed, vcl::clFuchsia}));
  TZuPngImageList* list = LinkedList(collection, Changes);
  list->SetMaskColor(vcl::clFuchsia);
  EXPECT_EQ(Changes, 2) << "a new mask colour rebuilds the copies";
  // The clear column is composed on fuchsia and masked out; a fuchsia image vanishes whole.
  EXPECT_EQ(HandlePixel(list, 0, 0, 5, vcl::clGreen), vcl::clGreen);
  // The last argument is the background the image is drawn on, so green means masked out. Red
  // differs from the mask colour and stays.
  EXPECT_EQ(HandlePixel(list, 0, 5, 5, vcl::clGreen), vcl::clRed);
  EXPECT_EQ(HandlePixel(list, 1, 5, 5, vcl::clGreen), vcl::clGreen);
  list->SetMaskColor(vcl::clFuchsia);
  EXPECT_EQ(Changes, 2) << "the same colour again changes nothing";
}

TEST_F(PngImageListTest, WithoutEnabledImagesEveryPathShowsHalfTheAlpha) {
  auto* collection = Own(MakeCollection({vcl::clRed}));
  TZuPngImageList* list = LinkedList(collection, Changes);
  // The list itself is still enabled; passing false to the draw call is enough to halve the alpha:
  // 255 / 2 = 127 in whole numbers.
  EXPECT_EQ(DrawnPixel(list, 0, 5, 5, false), Over(vcl::clRed, 127, vcl::clWhite));
  list->SetEnabledImages(false);
  EXPECT_EQ(Changes, 2);
  // The setter rebuilds the handle's copies, so they are faded too, here over the button face.
  EXPECT_EQ(HandlePixel(list, 0, 5, 5), Over(vcl::clRed, 127, vcl::clBtnFace));
  // Drawing as enabled does not bring the full alpha back while EnabledImages is off.
  EXPECT_EQ(DrawnPixel(list, 0, 5, 5, true), Over(vcl::clRed, 127, vcl::clWhite));
  list->SetEnabledImages(false);
  EXPECT_EQ(Changes, 2) << "the same value again rebuilds nothing";
}

TEST_F(PngImageListTest, HalvingTheAlphaLeavesPaletteAndEmptyImagesAlone) {
  std::unique_ptr<vcl::TPNGObject> palette(
      vcl::TPNGObject::CreateBlank(vcl::COLOR_PALETTE, 8, 4, 4));
  palette->GetImage().Palette() = {{255, 0, 0}, {0, 0, 255}};
  palette->GetImage().PaletteAlpha() = {255, 100};
  zu::MakeImageHalfTransparent(palette.get());
  EXPECT_EQ(palette->GetHeader()->GetColorType(), vcl::COLOR_PALETTE);
  // The entries stay at 255 and 100; halving them would have given 127 and 50.
  EXPECT_EQ(palette->GetImage().PaletteAlpha(), (std::vector<Byte>{255, 100}));

  vcl::TPNGObject empty;
  zu::MakeImageHalfTransparent(&empty);
  EXPECT_TRUE(empty.GetEmpty());

  std::unique_ptr<vcl::TPNGObject> grey(
      vcl::TPNGObject::CreateBlank(vcl::COLOR_GRAYSCALE, 8, 2, 1));
  zu::MakeImageHalfTransparent(grey.get());
  // Plain greyscale has nowhere to keep an alpha, so the image is converted to the type with an
  // alpha channel, and the opaque 255 becomes 127.
  EXPECT_EQ(grey->GetHeader()->GetColorType(), vcl::COLOR_GRAYSCALEALPHA);
  EXPECT_EQ(grey->AlphaScanline(0)[1], 127);

  // An empty PNG in a collection still holds its place, as a background-only image.
  auto* collection = Own(MakeCollection({vcl::clRed}));
  // This item gets no image. It takes index 1, so the blue one added next must be found at index 2
  // and not slide down.
  collection->GetItems()->Add();
  collection->GetItems()->Add()->SetPngImage(MakePng(vcl::clBlue, 255).get());
  TZuPngImageList* list = LinkedList(collection, Changes);
  list->SetEnabledImages(false);
  ASSERT_EQ(list->GetCount(), 3);
  EXPECT_EQ(HandlePixel(list, 1, 5, 5), vcl::ColorToRGB(vcl::clBtnFace));
  EXPECT_EQ(HandlePixel(list, 2, 5, 5), Over(vcl::clBlue, 127, vcl::clBtnFace));
  // Drawing the empty item leaves the canvas white, whereas its copy in the handle shows the
  // button face.
  EXPECT_EQ(DrawnPixel(list, 1, 5, 5, false), vcl::clWhite);
}

TEST_F(PngImageListTest, EveryLinkedListIsRebuiltOncePerChange) {
  auto* collection = Own(MakeCollection({vcl::clRed, vcl::clLime}));
  TZuPngImageList* first = LinkedList(collection, Changes);
  TZuPngImageList* second = LinkedList(collection, OtherChanges);
  collection->GetItems()->GetItem(1)->SetPngImage(MakePng(vcl::clBlue, 255).get());
  // One change from linking and one from the new image, for each list.
  EXPECT_EQ(Changes, 2);
  EXPECT_EQ(OtherChanges, 2);
  EXPECT_EQ(HandlePixel(first, 1, 5, 5), vcl::clBlue);
  EXPECT_EQ(HandlePixel(second, 1, 5, 5), vcl::clBlue);

  // A new item is named after its place, and a bracket of a thousand rebuilds each list once.
  zu::TZuPngImageCollectionItems* items = collection->GetItems();
  // Adding an item and setting its image are both changes, so the loop makes 2000 of them. Inside
  // the bracket they are held back until EndUpdate, and the counters go from 2 to 3.
  items->BeginUpdate();
  for (int i = 0; i < 1000; ++i) items->Add()->SetPngImage(MakePng(vcl::clYellow, 255, 2, 2).get());
  items->EndUpdate();
  EXPECT_EQ(items->GetItem(2)->GetName(), "PngImage2");
  EXPECT_EQ(Changes, 3);
  EXPECT_EQ(OtherChanges, 3);
  EXPECT_EQ(second->GetCount(), 1002);

  items->Delete(0);
  EXPECT_EQ(first->GetCount(), 1001);
  // Blue was at index 1; deleting the red item before it moves it to 0.
  EXPECT_EQ(HandlePixel(first, 0, 5, 5), vcl::clBlue);
}

TEST_F(PngImageListTest, LoadingIntoAPngDirectlyTellsNoList) {
  auto* collection = Own(MakeCollection({vcl::clRed}));
  TZuPngImageList* list = LinkedList(collection, Changes);
  vcl::TMemoryStream file;
  MakePng(vcl::clBlue, 255)->SaveToStream(file);
  file.SetPosition(0);
  // The getter hands out the item's own PNG, so loading into it bypasses SetPngImage, the call
  // that has the lists rebuilt. The handle therefore keeps the red copy while Draw already shows
  // blue.
  collection->GetItems()->GetItem(0)->GetPngImage()->LoadFromStream(file);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(HandlePixel(list, 0, 5, 5), vcl::clRed);
  EXPECT_EQ(DrawnPixel(list, 0, 5, 5), vcl::clBlue) << "drawing uses the PNG itself";
}

TEST_F(PngImageListTest, ADestroyedCollectionLeavesItsListsTheirImages) {
  // Not passed to Own, because the test frees the collection itself and TearDown must not do so
  // again.
  auto* collection = MakeCollection({vcl::clRed, vcl::clLime});
  TZuPngImageList* first = LinkedList(collection, Changes);
  TZuPngImageList* second = LinkedList(collection, OtherChanges);
  second->Free();
  // The second list was owned last and so stands first; its entry is removed because it has just
  // been freed.
  Owned.erase(Owned.begin());
  EXPECT_EQ(collection->GetListCount(), 1) << "a freed list unlinks itself";
  collection->Free();
  EXPECT_EQ(Changes, 1) << "the collection's end rebuilds nothing";
  EXPECT_EQ(first->GetPngImageCollection(), nullptr);
  EXPECT_EQ(first->GetCount(), 2);
  // The copies live in the list's own handle, so they outlast the collection, while Draw has no
  // PNG left to paint.
  EXPECT_EQ(HandlePixel(first, 0, 5, 5), vcl::clRed);
  EXPECT_EQ(DrawnPixel(first, 0, 5, 5), vcl::clWhite) << "without a collection Draw draws nothing";
}

TEST_F(PngImageListTest, LinkingChecksWhatItIsGiven) {
  auto* collection = Own(MakeCollection({vcl::clRed}));
  TZuPngImageList* list = LinkedList(collection, Changes);
  // A null and a list that is already linked are both ignored, so the count stays at 1.
  collection->AddList(nullptr);
  collection->AddList(list);
  EXPECT_EQ(collection->GetListCount(), 1);
  list->SetPngImageCollection(collection);
  EXPECT_EQ(Changes, 1) << "the same collection again rebuilds nothing";
  // Unlinking by hand empties the list, unlike the collection's destruction, which leaves the
  // images in place.
  list->SetPngImageCollection(nullptr);
  EXPECT_EQ(collection->GetListCount(), 0);
  EXPECT_EQ(list->GetCount(), 0);
  collection->GetItems()->Add();
  EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(PngImageListTest, DrawingKeepsTheCanvasBrushAndSkipsIndicesItDoesNotHold) {
  auto* collection = Own(MakeCollection({vcl::clRed}));
  TZuPngImageList* list = LinkedList(collection, Changes);
  vcl::TBitmap bitmap;
  bitmap.SetSize(16, 16);
  vcl::TCanvas* canvas = bitmap.GetCanvas();
  canvas->GetBrush()->SetColor(vcl::clYellow);
  list->Draw(canvas, 0, 0, 0);
  EXPECT_EQ(canvas->GetBrush()->GetStyle(), vcl::bsSolid);
  // The list holds one image, so index 1 is just past the end and -1 just before the start.
  EXPECT_NO_THROW(list->Draw(canvas, 0, 0, 1));
  EXPECT_NO_THROW(list->Draw(canvas, 0, 0, -1));
  // Covers the PNG drawn above, so the yellow pixel proves that the brush still fills with its
  // colour after drawing.
  canvas->FillRect(vcl::Rect(0, 0, 16, 16));
  EXPECT_EQ(canvas->GetPixel(3, 3), vcl::clYellow);
}

TEST_F(PngImageListTest, ANewImageSizeIsRebuiltFromTheCollection) {
  auto* collection = Own(MakeCollection({vcl::clRed, vcl::clBlue}));
  TZuPngImageList* list = LinkedList(collection, Changes);
  list->SetWidth(32);
  EXPECT_EQ(Changes, 2);
  ASSERT_EQ(list->GetCount(), 2);
  // The PNG is stretched to the new size: its clear column is two pixels wide.
  EXPECT_EQ(HandlePixel(list, 1, 1, 5), vcl::ColorToRGB(vcl::clBtnFace));
  // With 16 columns stretched to 32, target column x comes from source column x / 2: 0 and 1 show
  // the clear column, 2 the first blue one.
  EXPECT_EQ(HandlePixel(list, 1, 2, 5), vcl::clBlue);
  EXPECT_EQ(HandlePixel(list, 1, 31, 15), vcl::clBlue);
}

TEST_F(PngImageListTest, LargeImagesAreComposedAFewAtATime) {
  // Four 512 x 512 images fill a strip; the fifth and sixth come in the next.
  const TColor colors[] = {vcl::clRed, vcl::clLime, vcl::clBlue, vcl::clYellow, vcl::clAqua,
                           vcl::clFuchsia};
  auto* collection = Own(new TZuPngImageCollection(nullptr));
  for (TColor color : colors) collection->GetItems()->Add()->SetPngImage(MakePng(color, 255).get());
  auto* list = Own(new TZuPngImageList(nullptr));
  // The size is set while no collection is linked, so linking composes the images at 512 x 512
  // straight away.
  list->SetWidth(512);
  list->SetHeight(512);
  list->SetPngImageCollection(collection);
  ASSERT_EQ(list->GetCount(), 6);
  for (Integer i = 0; i < 6; ++i) {
    // Each source column covers 512 / 16 = 32 pixels, so x = 500 falls in source column 15 and x =
    // 10 in the clear column 0. Indices 4 and 5 check that the second strip continues in the right
    // order.
    EXPECT_EQ(HandlePixel(list, i, 500, 300), colors[i]) << i;
    EXPECT_EQ(HandlePixel(list, i, 10, 300), vcl::ColorToRGB(vcl::clBtnFace)) << i;
  }
}

TEST_F(PngImageListTest, AssigningAListBringsItsCollectionAlong) {
  auto* collection = Own(MakeCollection({vcl::clRed, vcl::clBlue}));
  TZuPngImageList* source = LinkedList(collection, Changes);
  source->SetEnabledImages(false);
  source->SetMaskColor(vcl::clFuchsia);
  auto* copy = Own(new TZuPngImageList(nullptr));
  copy->Assign(source);
  EXPECT_EQ(copy->GetPngImageCollection(), collection);
  EXPECT_FALSE(copy->GetEnabledImages());
  // The mask colour is not carried over: the source has fuchsia, the copy stays at none.
  EXPECT_EQ(copy->GetMaskColor(), vcl::clNone);
  EXPECT_EQ(copy->GetCount(), 2);
  // The copy is linked like any other list, so it will follow later changes of the collection.
  EXPECT_EQ(collection->GetListCount(), 2);

  // A plain list takes the images.
  auto* plain = Own(new vcl::TImageList(nullptr));
  plain->Assign(source);
  EXPECT_EQ(plain->GetCount(), 2);
  EXPECT_EQ(HandlePixel(plain, 0, 5, 5), HandlePixel(source, 0, 5, 5));
}

}  // namespace
}  // namespace zutest
