// zu-render as a previewer of an application's forms, and its class reference: the built
// program, which has none of the application's classes or handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/RenderProgram.h"
#include "apps/gallery/GalleryFormText.h"

namespace rendertest {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kApplicationForm = R"(object MainForm: TMainForm
  ClientWidth = 200
  ClientHeight = 80
  Color = clWhite
  OnCreate = FormCreate
  object OkButton: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 0
    OnClick = OkButtonClick
  end
  object Chart: TSalesChart
    Left = 100
    Top = 8
    Width = 90
    Height = 60
    Region = 'North'
  end
end
)";

// Reads in binary mode so that line ends arrive unchanged for the comparisons. A file that cannot
// be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits at each newline and drops it. A newline at the very end adds no empty last line, so
// "a\nb\n" gives two lines, while a blank line in the middle is kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(RenderPreview, AFormOfAnApplicationRendersWithOneLinePerThingLeftOut) {
  ScratchFolder folder;
  folder.Write("main.dfm", kApplicationForm);
  const ProgramResult result =
      RunZuRender(folder, {"main.dfm", "-o", "main.png", "--dfm", "main.out.dfm"});
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  // Comparing the whole list also fixes the order of the messages and fails on an extra one.
  EXPECT_EQ(Lines(result.Errors),
            (std::vector<std::string>{
                "main.dfm: TMainForm is a class of the application's own; read as a TForm",
                "main.dfm: 1 object of the application's own classes shown as an empty TPanel: "
                "Chart: TSalesChart (without 1 properties)",
                "main.dfm: 2 event handlers left unbound (the previewer does not have the "
                "application's code): MainForm.OnCreate = FormCreate, OkButton.OnClick = "
                "OkButtonClick"}));
  const win::codecs::Image picture = ReadPng(folder.Path("main.png"));
  EXPECT_EQ(picture.Width(), 200);
  EXPECT_EQ(picture.Height(), 80);
  EXPECT_LT(CountColor(picture, 0, 0, 200, 80, 0xFFFFFF), 200 * 80) << "the button is drawn";

  // Written back: the file's classes and handler names, normalised by the writer.
  const std::string written = ReadText(folder.Path("main.out.dfm"));
  // The leading spaces and the closing newline are part of the check: they pin the nesting depth
  // and show that nothing follows the name on its line.
  EXPECT_THAT(written, HasSubstr("object MainForm: TMainForm\n"));
  EXPECT_THAT(written, HasSubstr("  OnCreate = FormCreate\n"));
  EXPECT_THAT(written, HasSubstr("    OnClick = OkButtonClick\n"));
  EXPECT_THAT(written, HasSubstr("  object Chart: TSalesChart\n"));
  // Reading what was written gives the same text again.
  folder.Write("again.dfm", written);
  // With "-" the form text goes to standard output, so this run needs no picture and its Output
  // can be compared directly with the first result.
  const ProgramResult again = RunZuRender(folder, {"again.dfm", "--dfm", "-"});
  ASSERT_EQ(again.ExitCode, 0) << again.Errors;
  EXPECT_EQ(again.Output, written);
}

TEST(RenderPreview, AMisspeltClassShowsAsAPanelWithTheNearestName) {
  ScratchFolder folder;
  folder.Write("form.dfm",
               "object Form1: TForm\n  object Panel1: TPanl\n    Left = 4\n  end\nend\n");
  const ProgramResult result = RunZuRender(folder, {"form.dfm", "-o", "form.png"});
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  // An unknown class is a warning and not an error, so the run still exits with 0. Left = 4 is a
  // property the panel has, hence no note about properties left out.
  EXPECT_EQ(result.Errors,
            "form.dfm: 1 object of the application's own classes shown as an empty TPanel: "
            "Panel1: TPanl (did you mean TPanel?)\n");
}

TEST(RenderPreview, TheGalleryFormRendersWithoutTheGallerysClasses) {
  ScratchFolder folder;
  // The text comes from the gallery's own function, so this test follows the form as it changes.
  // Only parts of the messages are matched for the same reason; the width of 1100 is the one
  // measure fixed here.
  folder.Write("Gallery.dfm", std::string(gallery::BuiltInGalleryForm()));
  const ProgramResult result = RunZuRender(folder, {"Gallery.dfm", "-o", "gallery.png"});
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  EXPECT_THAT(result.Errors, HasSubstr("Gallery.dfm: TGalleryForm is a class of the "
                                       "application's own; read as a TForm\n"));
  EXPECT_THAT(result.Errors, HasSubstr("event handlers left unbound"));
  EXPECT_EQ(ReadPng(folder.Path("gallery.png")).Width(), 1100);
}

TEST(RenderPreview, ListsAndDescribesTheRegisteredClasses) {
  ScratchFolder folder;
  const ProgramResult list = RunZuRender(folder, {"--list-classes"});
  ASSERT_EQ(list.ExitCode, 0) << list.Errors;
  EXPECT_THAT(list.Output, HasSubstr("(level meter)\n"));
  EXPECT_THAT(list.Output, HasSubstr("TZuGrid "));
  EXPECT_THAT(list.Output, HasSubstr("TLabel "));

  const ProgramResult meter = RunZuRender(folder, {"--describe", "TZuSimpleGrid"});
  ASSERT_EQ(meter.ExitCode, 0) << meter.Errors;
  const std::vector<std::string> lines = Lines(meter.Output);
  // Stops the test on empty output, because indexing an empty vector below would be undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "TZuSimpleGrid: level meter");
  // A property line: name, type, default, the values of its enumeration.
  EXPECT_THAT(meter.Output,
              ::testing::ContainsRegex("\n  Align +TAlign +alNone +alNone, alTop, alBottom"));
  // The newline and two spaces tie the match to the start of a property line, and each " +"
  // accepts a column gap of one or more spaces, so a change of column width does not break the
  // test.
  EXPECT_THAT(meter.Output, ::testing::ContainsRegex("\n  Name +string +''\n"));

  const ProgramResult misspelt = RunZuRender(folder, {"--describe", "TZuSimpelGrid"});
  EXPECT_EQ(misspelt.ExitCode, 1);
  // Here the message starts with the program's name, since no form file is involved, and the
  // suggestion is for two swapped letters.
  EXPECT_EQ(misspelt.Errors,
            "zu-render: no class TZuSimpelGrid is registered; did you mean TZuSimpleGrid? "
            "(zu-render --list-classes lists them)\n");
}

}  // namespace
}  // namespace rendertest
