// Image files whose headers claim far more than their data holds, loaded and drawn by the
// framework's graphic classes, each in a child process under the memory and time bounds.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "hostile/BoundedRun.h"
#include "hostile/HostileInputs.h"
#include "platform/classes/Streams.h"
#include "platform/gdi/SurfaceMemory.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/JpegImage.h"
#include "platform/vcl/graphics/PngImage.h"

namespace hostile {
namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;
// The same 256 MB serves twice: as the surface limit set inside the child, and as the share added
// to the child's address space on top of 512 MB.
constexpr std::uint64_t kPictureMemory = 256 * kMegabyte;

enum class Format { Bmp, Png, Jpeg };

struct ImageCase {
  const char* Name;
  Format Kind;
  // A function rather than the bytes themselves, so that an image is built when its own test runs
  // and not while the table of cases is initialised.
  std::function<Bytes()> Make;
  // A part of the one error line, or nullptr when the image loads and draws.
  const char* ErrorHas;
};

// GoogleTest finds this overload by argument-dependent lookup; without it a failing case would be
// shown as the raw bytes of the struct.
void PrintTo(const ImageCase& c, std::ostream* out) { *out << c.Name; }

std::unique_ptr<vcl::TGraphic> NewGraphic(Format kind) {
  switch (kind) {
    case Format::Bmp:
      return std::make_unique<vcl::TBitmap>();
    case Format::Png:
      return std::make_unique<vcl::TPNGObject>();
    case Format::Jpeg:
      break;
  }
  return std::make_unique<vcl::TJPEGImage>();
}

// The result becomes the child's exit code: 0 when the image loads and draws, 1 for a framework
// exception, 2 when memory runs out.
int LoadAndDraw(Format kind, const Bytes& bytes) {
  win::gdi::SetSurfaceMemoryLimit(kPictureMemory);
  try {
    std::unique_ptr<vcl::TGraphic> graphic = NewGraphic(kind);
    vcl::TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), vcl::Int64(bytes.size()));
    // Writing leaves the position at the end, so without this the load would find nothing to read.
    stream.SetPosition(0);
    graphic->LoadFromStream(stream);
    vcl::TBitmap canvas;
    canvas.SetSize(64, 64);
    // Loading alone does not earn a 0: an exception raised while drawing reaches the same handlers
    // as one raised by the load.
    canvas.GetCanvas()->StretchDraw(vcl::TRect{0, 0, 64, 64}, graphic.get());
    return 0;
  } catch (const vcl::Exception& e) {
    std::fprintf(stderr, "%s\n", e.Message().c_str());
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "out of memory\n");
    // Neither expectation in the test accepts 2, so running out of memory fails the case even
    // where an error is expected.
    return 2;
  }
  return 1;
}

class HostileImage : public ::testing::TestWithParam<ImageCase> {};

TEST_P(HostileImage, LoadsOrFailsWithOneLineWithinBounds) {
  const ImageCase& c = GetParam();
  // Built before the bounded run, so the child's time goes into loading and drawing only. The
  // lambda below captures it by reference, and it outlives that call.
  const Bytes bytes = c.Make();
  Bounds bounds;
  bounds.AddressSpaceBytes = 512 * kMegabyte + kPictureMemory;
  bounds.TimeoutMs = TimeLimitMs(10000);
  const BoundedResult result = RunBounded([&] { return LoadAndDraw(c.Kind, bytes); }, bounds);
  std::printf("[ figures  ] %s (%zu bytes): %s\n", c.Name, bytes.size(), result.Figures().c_str());
  // An assertion, so that after a timeout the exit code and the error text are not judged as well.
  ASSERT_FALSE(result.TimedOut) << result.Figures();
  if (!c.ErrorHas) {
    EXPECT_EQ(result.ExitCode, 0) << result.Errors;
    return;
  }
  EXPECT_EQ(result.ExitCode, 1) << result.Errors;
  EXPECT_NE(result.Errors.find(c.ErrorHas), std::string::npos) << result.Errors;
  // The first line break must be the last character: "bad\n" has it at 3 with size 4. Empty text
  // would pass this line, as npos equals size() - 1 there, but the search for ErrorHas above has
  // already failed by then.
  EXPECT_EQ(result.Errors.find('\n'), result.Errors.size() - 1) << result.Errors;
}

const ImageCase kImageCases[] = {
    {"RleBmpClaiming16384Squared", Format::Bmp, [] { return EarlyEndingRleBmp(16384, 16384); },
     "16384 x 16384"},
    {"RleBmpClaiming6000Squared", Format::Bmp, [] { return EarlyEndingRleBmp(6000, 6000); },
     "picture memory"},
    {"RleBmpWithinTheBudget", Format::Bmp, [] { return EarlyEndingRleBmp(2000, 2000); }, nullptr},
    {"ShortBmpClaiming16384Squared", Format::Bmp, [] { return ShortBmp(16384, 16384); },
     "cut short"},
    {"TruncatedPngClaiming16384Squared", Format::Png, [] { return TruncatedPng(16384, 16384); },
     "16384 x 16384"},
    {"TruncatedPngClaiming8000Squared", Format::Png, [] { return TruncatedPng(8000, 8000); },
     "PNG image is invalid"},
    {"ZeroPngOf4000Squared", Format::Png, [] { return ZeroPng(4000, 4000); }, nullptr},
    {"JpegHeadersOnlyClaiming16384Squared", Format::Jpeg,
     [] { return JpegHeadersOnly(16384, 16384, JpegScans::Baseline); }, "16384 x 16384"},
    {"JpegHeadersOnlyClaiming6000Squared", Format::Jpeg,
     [] { return JpegHeadersOnly(6000, 6000, JpegScans::Baseline); }, "JPEG image is invalid"},
    {"ProgressiveJpegHeadersOnlyClaiming8000Squared", Format::Jpeg,
     [] { return JpegHeadersOnly(8000, 8000, JpegScans::Progressive); }, "8000 x 8000"},
    {"MultiScanJpegHeadersOnlyClaiming8000Squared", Format::Jpeg,
     [] { return JpegHeadersOnly(8000, 8000, JpegScans::OneScanPerComponent); }, "8000 x 8000"},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileImage, ::testing::ValuesIn(kImageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace hostile
