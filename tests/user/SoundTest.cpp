/*
 * Plays a memory image, an integer resource and a null name, and checks the request each one
 * leaves in the backend's list.
 */
#include "UserTestSupport.h"
#include "platform/user/Sound.h"

namespace usertest {
namespace {

using SoundTest = UserTest;

TEST_F(SoundTest, RequestsReachTheBackendAndBadWaveDataIsRefused) {
  const BYTE wave[16] = {'R', 'I', 'F', 'F', 8, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0, 0, 0};
  PlaySoundA(reinterpret_cast<LPCSTR>(wave), nullptr, SND_MEMORY | SND_ASYNC);
  PlaySoundA(MAKEINTRESOURCEA(1001), nullptr, SND_RESOURCE | SND_ASYNC);
  PlaySoundA(nullptr, nullptr, 0);
  const BYTE junk[12] = {'R', 'I', 'F', 'X'};
  // The recording backend answers false to whatever it gets, so this result alone proves little;
  // the count of three below shows the junk was stopped earlier.
  EXPECT_FALSE(PlaySoundA(reinterpret_cast<LPCSTR>(junk), nullptr, SND_MEMORY));
  ASSERT_EQ(backend_.sounds.size(), 3u);
  EXPECT_EQ(backend_.sounds[0].size, 16u);
  EXPECT_EQ(backend_.sounds[1].name, "#1001");
  EXPECT_EQ(backend_.sounds[1].flags, DWORD(SND_RESOURCE | SND_ASYNC));
  EXPECT_TRUE(backend_.sounds[2].flags & SND_PURGE);
}

}  // namespace
}  // namespace usertest
