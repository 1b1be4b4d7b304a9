/*
 * Feeds wave files built in memory to the parser and checks which it accepts and which bytes it
 * reports as samples. Well-formed files cover plain and extensible formats with extra chunks in
 * between. The others have sizes that disagree with the data, or formats the player does not
 * support, and must be cut to whole frames or refused.
 */
#include <gtest/gtest.h>

#include "WaveBuilder.h"
#include "platform/backend/WaveFile.h"

namespace backendtest {
namespace {

using win::backend::ParseWave;

TEST(WaveFileTest, ReadsPcmFormatsAndPointsAtTheSamples) {
  struct Case {
    int channels, rate, bits;
  } cases[] = {{1, 22050, 8}, {2, 44100, 16}, {1, 8000, 16}, {2, 96000, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.channels << " ch " << c.rate << " Hz " << c.bits);
    const Bytes file = PcmWave(57, c.channels, c.rate, c.bits);
    const auto wave = ParseWave(file);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format.channels, c.channels);
    EXPECT_EQ(wave->format.samplesPerSecond, c.rate);
    EXPECT_EQ(wave->format.bitsPerSample, c.bits);
    // With one 8-bit channel this is 57 bytes, an odd number. The builder then adds a padding
    // byte, which must not be counted as a sample.
    EXPECT_EQ(wave->samples.size(), std::size_t(57 * c.channels * c.bits / 8));
    // The samples are a view into the file, so the file must outlive the result. They start at 44:
    // 12 bytes of RIFF header, 8 + 16 for the format chunk and 8 for the data chunk's header.
    EXPECT_EQ(wave->samples.data(), file.data() + 44);
  }
}

// The "LIST" body has 3 bytes and is padded to 4. A reader that skipped only the stated size would
// look for the next chunk one byte early and miss the format.
TEST(WaveFileTest, SkipsOtherChunksWithTheirPaddingAndReadsTheExtensibleFormat) {
  Bytes extensible = FormatBody(2, 48000, 16, 0xFFFE);
  // The 22 counts what follows this field: 2 + 4 + 16 bytes. With the 16 basic bytes and the field
  // itself the body is 40 bytes long.
  Put16(extensible, 22);  // extension size
  Put16(extensible, 16);  // valid bits
  Put32(extensible, 3);   // channel mask
  const Bytes pcmGuid = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                         0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  extensible.insert(extensible.end(), pcmGuid.begin(), pcmGuid.end());
  const Bytes samples = SquareWave(10, 2, 16);
  const Bytes file = RiffBuilder()
                         .Chunk("LIST", Bytes{'a', 'b', 'c'})
                         .Chunk("fmt ", extensible)
                         .Chunk("fact", Bytes{1, 0, 0, 0})
                         .Chunk("data", samples)
                         .Build();
  const auto wave = ParseWave(file);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->format.samplesPerSecond, 48000);
  EXPECT_EQ(Bytes(wave->samples.begin(), wave->samples.end()), samples);
}

TEST(WaveFileTest, CutsADataChunkThatClaimsMoreThanTheFileHoldsToWholeFrames) {
  // 16-bit stereo frames are 4 bytes; 10 bytes are there although 4000 are claimed.
  const Bytes file = RiffBuilder()
                         .Chunk("fmt ", FormatBody(2, 44100, 16))
                         .Chunk("data", Bytes(10, 0x11), 4000)
                         .Build();
  const auto wave = ParseWave(file);
  ASSERT_TRUE(wave);
  // Ten bytes hold two whole frames of 4, so 8 are kept and the last 2 dropped.
  EXPECT_EQ(wave->samples.size(), 8u);
}

TEST(WaveFileTest, RefusesWhatItCannotPlay) {
  const Bytes samples = SquareWave(8, 1, 8);
  // Pairs a format with good sample data, so that only the format can be the reason for refusal.
  auto withFormat = [&](const Bytes& format) {
    return RiffBuilder().Chunk("fmt ", format).Chunk("data", samples).Build();
  };
  Bytes notRiff = PcmWave(8, 1, 8000, 8);
  notRiff[0] = 'X';
  Bytes shortFormat = FormatBody(1, 8000, 8);
  // The bits-per-sample field takes the last 2 of the 16 bytes, so 14 bytes end just before it.
  shortFormat.resize(14);
  Bytes extensibleFloat = FormatBody(1, 8000, 16, 0xFFFE);
  extensibleFloat.resize(40, 0);
  // The sub-format starts at 24: 16 basic bytes, then 2 + 2 + 4 for the extension's size, valid
  // bits and channel mask.
  extensibleFloat[24] = 3;  // IEEE float sub-format
  const struct {
    const char* what;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"only the RIFF header", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0}},
      {"not RIFF", notRiff},
      {"not WAVE", RiffBuilder().Chunk("fmt ", FormatBody(1, 8000, 8)).Build("AVI ")},
      {"no format", RiffBuilder().Chunk("data", samples).Build()},
      {"no data", RiffBuilder().Chunk("fmt ", FormatBody(1, 8000, 8)).Build()},
      {"data before format",
       RiffBuilder().Chunk("data", samples).Chunk("fmt ", FormatBody(1, 8000, 8)).Build()},
      {"short format", withFormat(shortFormat)},
      {"ADPCM", withFormat(FormatBody(1, 8000, 4, 2))},
      {"extensible float", withFormat(extensibleFloat)},
      {"24-bit", withFormat(FormatBody(1, 8000, 24))},
      {"3 channels", withFormat(FormatBody(3, 8000, 8))},
      {"no channels", withFormat(FormatBody(0, 8000, 8))},
      {"rate 0", withFormat(FormatBody(1, 0, 8))},
      {"rate too high", withFormat(FormatBody(1, 400000, 8))},
      {"format chunk past the end", RiffBuilder().Chunk("fmt ", Bytes(8, 0), 16).Build()},
  };
  for (const auto& c : cases) EXPECT_FALSE(ParseWave(c.file)) << c.what;
}

TEST(WaveFileTest, NeverReadsPastARiffSizeSmallerThanTheFile) {
  Bytes file = PcmWave(8, 1, 8000, 8);
  // The RIFF body starts at offset 8, so a size of 20 ends it at 28, while the format body runs
  // from 20 to 36. The remaining bytes are there but must not be used.
  file[4] = 20;  // the RIFF body ends inside the format chunk
  file[5] = file[6] = file[7] = 0;
  EXPECT_FALSE(ParseWave(file));
}

}  // namespace
}  // namespace backendtest
