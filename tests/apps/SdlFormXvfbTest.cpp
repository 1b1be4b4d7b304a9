// A framework form in a real window on an X server of the test's own, without a window manager:
// the SDL backend shows a form with a button, a pointer click made by xdotool presses the button,
// and the screen shows what its OnClick changed. The form is an ordinary desktop window: its
// title is the caption, a close request runs OnClose and ends Application->Run, and a resize of
// the X window reaches the form and re-aligns its controls.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include "backend/ChildProcess.h"
#include "backend/ScopedEnvironment.h"
#include "backend/TempPath.h"
#include "backend/XwdImage.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/user/WinUser.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Button.h"
#include "src/package/ZuPackage10.h"

namespace gallerytest {
namespace {

using backendtest::OnPath;
using backendtest::RunProgram;
using backendtest::ScreenRgb;
using Clock = std::chrono::steady_clock;

constexpr const char* kTitle = "zu-xvfb-form";
constexpr ScreenRgb kScreenBlue{0, 0, 255};
constexpr ScreenRgb kScreenRed{255, 0, 0};

class SdlFormXvfbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ASSERT_TRUE(xvfb_.Start(400, 300, 10000)) << "Xvfb did not start";
    environment_.Set("DISPLAY", xvfb_.Display());
    environment_.Set("SDL_VIDEODRIVER", "x11");
    environment_.Set("ZU_SDL_RENDERER", "0");
    sdl_ = win::backend::SdlBackend::Create();
    ASSERT_NE(sdl_, nullptr) << "SDL video does not start on " << xvfb_.Display();
    win::backend::Install(sdl_.get());
    zu::InitializePackage();
    vcl::InitFormsUnit();
  }
  void TearDown() override {
    if (!sdl_) return;
    if (form_) form_->Free();
    vcl::DoneFormsUnit();
    sdl_.reset();  // also uninstalls it
  }

  // Lets SDL and the framework answer everything for up to `ms`, or until `done` holds.
  template <typename Done>
  bool RunUntil(int ms, Done done) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      vcl::Application->ProcessMessages();
      // As the application's loop does when it runs out of messages: show what changed, wait.
      sdl_->WaitForInput(10);
      if (done()) return true;
      if (Clock::now() >= deadline) return false;
    }
  }

  // The X window the server shows under that name, empty when none appears.
  std::string XWindowNamed(const std::string& title) {
    std::string id;
    RunUntil(5000, [&] {
      std::string out;
      if (RunProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, 2000,
                     &out) == 0)
        id = out.substr(0, out.find('\n'));
      return !id.empty();
    });
    return id;
  }
  bool WindowOnScreen() { return !XWindowNamed(kTitle).empty(); }

  vcl::TForm* NewForm() {
    auto* form = new vcl::TForm(vcl::Application);
    form->AfterConstruction();
    form->SetBounds(30, 20, 260, 200);
    form->SetCaption(kTitle);
    return form;
  }
  SDL_Window* SdlWindowOf(vcl::TForm* form) {
    return SDL_GetWindowFromID(sdl_->WindowId(form->GetHandle()));
  }
  void PushWindowEvent(vcl::TForm* form, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = sdl_->WindowId(form->GetHandle());
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  // Application->Run, ended after 10 s by a timer should nothing else end it; answers whether
  // something else did.
  static bool RunEndsByItself() {
    static bool gaveUp;
    gaveUp = false;
    const win::UINT_PTR timer =
        win::SetTimer(nullptr, 0, 10000, [](win::HWND, win::UINT, win::UINT_PTR, win::DWORD) {
          gaveUp = true;
          vcl::Application->Terminate();
        });
    vcl::Application->Run();
    win::KillTimer(nullptr, timer);
    return !gaveUp;
  }

  std::optional<ScreenRgb> ScreenAt(win::POINT screen) {
    if (!OnPath("xwd")) return std::nullopt;
    const std::string path = backendtest::TempPath("form-screen.xwd");
    if (RunProgram({"xwd", "-root", "-silent", "-display", xvfb_.Display(), "-out", path}, 10000) !=
        0)
      return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
    std::remove(path.c_str());
    const std::optional<backendtest::XwdImage> image = backendtest::XwdImage::Parse(file);
    if (!image) return std::nullopt;
    return image->At(screen.x, screen.y);
  }

  // Lets the window present what it painted; false when the point never shows the colour.
  ::testing::AssertionResult ScreenShowsWithin(int ms, win::POINT screen, ScreenRgb colour) {
    std::optional<ScreenRgb> seen;
    RunUntil(ms, [&] {
      seen = ScreenAt(screen);
      return seen == colour;
    });
    if (seen == colour) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    if (seen) return failure << "the screen shows " << *seen << ", not " << colour;
    return failure << "the screen could not be read";
  }

  static win::POINT ScreenPointOf(vcl::TWinControl& control, win::POINT client) {
    win::ClientToScreen(control.GetHandle(), &client);
    return client;
  }

  backendtest::XvfbServer xvfb_;
  backendtest::ScopedEnvironment environment_;
  std::unique_ptr<win::backend::SdlBackend> sdl_;
  vcl::TForm* form_ = nullptr;
};

