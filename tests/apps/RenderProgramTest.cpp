/*
 * Runs the built zu-render on small form texts and judges it from outside, by exit code, output
 * streams and the pixels of the PNG it writes. Each test makes its own ScratchFolder, writes the
 * form there or pipes it in, calls RunZuRender, and asserts the exit code before it opens a
 * picture. Failing runs are a table of cases that share one parameterised test body.
 */
#include <gtest/gtest.h>

#include "apps/RenderProgram.h"

namespace rendertest {
namespace {

// Colours are written as 0xBBGGRR to match ColorAt, so red has its 0xFF in the lowest byte and
// yellow is green plus red.
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kLime = 0x00FF00;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kButtonShadow = 0x808080;

// A red panel at (20, 10)-(120, 70) of the client area holding a yellow label at (10, 10)-(50, 30)
// of the panel, that is (30, 20)-(70, 40) of the client area.
constexpr const char* kPanelAndLabel = R"(object Form1: TForm
  Left = 30
  Top = 40
  ClientWidth = 160
  ClientHeight = 100
  Color = clWhite
  object Panel1: TPanel
    Left = 20
    Top = 10
    Width = 100
    Height = 60
    Caption = ''
    Color = clRed
    object Label1: TLabel
      Left = 10
      Top = 10
      Width = 40
      Height = 20
      AutoSize = False
      Caption = 'Hi'
      Color = clYellow
      Font.Color = clBlack
    end
  end
end
)";

TEST(RenderProgram, DrawsTheClientAreaOfAFormWithAPanelAndALabel) {
  ScratchFolder folder;
  folder.Write("form.dfm", kPanelAndLabel);
  const ProgramResult result = RunZuRender(folder, {"form.dfm", "-o", "form.png"});
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  // A form made only of known classes and properties must not cause a single warning.
  EXPECT_EQ(result.Errors, "");

  const win::codecs::Image picture = ReadPng(folder.Path("form.png"));
  ASSERT_EQ(picture.Width(), 160);
  ASSERT_EQ(picture.Height(), 100);
  EXPECT_EQ(picture.Header().BitDepth, 8);
  EXPECT_EQ(picture.Header().ColorType, win::codecs::ctRgb);

  EXPECT_EQ(ColorAt(picture, 0, 0), kWhite);  // the form, not its frame
  EXPECT_EQ(ColorAt(picture, 159, 99), kWhite);
  EXPECT_EQ(ColorAt(picture, 20, 10), kWhite);  // the raised bevel's light edge
  // The panel's last pixel: 20 + 100 - 1 = 119 across and 10 + 60 - 1 = 69 down, where the bevel's
  // dark edge runs.
  EXPECT_EQ(ColorAt(picture, 119, 69), kButtonShadow);
  EXPECT_EQ(ColorAt(picture, 60, 60), kRed);
  EXPECT_EQ(ColorAt(picture, 29, 19), kRed);     // just outside the label
  EXPECT_EQ(ColorAt(picture, 69, 39), kYellow);  // the label's last pixel, past its text
  EXPECT_EQ(ColorAt(picture, 70, 40), kRed);
  EXPECT_GT(CountColor(picture, 30, 20, 70, 40, kBlack), 10);  // the caption
  // Equal counts for the whole picture and for the label's rectangle prove that no black pixel
  // lies outside the label.
  EXPECT_EQ(CountColor(picture, 0, 0, 160, 100, kBlack),
            CountColor(picture, 30, 20, 70, 40, kBlack));
}

TEST(RenderProgram, DesignShowsWhatTheFileHides) {
  ScratchFolder folder;
  folder.Write("hidden.dfm", R"(object Form1: TForm
  ClientWidth = 60
  ClientHeight = 40
  Color = clWhite
  object Panel1: TPanel
    Left = 10
    Top = 10
    Width = 20
    Height = 20
    BevelOuter = bvNone
    Caption = ''
    Color = clLime
    Visible = False
  end
end
)");
  // The same file is drawn twice and only --design differs, so a difference between the pictures
  // comes from that option.
  const ProgramResult run = RunZuRender(folder, {"hidden.dfm", "-o", "run.png"});
  ASSERT_EQ(run.ExitCode, 0) << run.Errors;
  const ProgramResult design = RunZuRender(folder, {"--design", "hidden.dfm", "-o", "design.png"});
  ASSERT_EQ(design.ExitCode, 0) << design.Errors;

  // The panel covers 10 to 29 in both directions and has no bevel, so (15, 15) falls on its plain
  // fill when it is drawn and on the white form when it is not.
  EXPECT_EQ(ColorAt(ReadPng(folder.Path("run.png")), 15, 15), kWhite);
  EXPECT_EQ(ColorAt(ReadPng(folder.Path("design.png")), 15, 15), kLime);
}

TEST(RenderProgram, ReadsTheFormFromStandardInput) {
  ScratchFolder folder;
  const ProgramResult result = RunZuRender(folder, {"-", "-o", "piped.png"}, R"(object Form1: TForm
  ClientWidth = 60
  ClientHeight = 40
  Color = clRed
end
)");
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  const win::codecs::Image picture = ReadPng(folder.Path("piped.png"));
  ASSERT_EQ(picture.Width(), 60);
  ASSERT_EQ(picture.Height(), 40);
  // All 2400 pixels are red, so neither a frame nor an unpainted edge is in the picture.
  EXPECT_EQ(CountColor(picture, 0, 0, 60, 40, kRed), 60 * 40);

  const ProgramResult broken = RunZuRender(folder, {"-", "-o", "broken.png"}, "object Form1\n");
  EXPECT_EQ(broken.ExitCode, 1);
  EXPECT_EQ(broken.Errors,
            "<stdin>:2:1: 'end' expected but end of file found: Form1 (opened at line 1) is not "
            "closed\n");
}

// One failing run: the form text, the command line and the single line expected on standard error,
// without its newline.
struct ErrorCase {
  // GoogleTest finds this friend through the argument's type and prints the case's name in its
  // reports in place of the raw bytes of the struct.
  friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.What; }

