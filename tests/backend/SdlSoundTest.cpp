/*
 * Plays generated wave data through the SDL sound player and checks both its return values and the
 * samples that reach the device. The fixture points SDL at its disk driver through environment
 * variables, so a test can read the output file once the player is gone. The final test avoids the
 * fixture because it needs a driver name that SDL does not know.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "ScopedEnvironment.h"
#include "TempPath.h"
#include "WaveBuilder.h"
#include "platform/backend/sdl/SdlSound.h"
#include "platform/classes/Resources.h"
#include "platform/user/Sound.h"

namespace backendtest {
namespace {

using win::backend::SdlSound;
using win::backend::SoundRequest;

// The request only points at the wave's bytes, so the wave has to outlive any playing that uses
// them.
SoundRequest MemoryRequest(const Bytes& wave, win::DWORD flags) {
  SoundRequest request;
  request.flags = flags | win::SND_MEMORY;
  request.data = wave.data();
  request.size = wave.size();
  return request;
}

// SDL's disk audio driver writes what the device would play to a file, in real time.
class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = TempPath("sound_output.raw");
    environment_.Set("SDL_AUDIODRIVER", "disk");
    environment_.Set("SDL_DISKAUDIOFILE", output_);
    environment_.Set("SDL_DISKAUDIODELAY", "1");
    // SDL reads the variables when audio starts, so they are set first. This trial start finds out
    // whether the disk driver exists, and is undone so that the player under test opens audio
    // itself.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no disk audio driver in SDL";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  void TearDown() override { std::remove(output_.c_str()); }

  // The signed 16-bit samples the device received.
  std::vector<std::int16_t> Output() const {
    std::ifstream in(output_, std::ios::binary);
    const Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    // Samples are stored low byte first: bytes 0x00 0x60 become 0x6000, or 24576. An odd last byte
    // is dropped by the division above.
    for (std::size_t i = 0; i < samples.size(); ++i)
      samples[i] = std::int16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return samples;
  }

  ScopedEnvironment environment_;
  std::string output_;
};

TEST_F(SdlSoundTest, PlaysTheWholeSoundConvertedToTheDeviceFormat) {
  // 2205 frames at 22050 Hz: 100 ms, which the 44100 Hz stereo device plays as 4410 frames.
  const Bytes wave = PcmWave(2205, 1, 22050, 8);
  {
    // The inner scope destroys the player before the output file is read.
    SdlSound sound;
    ASSERT_TRUE(sound.Play(MemoryRequest(wave, win::SND_SYNC)));
    EXPECT_FALSE(sound.IsPlaying()) << "a synchronous sound has ended when Play returns";
  }
  const std::vector<std::int16_t> out = Output();
  std::size_t loud = 0;
  int peak = 0;
  for (std::int16_t s : out) {
    // The 8-bit levels 228 and 28 lie 100 either side of the midpoint 128, or about 25600 in 16
    // bits. A threshold of 12000 counts the wave but not silence.
    if (std::abs(int(s)) > 12000) ++loud;
    peak = std::max(peak, std::abs(int(s)));
  }
  EXPECT_GT(peak, 20000);
  const std::size_t expectedSamples = 4410 * 2;
  // Of 8820 expected samples, between 7056 and 9702 must be loud. This leaves room for resampling
  // at the edges of the wave, yet catches a sound that is cut short or played at half speed.
  EXPECT_GT(loud, expectedSamples * 8 / 10);
  EXPECT_LT(loud, expectedSamples * 11 / 10);
}

TEST_F(SdlSoundTest, FindsTheSoundInMemoryInTheResourcesAndInFiles) {
  const Bytes wave = PcmWave(441, 2, 44100, 16);
  vcl::RegisterResource(vcl::TResourceName("WAVE"), vcl::TResourceName(4242), wave);
  const std::string file = TempPath("sound.wav");
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(wave.data()), std::streamsize(wave.size()));

  SoundRequest resource;
  // The "#" form names a resource by number, matching the id 4242 registered above.
  resource.name = "#4242";
  resource.flags = win::SND_RESOURCE | win::SND_ASYNC;
  SoundRequest named;
  named.name = file;
  named.flags = win::SND_FILENAME | win::SND_ASYNC;
  // Only the name differs from the playable request, so the failure comes from the file that is
  // not there.
  SoundRequest missing = named;
  missing.name = file + ".missing";
  SoundRequest alias;
  alias.name = "SystemStart";
  alias.flags = win::SND_ALIAS | win::SND_ASYNC;

  SdlSound sound;
  EXPECT_TRUE(sound.Play(MemoryRequest(wave, win::SND_ASYNC)));
  EXPECT_TRUE(sound.Play(resource));
  EXPECT_TRUE(sound.Play(named));
  EXPECT_FALSE(sound.Play(missing));
  EXPECT_FALSE(sound.IsPlaying()) << "a sound that cannot play stops the one before";
  EXPECT_FALSE(sound.Play(alias));
  vcl::UnregisterResource(vcl::TResourceName("WAVE"), vcl::TResourceName(4242));
  std::remove(file.c_str());
}

TEST_F(SdlSoundTest, LoopsUntilPurgedAndNoStopKeepsThePlayingSound) {
  const Bytes wave = PcmWave(100, 1, 8000, 8);
  SdlSound sound;
  // 100 frames at 8000 Hz last 12.5 ms, so a sound played once would be over well within the delay
  // below.
  ASSERT_TRUE(sound.Play(MemoryRequest(wave, win::SND_LOOP)));  // never waits, even without ASYNC
  SDL_Delay(50);  // longer than the sound: only looping keeps it going
  EXPECT_TRUE(sound.IsPlaying());
  // With SND_NOSTOP a busy player refuses the new sound and leaves the loop running.
  EXPECT_FALSE(sound.Play(MemoryRequest(wave, win::SND_ASYNC | win::SND_NOSTOP)));
  EXPECT_TRUE(sound.IsPlaying());
  SoundRequest purge;
  purge.flags = win::SND_PURGE;
  // A purge stops the loop but starts nothing, so Play returns false here although it did its
  // work.
  EXPECT_FALSE(sound.Play(purge));
  EXPECT_FALSE(sound.IsPlaying());
}

TEST(SdlSoundWithoutDeviceTest, PlaysNothingAndFailsNothing) {
  ScopedEnvironment environment;
  environment.Set("SDL_AUDIODRIVER", "no-such-driver");
  const Bytes wave = PcmWave(100, 1, 8000, 8);
  SdlSound sound;
  EXPECT_FALSE(sound.Play(MemoryRequest(wave, win::SND_ASYNC)));
  // Without a device even a synchronous request returns false.
  EXPECT_FALSE(sound.Play(MemoryRequest(wave, win::SND_SYNC)));
  EXPECT_FALSE(sound.IsPlaying());
}

}  // namespace
}  // namespace backendtest
