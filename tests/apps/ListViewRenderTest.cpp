// zu-render on a form with a sectioned list view: sections, items and sub-items read from the
// file are drawn under the header, with the section caption, the gradient line and the cross.
#include <gtest/gtest.h>

#include "apps/RenderProgram.h"

namespace rendertest {
namespace {

constexpr const char* kListForm = R"(object Form1: TForm
  ClientWidth = 300
  ClientHeight = 160
  Color = clWhite
  object List: TZuListView
    Left = 0
    Top = 0
    Width = 300
    Height = 160
    BorderStyle = bsNone
    Header.Sections = <
      item
        Text = 'Name'
        Width = 120
      end
      item
        Text = 'Size'
        Width = 80
      end>
    Sections.Collapsing = True
    Sections = <
      item
        Caption = 'Documents'
        Items = <
          item
            Caption = 'notes.txt'
            SubItems.Strings = (
              '12')
          end
          item
            Caption = ''
          end>
      end>
    Style = lsHeadered
  end
end
)";

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kButtonFace = 0xC0C0C0;
constexpr std::uint32_t kBlack = 0x000000;

TEST(ListViewRender, AListViewFromAFormFileIsDrawnWithItsHeaderSectionsAndCells) {
  ScratchFolder folder;
  folder.Write("list.dfm", kListForm);
  const ProgramResult result = RunZuRender(folder, {"list.dfm", "-o", "list.png"});
  ASSERT_EQ(result.ExitCode, 0) << result.Errors;
  const win::codecs::Image picture = ReadPng(folder.Path("list.png"));
  ASSERT_EQ(picture.Width(), 300);
  EXPECT_EQ(ColorAt(picture, 250, 8), kButtonFace) << "the header, right of its items";
  // Section header row below the 18-pixel header: the cross (with its grey border) and text.
  EXPECT_EQ(ColorAt(picture, 5, 18 + 6), 0x96938F);
  EXPECT_GT(CountColor(picture, 18, 18, 120, 38, kBlack), 10) << "the section caption";
  // The first item's row (header 18 + section 20 + gap 4): its caption and its sub-item.
  EXPECT_GT(CountColor(picture, 10, 42, 120, 62, kBlack), 10);
  EXPECT_GT(CountColor(picture, 120, 42, 200, 62, kBlack), 3);
  EXPECT_EQ(ColorAt(picture, 299, 159), kWhite);
}

}  // namespace
}  // namespace rendertest
