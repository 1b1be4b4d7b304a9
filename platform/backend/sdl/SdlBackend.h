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
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend/sdl/SdlSound.h"
#include "platform/user/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace win::backend {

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
  // Handles what SDL has, waiting up to `timeout` ms for the first event; always answers true,
  // as a person can always do something.
  bool WaitForInput(std::uint32_t timeout) override;

  void PollInput() override { PollEvents(); }

  // Handles every pending SDL event without waiting.
  void PollEvents();
  // What the SDL window of a top-level window shows, read back from its renderer as 0xAARRGGBB
  // values, row by row; empty for an unknown window.
  std::vector<std::uint32_t> ReadBack(HWND hwnd, int* width, int* height);
  // The SDL window id of a top-level window, 0 for an unknown one.
  std::uint32_t WindowId(HWND hwnd) const;

 private:
  struct View {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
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
  void Render(View& view);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleStateEvent(HWND hwnd, View& view, TopLevelShow show);
  void FollowDesktop(HWND hwnd);
  void CloseMainWindows();
  void InjectPointer(HWND hwnd, int x, int y, MouseAction action, MouseButton button);
  void TakeDisplayMetrics();
  void RestoreScreen();

  SteadyClock FClock;
  SavedScreen FSavedScreen;
  SdlSound FSound;
  std::map<HWND, View> FViews;
  std::map<int, SDL_Cursor*> FCursors;  // by SDL_SystemCursor
  POINT FPointer;                       // last pointer position, screen coordinates
};

}  // namespace win::backend
