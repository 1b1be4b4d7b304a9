#pragma once
// PlaySoundA: the request goes to the backend, which plays it (or, without an audio device,
// plays nothing). SND_ASYNC returns at once; a new sound stops the one still playing.

#include "platform/user/UserTypes.h"

namespace win {

enum : DWORD {
  SND_SYNC = 0x00000000,
  SND_ASYNC = 0x00000001,
  SND_NODEFAULT = 0x00000002,
  SND_MEMORY = 0x00000004,
  SND_LOOP = 0x00000008,
  SND_NOSTOP = 0x00000010,
  SND_PURGE = 0x00000040,
  SND_APPLICATION = 0x00000080,
  SND_ALIAS = 0x00010000,
  SND_FILENAME = 0x00020000,
  SND_RESOURCE = 0x00040004,
};

// With SND_MEMORY, `sound` points at a whole RIFF/WAVE file; anything else there is refused.
// A null `sound` stops what is playing. Answers whether the sound plays.
BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags);

}  // namespace win