  const char* What;
  const char* FormText;  // nullptr: no form file at all
  std::vector<std::string> Args;
  const char* Line;
};

class RenderProgramErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RenderProgramErrors, ExitWithOneLineNamingTheFormAndThePlace) {
  const ErrorCase& c = GetParam();
  ScratchFolder folder;
  // Without a text the folder holds no form.dfm, which is what the missing file case needs.
  if (c.FormText) folder.Write("form.dfm", c.FormText);
  const ProgramResult result = RunZuRender(folder, c.Args);
  EXPECT_EQ(result.ExitCode, 1);
  // Equality with the line plus one newline also rules out any further output on standard error.
  EXPECT_EQ(result.Errors, std::string(c.Line) + "\n");
  EXPECT_EQ(result.Output, "");
  // A run that fails must not leave out.png in the folder.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("out.png")));
}

// The ordinary command line, for the cases where the form is at fault and not the arguments.
const std::vector<std::string> kRenderForm{"form.dfm", "-o", "out.png"};

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderProgramErrors,
    ::testing::Values(
        ErrorCase{"Malformed", "object Form1: TForm\n  Caption = 'open\nend\n", kRenderForm,
                  "form.dfm:2:13: unterminated string"},
        ErrorCase{"UnknownProperty", "object Form1: TForm\n  Colour = clRed\nend\n", kRenderForm,
                  "form.dfm:2:3: Error reading Form1.Colour: Property Colour does not exist; did "
                  "you mean Color?"},
        ErrorCase{"BadValue", "object Form1: TForm\n  Color = clSunset\nend\n", kRenderForm,
                  "form.dfm:2:3: Error reading Form1.Color: Invalid property value: 'clSunset' "
                  "is not a TColor value"},
        ErrorCase{"RootIsNoForm", "object Actions: TActionList\nend\n", kRenderForm,
                  "form.dfm:1:1: the root object is a TActionList, which is not a form (TForm "
                  "or a descendant)"},
        ErrorCase{"HugeForm",
                  "object Form1: TForm\n  ClientWidth = 100000\n  ClientHeight = 10\nend\n",
                  kRenderForm,
                  "form.dfm: the form's client area is 100000 x 10 pixels; zu-render draws "
                  "forms of up to "
                  "8192 pixels on each side"},
        ErrorCase{"EmptyClientArea",
                  "object Form1: TForm\n  ClientWidth = 0\n  ClientHeight = 0\nend\n", kRenderForm,
                  "form.dfm: the form's client area is empty (0 x 0 pixels)"},
        ErrorCase{"MissingFile", nullptr, kRenderForm,
                  "form.dfm: cannot read the form file: No such file or directory"},
        ErrorCase{"UnwritableOutput",
                  "object Form1: TForm\nend\n",
                  {"form.dfm", "-o", "no-such-folder/out.png"},
                  "form.dfm: cannot write no-such-folder/out.png: No such file or directory"},
        ErrorCase{"NoOutput",
                  "object Form1: TForm\nend\n",
                  {"form.dfm"},
                  "zu-render: no output file given; name it with -o (picture) or --dfm (form "
                  "text) (see zu-render --help)"}),
    [](const auto& info) { return std::string(info.param.What); });

TEST(RenderProgram, HelpPrintsTheUsageAndSucceeds) {
  ScratchFolder folder;
  const ProgramResult result = RunZuRender(folder, {"--help"});
  EXPECT_EQ(result.ExitCode, 0);
  // Only the start of the usage is compared, so the text after its first line can change freely.
  // Help that was asked for belongs on standard output, and standard error stays empty.
  EXPECT_TRUE(result.Output.starts_with(
      "usage: zu-render FORM [-o OUT.png] [--dfm OUT.dfm] [--design] [--ticks MS]\n"))
      << result.Output;
  EXPECT_EQ(result.Errors, "");
}

}  // namespace
}  // namespace rendertest
