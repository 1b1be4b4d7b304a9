#pragma once
// The contract between the window system and the place its windows live. A backend shows
// top-level windows, presents their pixels, supplies the clock, plays sounds and feeds input in
// through InjectMouse and InjectKey. One backend is installed at a time; with none installed the
// window system runs on a built-in one that shows nothing, plays nothing and keeps a manual clock.
//
// A backend on a desktop tells the window system what the person did to a window's frame with the
// window system's own calls: SetWindowPos for a move or a resize, ShowWindow for minimising,
// maximising and restoring, WM_CLOSE for a close request.

#include <cstdint>
#include <string>

#include "platform/gdi/DeviceContext.h"
#include "platform/user/Clock.h"
#include "platform/user/UserTypes.h"

namespace win::backend {

// A sound the program asked for, as PlaySoundA received it.
struct SoundRequest {
  std::string name;  // file name, alias or resource name ("#1001" for an integer id)
  HMODULE module = nullptr;
  DWORD flags = 0;
  // SND_MEMORY: the bytes of the whole RIFF/WAVE file.
  const BYTE* data = nullptr;
  std::size_t size = 0;
};

// Where a top-level window stands, in screen coordinates. `content` is the part of `window` inside
// the frame and the caption: a desktop that decorates its windows shows only that part and puts
// its own frame and title bar around it; the whole window rectangle is the window system's model.
struct TopLevelPlace {
  RECT window;
  RECT content;
};

// What a top-level window's frame offers, as its styles say, and its title (the window text).
struct TopLevelFrame {
  std::string title;
  bool caption = false;      // a title bar: the desktop frames the window
  bool sizable = false;      // the person may resize it
  bool minimizeBox = false;  // it may be minimised from its frame
  bool maximizeBox = false;  // it may be maximised from its frame
  bool toolWindow = false;   // a palette or popup: no taskbar entry
  bool topmost = false;

  bool operator==(const TopLevelFrame&) const = default;
};

enum class TopLevelShow { Hidden, Normal, Minimized, Maximized };

class Backend {
 public:
  virtual ~Backend() = default;

  virtual Clock& GetClock() = 0;
  // Whether windows can be seen (false on a machine without a display).
  virtual bool HasDisplay() const = 0;

  // Top-level windows. A new one is hidden until ShowTopLevel.
  virtual void CreateTopLevel(HWND hwnd, const TopLevelPlace& place,
                              const TopLevelFrame& frame) = 0;
  virtual void DestroyTopLevel(HWND hwnd) = 0;
  virtual void MoveTopLevel(HWND hwnd, const TopLevelPlace& place) = 0;
  // The title or the styles changed.
  virtual void FrameTopLevel(HWND hwnd, const TopLevelFrame& frame) = 0;
  // Hidden, or shown normally, minimised or maximised. Told before the window system moves a
  // window that it maximises or restores, so the move follows the new state.
  virtual void ShowTopLevel(HWND hwnd, TopLevelShow show) = 0;
  // The window's pixels changed within `dirty` (window coordinates). The view is valid only for
  // the duration of the call.
  virtual void Present(HWND hwnd, const gdi::Surface& pixels, const RECT& dirty) = 0;

  // The pointer shape, as a predefined cursor id (32512 for the arrow).
  virtual void SetCursorShape(WORD cursorId) = 0;
  // Starts the sound (or, with SND_PURGE or no sound, stops the current one). Answers whether it
  // plays; a machine without audio answers false and fails nothing.
  virtual bool PlaySound(const SoundRequest& request) = 0;

  // Called by PeekMessageA before it looks at the queue: inject the input that has arrived,
  // without waiting, so that a loop that only peeks still sees the user.
  virtual void PollInput() {}
  // Called by GetMessageA when the queue is empty: wait up to `timeout` ms (0xFFFFFFFF: no
  // limit) for input to inject. Answers false when nothing can ever arrive.
  virtual bool WaitForInput(std::uint32_t timeout) = 0;
};

// Installs a backend (not owned; it must outlive its use) or, with nullptr, the built-in one.
void Install(Backend* backend);
Backend& Current();

enum class MouseAction { Move, ButtonDown, ButtonUp, Wheel, HorizontalWheel };
enum class MouseButton { Left, Right, Middle };

struct MouseInput {
  MouseAction action = MouseAction::Move;
  POINT screen;  // where the pointer is
  MouseButton button = MouseButton::Left;
  int wheelDelta = 0;  // multiples of WHEEL_DELTA, positive away from the user
};

// The real input path: updates the pointer and key state, hit-tests through the window tree
// (capture, window regions, WM_NCHITTEST), tracks double clicks and mouse leave, and queues the
// resulting messages for the next PeekMessageA.
void InjectMouse(const MouseInput& input);
void InjectKey(BYTE virtualKey, bool down);

}  // namespace win::backend
