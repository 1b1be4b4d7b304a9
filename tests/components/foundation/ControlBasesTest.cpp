/*
 * Exercises the nested update bracket of the control bases, their Version property and the change
 * event of the persistent options class. The bracket tests read GetUpdateCount, while the probe
 * hooks a control's window procedure to log WM_SETREDRAW and counts paints through the window
 * handle. Controls are owned by Host, which the fixture frees, so no test deletes them.
 */
#include <vector>

#include "FoundationFixture.h"
#include "platform/user/Painting.h"
#include "platform/user/WindowMessages.h"

namespace zutest {
namespace {

using ControlBasesTest = FoundationFixture;

// The control's WM_SETREDRAW messages (their WParam) and its paints.
struct RedrawProbe {
  explicit RedrawProbe(zu::TZuCustomControl* control) : Control(control) {
    // Forwarding to WndProc keeps the control working while hooked; without it WM_SETREDRAW would
    // be logged but have no effect.
    control->SetWindowProc([this](vcl::TMessage& m) {
      if (m.Msg == win::WM_SETREDRAW) Redraws.push_back(int(m.WParam));
      Control->WndProc(m);
    });
  }
  // The hook captures this and the control outlives the probe, so it must be removed here.
  ~RedrawProbe() { Control->SetWindowProc(nullptr); }
  RedrawProbe(const RedrawProbe&) = delete;
  RedrawProbe& operator=(const RedrawProbe&) = delete;
  int Paints() { return win::GetPaintCount(Control->GetHandle()); }

  zu::TZuCustomControl* Control;
  std::vector<int> Redraws;
};

TEST_F(ControlBasesTest, OnlyTheOutermostBracketSwitchesDrawingOffAndRedrawsOnce) {
  auto* control = new zu::TZuCustomControl(Host);
  control->SetParent(Host);
  control->SetBounds(0, 0, 100, 50);
  ShowHost();
  RedrawProbe probe(control);
  // Taken after ShowHost, so the first paint of the window is not counted.
  const int paintsBefore = probe.Paints();

  control->BeginUpdate();
  control->BeginUpdate();
  control->Invalidate();
  Pump();
  control->EndUpdate();
  Pump();
  // Two BeginUpdate calls and one EndUpdate take the count 0, 1, 2, 1, and only the step from 0 to
  // 1 sends a message.
  EXPECT_EQ(probe.Redraws, std::vector<int>{0});
  EXPECT_EQ(probe.Paints(), paintsBefore) << "still inside the outer bracket";
  EXPECT_EQ(control->GetUpdateCount(), 1);

  control->EndUpdate();
  EXPECT_EQ(probe.Redraws, (std::vector<int>{0, 1}));
  EXPECT_EQ(probe.Paints(), paintsBefore + 1) << "redrawn at once, without pumping";

  control->EndUpdate();  // unbalanced: nothing happens
  EXPECT_EQ(probe.Redraws.size(), 2u);
  EXPECT_EQ(control->GetUpdateCount(), 0);
}

TEST_F(ControlBasesTest, AControlWithoutParentWindowOnlyCounts) {
  auto* control = new zu::TZuWinControl(Host);
  EXPECT_NO_THROW(control->BeginUpdate());
  EXPECT_EQ(control->GetUpdateCount(), 1);
  // The bracket must not create a window just to send it a message.
  EXPECT_FALSE(control->HandleAllocated());
  EXPECT_NO_THROW(control->EndUpdate());
  EXPECT_EQ(control->GetUpdateCount(), 0);
}

TEST_F(ControlBasesTest, VersionIsPublishedButNeverStored) {
  vcl::TComponent* bases[] = {new zu::TZuCustomControl(Host), new zu::TZuWinControl(Host),
                              new zu::TZuGraphicControl(Host), new zu::TZuLabelControl(Host),
                              new zu::TZuButtonControl(Host)};
  for (vcl::TComponent* base : bases) {
    SCOPED_TRACE(base->ClassName());
    const vcl::TPropInfo* version = vcl::GetPropInfo(base, "Version");
    ASSERT_NE(version, nullptr);
    vcl::SetStrProp(base, *version, "2.0");
    EXPECT_EQ(vcl::GetStrProp(base, *version), "2.0");
    EXPECT_FALSE(vcl::IsStoredProp(base, *version));
  }
}

TEST(ChangeablePersistentTest, ChangedRaisesOnChangeWithoutSender) {
  zu::TChangeablePersistent options;
  int calls = 0;
  // Starts non-null, so the last check proves that the handler really received null.
  vcl::TObject* sender = &options;
  options.SetOnChange([&](vcl::TObject* s) {
    ++calls;
    sender = s;
  });
  options.Changed();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sender, nullptr);
}

}  // namespace
}  // namespace zutest
