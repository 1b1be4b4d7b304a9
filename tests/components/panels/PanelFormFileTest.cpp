// A form file with a group, panels, items and styles: read, shown, and written back as it was.

#include "components/panels/PanelFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "src/package/ZuResources.h"
#include "src/panels/ZuComponentStyles.h"
#include "support/ControlPicture.h"

namespace zutest {
namespace {

// Reads a form from DFM text, checks that its panels, items and styles are wired together, writes
// it back and compares the two texts character by character. After that it shows the form, samples
// one pixel and expands the collapsed panel. The text below is both the input and the expected
// output, so property order, indentation and the final line break all matter. CustomStyle names
// Vendor and Plain, which are declared further down, so those references can be resolved only
// after their objects have been read. The fixture frees the form after the test.
constexpr const char* kPanelsForm = R"dfm(object PanelsForm: TForm
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  ClientWidth = 400
  ClientHeight = 300
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 96
  TextHeight = 13
  object Group: TZuGroup
    Left = 0
    Top = 0
    Width = 170
    Height = 300
    VertScrollBar.Margin = 10
    CustomStyle = Vendor
    object Tasks: TZuGroupPanel
      Left = 10
      Top = 10
      Width = 150
      Height = 80
      Caption = 'Tasks'
      TabOrder = 0
      CustomStyle = Vendor
      PanelIndex = 0
      object Open: TZuPanelItem
        Left = 11
        Top = 34
        Width = 128
        Height = 13
        StaticUnderline = True
        Caption = 'Open'
        ImageIndex = -1
      end
      object Save: TZuPanelItem
        Left = 11
        Top = 57
        Width = 128
        Height = 13
        StaticUnderline = True
        Caption = 'Save'
        ImageIndex = -1
      end
    end
    object Places: TZuGroupPanel
      Left = 10
      Top = 100
      Width = 150
      Height = 30
      Caption = 'Places'
      TabOrder = 1
      State = psMinimized
      CustomStyle = Plain
      PanelIndex = 1
      object Home: TZuPanelItem
        Left = 11
        Top = 41
        Width = 128
        Height = 13
        StaticUnderline = True
        Caption = 'Home'
        ImageIndex = -1
      end
    end
  end
  object Single: TZuPanel
    Left = 200
    Top = 10
    Width = 160
    Height = 90
    Caption = 'Alone'
    TabOrder = 1
    CustomStyle = Plain
    PanelIndex = 0
    object Help: TZuPanelItem
      Left = 11
      Top = 41
      Width = 138
      Height = 13
      StaticUnderline = True
      Caption = 'Help'
      ImageIndex = -1
    end
  end
  object Vendor: TZuQuorvaneComponentStyle
    Animation.Enabled = True
    Animation.Speed = 20
    Animation.Steps = 4
  end
  object Plain: TZuCustomComponentStyle
    Panels.Body.Gradient.StartColor = clWindow
    Panels.Body.Gradient.EndColor = clActiveCaption
    Panels.Body.Gradient.Enabled = False
    Panels.Body.BorderWidth = 1
    Panels.Body.BorderColor = clBtnFace
    Panels.Body.BodyColor = clWindow
    Panels.Body.Font.Charset = DEFAULT_CHARSET
    Panels.Body.Font.Color = clWindowText
    Panels.Body.Font.Height = -11
    Panels.Body.Font.Name = 'MS Sans Serif'
    Panels.Body.Font.Style = []
    Panels.Header.HeaderImage.DoStretch = False
    Panels.Header.HeaderImage.StretchPointAt = -1
    Panels.Header.HeaderImage.Transparent = False
    Panels.Header.Height = 30
    Panels.Header.BorderColor = clBtnFace
    Panels.Header.Gradient.StartColor = clBtnFace
    Panels.Header.Gradient.EndColor = clBtnFace
    Panels.Header.Font.Charset = DEFAULT_CHARSET
    Panels.Header.Font.Color = clWindowText
    Panels.Header.Font.Height = -11
    Panels.Header.Font.Name = 'MS Sans Serif'
    Panels.Header.Font.Style = [fsBold]
    Panels.Header.FocusFont.Charset = DEFAULT_CHARSET
    Panels.Header.FocusFont.Color = clWindowText
    Panels.Header.FocusFont.Height = -11
    Panels.Header.FocusFont.Name = 'MS Sans Serif'
    Panels.Header.FocusFont.Style = [fsBold]
    Panels.Header.Button.Minimize = -1
    Panels.Header.Button.MinimizeHot = -1
    Panels.Header.Button.MinimizePressed = -1
    Panels.Header.Button.Maximize = -1
    Panels.Header.Button.MaximizeHot = -1
    Panels.Header.Button.MaximizePressed = -1
    Panels.Header.Button.TopOffset = 0
    Panels.Header.Button.RightOffset = 0
    Panels.Header.FocusRect.HorzMargin = 2
    Panels.Header.FocusRect.VertMargin = 2
    Panels.Items.Color = clMaroon
    Panels.Items.SelectedColor = clPurple
    Panels.Items.StaticUnderline = True
    Panels.Animation.Enabled = False
    Panels.Animation.Speed = 20
    Panels.Animation.Steps = 5
    Group.Gradient.TopColor = clWindow
    Group.Gradient.BottomColor = clWindow
  end
end
)dfm";

class PanelFormFileTest : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    // Set-up runs before the test body, so the resources are registered before any form is read.
    zu::RegisterPackageResources();
  }
  void TearDown() override {
    // The form and what it owns go before the base fixture is torn down. This also covers a test
    // stopped by an ASSERT, since TearDown still runs then; if nothing was read, Read is still
    // null and there is nothing to free.
    vcl::FreeAndNil(Read);
    PanelFixture::TearDown();
  }
  // Looks a component up by name among those the form owns, so Read must already be set. A missing
  // name and a component of another class both give null, and one null check covers both mistakes.
  template <class T>
  T* Find(const char* Name) {
    return dynamic_cast<T*>(Read->FindComponent(Name));
  }
  vcl::TComponent* Read = nullptr;
};