TEST_F(SdlFormXvfbTest, ARealClickOnAButtonRaisesOnClickOnceAndTheScreenShowsTheChange) {
  form_ = NewForm();
  auto* button = new vcl::TButton(form_);
  button->SetParent(form_);
  button->SetBounds(16, 16, 100, 28);
  button->SetCaption("Press");
  auto* panel = new vcl::TPanel(form_);
  panel->SetParent(form_);
  panel->SetBounds(16, 60, 120, 60);
  panel->SetCaption("");
  panel->SetColor(vcl::clBlue);
  int clicks = 0;
  button->FOnClick = [&](vcl::TObject*) {
    ++clicks;
    panel->SetColor(vcl::clRed);
  };
  form_->Show();
  ASSERT_TRUE(WindowOnScreen()) << "the form's window did not appear on " << xvfb_.Display();

  const win::POINT panelMiddle = ScreenPointOf(*panel, {60, 30});
  const bool canLook = OnPath("xwd");
  if (canLook) {
    EXPECT_TRUE(ScreenShowsWithin(3000, panelMiddle, kScreenBlue)) << "before the click";
  }

  const win::POINT buttonMiddle = ScreenPointOf(*button, {50, 14});
  ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--sync", std::to_string(buttonMiddle.x),
                        std::to_string(buttonMiddle.y)},
                       5000),
            0);
  ASSERT_EQ(RunProgram({"xdotool", "click", "1"}, 5000), 0);
  ASSERT_TRUE(RunUntil(5000, [&] { return clicks > 0; })) << "OnClick was not raised";
  RunUntil(300, [] { return false; });  // whatever else the click brings
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(panel->GetColor(), vcl::clRed);

  if (!canLook) GTEST_SKIP() << "xwd is not installed: the screen was not read";
  EXPECT_TRUE(ScreenShowsWithin(3000, panelMiddle, kScreenRed)) << "after the click";
}

TEST_F(SdlFormXvfbTest, TheFormIsADecoratedWindowTitledWithItsCaptionShowingTheClientArea) {
  form_ = NewForm();
  form_->Show();
  const std::string xid = XWindowNamed(kTitle);
  ASSERT_FALSE(xid.empty()) << "no window has the caption as its title";
  SDL_Window* window = SdlWindowOf(form_);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), kTitle);
  const Uint32 flags = SDL_GetWindowFlags(window);
  EXPECT_FALSE(flags & SDL_WINDOW_BORDERLESS) << "the desktop draws the frame";
  EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE) << "a sizeable form";
  // The desktop's frame goes around the client area, which stays where the form has it.
  const win::POINT origin = ScreenPointOf(*form_, {0, 0});
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(x, origin.x);
  EXPECT_EQ(y, origin.y);
  EXPECT_EQ(w, form_->GetClientWidth());
  EXPECT_EQ(h, form_->GetClientHeight());

  form_->SetCaption("zu-xvfb-renamed");
  EXPECT_STREQ(SDL_GetWindowTitle(window), "zu-xvfb-renamed");
  std::string name;
  RunUntil(3000, [&] {
    RunProgram({"xdotool", "getwindowname", xid}, 2000, &name);
    return name == "zu-xvfb-renamed\n";
  });
  EXPECT_EQ(name, "zu-xvfb-renamed\n") << "the X server's title follows the caption";
}

TEST_F(SdlFormXvfbTest, ACloseRequestRunsOnCloseAndClosingTheMainFormEndsRun) {
  form_ = NewForm();
  int closes = 0;
  form_->FOnClose = [&](vcl::TObject*, vcl::TCloseAction&) { ++closes; };
  vcl::Application->SetMainForm(form_);
  form_->Show();
  ASSERT_TRUE(WindowOnScreen());
  // What SDL makes of the desktop's close button (there is no window manager here to ask).
  PushWindowEvent(form_, SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(RunEndsByItself()) << "Application->Run did not end";
  EXPECT_EQ(closes, 1);
}

TEST_F(SdlFormXvfbTest, TheSessionsQuitRequestAsksTheMainFormToClose) {
  form_ = NewForm();
  bool asked = false, closed = false;
  form_->FOnCloseQuery = [&](vcl::TObject*, bool& canClose) {
    asked = true;
    canClose = true;
  };
  form_->FOnClose = [&](vcl::TObject*, vcl::TCloseAction&) { closed = true; };
  vcl::Application->SetMainForm(form_);
  form_->Show();
  ASSERT_TRUE(WindowOnScreen());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_TRUE(RunEndsByItself()) << "Application->Run did not end";
  EXPECT_TRUE(asked);
  EXPECT_TRUE(closed);
}

TEST_F(SdlFormXvfbTest, AResizeOfTheXWindowReachesTheFormAndRealignsAnAlClientPanel) {
  form_ = NewForm();
  auto* panel = new vcl::TPanel(form_);
  panel->SetParent(form_);
  panel->SetAlign(vcl::alClient);
  int resizes = 0;
  form_->SetOnResize([&](vcl::TObject*) { ++resizes; });
  form_->Show();
  const std::string xid = XWindowNamed(kTitle);
  ASSERT_FALSE(xid.empty());
  RunUntil(300, [] { return false; });
  resizes = 0;

  // From outside the program, as a window manager would resize it.
  ASSERT_EQ(RunProgram({"xdotool", "windowsize", "--sync", xid, "320", "230"}, 5000), 0);
  EXPECT_TRUE(RunUntil(5000, [&] { return form_->GetClientWidth() == 320; }));
  EXPECT_EQ(form_->GetClientHeight(), 230);
  EXPECT_GE(resizes, 1);
  EXPECT_EQ(panel->GetBoundsRect(), form_->GetClientRect());

  ASSERT_EQ(RunProgram({"xdotool", "windowmove", "--sync", xid, "60", "50"}, 5000), 0);
  EXPECT_TRUE(RunUntil(5000, [&] { return ScreenPointOf(*form_, {0, 0}).x == 60; }));
  EXPECT_EQ(ScreenPointOf(*form_, {0, 0}).y, 50) << "the client area is where the desktop put it";
}

}  // namespace
}  // namespace gallerytest
