// Form files that ask for extreme sizes, counts and values, rendered by zu-render with and
// without --design, each in a child process under the memory and time bounds: each either
// renders or fails with one line that names what was too large.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "hostile/BoundedRun.h"
#include "hostile/HostileInputs.h"

namespace hostile {
namespace {

constexpr std::uint64_t kMegabyte = 1 << 20;
constexpr int kPictureMemoryMb = 256;

struct FormCase {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* Name;
  // A function, so that texts of up to 34 MB are built while their case runs and not for the whole
  // table at start-up.
  std::function<std::string()> Make;
  // A part of the one error line, or nullptr when the form renders.
  const char* ErrorHas;
};

// GoogleTest finds this by its name and prints the case name; without it the parameter would
// appear as raw bytes.
void PrintTo(const FormCase& c, std::ostream* out) { *out << c.Name; }

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zu-hostile-XXXXXX").string();
    // mkdtemp replaces the six X in place, so afterwards the pattern holds the path of the new
    // folder.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    FPath = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // The overload with an error code reports file errors without throwing, which matters in a
    // destructor.
    std::filesystem::remove_all(FPath, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

class HostileForm : public ::testing::TestWithParam<std::tuple<FormCase, bool>> {};

TEST_P(HostileForm, RendersOrFailsWithOneLineWithinBounds) {
  const auto& [c, design] = GetParam();
  ScratchFolder folder;
  std::size_t bytes = 0;
  {
    // Released before the child is made, whose peak would otherwise count this process's copy.
    const std::string text = c.Make();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the child opens it.
    std::ofstream(folder.Path() / "form.dfm", std::ios::binary) << text;
    bytes = text.size();
  }
  std::vector<std::string> args{"form.dfm", "-o", "form.png", "--picture-memory",
                                std::to_string(kPictureMemoryMb)};
  if (design) args.push_back("--design");
  Bounds bounds;
  // 512 MB for everything else on top of the 256 MB for pictures: 768 MB in all.
  bounds.AddressSpaceBytes = (512 + kPictureMemoryMb) * kMegabyte;
  bounds.TimeoutMs = TimeLimitMs(10000);
  const BoundedResult result = RunProgramBounded("zu-render", args, folder.Path(), bounds);
  std::printf("[ figures  ] %s%s (%zu bytes): %s\n", c.Name, design ? " --design" : "", bytes,
              result.Figures().c_str());
  ASSERT_FALSE(result.TimedOut) << result.Figures();
  if (!c.ErrorHas) {
    EXPECT_EQ(result.ExitCode, 0) << result.Errors;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "form.png"));
    return;
  }
  // A failed chdir or exec gives 126 or 127, and a crash or kill leaves -1, so none of these
  // passes as a refusal.
  EXPECT_EQ(result.ExitCode, 1) << result.Errors;
  EXPECT_NE(result.Errors.find(c.ErrorHas), std::string::npos) << result.Errors;
  // The first newline has to be the last character, so there is exactly one line: 20 characters
  // and a newline give 20 = 21 - 1. Empty output would pass here and is caught by the check above.
  EXPECT_EQ(result.Errors.find('\n'), result.Errors.size() - 1) << result.Errors;
}

const std::string kMin = "-2147483648";
const std::string kMax = "2147483647";

std::string Bounds4(const std::string& left, const std::string& top, const std::string& width,
                    const std::string& height) {
  return "Left = " + left + "\nTop = " + top + "\nWidth = " + width + "\nHeight = " + height + "\n";
}

// Each side fits 32 bits, but the area is 10^18 pixels, far too many to paint within the time
// limit. A control of this size can render only if its work does not grow with its area.
std::string Sized(const std::string& className, const std::string& extra) {
  return Form(Object("Control1", className, Bounds4("0", "0", "1000000000", "1000000000") + extra));
}

const FormCase kFormCases[] = {
    {"PanelAtTheCoordinateExtremes",
     [] { return Form(Object("Panel1", "TPanel", Bounds4(kMin, kMin, kMax, kMax))); }, nullptr},
    {"PanelWithBevelsWiderThanItself",
     [] {
       // The bevel and border widths are 1000 times the panel's width, so the inner rectangle
       // shrinks past zero.
       return Form(
           Object("Panel1", "TPanel",
                  Bounds4("0", "0", "100", "50") +
                      "BevelInner = bvLowered\nBevelWidth = 100000\nBorderWidth = 100000\n"));
     },
     nullptr},
    {"PanelWithTheLargestBevels",
     [] {
       // Adding the two widths gives 4294967294, which no longer fits a signed 32-bit integer.
       return Form(Object("Panel1", "TPanel",
                          Bounds4("0", "0", "100", "50") + "BevelInner = bvLowered\nBevelWidth = " +
                              kMax + "\nBorderWidth = " + kMax + "\n"));
     },
     nullptr},
    {"GigaPixelMarkupLabel",
     [] { return Sized("TZuLabel", "Caption = '<b>big</b> label'\nAutoSize = False\n"); }, nullptr},
    {"GigaPixelSmoothLabel",
     [] {
       return Sized("TZuSmoothLabel",
                    "Caption = 'big'\nAutoSize = False\nQuality = smMMXSmoothing4x\n");
     },
     nullptr},
    // The graph and the meter keep a picture of their whole size: one that size is refused.
    {"GigaPixelGraph", [] { return Sized("TZuGrid", ""); }, "1000000050 x 1000000000 bitmap"},
    {"GigaPixelMeter", [] { return Sized("TZuSimpleGrid", ""); }, "1000000000 x 1000000000 bitmap"},
    {"TallestMeter",
     [] { return Form(Object("Meter1", "TZuSimpleGrid", Bounds4("0", "0", "50", kMax))); },
     "bitmap is over the longest side a bitmap may have, 65536 pixels"},
    {"MeterOverThePictureMemory",
     [] { return Form(Object("Meter1", "TZuSimpleGrid", Bounds4("0", "0", "30000", "30000"))); },
     "picture memory"},
    {"LeftBeyondTheIntegerRange",
     [] { return Form(Object("Panel1", "TPanel", "Left = 3000000000\n")); },
     "Error reading Panel1.Left: Invalid property value: 3000000000 is outside the range of "
     "Integer (-2147483648..2147483647)"},
    {"SixButtonsWithRunLengthGlyphsOf16384Squared",
     [] {
       // One such image has 268435456 pixels, so even at one byte each it would take the whole 256
       // MB of picture memory.
       std::string buttons;
       for (int i = 0; i < 6; ++i) {
         buttons += Object("Button" + std::to_string(i), "TSpeedButton",
                           "Glyph.Data = " + BitmapData(EarlyEndingRleBmp(16384, 16384)) + "\n");
       }
       return Form(buttons);
     },
     "16384 x 16384 Bitmap image needs"},
    {"ButtonsWithRunLengthGlyphsWithinThePictureMemory",
     [] {
       // Six images of 2 million pixels take 48 MB at four bytes a pixel, well within the 256.
       std::string buttons;
       for (int i = 0; i < 6; ++i) {
         buttons += Object(
             "Button" + std::to_string(i), "TSpeedButton",
             "Glyph.Data = " + BitmapData(EarlyEndingRleBmp(2000, 1000)) + "\nNumGlyphs = 4\n");
       }
       return Form(buttons);
     },
     nullptr},
    {"ButtonWithTheMostGlyphs",
     [] {
       // Dividing the 40 columns among 2147483647 glyphs gives a glyph width of 0 in integer
       // arithmetic, and the largest margin overflows 32 bits as soon as anything is added to it.
       return Form(Object("Button1", "TSpeedButton",
                          "Glyph.Data = " + BitmapData(EarlyEndingRleBmp(40, 10)) +
                              "\nNumGlyphs = " + kMax + "\nMargin = " + kMax +
                              "\nSpacing = " + kMin + "\n"));
     },
     nullptr},
    {"LabelOfTheLargestFont",
     [] {
       // The smallest integer has no positive counterpart in 32 bits, so turning this height into
       // a positive size by plain negation overflows.
       return Form(
           Object("Label1", "TLabel", "Caption = 'Wide text'\nFont.Height = " + kMin + "\n") +
           Object("Label2", "TZuLabel",
                  "Caption = '<b>Wide</b> text'\nFont.Height = " + kMin + "\n") +
           Object("Label3", "TZuSmoothLabel",
                  "Caption = 'Wide'\nFont.Height = " + kMax + "\nShadow = True\n"));
     },
     nullptr},
    {"AMegabyteOfLabels",
     [] {
       std::string labels;
       // The loop is bounded by text size, not by a count. The remainders keep the positions
       // inside 150 x 80: label 200 stands at 50, 40.
       for (int i = 0; labels.size() < 1000000; ++i) {
         labels += Object(
             "Label" + std::to_string(i), "TLabel",
             "Left = " + std::to_string(i % 150) + "\nTop = " + std::to_string(i % 80) + "\n");
       }
       return Form(labels);
     },
     nullptr},
    {"LongMarkupCaptionWrappedSmoothedAndShadowed",
     [] {
       std::string caption;
       while (caption.size() < 300000) {
         // Every piece ends in a plus, which the closing pair of quotes after the loop completes.
         caption += "'<b>bold</b> <i>it</i> <font color=#ff0000>red</font> <a href=x>link</a> ' + ";
       }
       return Form(Object("Label1", "TZuLabel",
                          "AutoSize = True\nWordWrap = True\nQuality = smMMXSmoothing4x\n"
                          "Shadow = True\nCaption = " +
                              caption + "''\n"));
     },
     nullptr},
    {"AMegabyteOfProperties",
     [] {
       // A line has 8 bytes, so a million bytes make 125000 properties, nearly twice the limit of
       // 65536.
       std::string tags;
       while (tags.size() < 1000000) tags += "Tag = 1\n";
       return Form(Object("Panel1", "TPanel", tags));
     },
     "more than 65536 properties in one object"},
    {"NestingDeeperThanTheLimit",
     [] {
       std::string nested;
       // 300 objects open inside one another pass the limit of 256; the second loop closes them
       // all, so the nesting itself is balanced.
       for (int i = 0; i < 300; ++i) nested += "object P" + std::to_string(i) + ": TPanel\n";
       for (int i = 0; i < 300; ++i) nested += "end\n";
       return Form(nested);
     },
     "nesting deeper than 256 levels"},
    {"FileOverTheSizeLimit",
     [] {
       // 20000000 + 14000000 letters are already more than 33554432 bytes.
       return Form("Caption = '" + std::string(20000000, 'x') + "' + '" +
                   std::string(14000000, 'y') + "'\n");
     },
     "the form file is over the limit of 33554432 bytes"},
    // The window's surface fits the picture memory, the backend's picture of it no longer.
    {"FormWhosePictureDoesNotFitBesideItsWindow",
     [] { return "object Form1: TForm\n  ClientWidth = 6000\n  ClientHeight = 6000\nend\n"; },
     "window picture needs"},
    {"FormOf40000Squared",
     [] { return "object Form1: TForm\n  ClientWidth = 40000\n  ClientHeight = 40000\nend\n"; },
     "40000"},
};

// Runs every case with and without --design. The suffix keeps the two names apart, as in
// GigaPixelGraph and GigaPixelGraphDesign.
INSTANTIATE_TEST_SUITE_P(Cases, HostileForm,
                         ::testing::Combine(::testing::ValuesIn(kFormCases), ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) +
                                  (std::get<1>(info.param) ? "Design" : "");
                         });

}  // namespace
}  // namespace hostile
