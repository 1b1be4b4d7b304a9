// A list view in a form file: its header, options, sections, items and sub-items read, and
// write back as they were read, an empty caption and a collapsed section included.

#include "ListViewFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"

namespace zutest {
namespace {

// Checks form streaming in both directions. One test reads this text into live components, looks
// at single values and writes the tree back; the other starts from a list view built in code and
// sends it through writer, reader and writer again. Both end by comparing whole strings, so this
// literal has to match the writer's output exactly, in property order, indentation and line ends.
constexpr const char* kForm = R"(object Lists: TForm
  Left = 0
  Top = 0
  Width = 320
  Height = 240
  ClientWidth = 320
  ClientHeight = 240
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object View: TZuListView
    Left = 8
    Top = 8
    Width = 300
    Height = 200
    Header.Sections = <
      item
        ImageIndex = -1
        Text = 'Name'
        Width = 120
        ColumnType = ctString
      end
      item
        Alignment = taRightJustify
        ImageIndex = -1
        Text = 'Size'
        Width = 80
        ColumnType = ctInteger
      end>
    Header.Height = 18
    MultiSelect = True
    Sections.Font.Charset = DEFAULT_CHARSET
    Sections.Font.Color = clWindowText
    Sections.Font.Height = -11
    Sections.Font.Name = 'MS Sans Serif'
    Sections.Font.Style = [fsBold, fsItalic]
    Sections.Gradient = 15446385
    Sections.HeaderTextOffset = 5
    Sections.ItemsOffset = 5
    Sections.CheckBoxes = True
    Sections.TextAlign = taCenter
    Sections.ItemHeight = 22
    Sections.Collapsing = True
    Sections = <
      item
        Caption = 'Documents'
        Items = <
          item
            Caption = 'notes.txt'
            Checked = True
            SubItems.Strings = (
              '12')
          end
          item
            Caption = ''
            Tag = 4
          end>
        Collapsed = True
      end
      item
        Caption = 'Pictures'
        Items = <
          item
            Caption = '&photo.png'
            ImageIndex = 2
            SubItems.Strings = (
              '2048'
              'extra')
          end>
      end>
    Style = lsHeadered
    TabOrder = 0
  end
end
)";

class ListViewFormFile : public ListViewTest {
 protected:
  // The read form is freed first, before the base fixture takes down its own. A test that never
  // called Read leaves FRead null, which FreeAndNil accepts.
  void TearDown() override {
    FreeAndNil(FRead);
    ListViewTest::TearDown();
  }
  // Holds one read form at a time. The fixture owns the result, so a pointer from an earlier call,
  // or to a component inside that form, dangles after the next call.
  TComponent* Read(const String& text) {
    FreeAndNil(FRead);
    FRead = ReadComponentFromText(text, "lists.dfm", nullptr, nullptr);
    return FRead;
  }
  TComponent* FRead = nullptr;
};

TEST_F(ListViewFormFile, EverythingReadsAndWritesBackUnchanged) {
  TComponent* root = Read(kForm);
  auto* view = dynamic_cast<TZuListView*>(root->FindComponent("View"));
  // The cast gives null for a missing component and for one of another class alike; the assertion
  // leaves the test before the calls below would use it.
  ASSERT_NE(view, nullptr);
  zu::TZuSections* sections = view->GetSections();
  EXPECT_TRUE(sections->GetCheckBoxes());
  EXPECT_TRUE(sections->GetCollapsing());
  EXPECT_EQ(sections->GetTextAlign(), zu::taCenter);
  EXPECT_EQ(sections->GetItemHeight(), 22);
  EXPECT_TRUE(sections->GetFont()->GetStyle().Contains(fsItalic));
  ASSERT_EQ(sections->GetCount(), 2);
  EXPECT_TRUE(sections->GetItem(0)->GetCollapsed()) << "taken as read";
  EXPECT_EQ(sections->GetItem(0)->GetItems()->GetItem(1)->GetCaption(), "");
  EXPECT_EQ(sections->GetItem(0)->GetItems()->GetItem(1)->GetTag(), 4);
  // Sub-items count from 0: '2048' is 0 and 'extra' is 1.
  EXPECT_EQ(sections->GetItem(1)->GetItems()->GetItem(0)->GetSubItem(1), "extra");
  EXPECT_EQ(view->GetHeader()->GetSections()->GetItem(1)->GetColumnType(), zu::ctInteger);
  EXPECT_EQ(view->GetStyle(), zu::lsHeadered);
  EXPECT_TRUE(view->GetHeaderControl()->GetVisible());
  // Also covers what is not looked at singly above, such as the gradient colour, the text offsets
  // and the header's height.
  EXPECT_EQ(WriteComponentToText(root), kForm);
}

TEST_F(ListViewFormFile, ADefaultListViewWritesOnlyWhatDiffers) {
  TZuListView* view = Place({1});
  view->SetName("View");
  FForm->SetName("Lists");
  const String text = WriteComponentToText(FForm);
  EXPECT_NE(text.find("Sections = <"), String::npos);
  EXPECT_EQ(text.find("Sections.HeaderHeight"), String::npos);
  EXPECT_EQ(text.find("Collapsed"), String::npos);
  EXPECT_EQ(text.find("Checked"), String::npos);
  // No expected text is needed here: if a written property were lost or changed in reading, the
  // second writing would differ from the first.
  TComponent* root = Read(text);
  EXPECT_EQ(WriteComponentToText(root), text);
}

}  // namespace
}  // namespace zutest
