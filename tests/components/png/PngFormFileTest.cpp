/*
 * Round trips PNG images through form text: a form with a collection and a linked list is read,
 * checked, written, read again and compared. The form text is assembled from hex dumps of PNG
 * files, and FileOf turns an image back into bytes so that files can be compared whole. The
 * component read last is kept in one field shared by the helpers, so it has to be freed before the
 * next read. A truncated file covers failure, both through the form reader and by loading it
 * directly.
 */
#include "components/png/PngFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/classes/Streams.h"
#include "platform/rtl/Exception.h"

namespace zutest {
namespace {

using zu::TZuPngImageCollection;
using zu::TZuPngImageList;

class PngFormFileTest : public PngFixture {
 protected:
  // Read stays null when the read threw, because the assignment in ReadBack was then not reached.
  void TearDown() override {
    vcl::FreeAndNil(Read);
    PngFixture::TearDown();
  }
  // Overwrites Read without freeing what it held, so a test that reads twice must free the first
  // result itself.
  vcl::TComponent* ReadBack(const vcl::String& Text) {
    Read = vcl::ReadComponentFromText(Text, "png.dfm", nullptr, nullptr);
    return Read;
  }
  template <class T>
  T* Find(const char* Name) {
    // Gives null both for a name that is not found and for a component of another type; needs a
    // successful ReadBack first.
    return dynamic_cast<T*>(Read->FindComponent(Name));
  }

  vcl::TComponent* Read = nullptr;
};

// A form holding a collection whose second item is a PNG file no encoder here would write.
vcl::String CollectionForm(const std::string& FirstHex, const std::string& SecondHex) {
  return "object Host: TForm\n"
         "  object Coll: TZuPngImageCollection\n"
         "    Items = <\n"
         "      item\n"
         "        PngImage.Data = {" +
         FirstHex +
         "}\n"
         "        Name = 'red'\n"
         "      end\n"
         "      item\n"
         "        PngImage.Data = {" +
         SecondHex +
         "}\n"
         "        Name = 'hand made'\n"
         "      end>\n"
         "  end\n"
         "  object List: TZuPngImageList\n"
         "    PngImageCollection = Coll\n"
         "    EnabledImages = False\n"
         "  end\n"
         "end\n";
}

std::vector<Byte> FileOf(vcl::TPNGObject* Png) {
  vcl::TMemoryStream stream;
  Png->SaveToStream(stream);
  // The bytes belong to the stream, so they are copied out before it goes out of scope.
  const auto* bytes = static_cast<const Byte*>(stream.Memory());
  return std::vector<Byte>(bytes, bytes + stream.GetSize());
}

TEST_F(PngFormFileTest, APngReadFromAFormIsWrittenBackByteForByte) {
  const std::vector<Byte> red = FileOf(MakePng(vcl::clRed, 200).get());
  const std::vector<Byte> handMade = HandMadePng();
  ReadBack(CollectionForm(Hex(red), Hex(handMade)));
  auto* collection = Find<TZuPngImageCollection>("Coll");
  auto* list = Find<TZuPngImageList>("List");
  ASSERT_TRUE(collection && list);
  ASSERT_EQ(collection->GetItems()->GetCount(), 2);
  vcl::TPNGObject* kept = collection->GetItems()->GetItem(1)->GetPngImage();
  EXPECT_EQ(kept->GetWidth(), 2);
  EXPECT_EQ(kept->GetHeader()->GetBitDepth(), 16);
  EXPECT_EQ(FileOf(kept), handMade) << "the text chunk and the 16-bit samples survive";
  EXPECT_EQ(collection->GetItems()->GetItem(1)->GetName(), "hand made");

  // The list was linked after reading and rebuilt from the collection; it stores no pixels.
  EXPECT_EQ(list->GetPngImageCollection(), collection);
  EXPECT_EQ(list->GetCount(), 2);
  // EnabledImages is False in the form, so alpha 200 is halved to 100.
  EXPECT_EQ(HandlePixel(list, 0, 5, 5), Over(vcl::clRed, 100, vcl::clBtnFace));
  const vcl::String written = vcl::WriteComponentToText(Read);
  EXPECT_NE(written.find("    Bitmap = {}\n"), vcl::String::npos) << written;
  vcl::FreeAndNil(Read);
  ReadBack(written);
  EXPECT_EQ(vcl::WriteComponentToText(Read), written);
  kept = Find<TZuPngImageCollection>("Coll")->GetItems()->GetItem(1)->GetPngImage();
  EXPECT_EQ(FileOf(kept), handMade);

  // A change of the image drops the file it was read from.
  kept->SetPixel(0, 0, vcl::clBlue);
  EXPECT_NE(FileOf(kept), handMade);
  EXPECT_TRUE(kept->GetFileBytes().empty());
}

TEST_F(PngFormFileTest, CorruptPngDataNamesTheItemAndThePlace) {
  std::vector<Byte> broken = FileOf(MakePng(vcl::clRed, 200).get());
  // Half of the bytes are dropped before the hex dump is made, so the fault lies in the PNG and
  // not in the form's syntax.
  broken.resize(broken.size() / 2);
  const vcl::String text = CollectionForm(Hex(FileOf(MakePng(vcl::clRed, 200).get())), Hex(broken));
  try {
    ReadBack(text);
    ADD_FAILURE() << "read a broken PNG";
  } catch (const vcl::EReadError& e) {
    const vcl::String message = e.Message();
    // Searching backwards from position 0 can match just at the start, so this is a prefix test;
    // the detail after the colon is left open.
    EXPECT_EQ(message.rfind("png.dfm:9:9: Error reading Coll.Items[1].PngImage.Data: ", 0), 0u)
        << message;
  }
  // The image a failed load meets stays as it was.
  vcl::TPNGObject image;
  image.Assign(MakePng(vcl::clBlue, 255).get());
  vcl::TMemoryStream stream;
  stream.WriteBuffer(broken.data(), vcl::Int64(broken.size()));
  // Writing left the position at the end, where there would be nothing to load.
  stream.SetPosition(0);
  EXPECT_THROW(image.LoadFromStream(stream), vcl::EPNGError);
  EXPECT_EQ(image.GetWidth(), 16);
  EXPECT_EQ(image.GetPixel(5, 5), vcl::clBlue);
}

}  // namespace
}  // namespace zutest
