// A framework form in a real window: on an X server of the test's own, the SDL backend shows a
// form with a button, a pointer click made by xdotool presses the button, and the screen shows
// what its OnClick changed.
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
    // Xvfb has no GPU: SDL's software renderer keeps the GL driver out of the test.
    environment_.Set("SDL_RENDER_DRIVER", "software");
    environment_.Set("SDL_FRAMEBUFFER_ACCELERATION", "0");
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
    while (!done()) {
      if (Clock::now() >= deadline) return false;
      sdl_->WaitForInput(10);
      vcl::Application->ProcessMessages();
    }
    return true;
  }

  bool WindowOnScreen() {
    return RunUntil(5000, [&] {
      std::string out;
      return RunProgram(
                 {"xdotool", "search", "--onlyvisible", "--name", std::string("^") + kTitle + "$"},
                 2000, &out) == 0 &&
             !out.empty();
    });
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
  form_ = new vcl::TForm(vcl::Application);
  form_->AfterConstruction();
  form_->SetBounds(30, 20, 260, 200);
  form_->SetCaption(kTitle);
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

}  // namespace
}  // namespace gallerytest
