/*
 * Reads forms from their text description and writes them back. The tests check nesting,
 * ownership, alignment, the order of written components and the place named in an error. A form is
 * built either by ReadComponentFromText or by a form class that calls ReadForm in its constructor,
 * and both ways share one sample text.
 */
#include "platform/classes/FormWriter.h"
#include "platform/vcl/graphics/ImgList.h"
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

class FormFileTest : public VclTest {
 protected:
  void SetUp() override {
    VclTest::SetUp();
    // The text names its classes, and the reader can only create those registered under that name.
    RegisterClass<TTestWinControl>();
  }
};

// Two values are left for loading to work out. Outer has no Color and so takes the form's clWhite.
// Inner is stored at 1,2 with 30 by 10, but alTop moves it to 0,0 and stretches it to Outer's
// width of 100, keeping the height of 10.
constexpr const char* kFormText = R"(object Form1: TForm
  Left = 10
  Top = 20
  Caption = 'Read from a file'
  ClientHeight = 120
  ClientWidth = 240
  Color = clWhite
  object Outer: TTestWinControl
    Left = 5
    Top = 6
    Width = 100
    Height = 80
    Caption = 'outer'
    object Inner: TTestWinControl
      Left = 1
      Top = 2
      Width = 30
      Height = 10
      Align = alTop
    end
  end
end
)";

TEST_F(FormFileTest, ComponentsWithoutAParentAreWrittenAfterTheControls) {
  // Compared as a whole with what the writer gives back, so the order of properties, the
  // indentation and the final line break all count.
  constexpr const char* text = R"(object Form1: TForm
  Left = 0
  Top = 0
  Width = 240
  Height = 120
  ClientWidth = 240
  ClientHeight = 120
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Outer: TTestWinControl
    Left = 5
    Top = 6
    Width = 100
    Height = 80
    Color = clBtnFace
  end
  object Images: TImageList
    Height = 24
    Width = 24
  end
end
)";
  TComponent* form = ReadComponentFromText(text, "Form1.dfm", nullptr, Application);
  ASSERT_NE(dynamic_cast<TImageList*>(form->FindComponent("Images")), nullptr);
  EXPECT_EQ(WriteComponentToText(form), text);
  form->Free();
}

TEST_F(FormFileTest, APlainFormIsReadWithItsNestedChildren) {
  auto* form =
      dynamic_cast<TForm*>(ReadComponentFromText(kFormText, "Form1.dfm", nullptr, Application));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->GetName(), "Form1");
  EXPECT_EQ(form->GetCaption(), "Read from a file");
  EXPECT_EQ(form->GetColor(), clWhite);
  auto* outer = dynamic_cast<TTestWinControl*>(form->FindComponent("Outer"));
  auto* inner = dynamic_cast<TTestWinControl*>(form->FindComponent("Inner"));
  ASSERT_NE(outer, nullptr);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(outer->GetParent(), form);
  EXPECT_EQ(inner->GetParent(), outer);
  // The form owns every component it reads, however deeply nested; only the parent follows the
  // nesting.
  EXPECT_EQ(inner->GetOwner(), form);
  EXPECT_EQ(outer->GetCaption(), "outer");
  EXPECT_EQ(outer->GetColor(), clWhite);                   // ParentColor
  EXPECT_EQ(inner->GetBoundsRect(), Rect(0, 0, 100, 10));  // aligned once loaded
  EXPECT_FALSE(form->IsLoading());

  form->Show();
  Pump();
  EXPECT_EQ(form->GetClientWidth(), 240);
  EXPECT_EQ(form->GetClientHeight(), 120);
  EXPECT_TRUE(inner->HandleAllocated());
  EXPECT_EQ(Screen->GetFormCount(), 1);
}

TEST_F(FormFileTest, ComponentsWithoutAParentFollowTheControlsWhateverTheirReadOrder) {
  auto* form =
      dynamic_cast<TForm*>(ReadComponentFromText("object Form1: TForm\n"
                                                 "  object Images: TImageList\n"
                                                 "    Height = 24\n"
                                                 "  end\n"
                                                 "  object Outer: TTestWinControl\n"
                                                 "  end\n"
                                                 "end\n",
                                                 "Form1.dfm", nullptr, Application));
  ASSERT_NE(form, nullptr);
  const String written = WriteComponentToText(form);
  const std::size_t outer = written.find("  object Outer: TTestWinControl\n");
  const std::size_t images = written.find("  object Images: TImageList\n    Height = 24\n");
  // Both must be found before the positions are compared: npos is the largest value, so a missing
  // Images would pass the comparison below.
  ASSERT_NE(outer, String::npos) << written;
  ASSERT_NE(images, String::npos) << written;
  EXPECT_LT(outer, images);
  // A component some other component owns is that one's to write.
  auto* inner = new TImageList(form->FindComponent("Images"));
  inner->SetName("Inner");
  EXPECT_EQ(WriteComponentToText(form), written);
  form->Free();
}

class TForm1 : public TForm {
  ZU_CLASS(TForm1, TForm)

 public:
  explicit TForm1(TComponent* owner) : TForm(owner) { ReadForm(kFormText, "Form1.dfm"); }
  int Created = 0;

 protected:
  // Counts the calls. A call from the constructor of TForm would not reach this override, but one
  // made while ReadForm runs would.
  void DoCreate() override {
    ++Created;
    TForm::DoCreate();
  }
};

TEST_F(FormFileTest, AFormClassLoadsItsOwnFileAndRunsOnCreateOnce) {
  TForm1* form = nullptr;
  // The first form made this way becomes the main form, and freeing it must clear that again.
  Application->CreateForm(form);
  EXPECT_EQ(form->Created, 1);
  EXPECT_EQ(Application->GetMainForm(), form);
  // Only Outer counts, since Inner is a child of Outer.
  EXPECT_EQ(form->GetControlCount(), 1);
  EXPECT_EQ(form->GetCaption(), "Read from a file");
  form->Free();
  EXPECT_EQ(Application->GetMainForm(), nullptr);
  EXPECT_EQ(Screen->GetFormCount(), 0);
}

TEST_F(FormFileTest, AnUnknownPropertyFailsWithThePlace) {
  const char* text = "object F: TForm\n  Bogus = 1\nend\n";
  try {
    ReadComponentFromText(text, "bad.dfm", nullptr, Application);
    ADD_FAILURE() << "read a bad file";
  } catch (const EReadError& e) {
    // Bogus stands on the second line of the text, hence the 2 after the file name.
    EXPECT_NE(e.Message().find("bad.dfm:2"), String::npos) << e.Message();
  }
  // The half-read form must be gone from the screen's list once the exception has left the reader.
  EXPECT_EQ(Screen->GetFormCount(), 0);
}

}  // namespace
}  // namespace vcltest
