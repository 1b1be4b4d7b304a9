// The embedded click played for real through SDL, whose disk audio driver writes what the
// device would play to a file; and played where there is no audio device at all.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "backend/ScopedEnvironment.h"
#include "backend/TempPath.h"
#include "platform/backend/sdl/SdlSound.h"
#include "platform/user/Sound.h"
#include "src/package/ZuResources.h"

namespace zutest {
namespace {

win::backend::SoundRequest ClickRequest(win::DWORD flags) {
  win::backend::SoundRequest request;
  request.name = "#1001";
  request.module = zu::LibraryModule();
  request.flags = flags;
  return request;
}

class ClickSoundPlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override { zu::RegisterPackageResources(); }
  void TearDown() override { zu::UnregisterPackageResources(); }
};

TEST_F(ClickSoundPlaybackTest, TheDevicePlaysTheWholeClick) {
  const std::string output = backendtest::TempPath("click_output.raw");
  backendtest::ScopedEnvironment environment;
  environment.Set("SDL_AUDIODRIVER", "disk");
  environment.Set("SDL_DISKAUDIOFILE", output);
  environment.Set("SDL_DISKAUDIODELAY", "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no disk audio driver in SDL";
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  {
    win::backend::SdlSound sound;
    ASSERT_TRUE(sound.Play(ClickRequest(win::SND_RESOURCE | win::SND_SYNC)));
  }
  std::ifstream in(output, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  std::remove(output.c_str());
  // Signed 16-bit stereo at 44100 Hz: the click's samples of 128 +- 64 or more come out beyond
  // +- 16000.
  std::size_t loud = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const int sample = std::int16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8));
    loud += std::abs(sample) > 16000;
  }
  EXPECT_GT(loud, 0u) << "the click was heard";
  EXPECT_GE(bytes.size(), std::size_t(1258 * 2) * 2 * 2) << "all 1258 samples reached the device";
}

TEST_F(ClickSoundPlaybackTest, WithoutAnAudioDeviceNothingFails) {
  backendtest::ScopedEnvironment environment;
  environment.Set("SDL_AUDIODRIVER", "no-such-driver");
  win::backend::SdlSound sound;
  EXPECT_FALSE(sound.Play(ClickRequest(win::SND_RESOURCE | win::SND_ASYNC)));
  EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
}  // namespace zutest
