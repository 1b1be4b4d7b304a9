#pragma once
// The backend of machines without a display, and of every test: windows live in memory, each
// top-level window keeps the pixels it last presented, sounds are recorded instead of played, and
// time is a manual clock that moves only when told.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/SurfaceMemory.h"
#include "platform/gdi/codecs/BgraConversion.h"
#include "platform/user/Backend.h"

namespace win::backend {

// What a top-level window last presented: the whole window rectangle, top-down, four bytes per
// pixel in the surface's own layout (blue, green, red, fourth byte).
struct WindowPicture {
  RECT rect;  // screen coordinates
  TopLevelShow show = TopLevelShow::Hidden;
  TopLevelFrame frame;  // the title and what the frame offers, as last told
  LONG width = 0;
  LONG height = 0;
  // Taken from the picture memory budget; empty, with `refusal` saying why, when the budget
  // could not hold the window's pixels.
  gdi::SurfaceBuffer pixels;
  std::string refusal;

  std::uint32_t* Row(LONG y) {
    return reinterpret_cast<std::uint32_t*>(pixels.data()) + std::size_t(y) * width;
  }
  const std::uint32_t* Row(LONG y) const {
    return reinterpret_cast<const std::uint32_t*>(pixels.data()) + std::size_t(y) * width;
  }
  std::uint32_t Pixel(LONG x, LONG y) const { return Row(y)[x]; }
};

// A sound request as it reached the backend; `data` is a copy of the SND_MEMORY bytes.
struct RecordedSound {
  std::string name;
  HMODULE module = nullptr;
  DWORD flags = 0;
  std::size_t size = 0;
  std::vector<BYTE> data;
};

enum class PictureArea { Client, Window };

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(std::uint64_t clockStart = 0) : FClock(clockStart) {}
  // Uninstalls itself when it is the installed backend.
  ~HeadlessBackend() override;

  ManualClock& GetClock() override { return FClock; }
  bool HasDisplay() const override { return false; }
  void CreateTopLevel(HWND hwnd, const TopLevelPlace& place, const TopLevelFrame& frame) override;
  void DestroyTopLevel(HWND hwnd) override;
  void MoveTopLevel(HWND hwnd, const TopLevelPlace& place) override;
  void FrameTopLevel(HWND hwnd, const TopLevelFrame& frame) override;
  void ShowTopLevel(HWND hwnd, TopLevelShow show) override;
  void Present(HWND hwnd, const gdi::Surface& pixels, const RECT& dirty) override;
  void SetCursorShape(WORD cursorId) override { FCursorShape = cursorId; }
  // Records the request; nothing is heard, so it answers false.
  bool PlaySound(const SoundRequest& request) override;
  // Returns at once. No input ever arrives, so a wait without limit answers false; a limited
  // wait (for a timer) moves the clock on by the timeout instead of waiting, and answers true.
  bool WaitForInput(std::uint32_t timeout) override;

  // The window's picture, nullptr for a window the backend does not know (or no longer).
  const WindowPicture* Picture(HWND hwnd) const;
  // The pixels of the window, or of its client area, as a PNG file's bytes: 8-bit RGB without
  // `alpha`, RGBA with the fourth byte read as the given form. Empty for an unknown window or an
  // empty area.
  std::vector<std::uint8_t> EncodePng(HWND hwnd, PictureArea area = PictureArea::Client,
                                      std::optional<codecs::AlphaForm> alpha = std::nullopt) const;
  // Writes EncodePng's bytes to a file; false when there is nothing to write or writing failed.
  bool SavePng(HWND hwnd, const std::string& path, PictureArea area = PictureArea::Client,
               std::optional<codecs::AlphaForm> alpha = std::nullopt) const;

  const std::vector<RecordedSound>& Sounds() const { return FSounds; }
  void ClearSounds() { FSounds.clear(); }
  // The predefined cursor id last set (32512 is the arrow), 0 before any.
  WORD CursorShape() const { return FCursorShape; }

 private:
  ManualClock FClock;
  std::map<HWND, WindowPicture> FPictures;
  std::vector<RecordedSound> FSounds;
  WORD FCursorShape = 0;
};

}  // namespace win::backend
