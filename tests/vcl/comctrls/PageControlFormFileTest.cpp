// A page control read from a form file: its sheets become its pages, with tabs.

#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/controls/TabControl.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

class TPagesForm : public TForm {
 public:
  // The sheets are nested in the page control and name no page control property, so reading the
  // nesting alone has to make them pages.
  explicit TPagesForm(TComponent* AOwner) : TForm(AOwner) {
    ReadForm(R"(object PagesForm: TForm
  ClientWidth = 240
  ClientHeight = 140
  object Pages: TPageControl
    Left = 8
    Top = 8
    Width = 220
    Height = 120
    object One: TTabSheet
      Caption = 'One'
    end
    object Two: TTabSheet
      Caption = 'Two'
    end
  end
end
)");
  }
};

using PageControlFormFileTest = StdControlsTest;

TEST_F(PageControlFormFileTest, SheetsNestedInTheFileArePagesWithTabs) {
  auto* form = new TPagesForm(Application);
  // A plain new expression ends with the constructor, so this step is run by hand before the form
  // is shown.
  form->AfterConstruction();
  form->Show();
  Pump();
  auto* pages = static_cast<TPageControl*>(form->FindComponent("Pages"));
  ASSERT_NE(pages, nullptr);
  EXPECT_TRUE(pages->HandleAllocated());
  EXPECT_TRUE(win::IsWindowVisible(pages->GetHandle()));
  ASSERT_EQ(pages->GetPageCount(), 2);
  // The file names no active page; the first sheet becomes active by itself.
  EXPECT_EQ(pages->GetActivePage(), form->FindComponent("One"));
  // Asks the native tab window rather than the page control, which shows that both sheets really
  // got a tab.
  EXPECT_EQ(win::SendMessageA(pages->GetHandle(), win::TCM_GETITEMCOUNT, 0, 0), 2);
  form->Free();
}

}  // namespace
}  // namespace stdtest
