// Text measuring and drawing from the glyph cache, each against the FreeType calls it saves,
// over the same captions.

#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstring>
#include <string>
#include <vector>

#include "bench/Goals.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BitmapInfo.h"
#include "platform/gdi/DcApi.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/FaceLookup.h"
#include "platform/gdi/text/Font.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/Utf8.h"

namespace {

using namespace win;

// Captions of the length the component labels have (about 14 characters).
const std::vector<std::string>& Labels() {
  static const std::vector<std::string> labels = {
      "File",
      "Open recent...",
      "Save as",
      "Caf\u00E9 cr\u00E8me",
      "Price: 12 \u20AC",
      "Category one",
      "Selected items",
      "Long caption here",
      "Hello, World!",
      "Width and height",
      "Quick brown fox",
      "Show details",
  };
  return labels;
}

// Counts decoded code points, not bytes: "Café crème" adds 10 here, although its UTF-8 form takes
// 12 bytes.
std::size_t LabelChars() {
  std::size_t n = 0;
  for (const std::string& s : Labels()) n += vcl::DecodeUtf8(s).size();
  return n;
}

// Call it after the timed loop, when the iteration count is final. One iteration is taken to be
// one pass over all captions, so a benchmark that covers only some of them would report a wrong
// rate.
void CountCharacters(benchmark::State& state) {
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(LabelChars()));
}

// The pinned default face opened directly, at the default font's 11 pixels.
struct RawFace {
  // Character codes are mapped to glyph indexes here, so the timed loops pay only for the advance
  // or the rendering. A character the face lacks gets index 0, the missing-glyph shape, and is
  // still measured.
  RawFace() {
    FT_Init_FreeType(&library);
    const gdi::text::FaceChoice& choice = gdi::text::LookupFace({"MS Sans Serif", false, false, 0});
    FT_New_Face(library, choice.file.c_str(), choice.faceIndex, &face);
    // A width of 0 means the same as the height, giving 11 by 11 pixels per em.
    FT_Set_Pixel_Sizes(face, 0, 11);
    for (const std::string& label : Labels()) {
      std::vector<FT_UInt> indexes;
      for (char32_t ch : vcl::DecodeUtf8(label)) indexes.push_back(FT_Get_Char_Index(face, ch));
      glyphs.push_back(std::move(indexes));
    }
  }
  // The face goes first because closing the library also destroys the faces still open in it.
  ~RawFace() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::vector<std::vector<FT_UInt>> glyphs;
};

// A memory DC on a 32-bit bitmap with the default font selected.
struct Canvas {
  Canvas() {
    gdi::text::InitializeText();
    dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader.biWidth = 256;
    // The negative height makes a top-down bitmap of 32 rows, the first row in memory being the
    // top one.
    info.bmiHeader.biHeight = -32;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(dc, bitmap);
    LOGFONTA lf;
    lf.lfHeight = kDefaultFontHeight;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    font = CreateFontIndirectA(&lf);
    SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
  }
  // The DC goes first, so the bitmap and the font are no longer selected anywhere when they are
  // deleted.
  ~Canvas() {
    DeleteDC(dc);
    DeleteObject(bitmap);
    DeleteObject(font);
  }
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HFONT font = nullptr;
};

// Sums unhinted advances; the total exists only to give the compiler a result it may not discard.
void BM_FtGetAdvance(benchmark::State& state) {
  RawFace raw;
  for (auto _ : state) {
    FT_Fixed total = 0;
    for (const auto& indexes : raw.glyphs) {
      for (FT_UInt index : indexes) {
        FT_Fixed advance = 0;
        FT_Get_Advance(raw.face, index, FT_LOAD_NO_HINTING, &advance);
        total += advance;
      }
    }
    benchmark::DoNotOptimize(total);
  }
  CountCharacters(state);
}
BENCHMARK(BM_FtGetAdvance);

// The untimed first pass measures every caption once, so the timed passes repeat known text and
// leave out first-use costs. Lengths are passed in bytes, as the A functions expect.
void BM_TextMeasureWarm(benchmark::State& state) {
  Canvas canvas;
  SIZE size;
  for (const std::string& label : Labels()) {
    GetTextExtentPoint32A(canvas.dc, label.data(), int(label.size()), &size);
  }
  for (auto _ : state) {
    LONG total = 0;
    for (const std::string& label : Labels()) {
      GetTextExtentPoint32A(canvas.dc, label.data(), int(label.size()), &size);
      total += size.cx;
    }
    benchmark::DoNotOptimize(total);
  }
  CountCharacters(state);
}
BENCHMARK(BM_TextMeasureWarm);

// Each load renders a one-bit image into the face's single glyph slot, replacing the one before,
// so nothing is freed between glyphs.
void BM_FtLoadRender(benchmark::State& state) {
  RawFace raw;
  for (auto _ : state) {
    for (const auto& indexes : raw.glyphs) {
      for (FT_UInt index : indexes) {
        FT_Load_Glyph(raw.face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO);
        benchmark::DoNotOptimize(raw.face->glyph->bitmap.buffer);
      }
    }
  }
  CountCharacters(state);
}
BENCHMARK(BM_FtLoadRender);

// The untimed pass draws every caption beforehand, so the loop times repeated drawing. All
// captions land on the same spot, and the transparent background mode leaves earlier ones beneath.
void BM_TextDrawCached(benchmark::State& state) {
  Canvas canvas;
  for (const std::string& label : Labels()) {
    TextOutA(canvas.dc, 2, 2, label.data(), int(label.size()));
  }
  for (auto _ : state) {
    for (const std::string& label : Labels()) {
      TextOutA(canvas.dc, 2, 2, label.data(), int(label.size()));
    }
  }
  CountCharacters(state);
}
BENCHMARK(BM_TextDrawCached);

// Both sides of a pair walk the same captions and report the same character count, so comparing
// per item means per character. The names are strings and must follow any renaming of the
// functions.
const zu::bench::Goals goals{
    zu::bench::Ratio("BM_TextMeasureWarm", 0.2, "BM_FtGetAdvance", zu::bench::Per::Item),
    zu::bench::Ratio("BM_TextDrawCached", 0.1, "BM_FtLoadRender", zu::bench::Per::Item),
};

}  // namespace
