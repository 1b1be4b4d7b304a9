// The PNG image list with a collection of 1,000 icons of 16 x 16 pixels: decoding their PNG
// files once (the peer), rebuilding two linked lists from the collection, loading a form that
// holds the collection and both lists, and drawing one icon blended through the list against
// drawing its flattened copy through the list's handle.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchStage.h"
#include "bench/Goals.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/Streams.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/ImageListApi.h"
#include "platform/vcl/graphics/PngImage.h"
#include "src/png/ZuPngClasses.h"
#include "src/png/ZuPngImageList.h"

namespace {

constexpr int kIcons = 1000;

// An icon: a disc of a colour of its own with a soft edge on a clear ground.
std::unique_ptr<vcl::TPNGObject> Icon(int index) {
  std::unique_ptr<vcl::TPNGObject> png(
      vcl::TPNGObject::CreateBlank(vcl::COLOR_RGBALPHA, 8, 16, 16));
  const vcl::TColor colour = vcl::TColor((index * 2654435761u) & 0xFFFFFF);
  for (int y = 0; y < 16; ++y) {
    vcl::Byte* alpha = png->AlphaScanline(y);
    for (int x = 0; x < 16; ++x) {
      const int d = (x - 8) * (x - 8) + (y - 8) * (y - 8);
      png->SetPixel(x, y, colour);
      alpha[x] = vcl::Byte(d < 36 ? 255 : d < 64 ? 255 - (d - 36) * 9 : 0);
    }
  }
  return png;
}

std::vector<std::vector<vcl::Byte>> IconFiles() {
  std::vector<std::vector<vcl::Byte>> files;
  for (int i = 0; i < kIcons; ++i) {
    vcl::TMemoryStream stream;
    Icon(i)->SaveToStream(stream);
    const auto* bytes = static_cast<const vcl::Byte*>(stream.Memory());
    files.emplace_back(bytes, bytes + stream.GetSize());
  }
  return files;
}

const std::vector<std::vector<vcl::Byte>>& Files() {
  static const std::vector<std::vector<vcl::Byte>> files = IconFiles();
  return files;
}

// The collection and two lists linked to it, on the stage form.
struct TIconLists {
  TIconLists() {
    zu::bench::StageForm();
    zu::RegisterPngClasses();
    collection = new zu::TZuPngImageCollection(nullptr);
    zu::TZuPngImageCollectionItems* items = collection->GetItems();
    items->BeginUpdate();
    for (const std::vector<vcl::Byte>& file : Files()) {
      vcl::TMemoryStream stream;
      stream.WriteBuffer(file.data(), vcl::Int64(file.size()));
      stream.SetPosition(0);
      items->Add()->GetPngImage()->LoadFromStream(stream);
    }
    items->EndUpdate();
    for (auto*& list : lists) {
      list = new zu::TZuPngImageList(nullptr);
      list->SetPngImageCollection(collection);
    }
  }
  ~TIconLists() {
    for (auto* list : lists) list->Free();
    collection->Free();
  }

  zu::TZuPngImageCollection* collection = nullptr;
  zu::TZuPngImageList* lists[2] = {};
};

// A form file holding the collection of every icon and the two lists.
std::string IconForm() {
  static const char digits[] = "0123456789ABCDEF";
  std::string text =
      "object Icons: TForm\n  object Collection: TZuPngImageCollection\n    Items = <";
  for (int i = 0; i < kIcons; ++i) {
    text += "\n      item\n        PngImage.Data = {";
    for (vcl::Byte b : Files()[std::size_t(i)]) {
      text += digits[b >> 4];
      text += digits[b & 15];
    }
    text += "}\n      end";
  }
  text += ">\n  end\n";
  for (const char* name : {"First", "Second"}) {
    text += std::string("  object ") + name +
            ": TZuPngImageList\n    PngImageCollection = Collection\n  end\n";
  }
  return text + "end\n";
}

void BM_PngDecode1000(benchmark::State& state) {
  vcl::TPNGObject png;
  for (auto _ : state) {
    for (const std::vector<vcl::Byte>& file : Files()) {
      vcl::TMemoryStream stream;
      stream.WriteBuffer(file.data(), vcl::Int64(file.size()));
      stream.SetPosition(0);
      png.LoadFromStream(stream);
    }
  }
  state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_PngDecode1000)->Unit(benchmark::kMillisecond);

void BM_PngRebuildTwoLists1000(benchmark::State& state) {
  TIconLists icons;
  for (auto _ : state) icons.collection->Update();
  state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_PngRebuildTwoLists1000)->Unit(benchmark::kMillisecond);

void BM_PngLoadForm1000(benchmark::State& state) {
  zu::bench::StageForm();
  zu::RegisterPngClasses();
  const std::string text = IconForm();
  for (auto _ : state) {
    vcl::TComponent* form = vcl::ReadComponentFromText(text, "icons.dfm", nullptr, nullptr);
    form->Free();
  }
  state.SetItemsProcessed(state.iterations() * kIcons);
}
BENCHMARK(BM_PngLoadForm1000)->Unit(benchmark::kMillisecond);

// One icon after another onto a bitmap, blended through the list's Draw.
void BM_PngDrawEnabled16(benchmark::State& state) {
  TIconLists icons;
  vcl::TBitmap target;
  target.SetPixelFormat(vcl::pf32bit);
  target.SetSize(16, 16);
  vcl::TCanvas* canvas = target.GetCanvas();
  int index = 0;
  for (auto _ : state) {
    icons.lists[0]->Draw(canvas, 0, 0, index);
    index = (index + 1) % kIcons;
  }
}
BENCHMARK(BM_PngDrawEnabled16);

// The same icons' flattened copies through the list's handle.
void BM_PngDrawHandle16(benchmark::State& state) {
  TIconLists icons;
  vcl::TBitmap target;
  target.SetPixelFormat(vcl::pf32bit);
  target.SetSize(16, 16);
  const win::HDC dc = target.GetCanvas()->GetHandle();
  int index = 0;
  for (auto _ : state) {
    win::ImageList_Draw(icons.lists[0]->GetHandle(), index, dc, 0, 0, vcl::ILD_TRANSPARENT);
    index = (index + 1) % kIcons;
  }
}
BENCHMARK(BM_PngDrawHandle16);

const zu::bench::Goals goals{
    zu::bench::Ratio("BM_PngRebuildTwoLists1000", 2, "BM_PngDecode1000"),
    zu::bench::Ratio("BM_PngLoadForm1000", 1.5, "BM_PngDecode1000"),
    zu::bench::Ratio("BM_PngDrawEnabled16", 3, "BM_PngDrawHandle16"),
};

}  // namespace
