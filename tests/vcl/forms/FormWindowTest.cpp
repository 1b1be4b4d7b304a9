// A form's window on the desktop: the frame its border style and icons give, the title kept in
// step with the caption, what the desktop does to the window (resize, minimise, maximise,
// close) reaching the form, and where Position puts it.
#include "platform/gdi/SystemMetrics.h"
#include "platform/user/Timers.h"
#include "vcl/controls/ControlTestSupport.h"

namespace vcltest {
namespace {

using win::backend::TopLevelFrame;

// Makes forms at known bounds, looks at the frame the backend keeps for their windows, and resizes
// a window from outside the form.
class FormWindowTest : public VclTest {
 protected:
  // Returns a form that is not yet shown, owned by Application. AfterConstruction is called by
  // hand because new runs only the constructor. The bounds 100, 80, 300, 200 are what later checks
  // calculate with.
  TForm* NewForm(TFormBorderStyle style = bsSizeable) {
    auto* form = new TForm(Application);
    form->AfterConstruction();
    form->SetBorderStyle(style);
    form->SetBounds(100, 80, 300, 200);
    return form;
  }
  // Looks the window up by its present handle on each call. A change of border style makes a new
  // window, so ask again after one.
  const TopLevelFrame& FrameOf(TCustomForm* form) {
    return backend_.Picture(form->GetHandle())->frame;
  }
  // What the desktop does when the person drags the frame: the backend moves the window.
  static void ResizeAsTheDesktop(TCustomForm* form, int width, int height) {
    // SWP_NOMOVE makes the two zeros count for nothing: only the size changes, and it is the outer
    // size with the frame.
    win::SetWindowPos(form->GetHandle(), nullptr, 0, 0, width, height,
                      win::SWP_NOMOVE | win::SWP_NOZORDER | win::SWP_NOACTIVATE);
  }
};

TEST_F(FormWindowTest, BorderStyleAndIconsDecideWhatTheFrameOffers) {
  using Icons = TBorderIcons;
  const Icons all{biSystemMenu, biMinimize, biMaximize};
  // The icons matter only for some styles. Without biSystemMenu a sizeable form loses both boxes,
  // even though biMinimize and biMaximize are set, and the dialog and tool window styles show
  // neither box whatever the icons say.
  const struct {
    TFormBorderStyle style;
    Icons icons;
    bool caption, sizable, minimize, maximize, tool;
  } cases[] = {
      {bsSizeable, all, true, true, true, true, false},
      {bsSingle, all, true, false, true, true, false},
      {bsSingle, Icons{biSystemMenu, biMinimize}, true, false, true, false, false},
      {bsSizeable, Icons{biMinimize, biMaximize}, true, true, false, false, false},
      {bsDialog, all, true, false, false, false, false},
      {bsToolWindow, all, true, false, false, false, true},
      {bsSizeToolWin, all, true, true, false, false, true},
      {bsNone, all, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    TForm* form = NewForm(c.style);
    form->SetBorderIcons(c.icons);
    // Makes the window without showing it, after the style and icons are set.
    form->HandleNeeded();
    const TopLevelFrame& frame = FrameOf(form);
    SCOPED_TRACE(testing::Message() << "border style " << int(c.style));
    EXPECT_EQ(frame.caption, c.caption);
    EXPECT_EQ(frame.sizable, c.sizable);
    EXPECT_EQ(frame.minimizeBox, c.minimize);
    EXPECT_EQ(frame.maximizeBox, c.maximize);
    EXPECT_EQ(frame.toolWindow, c.tool);
    form->Free();
  }
}

TEST_F(FormWindowTest, TheTitleIsTheCaptionAndFollowsIt) {
  TForm* form = NewForm();
  form->SetCaption("First");
  form->Show();
  EXPECT_EQ(FrameOf(form).title, "First");
  form->SetCaption("Second");
  EXPECT_EQ(FrameOf(form).title, "Second");
  form->SetBorderStyle(bsSingle);  // a new window with the same title
  EXPECT_EQ(FrameOf(form).title, "Second");
}

TEST_F(FormWindowTest, AResizeByTheDesktopReachesTheFormAsWmSizeAndRealignsItsControls) {
  TForm* form = NewForm();
  auto* client = new TTestWinControl(form);
  client->SetParent(form);
  client->SetAlign(alClient);
  int resizes = 0;
  form->SetOnResize([&](TObject*) { ++resizes; });
  form->Show();
  Pump();
  ASSERT_EQ(client->GetWidth(), form->GetClientWidth());
  // Showing the form may already have raised OnResize, so the count starts again just before the
  // resize under test.
  resizes = 0;

  ResizeAsTheDesktop(form, 420, 330);
  EXPECT_EQ(form->GetWidth(), 420);
  EXPECT_EQ(form->GetHeight(), 330);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(client->GetBoundsRect(), form->GetClientRect());
  // The client area is now wider than the whole form was before, so the control must really have
  // grown.
  EXPECT_GT(client->GetWidth(), 300);
}

TEST_F(FormWindowTest, WindowStateFollowsTheDesktopAndShowsAsSet) {
  TForm* form = NewForm();
  form->Show();
  // Sent and not posted, so the new state can be read as soon as the call returns.
  const auto command = [&](win::WPARAM sc) {
    win::SendMessageA(form->GetHandle(), win::WM_SYSCOMMAND, sc, 0);
  };
  command(win::SC_MAXIMIZE);
  EXPECT_EQ(form->GetWindowState(), wsMaximized);
  // A maximised window hangs over the screen by one sizing frame on each side. With a screen 1024
  // wide and a frame of 4 that makes 1032.
  EXPECT_EQ(form->GetWidth(),
            win::GetSystemMetrics(win::SM_CXSCREEN) + 2 * win::GetSystemMetrics(win::SM_CXFRAME));
  command(win::SC_MINIMIZE);
  EXPECT_EQ(form->GetWindowState(), wsMinimized);
  // Restoring a minimised window goes back to the state before it, here maximised. It takes a
  // second restore to reach the normal state and the first bounds.
  command(win::SC_RESTORE);
  EXPECT_EQ(form->GetWindowState(), wsMaximized);
  command(win::SC_RESTORE);
  EXPECT_EQ(form->GetWindowState(), wsNormal);
  EXPECT_EQ(form->GetBoundsRect(), Bounds(100, 80, 300, 200));

  TForm* second = NewForm();
  // Set before Show, so the form must come up maximised without any command from the desktop.
  second->SetWindowState(wsMaximized);
  second->Show();
  EXPECT_TRUE(win::IsZoomed(second->GetHandle()));
  EXPECT_EQ(backend_.Picture(second->GetHandle())->show, win::backend::TopLevelShow::Maximized);
  EXPECT_EQ(second->GetWindowState(), wsMaximized);
}

TEST_F(FormWindowTest, ClosingFromTheFrameAsksCloseQueryThenOnClose) {
  TForm* form = NewForm();
  // Captured by reference, so the same handler refuses the first close and allows the second.
  bool allow = false;
  std::vector<std::string> calls;
  form->FOnCloseQuery = [&](TObject*, bool& canClose) {
    calls.push_back("query");
    canClose = allow;
  };
  form->FOnClose = [&](TObject*, TCloseAction&) { calls.push_back("close"); };
  form->Show();
  // Posted, as a click on the frame would be, so nothing happens until Pump.
  win::PostMessageA(form->GetHandle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  Pump();
  EXPECT_EQ(calls, std::vector<std::string>{"query"});
  EXPECT_TRUE(form->GetVisible()) << "CloseQuery said no";

  allow = true;
  calls.clear();
  win::PostMessageA(form->GetHandle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  Pump();
  // The query comes first, and OnClose is heard only if it agrees. The handler leaves the action
  // alone, so the form is hidden and not freed.
  EXPECT_EQ(calls, (std::vector<std::string>{"query", "close"}));
  EXPECT_FALSE(form->GetVisible()) << "caHide";
}

// Global because the timer callback is a plain function pointer, and a lambda that captures can't
// become one.
bool gGaveUp = false;

TEST_F(FormWindowTest, ClosingTheMainFormEndsApplicationRun) {
  TForm* form = nullptr;
  Application->CreateForm(form);
  bool closed = false;
  form->FOnClose = [&](TObject*, TCloseAction&) { closed = true; };
  // Run shows the main form, which then hears the close request of its frame.
  form->HandleNeeded();
  // The message waits in the queue until Run starts to fetch messages.
  win::PostMessageA(form->GetHandle(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
  // Should the close go astray, the loop still ends, and the test says so.
  gGaveUp = false;
  // The timer belongs to no window, so its callback is reached through the message loop that Run
  // itself turns. It is due after 60000 ms, long after a working close.
  win::SetTimer(nullptr, 0, 60000, [](win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
    gGaveUp = true;
    Application->Terminate();
  });
  Application->Run();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(gGaveUp) << "Run ended only by the safety timer";
}

TEST_F(FormWindowTest, PositionCentresOrLeavesThePlaceToTheSystem) {
  const Integer screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
  const Integer screenHeight = win::GetSystemMetrics(win::SM_CYSCREEN);
  TForm* centred = NewForm();
  centred->SetPosition(poScreenCenter);
  centred->Show();
  // On a screen of 1024 by 768 this gives 362 and 284.
  EXPECT_EQ(centred->GetLeft(), (screenWidth - 300) / 2);
  EXPECT_EQ(centred->GetTop(), (screenHeight - 200) / 2);

  TForm* main = NewForm();
  main->SetBounds(40, 30, 500, 400);
  // NewForm doesn't go through CreateForm, so the main form has to be named before onMain is shown
  // and looks for it.
  Application->SetMainForm(main);
  main->Show();
  TForm* onMain = NewForm();
  onMain->SetPosition(poMainFormCenter);
  onMain->Show();
  // Half the difference in size is added to the main form's corner: 40 + 100 = 140 across and 30 +
  // 100 = 130 down.
  EXPECT_EQ(onMain->GetLeft(), 40 + (500 - 300) / 2);
  EXPECT_EQ(onMain->GetTop(), 30 + (400 - 200) / 2);

  // Never above the work area, however tall the form.
  TForm* tall = NewForm();
  // Plain centring would put the top at -200 / 2 = -100, so the 0 below shows that the position is
  // held at the edge.
  tall->SetBounds(0, 0, 300, screenHeight + 200);
  tall->SetPosition(poScreenCenter);
  tall->Show();
  EXPECT_EQ(tall->GetTop(), 0);

  TForm* placed = NewForm();
  placed->SetBounds(517, 433, 300, 200);
  placed->SetPosition(poDefaultPosOnly);
  placed->Show();
  // Fails only if both coordinates were kept; the system may happen to match one of them.
  EXPECT_FALSE(placed->GetLeft() == 517 && placed->GetTop() == 433) << "the system's place";
  EXPECT_EQ(placed->GetWidth(), 300) << "the designed size";
  TForm* sized = NewForm();
  sized->SetPosition(poDefault);
  // Moves the width away from 300 before Show. With poDefault neither this size nor the one from
  // NewForm may last.
  sized->SetClientWidth(640);
  sized->Show();
  EXPECT_NE(sized->GetWidth(), 300);
  EXPECT_NE(sized->GetClientWidth(), 640) << "the system's size for a sizeable form";
}

}  // namespace
}  // namespace vcltest
