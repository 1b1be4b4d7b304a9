#include "platform/backend/sdl/SdlSound.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/backend/WaveFile.h"
#include "platform/classes/Resources.h"
#include "platform/user/Sound.h"

namespace win::backend {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr std::size_t kMaxSoundFile = 64u << 20;
// Converted samples kept for one sound: about 25 minutes at the device's format.
constexpr std::size_t kMaxConverted = 256u << 20;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  const std::streamoff length = in.tellg();
  if (length <= 0 || std::size_t(length) > kMaxSoundFile) return {};
  in.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
  in.read(reinterpret_cast<char*>(bytes.data()), length);
  return in ? bytes : std::vector<std::uint8_t>{};
}

// The WAVE file a request names: a resource of type WAVE, the bytes given, or a file. Aliases
// name system sounds, which this system has none of.
std::vector<std::uint8_t> SoundFileOf(const SoundRequest& request) {
  if ((request.flags & SND_RESOURCE) == SND_RESOURCE) {
    const vcl::TResourceBytes bytes = vcl::FindResource(
        vcl::HInstance, vcl::TResourceName(request.name), vcl::TResourceName("WAVE"));
    return bytes ? *bytes : std::vector<std::uint8_t>{};
  }
  if (request.flags & SND_MEMORY)
    return request.data ? std::vector<std::uint8_t>(request.data, request.data + request.size)
                        : std::vector<std::uint8_t>{};
  if ((request.flags & SND_ALIAS) && !(request.flags & SND_FILENAME)) return {};
  return request.name.empty() ? std::vector<std::uint8_t>{} : ReadFile(request.name);
}

// The samples in signed 16-bit at the device's rate and channel count; empty when SDL cannot
// convert them or the result would pass kMaxConverted.
std::vector<std::uint8_t> ToDeviceFormat(const WaveSound& wave, int rate, int channels) {
  SDL_AudioCVT cvt;
  const int needed = SDL_BuildAudioCVT(
      &cvt, wave.format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB, Uint8(wave.format.channels),
      wave.format.samplesPerSecond, AUDIO_S16SYS, Uint8(channels), rate);
  if (needed < 0) return {};
  if (needed == 0) return std::vector<std::uint8_t>(wave.samples.begin(), wave.samples.end());
  if (wave.samples.size() > kMaxConverted / std::size_t(cvt.len_mult)) return {};
  std::vector<std::uint8_t> buffer(wave.samples.size() * std::size_t(cvt.len_mult));
  std::memcpy(buffer.data(), wave.samples.data(), wave.samples.size());
  cvt.buf = buffer.data();
  cvt.len = int(wave.samples.size());
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  buffer.resize(std::size_t(cvt.len_cvt));
  return buffer;
}

}  // namespace

SdlSound::~SdlSound() {
  if (!FDevice) return;
  SDL_CloseAudioDevice(FDevice);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::OpenDevice() {
  if (FDevice) return true;
  if (FDeviceFailed) return false;
  FDeviceFailed = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kDeviceChannels;
  wanted.samples = 1024;
  wanted.callback = &SdlSound::Feed;
  wanted.userdata = this;
  // Without allowed changes SDL converts to the device itself, so `wanted` is what we feed.
  SDL_AudioSpec obtained{};
  FDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (!FDevice) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  FDeviceFailed = false;
  FRate = kDeviceRate;
  FChannels = kDeviceChannels;
  FBufferFrames = obtained.samples;
  SDL_PauseAudioDevice(FDevice, 0);
  return true;
}

void SdlSound::Feed(void* self, std::uint8_t* stream, int length) {
  auto* sound = static_cast<SdlSound*>(self);
  std::size_t wanted = std::size_t(length);
  while (wanted > 0 && !sound->FSamples.empty()) {
    if (sound->FPosition >= sound->FSamples.size()) {
      if (!sound->FLoop) break;
      sound->FPosition = 0;
    }
    const std::size_t n = std::min(wanted, sound->FSamples.size() - sound->FPosition);
    std::memcpy(stream, sound->FSamples.data() + sound->FPosition, n);
    sound->FPosition += n;
    stream += n;
    wanted -= n;
  }
  std::memset(stream, 0, wanted);  // signed 16-bit silence
}

bool SdlSound::IsPlaying() {
  if (!FDevice) return false;
  SDL_LockAudioDevice(FDevice);
  const bool playing = FPosition < FSamples.size() || (FLoop && !FSamples.empty());
  SDL_UnlockAudioDevice(FDevice);
  return playing;
}

void SdlSound::Stop() {
  if (!FDevice) return;
  std::vector<std::uint8_t> finished;
  SDL_LockAudioDevice(FDevice);
  finished.swap(FSamples);
  FPosition = 0;
  FLoop = false;
  SDL_UnlockAudioDevice(FDevice);
}

void SdlSound::WaitUntilDone(std::size_t frames) {
  const Uint64 limit = SDL_GetTicks64() + frames * 1000 / std::size_t(FRate) + 500;
  while (IsPlaying() && SDL_GetTicks64() < limit) SDL_Delay(5);
  // The last samples handed over are still in the device's buffers; let them out.
  SDL_Delay(Uint32(2 * FBufferFrames * 1000 / FRate + 1));
}

bool SdlSound::Play(const SoundRequest& request) {
  if ((request.flags & SND_PURGE) || (request.name.empty() && !request.data)) {
    Stop();
    return false;
  }
  if ((request.flags & SND_NOSTOP) && IsPlaying()) return false;
  const std::vector<std::uint8_t> file = SoundFileOf(request);
  const std::optional<WaveSound> wave = ParseWave(file);
  if (!wave || wave->samples.empty() || !OpenDevice()) {
    Stop();
    return false;
  }
  std::vector<std::uint8_t> converted = ToDeviceFormat(*wave, FRate, FChannels);
  if (converted.empty()) return false;

  const std::size_t frames = converted.size() / std::size_t(2 * FChannels);
  const bool loop = (request.flags & SND_LOOP) != 0;
  SDL_LockAudioDevice(FDevice);
  FSamples.swap(converted);
  FPosition = 0;
  FLoop = loop;
  SDL_UnlockAudioDevice(FDevice);
  // A looping sound never ends by itself, so it never makes the caller wait.
  if (!(request.flags & SND_ASYNC) && !loop) WaitUntilDone(frames);
  return true;
}

}  // namespace win::backend
