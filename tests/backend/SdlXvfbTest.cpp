// The SDL backend on a real X server of the test's own, presenting through the window surface
// (the default) and through a renderer: a pointer click made by xdotool reaches the window
// procedure, the screen shows what the window painted in answer, and only what changed is
// presented.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "ChildProcess.h"
#include "PaintedWindow.h"
#include "ScopedEnvironment.h"
#include "TempPath.h"
#include "XwdImage.h"
#include "platform/backend/sdl/SdlBackend.h"

namespace backendtest {
namespace {

using Clock = std::chrono::steady_clock;
using backend::SdlBackend;

constexpr int kLeft = 40, kTop = 30, kWidth = 120, kHeight = 80;
constexpr const char* kTitle = "zu-xvfb-click";
constexpr ScreenRgb kScreenBlue{0, 0, 255};
constexpr ScreenRgb kScreenRed{255, 0, 0};

// Whether this process has an OpenGL or DRI driver mapped.
bool GpuDriverLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libGL") != std::string::npos || line.find("_dri.so") != std::string::npos)
      return true;
  return false;
}

// The parameter: present through a renderer.
class SdlXvfbTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
    ASSERT_TRUE(xvfb_.Start(320, 240, 10000)) << "Xvfb did not start";
    environment_.Set("DISPLAY", xvfb_.Display());
    environment_.Set("SDL_VIDEODRIVER", "x11");
    environment_.Set("ZU_SDL_RENDERER", GetParam() ? "1" : "0");
    // Xvfb has no GPU: SDL's software renderer drawing into the plain X framebuffer keeps the GL
    // driver (and what it keeps allocated until exit) out of the test.
    if (GetParam()) {
      environment_.Set("SDL_RENDER_DRIVER", "software");
      environment_.Set("SDL_FRAMEBUFFER_ACCELERATION", "0");
    }
    sdl_ = SdlBackend::Create();
    ASSERT_NE(sdl_, nullptr) << "SDL video does not start on " << xvfb_.Display();
    backend::Install(sdl_.get());
    RegisterPaintedWindow();
  }
  void TearDown() override {
    if (!sdl_) return;
    UnregisterPaintedWindow();
    sdl_.reset();  // also uninstalls it
  }

  // Lets SDL and the window system answer everything for up to `ms`, or until `done` holds.
  template <typename Done>
  bool RunUntil(int ms, Done done) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
      // As a program's loop does when it runs out of messages: show what changed, then wait.
      sdl_->WaitForInput(10);
      if (done()) return true;
      if (Clock::now() >= deadline) return false;
    }
  }

  std::string XWindowId() {
    std::string id;
    RunUntil(5000, [&] {
      std::string out;
      const auto status = RunProgram(
          {"xdotool", "search", "--onlyvisible", "--name", std::string("^") + kTitle + "$"}, 2000,
          &out);
      if (status == 0 && !out.empty()) id = out.substr(0, out.find('\n'));
      return !id.empty();
    });
    return id;
  }

  // The colour the screen shows at a point of the window: from an xwd dump of the X screen when
  // xwd is installed, else read back from the window's renderer.
  std::optional<ScreenRgb> ScreenAt(HWND hwnd, POINT inWindow) {
    if (OnPath("xwd")) {
      const std::string path = TempPath("screen.xwd");
      if (RunProgram({"xwd", "-root", "-silent", "-display", xvfb_.Display(), "-out", path},
                     10000) != 0)
        return std::nullopt;
      std::ifstream in(path, std::ios::binary);
      const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
      std::remove(path.c_str());
      const std::optional<XwdImage> screen = XwdImage::Parse(file);
      if (!screen) return std::nullopt;
      return screen->At(kLeft + inWindow.x, kTop + inWindow.y);
    }
    int width = 0, height = 0;
    const std::vector<std::uint32_t> pixels = sdl_->ReadBack(hwnd, &width, &height);
    if (pixels.empty()) return std::nullopt;
    const std::uint32_t p = pixels[std::size_t(inWindow.y) * width + inWindow.x];
    return ScreenRgb{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
  }

  XvfbServer xvfb_;
  ScopedEnvironment environment_;
  std::unique_ptr<SdlBackend> sdl_;
};

