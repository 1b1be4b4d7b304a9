/*
 * Feeds one form text through the reader, checks the resulting objects, then writes the form back
 * and compares the two texts. The checks in between catch a property that survives as text but has
 * no effect on the live controls. The form is separate from the fixture's own and is not shown, so
 * every expectation rests on what reading alone sets up.
 */
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/SpeedButton.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

// Serves as both input and expected output, so property order, indentation and the final newline
// all count.
constexpr const char* kFormText = R"(object Form1: TForm
  Left = 0
  Top = 0
  Width = 300
  Height = 200
  ClientWidth = 300
  ClientHeight = 200
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Label1: TLabel
    Left = 8
    Top = 8
    Width = 80
    Height = 30
    Alignment = taRightJustify
    AutoSize = False
    Caption = '&Name'
    FocusControl = Button1
    Transparent = True
    Layout = tlCenter
    WordWrap = True
  end
  object SpeedButton1: TSpeedButton
    Left = 90
    Top = 40
    Width = 23
    Height = 22
    GroupIndex = 3
    Down = True
    Flat = True
    Margin = 2
  end
  object Button1: TButton
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 0
  end
  object Panel1: TPanel
    Left = 8
    Top = 70
    Width = 120
    Height = 40
    BevelInner = bvLowered
    BevelOuter = bvNone
    Caption = 'Panel'
    TabOrder = 1
  end
  object PageControl1: TPageControl
    Left = 130
    Top = 8
    Width = 160
    Height = 150
    ActivePage = TabSheet2
    TabOrder = 2
    TabPosition = tpBottom
    object TabSheet1: TTabSheet
      Caption = 'One'
    end
    object TabSheet2: TTabSheet
      Caption = 'Two'
      ImageIndex = 1
      TabVisible = False
    end
  end
end
)";

// Graphic controls are written before windowed ones, as the framework writes them.
class StdControlsFormFileTest : public StdControlsTest {};

TEST_F(StdControlsFormFileTest, ControlsReadFromAFormFileAndWriteTheSameText) {
  auto* form =
      dynamic_cast<TForm*>(ReadComponentFromText(kFormText, "Form1.dfm", nullptr, Application));
  ASSERT_NE(form, nullptr);
  auto* label = dynamic_cast<TLabel*>(form->FindComponent("Label1"));
  auto* button = dynamic_cast<TButton*>(form->FindComponent("Button1"));
  auto* speed = dynamic_cast<TSpeedButton*>(form->FindComponent("SpeedButton1"));
  auto* panel = dynamic_cast<TPanel*>(form->FindComponent("Panel1"));
  auto* pages = dynamic_cast<TPageControl*>(form->FindComponent("PageControl1"));
  // A missing name or a wrong class leaves a null pointer, so this stops the test before the
  // dereferences below.
  ASSERT_TRUE(label && button && speed && panel && pages);
  // Label1 names Button1 before that object appears in the text, so the reference can only be
  // resolved once the button exists.
  EXPECT_EQ(label->GetFocusControl(), button);
  EXPECT_EQ(label->GetWidth(), 80) << "AutoSize False keeps the stored size";
  EXPECT_TRUE(button->GetDefault());
  EXPECT_EQ(button->GetModalResult(), mrOk);
  EXPECT_TRUE(speed->GetDown());
  EXPECT_EQ(speed->GetState(), bsExclusive) << "a button read down is drawn down";
  EXPECT_EQ(panel->GetBevelInner(), bvLowered);
  ASSERT_EQ(pages->GetPageCount(), 2);
  // ActivePage also refers forward, here to a page whose own tab is hidden.
  EXPECT_EQ(pages->GetActivePage(), form->FindComponent("TabSheet2"));
  // Two pages, one with TabVisible False, leave one tab.
  EXPECT_EQ(pages->GetTabs()->GetCount(), 1);
  // An exact match also fails if the writer adds properties the text omits, such as ImageIndex on
  // TabSheet1.
  EXPECT_EQ(WriteComponentToText(form), kFormText);
}

}  // namespace
}  // namespace stdtest
