/*
 * Drives page controls and a plain tab control through real windows, comparing what the objects
 * say with what the native tab window answers. The fixture builds a control with numbered sheets
 * whose handlers append words to one shared log, so a test can check the order of events as a
 * single string. Switches come from injected clicks and keys, which ask OnChanging first, or from
 * setters, which do not. Setup events are pumped and cleared before a test gets its control.
 */
#include <string>

#include "platform/user/Messages.h"
#include "platform/user/Rect.h"
#include "platform/user/controls/TabControl.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/stdctrls/Button.h"
#include "vcl/stdctrls/StdControlsTestSupport.h"

namespace stdtest {
namespace {

// Enlarges the display area as a borderless descendant would.
class TWidePageControl : public TPageControl {
  ZU_CLASS(TWidePageControl, TPageControl)
  explicit TWidePageControl(TComponent* AOwner) : TPageControl(AOwner) {}

 protected:
  // The base class must answer first, because it writes the display area into the rectangle behind
  // LParam; only then can that result be enlarged by 4 on each side.
  void WndProc(TMessage& Message) override {
    TPageControl::WndProc(Message);
    if (Message.Msg == win::TCM_ADJUSTRECT)
      win::InflateRect(reinterpret_cast<TRect*>(Message.LParam), 4, 4);
  }
};

class PageControlTest : public StdControlsTest {
 protected:
  // Builds a control with count sheets captioned from "Page 1" on. The bounds are the same for any
  // T, so two controls made here can be compared directly. The log uses the caption's number, one
  // more than the page index.
  template <class T = TPageControl>
  T* MakePages(Integer count) {
    auto* pages = Place<T>(10, 10, 240, 160);
    for (Integer i = 0; i < count; ++i) {
      auto* sheet = new TTabSheet(form_);
      sheet->SetCaption("Page " + std::to_string(i + 1));
      sheet->SetPageControl(pages);
      sheet->FOnShow = [this, i](TObject*) { log_ += "show" + std::to_string(i + 1) + " "; };
      sheet->FOnHide = [this, i](TObject*) { log_ += "hide" + std::to_string(i + 1) + " "; };
    }
    pages->FOnChange = [this](TObject*) { log_ += "change "; };
    pages->FOnChanging = [this](TObject*, bool& allow) {
      log_ += "changing ";
      allow = allowChange_;
    };
    // Lets pending messages run and then empties the log, so that it holds only what the test
    // itself causes.
    Pump();
    log_.clear();
    return pages;
  }
  // Gets the page area from the window itself: a zero WParam makes TCM_ADJUSTRECT turn the window
  // rectangle passed in into the display area, in place.
  static TRect WindowDisplayRect(TPageControl* pages) {
    TRect rect = pages->GetClientRect();
    win::SendMessageA(pages->GetHandle(), win::TCM_ADJUSTRECT, 0,
                      reinterpret_cast<win::LPARAM>(&rect));
    return rect;
  }
  // Clicks the middle of a tab. The number counts the tabs in the native window, which differs
  // from the page index once a page has its tab hidden.
  void ClickTab(TPageControl* pages, Integer tab) {
    TRect rect{};
    win::SendMessageA(pages->GetHandle(), win::TCM_GETITEMRECT, win::WPARAM(tab),
                      reinterpret_cast<win::LPARAM>(&rect));
    Click(Screen(pages, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
  }

  // Event words in the order they occurred, each followed by a space, which is why the expected
  // strings end in one.
  std::string log_;
  // The answer the OnChanging handler gives; false refuses a switch.
  bool allowChange_ = true;
};

TEST_F(PageControlTest, FirstPageIsActiveAndFillsTheDisplayArea) {
  TPageControl* pages = MakePages(2);
  ASSERT_EQ(pages->GetPageCount(), 2);
  EXPECT_EQ(pages->GetActivePage(), pages->GetPage(0));
  EXPECT_EQ(pages->GetTabIndex(), 0);
  EXPECT_TRUE(pages->GetPage(0)->GetVisible());
  EXPECT_FALSE(pages->GetPage(1)->GetVisible());
  const TRect display = WindowDisplayRect(pages);
  // The display area must be more than 10 pixels lower than the control, which leaves room for the
  // row of tabs.
  EXPECT_LT(RectHeight(display), 160 - 10);
  EXPECT_EQ(pages->GetPage(0)->GetBoundsRect(), display);
}

TEST_F(PageControlTest, DisplayAreaFollowsAnOverriddenAdjustRect) {
  TPageControl* plain = MakePages(1);
  auto* wide = MakePages<TWidePageControl>(1);
  // Both controls have equal bounds, so the plain one's page, grown by 4 on each side, is just
  // what the descendant should give.
  TRect expected = plain->GetPage(0)->GetBoundsRect();
  win::InflateRect(&expected, 4, 4);
  EXPECT_EQ(wide->GetPage(0)->GetBoundsRect(), expected);
}

TEST_F(PageControlTest, ClickingATabSwitchesPages) {
  TPageControl* pages = MakePages(3);
  ClickTab(pages, 2);
  EXPECT_EQ(pages->GetActivePage(), pages->GetPage(2));
  EXPECT_EQ(pages->GetTabIndex(), 2);
  EXPECT_FALSE(pages->GetPage(0)->GetVisible());
  // The new page is shown before the old one is hidden, and OnChange comes last, when the switch
  // is complete.
  EXPECT_EQ(log_, "changing show3 hide1 change ");
}

TEST_F(PageControlTest, OnChangingCanRefuseTheSwitch) {
  TPageControl* pages = MakePages(3);
  allowChange_ = false;
  ClickTab(pages, 1);
  EXPECT_EQ(pages->GetActivePage(), pages->GetPage(0));
  EXPECT_EQ(pages->GetTabIndex(), 0);
  // The native selection has to stay on the first tab as well, or the highlighted tab and the
  // visible page would disagree.
  EXPECT_EQ(win::SendMessageA(pages->GetHandle(), win::TCM_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(log_, "changing ");
}

TEST_F(PageControlTest, SwitchingFromCodeAsksNobody) {
  TPageControl* pages = MakePages(3);
  pages->SetActivePageIndex(1);
  EXPECT_EQ(pages->GetTabIndex(), 1);
  pages->SetTabIndex(2);
  EXPECT_EQ(pages->GetActivePage(), pages->GetPage(2));
  // A null page is allowed and leaves no page active, with both indexes at -1.
  pages->SetActivePage(nullptr);
  EXPECT_EQ(pages->GetActivePageIndex(), -1);
  EXPECT_EQ(pages->GetTabIndex(), -1);
  // Neither "changing" nor "change" appears, and the last entry is a hide without a show, from
  // clearing the active page.
  EXPECT_EQ(log_, "show2 hide1 show3 hide2 hide3 ");
}

TEST_F(PageControlTest, HiddenTabsAreSkipped) {
  TPageControl* pages = MakePages(3);
  pages->GetPage(1)->SetTabVisible(false);
  EXPECT_EQ(pages->GetTabs()->GetCount(), 2);
  EXPECT_EQ(pages->GetPage(1)->GetTabIndex(), -1);
  // With the middle tab gone, page 2 moves up to tab 1, so the click on tab 1 below lands on page
  // 2.
  EXPECT_EQ(pages->GetPage(2)->GetTabIndex(), 1);
  EXPECT_EQ(win::SendMessageA(pages->GetHandle(), win::TCM_GETITEMCOUNT, 0, 0), 2);
  ClickTab(pages, 1);
  EXPECT_EQ(pages->GetActivePage(), pages->GetPage(2));
  // Going forward from the last page wraps round to page 0.
  pages->SelectNextPage(true);
  EXPECT_EQ(pages->GetActivePage(), pages->GetPage(0)) << "the tabless page is passed over";
}

TEST_F(PageControlTest, CtrlTabGoesRoundThePages) {
  TPageControl* pages = MakePages(3);
  pages->SetFocus();
  Pump();
  Key(win::VK_TAB, {win::VK_CONTROL});
  EXPECT_EQ(pages->GetActivePageIndex(), 1);
  // Shift reverses the direction: the first press goes from page 1 to page 0, the second wraps
  // from page 0 to page 2.
  Key(win::VK_TAB, {win::VK_CONTROL, win::VK_SHIFT});
  Key(win::VK_TAB, {win::VK_CONTROL, win::VK_SHIFT});
  EXPECT_EQ(pages->GetActivePageIndex(), 2);
  // Keyboard switches go through OnChanging and OnChange just as clicks do.
  EXPECT_EQ(log_, "changing show2 hide1 change changing show1 hide2 change changing show3 hide1 change ");
}

TEST_F(PageControlTest, RemovingPages) {
  TPageControl* pages = MakePages(3);
  pages->SetActivePageIndex(1);
  TTabSheet* first = pages->GetPage(0);
  // Detaching a page does not destroy it; the pointer is used again below. The active sheet stays
  // the same while its index falls from 1 to 0.
  first->SetPageControl(nullptr);
  EXPECT_EQ(pages->GetPageCount(), 2);
  EXPECT_EQ(pages->GetActivePageIndex(), 0) << "the active page stays active";
  EXPECT_EQ(pages->GetTabIndex(), 0);
  // Destroying the active sheet must take it out of the page list and activate the one that
  // remains.
  pages->GetActivePage()->Free();
  EXPECT_EQ(pages->GetPageCount(), 1);
  EXPECT_EQ(pages->GetActivePage(), pages->GetPage(0)) << "the next page takes over";
  EXPECT_TRUE(pages->GetPage(0)->GetVisible());
  // A sheet that returns is appended at the end, not put back at its former index 0.
  first->SetPageControl(pages);
  EXPECT_EQ(pages->GetPage(1), first);
  EXPECT_EQ(first->GetParent(), pages);
}

TEST_F(PageControlTest, FocusLeavesAPageThatIsHidden) {
  TPageControl* pages = MakePages(2);
  auto* button = Place<TButton>(10, 10, 60, 24, pages->GetPage(0));
  button->SetFocus();
  Pump();
  // Hides the page that holds the focused button. The focus has to move to the page control, so
  // the form does not keep an invisible active control.
  pages->SetActivePageIndex(1);
  Pump();
  EXPECT_FALSE(button->Focused());
  EXPECT_EQ(form_->GetActiveControl(), pages);
}

TEST_F(PageControlTest, TabControlSelectsItsFirstTabAndReportsTheUsersChoice) {
  auto* tabs = Place<TTabControl>(10, 10, 240, 160);
  EXPECT_EQ(tabs->GetTabIndex(), -1);
  tabs->GetTabs()->Add("One");
  tabs->GetTabs()->Add("Two");
  EXPECT_EQ(tabs->GetTabIndex(), 0);
  int changes = 0;
  // Connected after the tabs were added, so the count covers only the click and the deletion.
  tabs->FOnChange = [&](TObject*) { ++changes; };
  TRect rect{};
  win::SendMessageA(tabs->GetHandle(), win::TCM_GETITEMRECT, 1,
                    reinterpret_cast<win::LPARAM>(&rect));
  Click(Screen(tabs, rect.left + 3, rect.top + 3));
  EXPECT_EQ(tabs->GetTabIndex(), 1);
  EXPECT_EQ(changes, 1);
  // Deletes the selected tab: the selection falls back to tab 0, but the count stays at 1, as this
  // was not the user's choice.
  tabs->GetTabs()->Delete(1);
  EXPECT_EQ(tabs->GetTabIndex(), 0);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace stdtest