TEST_F(PanelFormFileTest, AReadFormShowsItsPanelsAndIsWrittenBackUnchanged) {
  Read = vcl::ReadComponentFromText(kPanelsForm, "panels.dfm", nullptr, nullptr);
  auto* form = dynamic_cast<vcl::TForm*>(Read);
  ASSERT_NE(form, nullptr);
  auto* group = Find<zu::TZuGroup>("Group");
  auto* tasks = Find<zu::TZuGroupPanel>("Tasks");
  auto* places = Find<zu::TZuGroupPanel>("Places");
  auto* single = Find<zu::TZuPanel>("Single");
  ASSERT_TRUE(group && tasks && places && single);
  EXPECT_EQ(group->GetCustomStyle(), Find<zu::TZuQuorvaneComponentStyle>("Vendor"));
  EXPECT_EQ(places->GetCustomStyle(), Find<zu::TZuCustomComponentStyle>("Plain"));
  // Panels and items read from the file are registered once everything is read.
  EXPECT_EQ(group->GetPanelContainer()->GetCount(), 2);
  EXPECT_EQ(tasks->GetLinkItems()->GetCount(), 2);
  EXPECT_EQ(places->GetLinkItems()->GetCount(), 1);
  // Home has no colour of its own in the text; clMaroon comes from Panels.Items.Color of Plain,
  // the style that Places refers to.
  EXPECT_EQ(Find<zu::TZuPanelItem>("Home")->GetLinkColor(), vcl::clMaroon);
  // In the text Save is nested in Tasks itself, yet its parent is the panel's body: the panel
  // passes its children on to the body.
  EXPECT_EQ(Find<zu::TZuPanelItem>("Save")->GetParent(), tasks->GetBody());
  // The collapsed panel loaded at its header's height, showing the expand glyph.
  EXPECT_EQ(places->GetHeight(), 30);
  EXPECT_EQ(places->GetHeader()->GetHeaderState(), zu::hsMaximizeNormal);
  // Header 30, frame 1, gap 10, item 13, gap 10: 64 in all. Home's Top of 41 in the text is the
  // same sum up to its upper edge, 30 + 1 + 10.
  EXPECT_EQ(places->GetExpandedHeight(), 30 + 1 + 10 + 13 + 10);

  // The text is compared before the form is changed below; a new border style or panel state would
  // otherwise be written out too.
  EXPECT_EQ(vcl::WriteComponentToText(Read), kPanelsForm);

  // Borderless, so that the picture's pixels are the client area's.
  form->SetBorderStyle(vcl::bsNone);
  form->Show();
  Pump();
  const auto picture = vcl::testsupport::ControlPicture::Of(Backend, form, tasks->GetHeader());
  EXPECT_EQ(picture.At(0, 10), vcl::TColor(0xBD491E));

  places->SetState(zu::psMaximized);
  // Plain switches animation off, and the height is read straight after SetState with no Pump
  // between. 64 is the expanded height worked out above.
  EXPECT_EQ(places->GetHeight(), 64);
}

}  // namespace
}  // namespace zutest
