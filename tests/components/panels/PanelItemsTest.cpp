// Items in a panel: registration, ranks, the layout with AutoAlign and AutoHeight, images and
// their draw offset, the item focus, clicks, and the messages that only a panel may receive.

#include <string>

#include "components/panels/PanelFixture.h"
#include "platform/user/VirtualKeys.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "src/panels/ZuPanelMessages.h"

namespace zutest {
namespace {

using zu::TZuPanelItem;

// Places items in panels and checks where the layout puts them, how images and styles change them
// and which controls hear the panel messages. The expected tops come from one sum: a header of 25,
// a frame of 1 and a gap of 10 put the first item at 36, and the next one follows after the item's
// height plus another 10, so 17-pixel items land at 36, 63 and 90. FixedItem keeps those numbers
// independent of the font, and Images supplies plain red pictures that a pixel check can
// recognise.
class PanelItemsTest : public PanelFixture {
 protected:
  // An item of a fixed height, 17 pixels unless said otherwise.
  TZuPanelItem* FixedItem(zu::TZuBasePanel* panel, const vcl::String& caption,
                          vcl::Integer height = 17) {
    TZuPanelItem* item = PlaceItem(panel, caption);
    // Auto-sizing goes off first, so that the height set next is not replaced by one fitted to the
    // caption.
    item->SetAutoSize(false);
    item->SetHeight(height);
    return item;
  }
  // Makes count red images by adding one strip that the list cuts into pieces of its own width,
  // which is why the size is set before AddMasked. Masking with clNone leaves the red opaque. Host
  // owns the list.
  vcl::TImageList* Images(vcl::Integer count, vcl::Integer size = 16) {
    auto* images = new vcl::TImageList(Host);
    images->SetWidth(size);
    images->SetHeight(size);
    vcl::TBitmap strip;
    strip.SetSize(size * count, size);
    strip.GetCanvas()->GetBrush()->SetColor(vcl::clRed);
    strip.GetCanvas()->FillRect(vcl::TRect{0, 0, size * count, size});
    images->AddMasked(&strip, vcl::clNone);
    return images;
  }
};

TEST_F(PanelItemsTest, ItemsAreStackedBelowTheHeaderAndTheAutoHeightPanelTakesTheirHeight) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  panel->SetWidth(160);
  std::vector<TZuPanelItem*> items;
  for (const char* caption : {"one", "two", "three"}) items.push_back(FixedItem(panel, caption));
  for (TZuPanelItem* item : items) {
    EXPECT_EQ(item->GetParent(), panel->GetBody());
    EXPECT_EQ(item->GetLeft(), 11);
    EXPECT_EQ(item->GetWidth(), 160 - 2 - 20);
  }
  EXPECT_EQ(items[0]->GetTop(), 36);
  EXPECT_EQ(items[1]->GetTop(), 63);
  EXPECT_EQ(items[2]->GetTop(), 90);
  EXPECT_EQ(panel->GetHeight(), 200);
  panel->SetAutoHeight(true);
  // The last item ends at 90 + 17 = 107, and a gap of 10 closes the panel at 117.
  EXPECT_EQ(panel->GetHeight(), 117);
  EXPECT_EQ(panel->GetLinkItems()->GetCount(), 3);
}

TEST_F(PanelItemsTest, AnInvisibleItemIsSkippedAndKeepsItsRank) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  TZuPanelItem* first = FixedItem(panel, "one");
  TZuPanelItem* second = FixedItem(panel, "two");
  TZuPanelItem* third = FixedItem(panel, "three");
  second->SetVisible(false);
  EXPECT_EQ(third->GetTop(), 63);
  second->SetVisible(true);
  EXPECT_EQ(second->GetTop(), 63);
  EXPECT_EQ(third->GetTop(), 90);
  EXPECT_EQ(first->GetTop(), 36);
}

TEST_F(PanelItemsTest, ACollapsedAutoHeightPanelCountsItsHeaderOnce) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  panel->SetAutoHeight(true);
  panel->SetState(zu::psMinimized);
  EXPECT_EQ(panel->GetHeight(), 25);
  FixedItem(panel, "one");
  FixedItem(panel, "two");
  // 25 + 1 + 10 + 2 * (17 + 10): the content height already includes the header.
  EXPECT_EQ(panel->GetExpandedHeight(), 90);
  EXPECT_EQ(panel->GetBody()->GetHeight(), 90);
  panel->SetState(zu::psMaximized);
  EXPECT_EQ(panel->GetHeight(), 90);
}

TEST_F(PanelItemsTest, WithoutAutoAlignItemsKeepTheirPlacesEvenWhenAligned) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  auto* style = new zu::TZuGroupBaseStyle(Host);
  style->GetItems()->SetAutoAlign(false);
  panel->SetCustomStyle(style);
  TZuPanelItem* item = FixedItem(panel, "placed");
  item->SetBounds(40, 70, 50, 17);
  item->SetAlign(vcl::alTop);
  // alTop would normally pull the item to the top edge here at full width; the bounds must survive
  // while the Align value itself is kept.
  panel->GetBody()->Realign();
  EXPECT_EQ(item->GetBoundsRect(), (vcl::TRect{40, 70, 90, 87}));
  EXPECT_EQ(item->GetAlign(), vcl::alTop);
}

