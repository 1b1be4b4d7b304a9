#pragma once
// Real windows, input and sound through SDL2. Each top-level window is an SDL window. A window
// with a caption is an ordinary window of the desktop: the desktop draws its frame and title bar
// (the title is the window text), the SDL window shows the content inside the window system's
// frame at the content's screen place, and moving, resizing, minimising, maximising and closing it
// reach the window system as SetWindowPos, ShowWindow and WM_SYSCOMMAND. A window without a
// caption is a borderless SDL window showing the whole window rectangle; a captionless tool window
// (a hint) is a tooltip the desktop leaves alone. SDL's mouse, wheel and key events enter the
// window system's input path; characters come from the keys through TranslateMessage. Time is the
// steady clock. While it runs, the screen metrics and the work area are the display's.
//
// Presenting: what a window presents is copied into its SDL window's buffer at once, and shown
// when the program next waits for input (or, while it stays busy, at most 16 ms later): only the
// rectangles that changed since the last present, and nothing for a window that did not change.
// The buffer is the SDL window surface, which needs no GPU driver; ZU_SDL_RENDERER=1 asks for an
// SDL renderer instead (SDL_RENDER_DRIVER then names the driver).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend/sdl/SdlPresenter.h"
#include "platform/backend/sdl/SdlSound.h"
#include "platform/gdi/Region.h"
#include "platform/user/Backend.h"

namespace win::backend {

// What the backend sent to the display, counted from its start.
struct PresentCount {
  std::uint64_t presents = 0;  // windows presented, once per window and present
  std::uint64_t rects = 0;
  std::uint64_t pixels = 0;
  std::vector<RECT> lastRects;  // those of the latest present, in the window's content
};

class SdlBackend final : public Backend {
 public:
  // nullptr when SDL's video cannot start (no display).
  static std::unique_ptr<SdlBackend> Create();
  // Uninstalls itself when it is the installed backend.
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  Clock& GetClock() override { return FClock; }
  bool HasDisplay() const override { return true; }
  void CreateTopLevel(HWND hwnd, const TopLevelPlace& place, const TopLevelFrame& frame) override;
  void DestroyTopLevel(HWND hwnd) override;
  void MoveTopLevel(HWND hwnd, const TopLevelPlace& place) override;
  void FrameTopLevel(HWND hwnd, const TopLevelFrame& frame) override;
  void ShowTopLevel(HWND hwnd, TopLevelShow show) override;
  void Present(HWND hwnd, const gdi::Surface& pixels, const RECT& dirty) override;
  void SetCursorShape(WORD cursorId) override;
  bool PlaySound(const SoundRequest& request) override { return FSound.Play(request); }
  // Shows what changed, then handles what SDL has, waiting up to `timeout` ms for the first
  // event; always answers true, as a person can always do something.
  bool WaitForInput(std::uint32_t timeout) override;

  // Handles pending events; shows what changed when the last present is 16 ms old.
  void PollInput() override;

  // Handles every pending SDL event without waiting.
  void PollEvents();
  // Shows every window's changes now.
  void PresentPending();
  const PresentCount& Presented() const { return FPresented; }
  // What the SDL window of a top-level window shows (its content), as 0xAARRGGBB values row by
  // row, after presenting what is pending; empty for an unknown window.
  std::vector<std::uint32_t> ReadBack(HWND hwnd, int* width, int* height);
  // The SDL window id of a top-level window, 0 for an unknown one.
  std::uint32_t WindowId(HWND hwnd) const;

 private:
  struct View {
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlPresenter> presenter;
    gdi::Region pending;  // changed since the last present, in the content
    TopLevelPlace place;  // as the window system has it
    TopLevelFrame frame;
    TopLevelShow show = TopLevelShow::Hidden;  // as the desktop was last asked or told
    // The window system is taking over the desktop's geometry: nothing goes back.
    bool following = false;
  };
  // The screen as it was before the display's size replaced it.
  struct SavedScreen {
    int width = 0;
    int height = 0;
    RECT workArea;
  };

  SdlBackend() = default;
  View* Find(HWND hwnd);
  HWND FindByWindowId(std::uint32_t id) const;
  bool OpenWindow(View& view);
  void CloseWindow(View& view);
  void Present(View& view);
  void PresentWhole(View& view);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleStateEvent(HWND hwnd, View& view, TopLevelShow show);
  void FollowDesktop(HWND hwnd);
  void CloseMainWindows();
  void InjectPointer(HWND hwnd, int x, int y, MouseAction action, MouseButton button);
  void TakeDisplayMetrics();
  void RestoreScreen();

  SteadyClock FClock;
  bool FUseRenderer = false;
  std::uint64_t FLastPresent = 0;  // on FClock
  PresentCount FPresented;
  SavedScreen FSavedScreen;
  SdlSound FSound;
  std::map<HWND, View> FViews;
  std::map<int, SDL_Cursor*> FCursors;  // by SDL_SystemCursor
  POINT FPointer;                       // last pointer position, screen coordinates
};

}  // namespace win::backend
