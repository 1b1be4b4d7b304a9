// zu-gallery as a person runs it without a display: the picture it writes, and what it says when
// asked for help or given something it cannot show.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "backend/ChildProcess.h"
#include "backend/ScopedEnvironment.h"
#include "backend/TempPath.h"
#include "platform/gdi/codecs/PngCodec.h"

namespace gallerytest {
namespace {

// Finds the program in the bin folder under ZU_BINARY_DIR, or else next to the running test, whose
// own path Linux gives through /proc/self/exe.
std::filesystem::path GalleryProgram() {
  if (const char* dir = std::getenv("ZU_BINARY_DIR"))
    return std::filesystem::path(dir) / "bin" / "zu-gallery";
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zu-gallery";
}

struct ProgramRun {
  // Empty is not equal to any exit code, so a run without a status fails every comparison with a
  // number.
  std::optional<int> status;
  std::string said;  // standard output and error together
};

// Runs the real program as a child process, with the headless backend chosen through the
// environment it inherits.
ProgramRun RunGallery(const std::vector<std::string>& args) {
  backendtest::ScopedEnvironment environment;
  environment.Set("ZU_BACKEND", "headless");
  // The shell joins the error stream to the output the helper reads.
  std::vector<std::string> argv{"sh", "-c", "exec \"$0\" \"$@\" 2>&1", GalleryProgram().string()};
  // After the script, sh takes the next word as $0, here the program's path, and the words added
  // here as "$@", so paths with spaces stay whole. Because of exec the program replaces the shell,
  // and the exit status is its own.
  argv.insert(argv.end(), args.begin(), args.end());
  ProgramRun run;
  run.status = backendtest::RunProgram(argv, 120000, &run.said);
  return run;
}

win::codecs::Image ReadPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads raw bytes up to the end of the file; formatted reading would skip bytes that look like
  // white space. A file that does not exist gives the decoder an empty vector.
  return win::codecs::DecodePng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

// Collects the distinct colours of the rows from top up to, but not including, bottom. A pixel is
// three bytes, and the first one lands in the highest place of the number.
std::set<std::uint32_t> ColoursOf(const win::codecs::Image& image, int top, int bottom) {
  std::set<std::uint32_t> colours;
  for (int y = top; y < bottom; ++y) {
    const std::uint8_t* row = image.PixelRow(y);
    for (int x = 0; x < image.Width(); ++x, row += 3)
      colours.insert(std::uint32_t(row[0]) << 16 | std::uint32_t(row[1]) << 8 | row[2]);
  }
  return colours;
}

class GalleryTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& path : written_) std::remove(path.c_str());
  }
  // Notes the path before anything is written, so the file is removed even when the test stops
  // early. Removing one that was never made does no harm.
  std::string Output(const std::string& name) {
    written_.push_back(backendtest::TempPath(name));
    return written_.back();
  }
  std::vector<std::string> written_;
};

TEST_F(GalleryTest, WithoutADisplayItWritesAPictureOfTheFormAndSaysWhere) {
  const std::string path = Output("gallery.png");
  const ProgramRun run = RunGallery({"-o", path});
  ASSERT_EQ(run.status, 0) << run.said;
  EXPECT_NE(run.said.find("written to " + path), std::string::npos) << run.said;

  const win::codecs::Image picture = ReadPng(path);
  EXPECT_EQ(picture.Width(), 1100);  // the form file's ClientWidth and ClientHeight
  EXPECT_EQ(picture.Height(), 760);
  // An empty form would have only a few colours.
  EXPECT_GT(ColoursOf(picture, 0, picture.Height()).size(), 16u);
}

TEST_F(GalleryTest, APageCanBeShownFirst) {
  const std::string charts = Output("charts.png"), text = Output("text.png");
  ASSERT_EQ(RunGallery({"-o", charts}).status, 0);
  ASSERT_EQ(RunGallery({"--page", "Text", "-o", text}).status, 0);
  // The header shows the same title; the pages below differ.
  const win::codecs::Image a = ReadPng(charts), b = ReadPng(text);
  ASSERT_EQ(a.Height(), b.Height());
  // Starts at row 80 to leave out the header, which is the same in both pictures and proves
  // nothing.
  EXPECT_NE(ColoursOf(a, 80, a.Height()), ColoursOf(b, 80, b.Height()));

  const ProgramRun unknown = RunGallery({"--page", "Sound", "-o", Output("none.png")});
  // Status 1 means the program understood the request but could not carry it out. Wrong arguments
  // end with 2, as the next test checks.
  EXPECT_EQ(unknown.status, 1);
  EXPECT_NE(unknown.said.find("no page Sound; its pages are Lists, Panels, Text, Categories, Charts, Images, Runtime"),
            std::string::npos)
      << unknown.said;
}

TEST_F(GalleryTest, HelpAndWrongArguments) {
  const ProgramRun help = RunGallery({"--help"});
  EXPECT_EQ(help.status, 0);
  // The text must begin with the usage line: rfind from position 0 can match only there.
  EXPECT_EQ(help.said.rfind("Usage: zu-gallery", 0), 0u) << help.said;

  const ProgramRun wrong = RunGallery({"--colour", "red"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.said.find("unknown argument --colour"), std::string::npos) << wrong.said;
}

TEST_F(GalleryTest, AFormFileItCannotShowIsNamedWithThePlaceOfTheFault) {
  const std::string form = Output("broken.dfm");
  std::ofstream(form) << "object GalleryForm: TGalleryForm\n  Colour = clRed\nend\n";
  const ProgramRun broken = RunGallery({"--form", form, "-o", Output("broken.png")});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.said.find(form + ":2:3:"), std::string::npos) << broken.said;

  // The path is only reserved here and never written, so the program finds no file.
  const ProgramRun missing = RunGallery({"--form", Output("missing.dfm")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.said.find("cannot read"), std::string::npos) << missing.said;
}

TEST_F(GalleryTest, AnEditedFormFileIsShownWithoutRebuilding) {
  const std::string form = Output("small.dfm"), path = Output("small.png");
  std::ofstream(form) << "object GalleryForm: TGalleryForm\n  ClientWidth = 120\n"
                         "  ClientHeight = 90\n  Color = clRed\nend\n";
  ASSERT_EQ(RunGallery({"--form", form, "-o", path}).status, 0);
  const win::codecs::Image picture = ReadPng(path);
  EXPECT_EQ(picture.Width(), 120);
  EXPECT_EQ(picture.Height(), 90);
  // A form with nothing on it must be red in every pixel. The picture's bytes run blue, green,
  // red, which puts red in the lowest place.
  EXPECT_EQ(ColoursOf(picture, 0, 90), std::set<std::uint32_t>{0x0000FF});  // clRed, as BBGGRR
}

}  // namespace
}  // namespace gallerytest