TEST_F(PanelItemsTest, TheStylesItemLookReachesEveryItem) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  TZuPanelItem* item = FixedItem(panel, "one");
  EXPECT_EQ(item->GetLinkColor(), vcl::clNavy);
  EXPECT_TRUE(item->GetStaticUnderline());
  auto* style = new zu::TZuGroupBaseStyle(Host);
  style->GetItems()->SetColor(vcl::clGreen);
  style->GetItems()->SetSelectedColor(vcl::clRed);
  style->GetItems()->SetStaticUnderline(false);
  panel->SetCustomStyle(style);
  EXPECT_EQ(item->GetLinkColor(), vcl::clGreen);
  EXPECT_EQ(item->GetLinkSelectedColor(), vcl::clRed);
  EXPECT_FALSE(item->GetStaticUnderline());
  style->GetItems()->SetAlignOffset(4);
  // 25 + 1 + 4 = 30: a later change inside the style reaches the layout without setting the style
  // again.
  EXPECT_EQ(item->GetTop(), 30);
}

TEST_F(PanelItemsTest, AnImageIndentsTheTextAndIsDrawnBesideIt) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  panel->SetItemImages(Images(5));
  TZuPanelItem* item = PlaceItem(panel, "with image");
  item->SetImageIndex(2);
  // The text starts after 5 + 16 + 5 = 26 pixels; the pixel checks below find the image's first
  // column at 5.
  EXPECT_EQ(item->GetDrawOffset(), 26);
  EXPECT_EQ(item->GetHeight(), 16);
  // Five images have indexes 0 to 4, so 5 names none and the indent goes away.
  item->SetImageIndex(5);
  EXPECT_EQ(item->GetDrawOffset(), 0);
  item->SetImageIndex(2);
  Host->Invalidate();
  Pump();
  vcl::TBitmap shot;
  shot.SetSize(panel->GetWidth(), panel->GetHeight());
  // WM_PAINT with a device context in wParam paints into the bitmap. The body paints its items, so
  // the item's own Left and Top serve as bitmap coordinates.
  panel->GetBody()->Perform(win::WM_PAINT,
                            reinterpret_cast<win::WPARAM>(shot.GetCanvas()->GetHandle()), 0);
  EXPECT_EQ(shot.GetCanvas()->GetPixel(item->GetLeft() + 5, item->GetTop()), vcl::clRed);
  EXPECT_NE(shot.GetCanvas()->GetPixel(item->GetLeft() + 4, item->GetTop()), vcl::clRed);
}

TEST_F(PanelItemsTest, AClickedItemClearsTheItemFocusAndIsReported) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  TZuPanelItem* first = FixedItem(panel, "one");
  TZuPanelItem* second = FixedItem(panel, "two");
  std::vector<zu::TZuPanelItem*> clicked;
  panel->FOnItemClick = [&](vcl::TObject*, zu::TZuPanelItem* item) { clicked.push_back(item); };
  second->Perform(zu::PM_FOCUS, 1, 0);
  EXPECT_TRUE(second->IsFocused());
  first->Click();
  EXPECT_EQ(clicked, std::vector<zu::TZuPanelItem*>{first});
  EXPECT_FALSE(second->IsFocused());
}

TEST_F(PanelItemsTest, ItemMessagesReachOnlyAPanel) {
  // A control that records the panel messages it hears.
  class Recorder : public vcl::TWinControl {
   public:
    using vcl::TWinControl::TWinControl;
    // Counts by message number, so it depends on the panel messages lying between
    // PM_PANELITEMMOVED and PM_FOCUS. Everything is still handed on, leaving the control working
    // as usual.
    void Dispatch(vcl::TMessage& Message) override {
      if (Message.Msg >= zu::PM_PANELITEMMOVED && Message.Msg <= zu::PM_FOCUS) ++Heard;
      vcl::TWinControl::Dispatch(Message);
    }
    int Heard = 0;
  };
  auto* outer = new Recorder(Host);
  outer->SetParent(Host);
  auto* inner = new vcl::TWinControl(Host);
  inner->SetParent(outer);
  auto* item = new TZuPanelItem(Host);
  item->SetParent(inner);
  item->SetBounds(5, 5, 40, 17);
  item->Click();
  // Neither the parent nor the grandparent is a panel: the call answers -1 and the message does
  // not climb on to outer.
  EXPECT_EQ(item->SendMessageToParent(zu::PM_ITEMCLICK, 0), -1);
  EXPECT_EQ(outer->Heard, 0);

  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  auto* stranger = new Recorder(Host);
  stranger->SetParent(panel);
  EXPECT_EQ(stranger->GetParent(), panel->GetBody());
  FixedItem(panel, "one");
  // The stranger sits in the body beside the item, so handling an item focus request must pass it
  // by.
  panel->Perform(zu::PM_FOCUSITEM, 0, 1);
  panel->Perform(zu::PM_FOCUSITEM, 1, 0);
  EXPECT_EQ(stranger->Heard, 0);
}

TEST_F(PanelItemsTest, StreamedItemsTakeNoShowHintFromTheirPlace) {
  zu::TZuPanel* panel = PlacePanel(nullptr, 200);
  TZuPanelItem* item = FixedItem(panel, "one");
  auto* style = new zu::TZuGroupBaseStyle(Host);
  style->GetItems()->SetAutoAlign(false);
  panel->SetCustomStyle(style);
  // With AutoAlign off the item stays where this puts it; ShowHint must not change with the move.
  item->SetTop(59);
  EXPECT_FALSE(item->GetShowHint());
}

}  // namespace
}  // namespace zutest
