#include "platform/user/Sound.h"

#include <cstring>

#include "platform/user/Backend.h"

namespace win {
namespace {

// The size of the RIFF/WAVE file that starts at `data`, or 0 when it is not one.
std::size_t WaveFileSize(const BYTE* data) {
  if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return 0;
  const std::uint32_t chunk = std::uint32_t(data[4]) | (std::uint32_t(data[5]) << 8) |
                              (std::uint32_t(data[6]) << 16) | (std::uint32_t(data[7]) << 24);
  return chunk < 4 ? 0 : std::size_t(chunk) + 8;
}

}  // namespace

BOOL PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags) {
  backend::SoundRequest request;
  request.module = module;
  request.flags = flags;
  // SND_RESOURCE carries the SND_MEMORY bit, so it is told apart first.
  const bool resource = (flags & SND_RESOURCE) == SND_RESOURCE;
  if (!sound) {
    request.flags |= SND_PURGE;
  } else if (IS_INTRESOURCE(sound)) {
    request.name = "#";
    request.name += std::to_string(reinterpret_cast<std::uintptr_t>(sound));
  } else if ((flags & SND_MEMORY) && !resource) {
    request.data = reinterpret_cast<const BYTE*>(sound);
    request.size = WaveFileSize(request.data);
    if (request.size == 0) return FALSE;
  } else {
    request.name = sound;
  }
  return backend::Current().PlaySound(request) ? TRUE : FALSE;
}

}  // namespace win
