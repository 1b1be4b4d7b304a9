/*
 * Drives the window API on the headless backend and inspects what the backend kept: window
 * pictures, PNG encodings, cursor shape, sound requests and a manual clock. The fixture installs
 * the backend before it registers the painted window class and undoes both in reverse order. Tests
 * set Painted() to choose what the window draws, let UpdateWindow paint it, then compare pixels.
 * Pictures cover the whole window, so client coordinates need ClientOffset added.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "PaintedWindow.h"
#include "TempPath.h"
#include "WaveBuilder.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/gdi/codecs/PngCodec.h"

namespace backendtest {
namespace {

using backend::HeadlessBackend;
using backend::PictureArea;

struct Rgb8 {
  int r, g, b;
  friend bool operator==(const Rgb8&, const Rgb8&) = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb8& c) {
  return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

Rgb8 PixelOf(const codecs::Image& image, int x, int y) {
  // Rows hold three bytes a pixel in the order blue, green, red.
  const std::uint8_t* bgr = image.PixelRow(y) + x * 3;
  return Rgb8{bgr[2], bgr[1], bgr[0]};
}

Rgb8 PictureRgb(const backend::WindowPicture& picture, LONG x, LONG y) {
  const std::uint32_t p = picture.Pixel(x, y);
  // A picture pixel is packed with red in bits 16 to 23, green in 8 to 15 and blue lowest:
  // 0x0000FF is blue.
  return Rgb8{int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
}

constexpr Rgb8 kBlue{0, 0, 255};
constexpr Rgb8 kRed{255, 0, 0};
constexpr Rgb8 kGreen{0, 255, 0};

class HeadlessBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend::Install(&backend_);
    RegisterPaintedWindow();
  }
  void TearDown() override {
    UnregisterPaintedWindow();
    backend::Install(nullptr);
  }

  // A captioned window, so that the client area is not at the window's top left.
  HWND CaptionedWindow() {
    HWND hwnd = CreatePaintedWindow(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 50, 200, 150);
    // Paints at once, so the picture is filled without a message loop.
    UpdateWindow(hwnd);
    return hwnd;
  }

  // Where the client area starts within the window rectangle.
  static POINT ClientOffset(HWND hwnd) {
    RECT window;
    GetWindowRect(hwnd, &window);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    // Both points are in screen coordinates, so their difference is the width of the left border
    // and the height of border and caption.
    return POINT{origin.x - window.left, origin.y - window.top};
  }

  // The manual clock starts at 1000 ms, which the timer test counts from.
  HeadlessBackend backend_{1000};
};

TEST_F(HeadlessBackendTest, SavesClientAreaAndWholeWindowAsPngWithTheirPixels) {
  // Set before the window is created, because CaptionedWindow already paints it.
  Painted().marked = true;
  Painted().markAt = POINT{20, 30};
  HWND hwnd = CaptionedWindow();
  const POINT offset = ClientOffset(hwnd);
  ASSERT_GT(offset.y, 0) << "the caption must push the client area down";
  RECT client;
  GetClientRect(hwnd, &client);

  const std::string path = TempPath("client.png");
  ASSERT_TRUE(backend_.SavePng(hwnd, path, PictureArea::Client));
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> file{std::istreambuf_iterator<char>(in), {}};
  // Removed before the checks, so that a failing assertion leaves no file behind.
  std::remove(path.c_str());
  const codecs::Image shot = codecs::DecodePng(file);
  ASSERT_EQ(shot.Width(), client.right);
  ASSERT_EQ(shot.Height(), client.bottom);
  EXPECT_EQ(shot.Header().ColorType, codecs::ctRgb);
  EXPECT_EQ(PixelOf(shot, 0, 0), kBlue);
  EXPECT_EQ(PixelOf(shot, 20, 30), kRed);
  // The mark starts at 20, 30 and is ten pixels wide: column 29 is its last and column 30 is
  // background again.
  EXPECT_EQ(PixelOf(shot, 29, 39), kRed);
  EXPECT_EQ(PixelOf(shot, 30, 39), kBlue);
  EXPECT_EQ(PixelOf(shot, 19, 30), kBlue);
  EXPECT_EQ(PixelOf(shot, client.right - 1, client.bottom - 1), kBlue);

  const codecs::Image whole = codecs::DecodePng(backend_.EncodePng(hwnd, PictureArea::Window));
  ASSERT_EQ(whole.Width(), 200);
  ASSERT_EQ(whole.Height(), 150);
  // One row above the client area, which only the whole-window picture contains.
  EXPECT_NE(PixelOf(whole, offset.x, offset.y - 1), kBlue) << "the caption";
  EXPECT_EQ(PixelOf(whole, offset.x, offset.y), kBlue);
  EXPECT_EQ(PixelOf(whole, offset.x + 20, offset.y + 30), kRed);
}

TEST_F(HeadlessBackendTest, EncodesRgbaWithTheFourthByteAsAlpha) {
  HWND hwnd = CaptionedWindow();
  const codecs::Image shot =
      codecs::DecodePng(backend_.EncodePng(hwnd, PictureArea::Client, codecs::AlphaForm::Straight));
  EXPECT_EQ(shot.Header().ColorType, codecs::ctRgbAlpha);
  ASSERT_TRUE(shot.HasAlpha());
  const backend::WindowPicture* picture = backend_.Picture(hwnd);
  const POINT offset = ClientOffset(hwnd);
  // Compared with the picture's own top byte, so the test fixes where alpha comes from and not its
  // value.
  EXPECT_EQ(shot.AlphaRow(0)[0], picture->Pixel(offset.x, offset.y) >> 24);
  EXPECT_EQ(PixelOf(shot, 0, 0), kBlue);
}

TEST_F(HeadlessBackendTest, AFollowingPresentChangesOnlyItsDirtyArea) {
  HWND hwnd = CaptionedWindow();
  const POINT offset = ClientOffset(hwnd);
  Painted().fill = RGB(0, 255, 0);
  // Right and bottom are exclusive: the area ends at pixel 39, 29, and column 40 keeps the old
  // blue.
  RECT part{10, 10, 40, 30};
  InvalidateRect(hwnd, &part, FALSE);
  UpdateWindow(hwnd);

  const backend::WindowPicture* picture = backend_.Picture(hwnd);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(PictureRgb(*picture, offset.x + 10, offset.y + 10), kGreen);
  EXPECT_EQ(PictureRgb(*picture, offset.x + 39, offset.y + 29), kGreen);
  EXPECT_EQ(PictureRgb(*picture, offset.x + 40, offset.y + 29), kBlue);
  EXPECT_EQ(PictureRgb(*picture, offset.x + 9, offset.y + 10), kBlue);
}

TEST_F(HeadlessBackendTest, FollowsMovesResizesVisibilityAndDestruction) {
  HWND hwnd = CaptionedWindow();
  SetWindowPos(hwnd, nullptr, 10, 20, 300, 90, SWP_NOZORDER);
  UpdateWindow(hwnd);
  const backend::WindowPicture* picture = backend_.Picture(hwnd);
  ASSERT_NE(picture, nullptr);
  // The call gives a position and a size, the rectangle holds edges: 10 + 300 = 310 and 20 + 90 =
  // 110.
  EXPECT_EQ(picture->rect, (RECT{10, 20, 310, 110}));
  ASSERT_EQ(picture->width, 300);
  ASSERT_EQ(picture->height, 90);
  const POINT offset = ClientOffset(hwnd);
  RECT client;
  GetClientRect(hwnd, &client);
  EXPECT_EQ(PictureRgb(*picture, offset.x + client.right - 1, offset.y + client.bottom - 1), kBlue)
      << "the grown part was painted";
  EXPECT_EQ(picture->show, backend::TopLevelShow::Normal);

  ShowWindow(hwnd, SW_HIDE);
  EXPECT_EQ(backend_.Picture(hwnd)->show, backend::TopLevelShow::Hidden);

  DestroyWindow(hwnd);
  // The picture goes with its window, so the pointer fetched earlier is not used from here on.
  EXPECT_EQ(backend_.Picture(hwnd), nullptr);
  EXPECT_TRUE(backend_.EncodePng(hwnd).empty());
  EXPECT_FALSE(backend_.SavePng(hwnd, TempPath("gone.png")));
}

TEST_F(HeadlessBackendTest, GetMessageWaitsForATimerOnTheManualClockAndFailsWithNothingToWaitFor) {
  HWND hwnd = CaptionedWindow();
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  // The queue was emptied above, so the next message can only come from this timer.
  SetTimer(hwnd, 3, 250, nullptr);
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), 1);
  EXPECT_EQ(msg.message, UINT(WM_TIMER));
  // 1000 at the start plus the 250 ms interval.
  EXPECT_EQ(backend_.GetClock().Now(), 1250u) << "the wait moved the clock, not real time";
  KillTimer(hwnd, 3);
  // With the timer gone and the queue empty, GetMessageA answers -1 where it would otherwise block
  // forever.
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), -1) << "nothing can ever arrive";
  EXPECT_FALSE(backend_.HasDisplay());
}

TEST_F(HeadlessBackendTest, KeepsTheCursorShape) {
  SetCursor(LoadCursorA(nullptr, IDC_IBEAM));
  // The number behind IDC_IBEAM.
  EXPECT_EQ(backend_.CursorShape(), 32513);
}

TEST_F(HeadlessBackendTest, RecordsSoundRequestsWithoutPlayingThem) {
  const Bytes wave = PcmWave(100, 1, 22050, 8);
  const auto module = reinterpret_cast<HMODULE>(std::uintptr_t(0x1234));
  // PlaySoundA answers FALSE as nothing is played, yet the request is recorded.
  EXPECT_FALSE(PlaySoundA(MAKEINTRESOURCEA(1001), module, SND_RESOURCE | SND_ASYNC));
  EXPECT_FALSE(PlaySoundA(reinterpret_cast<LPCSTR>(wave.data()), nullptr, SND_MEMORY));
  EXPECT_FALSE(PlaySoundA("click.wav", nullptr, SND_FILENAME | SND_ASYNC));
  EXPECT_FALSE(PlaySoundA(nullptr, nullptr, 0));

  const std::vector<backend::RecordedSound>& sounds = backend_.Sounds();
  ASSERT_EQ(sounds.size(), 4u);
  // A resource given by number is recorded as "#" and that number.
  EXPECT_EQ(sounds[0].name, "#1001");
  EXPECT_EQ(sounds[0].module, module);
  // SND_RESOURCE is 0x40004 and SND_ASYNC is 1.
  EXPECT_EQ(sounds[0].flags, 0x40005u);
  EXPECT_EQ(sounds[0].size, 0u);
  EXPECT_EQ(sounds[1].flags, DWORD(SND_MEMORY));
  EXPECT_EQ(sounds[1].size, wave.size());
  EXPECT_EQ(sounds[1].data, wave);
  EXPECT_EQ(sounds[2].name, "click.wav");
  // A null name asks for sounds to stop; the record carries SND_PURGE although the caller passed
  // no flags.
  EXPECT_NE(sounds[3].flags & SND_PURGE, 0u);

  backend_.ClearSounds();
  EXPECT_TRUE(backend_.Sounds().empty());
}

}  // namespace
}  // namespace backendtest
