/*
 * Checks the notices a parent receives as children come and go, and the order in which it lists
 * them. The tests put a recorder in a control's WindowProc and pass the messages on to WndProc, so
 * the control still behaves normally while being watched. Inserting and removing are mirror
 * images, and a parent being destroyed tells itself nothing about its children.
 */
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

using ControlListTest = VclTest;

// One notice as the form saw it, along with whether the child already had the form as its parent
// at that moment.
struct Notice {
  win::UINT msg;
  bool inserting;
  bool childInList;
};

TEST_F(ControlListTest, InsertAndRemoveNoticesComeInTheFrameworksOrder) {
  TForm* form = ShowForm();
  auto* child = new TTestGraphic(form);
  std::vector<Notice> notices;
  // The state is recorded before the message is passed on, so it shows what held when the notice
  // arrived.
  form->SetWindowProc([&](TMessage& m) {
    if (m.Msg == CM_CONTROLLISTCHANGE || m.Msg == CM_CONTROLCHANGE)
      notices.push_back({m.Msg, m.LParam != 0, child->GetParent() == form});
    form->WndProc(m);
  });

  child->SetParent(form);
  child->SetParent(nullptr);
  form->SetWindowProc(nullptr);

  // The list change comes first on insertion, before the parent is set, and last on removal, after
  // it is cleared; both control changes arrive while the child is in place.
  ASSERT_EQ(notices.size(), 4u);
  EXPECT_EQ(notices[0].msg, CM_CONTROLLISTCHANGE);
  EXPECT_TRUE(notices[0].inserting);
  EXPECT_FALSE(notices[0].childInList);
  EXPECT_EQ(notices[1].msg, CM_CONTROLCHANGE);
  EXPECT_TRUE(notices[1].inserting);
  EXPECT_TRUE(notices[1].childInList);
  EXPECT_EQ(notices[2].msg, CM_CONTROLCHANGE);
  EXPECT_FALSE(notices[2].inserting);
  EXPECT_TRUE(notices[2].childInList);
  EXPECT_EQ(notices[3].msg, CM_CONTROLLISTCHANGE);
  EXPECT_FALSE(notices[3].inserting);
  EXPECT_FALSE(notices[3].childInList);
  child->Free();
}

TEST_F(ControlListTest, ListChangeReachesEveryAncestorButControlChangeOnlyTheParent) {
  TForm* form = ShowForm();
  auto* panel = new TTestWinControl(form);
  panel->SetParent(form);
  // Logging starts after the panel is in the form, so the one list change found below can only be
  // the child's.
  MessageLog formLog(form);
  auto* child = new TTestGraphic(form);
  child->SetParent(panel);
  ASSERT_EQ(formLog.Of(CM_CONTROLLISTCHANGE).size(), 1u);
  EXPECT_EQ(formLog.Of(CM_CONTROLLISTCHANGE)[0].WParam, reinterpret_cast<win::WPARAM>(child));
  EXPECT_TRUE(formLog.Of(CM_CONTROLCHANGE).empty());
}

TEST_F(ControlListTest, ControlsListsGraphicChildrenBeforeWindowedOnes) {
  TForm* form = ShowForm();
  auto* windowed = new TTestWinControl(form);
  windowed->SetParent(form);
  auto* graphic = new TTestGraphic(form);
  graphic->SetParent(form);
  ASSERT_EQ(form->GetControlCount(), 2);
  // The windowed control was inserted first, yet graphic children take the lower indexes.
  EXPECT_EQ(form->GetControl(0), graphic);
  EXPECT_EQ(form->GetControl(1), windowed);
  EXPECT_THROW(windowed->SetParent(windowed), EInvalidOperation);
}

TEST_F(ControlListTest, FreeingAParentFreesItsChildrenWithoutNotices) {
  TForm* form = ShowForm();
  // Neither control has an owner, so the child can be destroyed only through its parent.
  auto* panel = new TTestWinControl(nullptr);
  panel->SetParent(form);
  auto* child = new TTestGraphic(nullptr);
  child->SetParent(panel);
  std::vector<win::UINT> seen;
  panel->SetWindowProc([&](TMessage& m) {
    seen.push_back(m.Msg);
    panel->WndProc(m);
  });
  MessageLog formLog(form);
  panel->Free();
  EXPECT_EQ(std::count(seen.begin(), seen.end(), CM_CONTROLCHANGE), 0);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), CM_CONTROLLISTCHANGE), 0);
  // The panel itself leaves the form with the usual notices.
  EXPECT_EQ(formLog.Of(CM_CONTROLCHANGE).size(), 1u);
  EXPECT_EQ(form->GetControlCount(), 0);
}

}  // namespace
}  // namespace vcltest
