// Links under the mouse through the real input path: the three events in order, the cursor,
// the pressed and hover looks, and handlers that change the label while it reports a link.

#include <string>
#include <vector>

#include "components/text/MarkupLabelFixture.h"

namespace zutest {
namespace {

// Adds an event log to the label fixture: the three handlers append a line per event to FLog, and
// a test compares the whole log, so an extra, missing or misplaced event fails it. Setting another
// handler on the label replaces the logging one.
class MarkupLinkTest : public MarkupLabelTest {
 protected:
  TTestLabel* PlaceLinks() {
    TTestLabel* label = Place("<a href=\"one\">first</a> and <a href=\"two\">second</a>", 20, 40);
    Record(label);
    return label;
  }
  void Record(TTestLabel* label) {
    label->SetOnLinkMouseEnter(
        [this](TObject*, Integer index, const String& text, const String& href) {
          FLog.push_back("enter " + std::to_string(index) + " " + text + " " + href);
        });
    label->SetOnLinkMouseLeave([this](TObject*, Integer index, const String&, const String&) {
      FLog.push_back("leave " + std::to_string(index));
    });
    label->SetOnLinkClick([this](TObject*, Integer index, const String&, const String& href) {
      FLog.push_back("click " + std::to_string(index) + " " + href);
    });
  }
  // The middle of box 0 of link k.
  TPoint LinkMiddle(TTestLabel* label, Integer k) {
    // The box is in the text's own coordinates, without the shift that alignment or layout adds,
    // so its middle is a mouse position just as long as the text is left-aligned at the top.
    const TRect r = label->GetLinkList().GetItem(k)->GetItem(0)->Rect;
    return TPoint{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  void MoveToLink(TTestLabel* label, Integer k, Integer dx = 0) {
    const TPoint p = LinkMiddle(label, k);
    MoveTo(label, p.x + dx, p.y);
  }

  std::vector<std::string> FLog;
};

TEST_F(MarkupLinkTest, EventsComeInOrderAndMovingBetweenLinksRaisesNoLeave) {
  TTestLabel* label = PlaceLinks();
  MoveToLink(label, 0);
  MoveToLink(label, 1);
  // The x stays over link 1 while the y passes the bottom edge, so leaving the label ends link 1.
  // The earlier step from link 0 to link 1 logs nothing but the new enter.
  MoveTo(label, LinkMiddle(label, 1).x, label->GetHeight() + 20);
  MoveToLink(label, 0);
  Click(label, LinkMiddle(label, 0).x, LinkMiddle(label, 0).y);
  const std::vector<std::string> expected = {"enter 0 first one", "enter 1 second two", "leave 1",
                                             "enter 0 first one", "click 0 one"};
  EXPECT_EQ(FLog, expected);
}

TEST_F(MarkupLinkTest, CursorShowsTheLinkCursorOverLinksAndRestoresTheApplicationsOwn) {
  TTestLabel* label = PlaceLinks();
  label->SetCursor(crCross);
  MoveToLink(label, 0);
  EXPECT_EQ(label->GetCursor(), crHandPoint);
  // Four pixels past the first link's box lies in the " and " between the links: still inside the
  // label but on no link, so crCross must return there too.
  const Integer gap = label->GetLinkList().GetItem(0)->GetItem(0)->Rect.right + 4;
  MoveTo(label, gap, LinkMiddle(label, 0).y);
  EXPECT_EQ(label->GetCursor(), crCross);
  label->SetLinkCursor(crHelp);
  MoveToLink(label, 1);
  EXPECT_EQ(label->GetCursor(), crHelp);
  MoveTo(label, -10, -10);
  EXPECT_EQ(label->GetCursor(), crCross);
}

TEST_F(MarkupLinkTest, ReleasingAwayFromTheLinkClicksNothingAndDropsThePressedLook) {
  TTestLabel* label = PlaceLinks();
  label->SetTransparent(true);
  const TPoint on = LinkMiddle(label, 0);
  Press(label, on.x, on.y);
  EXPECT_EQ(label->GetHighlightedLink(), label->GetLinkList().GetItem(0));
  EXPECT_TRUE(Shot(label).Has(clPurple));
  // The mouse leaves with the button still down and the release lands 30 pixels below the label,
  // which must log a leave and no click.
  MoveTo(label, on.x, label->GetHeight() + 30);
  Release(label, on.x, label->GetHeight() + 30);
  EXPECT_EQ(label->GetHighlightedLink(), nullptr);
  EXPECT_FALSE(Shot(label).Has(clPurple));
  const std::vector<std::string> expected = {"enter 0 first one", "leave 0"};
  EXPECT_EQ(FLog, expected);
}

TEST_F(MarkupLinkTest, WithoutStaticUnderlineTheHoveredLinkIsHighlighted) {
  TTestLabel* label = PlaceLinks();
  label->SetStaticUnderline(false);
  MoveToLink(label, 1);
  EXPECT_EQ(label->GetHighlightedLink(), label->GetLinkList().GetItem(1));
  EXPECT_TRUE(Shot(label).Has(clPurple));
  MoveTo(label, 0, label->GetHeight() + 30);
  EXPECT_EQ(label->GetHighlightedLink(), nullptr);
  EXPECT_FALSE(Shot(label).Has(clPurple));
}

TEST_F(MarkupLinkTest, HandlersThatChangeTheCaptionLeaveNoLinkBehind) {
  TTestLabel* label = PlaceLinks();
  label->SetStaticUnderline(false);
  // The caption changes while the label is still reporting link 1. The new caption has a single
  // link, index 0, so a current or highlighted link kept from before would point at something the
  // label no longer shows.
  label->SetOnLinkMouseEnter([label](TObject*, Integer, const String&, const String&) {
    label->SetCaption("<a href=\"new\">replaced</a> caption");
  });
  MoveToLink(label, 1);
  EXPECT_EQ(label->GetCurrentLink(), nullptr);
  EXPECT_EQ(label->GetHighlightedLink(), nullptr);
  Shot(label);

  // The enter handler has to go first: the last move onto a link would otherwise replace the
  // caption that the click has set.
  label->SetOnLinkMouseEnter({});
  label->SetOnLinkClick([label](TObject*, Integer, const String&, const String&) {
    label->SetCaption("<a href=\"again\">clicked</a>");
  });
  Click(label, LinkMiddle(label, 0).x, LinkMiddle(label, 0).y);
  EXPECT_EQ(label->GetCaption(), "<a href=\"again\">clicked</a>");
  MoveToLink(label, 0);
  EXPECT_EQ(label->GetCurrentLink(), label->GetLinkList().GetItem(0));
}

TEST_F(MarkupLinkTest, HitsFollowTheTextWhereAlignmentAndLayoutPutIt) {
  TTestLabel* label = PlaceLinks();
  // The automatic width fits the text, so it is read before AutoSize goes off. The label then gets
  // 100 pixels more, and right alignment moves the text by those 100.
  const Integer width = label->GetWidth();
  label->SetAutoSize(false);
  label->SetBounds(20, 40, width + 100, 60);
  label->SetAlignment(taRightJustify);
  label->SetLayout(tlBottom);
  Shot(label);
  const TPoint p = LinkMiddle(label, 0);
  MoveTo(label, p.x, p.y);
  EXPECT_EQ(label->GetCurrentLink(), nullptr);
  MoveTo(label, p.x + 100, p.y + label->GetLayoutOffset());
  EXPECT_EQ(label->GetCurrentLink(), label->GetLinkList().GetItem(0));
}

TEST_F(MarkupLinkTest, LinkModeHitsTheIndentLeftOfTheText) {
  TTestLabel* label = Place("Open the panel", 20, 40);
  Record(label);
  label->SetLabelType(zu::ltLink);
  label->SetDrawOffset(26);
  const TRect box = label->GetLinkList().GetItem(0)->GetItem(0)->Rect;
  EXPECT_EQ(box.left, 26);
  // With the box starting at 26 this is x = 6, inside the indent and left of the text, and it must
  // still hit the link.
  MoveTo(label, box.left - 20, (box.top + box.bottom) / 2);
  // The caption holds no tag: in this mode the whole text is link 0, and its href reads TZuLabel.
  const std::vector<std::string> expected = {"enter 0 Open the panel TZuLabel"};
  EXPECT_EQ(FLog, expected);
}

// A blank dropped where a wrapped link's line ends is still part of the link: its text, its end
// and the pressed look cover the whole link on every line.
TEST_F(MarkupLinkTest, AWrappedLinkKeepsTheBlanksDroppedAtItsLineEnds) {
  // The width just fits "x aaa x", so "aaa c" wraps to a second line and the blank before it is
  // dropped.
  TTestLabel* label = PlaceInk("x <a href=\"h\">aaa x aaa c</a>", Measure("x aaa x").cx, 60);
  label->SetTransparent(true);
  label->SetWordWrap(true);
  Shot(label);
  ASSERT_EQ(label->GetLinkList().GetCount(), 1);
  const zu::TLink* link = label->GetLinkList().GetItem(0);
  ASSERT_EQ(link->GetItemCount(), 2);
  // Positions count from 1 in the text without tags, and End is one past the last character: the
  // link's 11 characters, the dropped blank included, take 3 to 13.
  EXPECT_EQ(link->Start, 3);
  EXPECT_EQ(link->End, 14);
  EXPECT_EQ(link->GetText(), "aaa x aaa c");
  const TRect second = link->GetItem(1)->Rect;
  // The press is on the second line, yet no clNavy may remain anywhere, so the first line's box
  // has to change colour with it.
  Press(label, (second.left + second.right) / 2, (second.top + second.bottom) / 2);
  const LabelShot pressed = Shot(label);
  EXPECT_TRUE(pressed.Has(clPurple));
  EXPECT_FALSE(pressed.Has(clNavy));
}

}  // namespace
}  // namespace zutest
