#pragma once
// Sound through SDL audio: one sound at a time, converted once to the device's format and fed
// from SDL's audio thread. The device opens on the first sound; a machine without one plays
// nothing and fails nothing.

#include <cstdint>
#include <vector>

#include "platform/user/Backend.h"

namespace win::backend {

class SdlSound {
 public:
  SdlSound() = default;
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // PlaySound's request: stops with SND_PURGE or no sound, keeps a playing sound with
  // SND_NOSTOP, loops with SND_LOOP (always asynchronously), waits until the end without
  // SND_ASYNC. Answers whether the sound plays (or played).
  bool Play(const SoundRequest& request);
  bool IsPlaying();

 private:
  bool OpenDevice();
  void Stop();
  void WaitUntilDone(std::size_t frames);
  static void Feed(void* self, std::uint8_t* stream, int length);

  std::uint32_t FDevice = 0;
  bool FDeviceFailed = false;
  int FRate = 0;
  int FChannels = 0;
  int FBufferFrames = 0;
  // Shared with the audio thread under the device lock.
  std::vector<std::uint8_t> FSamples;
  std::size_t FPosition = 0;
  bool FLoop = false;
};

}  // namespace win::backend