TEST_P(SdlXvfbTest, ARealClickReachesTheWindowProcedureAndTheScreenShowsTheAnswer) {
  HWND hwnd =
      CreatePaintedWindow(WS_POPUP | WS_BORDER | WS_VISIBLE, kLeft, kTop, kWidth, kHeight, kTitle);
  ASSERT_NE(hwnd, nullptr);
  UpdateWindow(hwnd);
  const std::string xid = XWindowId();
  ASSERT_FALSE(xid.empty()) << "the SDL window did not appear on " << xvfb_.Display();

  const POINT markInWindow{30 + 5, 20 + 5};
  EXPECT_EQ(ScreenAt(hwnd, markInWindow), kScreenBlue) << "before the click";

  // Two runs: a click chained after "mousemove --window" would be sent to the window as a
  // synthetic event instead of going through the server's input devices.
  ASSERT_EQ(RunProgram({"xdotool", "mousemove", "--sync", "--window", xid, "30", "20"}, 5000), 0);
  ASSERT_EQ(RunProgram({"xdotool", "click", "1"}, 5000), 0);
  ASSERT_TRUE(RunUntil(5000, [] { return !ReceivedOf(WM_LBUTTONUP).empty(); }))
      << "no WM_LBUTTONUP arrived";

  // The border puts the client area one pixel in from the window's corner.
  POINT clientOrigin{0, 0};
  ClientToScreen(hwnd, &clientOrigin);
  const POINT expected{30 - (clientOrigin.x - kLeft), 20 - (clientOrigin.y - kTop)};
  ASSERT_EQ(ReceivedOf(WM_LBUTTONDOWN).size(), 1u);
  EXPECT_EQ(PointOf(ReceivedOf(WM_LBUTTONDOWN)[0].lParam), expected);
  EXPECT_EQ(PointOf(ReceivedOf(WM_LBUTTONUP)[0].lParam), expected);

  std::optional<ScreenRgb> after;
  RunUntil(3000, [&] {
    after = ScreenAt(hwnd, markInWindow);
    return after == kScreenRed;
  });
  EXPECT_EQ(after, kScreenRed) << "the mark the click made";
  EXPECT_EQ(ScreenAt(hwnd, POINT{100, 60}), kScreenBlue) << "away from the mark";
}

TEST_P(SdlXvfbTest, ACloseRequestSendsWmCloseWhoseDefaultDestroysTheWindow) {
  HWND hwnd = CreatePaintedWindow(WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth, kHeight, kTitle);
  ASSERT_NE(sdl_->WindowId(hwnd), 0u);
  // What SDL makes of the desktop's close request (there is no window manager here to ask).
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = sdl_->WindowId(hwnd);
  ASSERT_EQ(SDL_PushEvent(&close), 1);
  EXPECT_TRUE(RunUntil(5000, [] { return !ReceivedOf(WM_CLOSE).empty(); }));
  EXPECT_FALSE(IsWindow(hwnd)) << "the default answer to WM_CLOSE destroys the window";
  EXPECT_EQ(sdl_->WindowId(hwnd), 0u);
}

TEST_P(SdlXvfbTest, AOnePixelChangePresentsOneSmallRectangleAndNoChangeNothing) {
  HWND hwnd = CreatePaintedWindow(WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth, kHeight, kTitle);
  ASSERT_FALSE(XWindowId().empty());
  RunUntil(200, [] { return false; });  // the first picture and what the desktop asks for
  const std::uint64_t before = sdl_->Presented().presents;
  RunUntil(200, [] { return false; });
  EXPECT_EQ(sdl_->Presented().presents, before) << "an unchanged window is not presented";

  const RECT onePixel{50, 40, 51, 41};
  InvalidateRect(hwnd, &onePixel, FALSE);
  UpdateWindow(hwnd);
  sdl_->PresentPending();
  EXPECT_EQ(sdl_->Presented().presents, before + 1);
  EXPECT_EQ(sdl_->Presented().lastRects, std::vector<RECT>{onePixel});
  if (!GetParam()) {
    EXPECT_FALSE(GpuDriverLoaded()) << "the window surface needs no GPU driver";
  }
}

INSTANTIATE_TEST_SUITE_P(Presenting, SdlXvfbTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Renderer" : "WindowSurface";
                         });

}  // namespace
}  // namespace backendtest
