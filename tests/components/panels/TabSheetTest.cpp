/*
 * Checks how a page control and its sheets host a panel that belongs to another form, named by the
 * sheet as "Form.Panel". The fixture registers the hosted form classes and makes a host window;
 * tests then build pages in code or read them from form text, switch pages, and look at the
 * sheet's hosted form, the panel's parent and the shared log. The hosted forms write their show
 * and hide calls to that log and keep a count of living instances, so both the order of calls and
 * leaks can be seen. Classes must stay registered until the forms made from them are freed.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/rtl/Exception.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/vcl/comctrls/ComCtrlsUnit.h"
#include "platform/vcl/extctrls/ExtCtrlsUnit.h"
#include "platform/user/controls/TabControl.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"
#include "src/panels/ZuPageClasses.h"
#include "src/panels/ZuPageControl.h"
#include "src/panels/ZuTabSheet.h"

namespace zutest {
namespace {

using zu::TZuPageControl;
using zu::TZuTabSheet;

// Shared by all hosted forms, so the entries of two forms keep their relative order. SetUp clears
// it, and tests clear it again just before the step they check.
std::string Log;

// A form another form's sheet hosts: its panel "Body" and a label-like component "Note" that is
// not a panel. Its show and hide handlers log which sheet called them.
class THostedOne : public vcl::TForm {
  ZU_CLASS(THostedOne, vcl::TForm)
  explicit THostedOne(vcl::TComponent* AOwner, const char* Name = "HostedOne")
      : vcl::TForm(AOwner) {
    SetName(Name);
    Body = new vcl::TPanel(this);
    Body->SetName("Body");
    Body->SetParent(this);
    Body->SetCaption("body caption");
    auto* note = new vcl::TComponent(this);
    note->SetName("Note");
    // An entry reads like "HostedTwo.show(Second) " with a trailing space, and expected strings
    // must include that space. The sender is the sheet, not the form itself.
    FOnShow = [this](vcl::TObject* sender) { Log += GetName() + ".show(" + Sender(sender) + ") "; };
    FOnHide = [this](vcl::TObject* sender) { Log += GetName() + ".hide(" + Sender(sender) + ") "; };
    ++Alive;
  }
  ~THostedOne() override { --Alive; }
  // A null sender or one that is not a component fails the cast and is logged as "?".
  static std::string Sender(vcl::TObject* sender) {
    auto* component = dynamic_cast<vcl::TComponent*>(sender);
    return component ? component->GetName() : "?";
  }
  vcl::TPanel* Body = nullptr;
  // THostedTwo derives from this class, so its instances count here as well.
  static inline int Alive = 0;
};

// The same shape under another class name, so two sheets host two different forms.
class THostedTwo : public THostedOne {
  ZU_CLASS(THostedTwo, THostedOne)
  explicit THostedTwo(vcl::TComponent* AOwner) : THostedOne(AOwner, "HostedTwo") {}
};

// A hosted form that reads its own form text, so it is made while the outer form is being read.
class TReadingForm : public vcl::TForm {
  ZU_CLASS(TReadingForm, vcl::TForm)
  explicit TReadingForm(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
    // Reading in the constructor means a second read starts and ends while the outer one is still
    // in progress.
    ReadForm(
        "object ReadingForm: TReadingForm\n"
        "  object Inner: TPanel\n"
        "    Caption = 'inner'\n"
        "  end\n"
        "end\n");
  }
};

// Tests share one visible host form, which owns the pages and sheets made in code. Components read
// from text have no owner and go into Read, so TearDown can free them even when an assertion ends
// the test early.
class TabSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vcl::InitFormsUnit();
    vcl::InitExtCtrlsUnit();
    vcl::InitComCtrlsUnit();
    zu::RegisterPageClasses();
    // A sheet finds a form to make by class name: "HostedOne.Body" leads to the class THostedOne.
    // Without this registration the lookup would raise EClassNotFound.
    vcl::RegisterClasses({THostedOne::StaticClass(), THostedTwo::StaticClass(),
                          TReadingForm::StaticClass()});
    Host = new vcl::TForm(nullptr);
    Host->AfterConstruction();
    Host->SetName("HostForm");
    Host->SetBounds(10, 10, 400, 300);
    Host->Show();
    Log.clear();
  }
  void TearDown() override {
    // Both trees are freed before the classes are unregistered, and the count is checked last. A
    // hosted form that its sheet did not free would leave Alive above zero here.
    vcl::FreeAndNil(Read);
    vcl::FreeAndNil(Host);
    vcl::UnRegisterClasses({THostedOne::StaticClass(), THostedTwo::StaticClass(),
                            TReadingForm::StaticClass()});
    zu::UnregisterPageClasses();
    EXPECT_EQ(THostedOne::Alive, 0);
  }
  void Pump() { vcl::Application->ProcessMessages(); }

  TZuPageControl* MakePages(vcl::TComponent* Owner, vcl::TWinControl* Parent) {
    auto* pages = new TZuPageControl(Owner);
    pages->SetName("Pages");
    pages->SetParent(Parent);
    pages->SetBounds(0, 0, 300, 200);
    return pages;
  }
  // The order of the setters matters. A sheet that always creates its form does so as soon as the
  // panel is named, so the flag, the name and the page control have to be in place before
  // SetHostedPanel.
  TZuTabSheet* AddSheet(TZuPageControl* Pages, const char* Name, bool Always,
                        const char* Hosted = "") {
    auto* sheet = new TZuTabSheet(Host);
    sheet->SetName(Name);
    sheet->SetAlwaysCreateHostedForm(Always);
    sheet->SetPageControl(Pages);
    sheet->SetHostedPanel(Hosted);
    return sheet;
  }
  // Asks the native tab control, not the page objects, so it counts the buttons on screen: two
  // pages with hidden tabs give 0.
  static vcl::Integer TabCount(TZuPageControl* Pages) {
    return vcl::Integer(win::SendMessageA(Pages->GetHandle(), win::TCM_GETITEMCOUNT, 0, 0));
  }

  vcl::TForm* Host = nullptr;
  vcl::TComponent* Read = nullptr;
};

// ActivePage names a sheet that appears further down, so the reader can resolve it only after the
// sheets have been read. Neither sheet keeps its form, so just the active one should make any.
constexpr const char* kPagesForm =
    "object Outer: TForm\n"
    "  ClientWidth = 320\n"
    "  ClientHeight = 240\n"
    "  object Pages: TZuPageControl\n"
    "    Left = 0\n"
    "    Top = 0\n"
    "    Width = 300\n"
    "    Height = 200\n"
    "    ActivePage = Second\n"
    "    NoBorder = True\n"
    "    object First: TZuTabSheet\n"
    "      Caption = 'First'\n"
    "      AlwaysCreateHostedForm = False\n"
    "      HostedPanel = 'HostedOne.Body'\n"
    "    end\n"
    "    object Second: TZuTabSheet\n"
    "      Caption = 'Second'\n"
    "      AlwaysCreateHostedForm = False\n"
    "      HostedPanel = 'HostedTwo.Body'\n"
    "    end\n"
    "  end\n"
    "end\n";

TEST_F(TabSheetTest, AFormFileLoadsWithHiddenTabsItsActivePageAndOneShowOfItsHostedForm) {
  Read = vcl::ReadComponentFromText(kPagesForm, "pages.dfm", nullptr, nullptr);
  auto* pages = dynamic_cast<TZuPageControl*>(Read->FindComponent("Pages"));
  auto* second = dynamic_cast<TZuTabSheet*>(Read->FindComponent("Second"));
  ASSERT_NE(pages, nullptr);
  ASSERT_NE(second, nullptr);
  // Forces the window to exist, because the tab count is asked from it by message.
  pages->HandleNeeded();
  EXPECT_EQ(pages->GetActivePage(), second);
  EXPECT_EQ(TabCount(pages), 0);
  // One entry for the whole load: the active page showed its form once, and the other page neither
  // made nor showed one.
  EXPECT_EQ(Log, "HostedTwo.show(Second) ");
  ASSERT_NE(second->GetHostedForm(), nullptr);
  EXPECT_EQ(second->GetHostedForm()->ClassName(), "THostedTwo");
  EXPECT_EQ(dynamic_cast<TZuTabSheet*>(Read->FindComponent("First"))->GetHostedForm(), nullptr);
  // Hidden tabs are written as such, and the text reads back to itself.
  const vcl::String written = vcl::WriteComponentToText(Read);
  // The source text never mentions TabVisible; it is written because the hidden buttons have made
  // it false on the sheet.
  EXPECT_NE(written.find("Caption = 'Second'\n      TabVisible = False\n"), vcl::String::npos);
  vcl::TComponent* again = vcl::ReadComponentFromText(written, "again.dfm", nullptr, nullptr);
  // Cuts off what precedes the page control, so properties of the outer form take no part in the
  // comparison.
  auto pagesPart = [](const vcl::String& text) { return text.substr(text.find("  object Pages")); };
  EXPECT_EQ(pagesPart(vcl::WriteComponentToText(again)), pagesPart(written));
  again->Free();
}

// TabVisible belongs to the page control: a write from code has no effect, and only HideTabButtons
// moves it. The second page is active on purpose, since removing its button must not make the
// control fall back to another page.
TEST_F(TabSheetTest, TabsFollowHideTabButtonsOnlyAndTheActivePageStays) {
  TZuPageControl* pages = MakePages(Host, Host);
  AddSheet(pages, "A", true);
  TZuTabSheet* b = AddSheet(pages, "B", true);
  pages->SetHideTabButtons(false);
  pages->SetActivePage(b);
  EXPECT_EQ(TabCount(pages), 2);

  b->SetTabVisible(false);  // from code: ignored
  EXPECT_TRUE(b->GetTabVisible());
  EXPECT_EQ(TabCount(pages), 2);

  pages->SetHideTabButtons(true);
  EXPECT_EQ(TabCount(pages), 0);
  EXPECT_EQ(pages->GetActivePage(), b);
  EXPECT_FALSE(pages->GetChanging());
}

// With AlwaysCreateHostedForm off, a form lives only while its page is shown. Naming the panel
// makes nothing yet; activating the page does.
TEST_F(TabSheetTest, PagesMadeOnDemandAreMadeWhenShownAndFreedAfterTheirHideHandler) {
  TZuPageControl* pages = MakePages(Host, Host);
  TZuTabSheet* a = AddSheet(pages, "A", false, "HostedOne.Body");
  TZuTabSheet* b = AddSheet(pages, "B", false, "HostedTwo.Body");
  pages->SetActivePage(a);
  Pump();
  ASSERT_NE(a->GetHostedForm(), nullptr);
  EXPECT_EQ(a->GetHostedForm()->FindComponent("Body")->GetName(), "Body");
  auto* body = static_cast<THostedOne*>(a->GetHostedForm())->Body;
  EXPECT_EQ(body->GetParent(), a);
  // The form gave its panel a caption and a parent. Hosting moves the panel to the sheet, and
  // blanks the caption and border so it looks like part of the page.
  EXPECT_EQ(body->GetCaption(), "");
  EXPECT_EQ(body->GetBorderStyle(), vcl::bsNone);
  EXPECT_EQ(THostedOne::Alive, 1);

  Log.clear();
  pages->SetActivePage(b);
  // The new page shows before the old one hides, as page controls switch.
  EXPECT_EQ(Log, "HostedTwo.show(B) HostedOne.hide(A) ");
  // The hide entry in the log proves that the handler ran while the form still existed; the form
  // is freed after it. One form remains alive, the one on the new page.
  EXPECT_EQ(a->GetHostedForm(), nullptr);
  ASSERT_NE(b->GetHostedForm(), nullptr);
  EXPECT_EQ(THostedOne::Alive, 1);
}

// Both forms are made when the sheets are added and survive each switch, so the count stays at 2.
// Each switch logs the show of the new page before the hide of the old one.
TEST_F(TabSheetTest, KeptFormsHearShowAndHideAsTheirPagesSwitch) {
  TZuPageControl* pages = MakePages(Host, Host);
  TZuTabSheet* a = AddSheet(pages, "A", true, "HostedOne.Body");
  TZuTabSheet* b = AddSheet(pages, "B", true, "HostedTwo.Body");
  pages->SetActivePage(a);
  Log.clear();
  pages->SetActivePage(b);
  pages->SetActivePage(a);
  EXPECT_EQ(Log, "HostedTwo.show(B) HostedOne.hide(A) HostedOne.show(A) HostedTwo.hide(B) ");
  EXPECT_EQ(THostedOne::Alive, 2);
}

// Each case lists by how many pixels the display area grows on each side when the border is
// dropped. With tabs at the bottom the area gains 4 left, 6 top, 4 right and 2 bottom, so the
// amounts have to follow the tab position.
TEST_F(TabSheetTest, NoBorderGrowsTheDisplayAreaAndTheReverseRequestUndoesIt) {
  TZuPageControl* pages = MakePages(Host, Host);
  AddSheet(pages, "A", true);
  struct Case {
    vcl::TTabPosition Tabs;
    vcl::Integer Left, Top, Right, Bottom;
  };
  for (const Case& c : {Case{vcl::tpTop, 4, 4, 4, 4}, Case{vcl::tpBottom, 4, 6, 4, 2},
                        Case{vcl::tpLeft, 2, 6, 4, 4}, Case{vcl::tpRight, 4, 6, 2, 4}}) {
    pages->SetTabPosition(c.Tabs);
    // The message edits the rectangle in place, so the helper takes it by value and returns the
    // changed copy. With wParam 0 a window rectangle becomes its display area; with 1 a display
    // area becomes the window rectangle around it.
    auto adjust = [&](bool noBorder, win::WPARAM toWindow, vcl::TRect rect) {
      pages->SetNoBorder(noBorder);
      pages->Perform(win::TCM_ADJUSTRECT, toWindow, reinterpret_cast<win::LPARAM>(&rect));
      return rect;
    };
    const vcl::TRect window = pages->GetClientRect();
    const vcl::TRect framed = adjust(false, 0, window);
    const vcl::TRect open = adjust(true, 0, window);
    EXPECT_EQ(framed.left - open.left, c.Left) << int(c.Tabs);
    EXPECT_EQ(framed.top - open.top, c.Top) << int(c.Tabs);
    EXPECT_EQ(open.right - framed.right, c.Right) << int(c.Tabs);
    EXPECT_EQ(open.bottom - framed.bottom, c.Bottom) << int(c.Tabs);
    // The reverse request must subtract the same growth: the larger area without a border and the
    // smaller one with it have to lead back to the same window.
    const vcl::TRect back = adjust(true, 1, open);
    EXPECT_EQ(back, adjust(false, 1, framed)) << int(c.Tabs);
  }
}

// "HostForm.Own" names a form that already exists, so the sheet borrows it and makes no new one.
// The sheet creates on demand, and would free a form of its own on hiding; here it must only let
// go and return the panel with its old parent and caption.
TEST_F(TabSheetTest, FoundFormsAreNeverFreedAndGetTheirPanelBack) {
  auto* owned = new vcl::TPanel(Host);
  owned->SetName("Own");
  owned->SetParent(Host);
  owned->SetCaption("own");
  TZuPageControl* pages = MakePages(Host, Host);
  TZuTabSheet* a = AddSheet(pages, "A", false, "HostForm.Own");
  AddSheet(pages, "B", false);
  pages->SetActivePage(a);
  EXPECT_EQ(a->GetHostedForm(), Host);
  EXPECT_EQ(owned->GetParent(), a);

  pages->SetActivePageIndex(1);
  EXPECT_EQ(a->GetHostedForm(), nullptr);
  EXPECT_EQ(owned->GetParent(), Host);
  EXPECT_EQ(owned->GetCaption(), "own");
}

// The sheet has to learn that its form was destroyed and clear its pointer, or the next show would
// call into freed memory.
TEST_F(TabSheetTest, AHostedFormFreedElsewhereIsForgotten) {
  TZuPageControl* pages = MakePages(Host, Host);
  TZuTabSheet* a = AddSheet(pages, "A", true, "HostedOne.Body");
  ASSERT_NE(a->GetHostedForm(), nullptr);
  a->GetHostedForm()->Free();
  EXPECT_EQ(a->GetHostedForm(), nullptr);
  pages->SetActivePage(a);  // shows without touching the freed form
  EXPECT_EQ(THostedOne::Alive, 0);
}

// The name is checked before it is stored, so after a failed call the property is still empty and
// no form exists. A name without a dot and a name without a matching form class raise different
// exceptions.
TEST_F(TabSheetTest, BadHostedPanelNamesRaiseAndChangeNothing) {
  TZuPageControl* pages = MakePages(Host, Host);
  TZuTabSheet* a = AddSheet(pages, "A", true);
  EXPECT_THROW(a->SetHostedPanel("NoDot"), vcl::EInvalidOperation);
  EXPECT_EQ(a->GetHostedPanel(), "");
  EXPECT_THROW(a->SetHostedPanel("Missing.Body"), vcl::EClassNotFound);
  // A registered class that is not a form is refused the same way.
  EXPECT_THROW(a->SetHostedPanel("ZuPageControl.Body"), vcl::EClassNotFound);
  EXPECT_EQ(a->GetHostedForm(), nullptr);

  // The form part is valid, so the form is made at once, but a part that is no panel raises
  // nothing and puts no control on the sheet.
  a->SetHostedPanel("HostedOne.Note");  // a component, but not a panel: the sheet stays empty
  ASSERT_NE(a->GetHostedForm(), nullptr);
  EXPECT_EQ(a->GetControlCount(), 0);
}

// The setter's error must come out of the reader with the file name and the line of the property,
// here the fourth line of the text.
TEST_F(TabSheetTest, AFormFileWithANameWithoutADotFailsOnItsLine) {
  try {
    Read = vcl::ReadComponentFromText(
        "object Outer: TForm\n"
        "  object Pages: TZuPageControl\n"
        "    object Only: TZuTabSheet\n"
        "      HostedPanel = 'NoDot'\n"
        "    end\n"
        "  end\n"
        "end\n",
        "outer.dfm", nullptr, nullptr);
    // FAIL returns from the test and throws nothing, so the handler below does not catch it.
    FAIL() << "read a sheet whose hosted panel names no form";
  } catch (const vcl::Exception& error) {
    EXPECT_NE(std::string(error.what()).find("outer.dfm:4"), std::string::npos) << error.what();
    EXPECT_NE(std::string(error.what()).find("'NoDot' must name a form"), std::string::npos);
  }
}

// The sheet is set to keep its form and is also made active, so both usual reasons to create one
// are present and the designing state alone prevents it. It is set before the pages exist.
TEST_F(TabSheetTest, DesignTimeMakesNoHostedForm) {
  Host->SetDesigning(true);
  TZuPageControl* pages = MakePages(Host, Host);
  TZuTabSheet* a = AddSheet(pages, "A", true, "HostedOne.Body");
  pages->SetActivePage(a);
  EXPECT_EQ(a->GetHostedForm(), nullptr);
  EXPECT_EQ(THostedOne::Alive, 0);
}

// The inner read must leave the state of the outer one intact. Afterwards the outer sheet can be
// found by name, and the panel from the inner text is its single control.
TEST_F(TabSheetTest, AFormThatReadsItsOwnTextCanBeMadeWhileAnotherFormLoads) {
  Read = vcl::ReadComponentFromText(
      "object Outer: TForm\n"
      "  object Pages: TZuPageControl\n"
      "    object Only: TZuTabSheet\n"
      "      HostedPanel = 'ReadingForm.Inner'\n"
      "    end\n"
      "  end\n"
      "end\n",
      "outer.dfm", nullptr, nullptr);
  // Assertions that end the test guard the pointers used below; Read is already set, so TearDown
  // still frees the tree.
  auto* only = dynamic_cast<TZuTabSheet*>(Read->FindComponent("Only"));
  ASSERT_NE(only, nullptr);
  ASSERT_NE(only->GetHostedForm(), nullptr);
  EXPECT_EQ(only->GetHostedForm()->FindComponent("Inner")->ClassName(), "TPanel");
  EXPECT_EQ(only->GetControlCount(), 1);
}

}  // namespace
}  // namespace zutest
