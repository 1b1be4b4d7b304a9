/*
 * Runs one shared contract on memory, string and file streams, then checks what is special to each
 * kind, and last the resources that are registered in memory and read through a stream. Reads and
 * writes start at the current position and move it, so the tests place it before they compare
 * contents. File tests get their paths from a TempDir, and resource tests clean up through their
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/classes/Resources.h"
#include "platform/classes/Streams.h"
#include "platform/rtl/Exception.h"

namespace vcl {
namespace {

// The terminating zero of a literal is not copied, so "hello" gives five bytes.
std::vector<Byte> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Reads from the current position to the end and leaves the stream there: size 11 at position 6
// gives five characters. The position must not lie past the end, since the difference is turned
// into an unsigned size.
String ReadAll(TStream& stream) {
  String text(static_cast<size_t>(stream.GetSize() - stream.GetPosition()), '\0');
  stream.ReadBuffer(text.data(), static_cast<Int64>(text.size()));
  return text;
}

// A directory of its own for every test that touches files, removed afterwards.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X characters in place, so the pattern must end with them and be a
    // writable string.
    String pattern = (std::filesystem::temp_directory_path() / "zu-streams-XXXXXX").string();
    FPath = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(FPath); }
  String File(const char* name) const { return (FPath / name).string(); }
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

// The behaviour every stream shares, run on each kind.
template <typename Factory>
void ExpectStreamContract(Factory make) {
  // The factory must deliver an empty stream, as the sizes and positions below are counted from 0.
  std::unique_ptr<TStream> stream = make();
  stream->WriteBuffer("hello world", 11);
  EXPECT_EQ(stream->GetPosition(), 11);
  EXPECT_EQ(stream->GetSize(), 11);
  // 11 - 5 = 6, the start of "world".
  EXPECT_EQ(stream->Seek(-5, soFromEnd), 6);
  EXPECT_EQ(ReadAll(*stream), "world");
  char byte = 0;
  // Read reports how many bytes it got, which may be 0; ReadBuffer wants the full count or throws.
  EXPECT_EQ(stream->Read(&byte, 1), 0);  // at the end
  EXPECT_THROW(stream->ReadBuffer(&byte, 1), EReadError);

  stream->SetPosition(6);
  stream->WriteBuffer("W", 1);  // overwrite in place
  // The write moved the position from 6 to 7, so one step back is 6 again.
  EXPECT_EQ(stream->Seek(-1, soFromCurrent), 6);
  stream->SetPosition(0);
  EXPECT_EQ(ReadAll(*stream), "hello World");

  stream->SetPosition(4);
  char five[5] = {};
  // Position 4 to 8 holds "o Wor" and the position ends at 9, past the size that is set next.
  EXPECT_EQ(stream->Read(five, 5), 5);
  EXPECT_EQ(String(five, 5), "o Wor");
  EXPECT_EQ(stream->Read(five, 0), 0);
  // A negative count is treated like 0.
  EXPECT_EQ(stream->Read(five, -3), 0);

  stream->SetSize(5);
  EXPECT_EQ(stream->GetSize(), 5);
  // Set explicitly because streams differ here: after a cut TMemoryStream keeps its position,
  // while TStringStream moves back to the new end.
  stream->SetPosition(0);
  EXPECT_EQ(ReadAll(*stream), "hello");
  try {
    stream->SetPosition(0);
    char big[10];
    // Five bytes are there and ten are asked for.
    stream->ReadBuffer(big, 10);
    ADD_FAILURE() << "short read accepted";
  } catch (const EReadError& e) {
    EXPECT_EQ(e.Message(), "Stream read error");
  }
}

TEST(Streams, MemoryStringAndFileStreamsShareOneContract) {
  ExpectStreamContract([] { return std::make_unique<TMemoryStream>(); });
  ExpectStreamContract([] { return std::make_unique<TStringStream>(); });
  TempDir dir;
  ExpectStreamContract([&] { return std::make_unique<TFileStream>(dir.File("a.bin"), fmCreate); });
}

TEST(TMemoryStream, GrowsThroughGapsAndKeepsItsBytesInMemory) {
  TMemoryStream stream;
  // Moving past the end does not grow the stream. The write that follows does: it fills bytes 0 to
  // 3 with zeros and puts 'x' at 4, which makes the size 5.
  stream.SetPosition(4);  // past the end
  char byte = 0;
  EXPECT_EQ(stream.Read(&byte, 1), 0);
  stream.WriteBuffer("x", 1);
  ASSERT_EQ(stream.GetSize(), 5);
  const Byte* memory = static_cast<const Byte*>(stream.Memory());
  EXPECT_EQ((std::vector<Byte>(memory, memory + 5)), (std::vector<Byte>{0, 0, 0, 0, 'x'}));

  // Single bytes force the buffer to grow many times: 5 + 100000 = 100005.
  for (int i = 0; i < 100000; ++i) stream.WriteBuffer(&byte, 1);
  EXPECT_EQ(stream.GetSize(), 100005);
  stream.SetSize(2);
  EXPECT_EQ(stream.GetPosition(), 100005);  // the position stays where it was
  EXPECT_THROW(stream.Seek(-1, soFromBeginning), EStreamError);
  EXPECT_THROW(stream.SetSize(-1), EStreamError);

  // Unlike SetSize, Clear also takes the position back to 0.
  stream.Clear();
  EXPECT_EQ(stream.GetSize(), 0);
  EXPECT_EQ(stream.GetPosition(), 0);
}

TEST(TMemoryStream, LoadsAndSavesWholeStreamsAndFiles) {
  TStringStream source("abcdef");
  source.SetPosition(3);
  TMemoryStream memory;
  memory.LoadFromStream(source);  // the whole source, whatever its position
  EXPECT_EQ(memory.GetPosition(), 0);
  EXPECT_EQ(ReadAll(memory), "abcdef");

  TempDir dir;
  // ReadAll left the position at the end, yet the whole content is saved.
  memory.SaveToFile(dir.File("saved.bin"));
  TMemoryStream loaded;
  // Twelve old bytes against six loaded ones: a rest of the old content would show up in the
  // comparison.
  loaded.WriteBuffer("old contents", 12);
  loaded.LoadFromFile(dir.File("saved.bin"));
  EXPECT_EQ(ReadAll(loaded), "abcdef");

  TStringStream target;
  loaded.SaveToStream(target);
  EXPECT_EQ(target.GetDataString(), "abcdef");
}

TEST(TStream, CopyFromCopiesAPartOrTheWholeSource) {
  TStringStream source("0123456789");
  source.SetPosition(2);
  TMemoryStream target;
  // Takes "234" from position 2 and leaves the source at 5.
  EXPECT_EQ(target.CopyFrom(source, 3), 3);
  EXPECT_EQ(source.GetPosition(), 5);
  EXPECT_EQ(target.CopyFrom(source, 0), 10);  // 0: everything, from the start
  target.SetPosition(0);
  EXPECT_EQ(ReadAll(target), "2340123456789");
  source.SetPosition(8);
  // Two bytes are left at position 8, fewer than the five asked for.
  EXPECT_THROW(target.CopyFrom(source, 5), EReadError);

  // Larger than the copy buffer.
  TMemoryStream big;
  std::vector<Byte> bytes(200000);
  // The cast wraps, so 37 * 7 = 259 becomes 3. Neighbouring bytes differ, and a lost or shifted
  // byte shows.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<Byte>(i * 7);
  big.WriteBuffer(bytes.data(), static_cast<Int64>(bytes.size()));
  TMemoryStream copy;
  copy.CopyFrom(big, 0);
  const Byte* memory = static_cast<const Byte*>(copy.Memory());
  EXPECT_EQ(std::vector<Byte>(memory, memory + copy.GetSize()), bytes);
}

TEST(TStringStream, ReadsAndWritesStrings) {
  TStringStream stream("ab");
  // Placed behind "ab" so that the write appends and does not overwrite.
  stream.SetPosition(2);
  stream.WriteString("cd");
  EXPECT_EQ(stream.GetDataString(), "abcd");
  stream.SetPosition(1);
  EXPECT_EQ(stream.ReadString(2), "bc");
  // ReadString returns what is left when asked for more, and an empty string at the end.
  EXPECT_EQ(stream.ReadString(10), "d");
  EXPECT_EQ(stream.ReadString(10), "");
  stream.SetSize(1);
  // The cut pulled the position back from 4 to 1.
  EXPECT_EQ(stream.GetPosition(), 1);
  EXPECT_EQ(stream.GetDataString(), "a");
}

TEST(TFileStream, OpensWithEachModeAndNamesTheFileInErrors) {
  TempDir dir;
  const String path = dir.File("data.txt");
  {
    // The share flag is combined with the open mode in one value. Each block closes its stream
    // before the next one opens the same file.
    TFileStream created(path, fmCreate | fmShareExclusive);
    created.WriteBuffer("12345", 5);
  }
  {
    TFileStream reader(path, fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(ReadAll(reader), "12345");
    EXPECT_THROW(reader.WriteBuffer("x", 1), EWriteError);
  }
  {
    TFileStream writer(path, fmOpenWrite);
    // fmOpenWrite keeps the old content, so the sixth byte is appended after a seek to the end.
    writer.Seek(0, soFromEnd);
    writer.WriteBuffer("6", 1);
    char byte;
    // On this write-only stream Read gives 0 and does not throw.
    EXPECT_EQ(writer.Read(&byte, 1), 0);
  }
  {
    TFileStream both(path, fmOpenReadWrite);
    EXPECT_EQ(both.GetSize(), 6);
    both.SetPosition(1);
    both.WriteBuffer("X", 1);
    both.SetPosition(0);
    EXPECT_EQ(ReadAll(both), "1X3456");
  }
  {
    // fmCreate on an existing file empties it.
    TFileStream truncated(path, fmCreate);
    EXPECT_EQ(truncated.GetSize(), 0);
  }

  struct Case {
    String file;
    Word mode;
    String message;
    // True where EFCreateError is expected, false where EFOpenError is.
    bool create;
  };
  const String missing = dir.File("missing.txt");
  const String inMissingDir = dir.File("no/such/dir.txt");
  // This path exists but is a directory, and opening it must fail like a missing file.
  const String directory = dir.Path().string();
  const Case cases[] = {
      {missing, fmOpenRead, "Cannot open file " + missing, false},
      {missing, fmOpenReadWrite, "Cannot open file " + missing, false},
      {directory, fmOpenRead, "Cannot open file " + directory, false},
      {inMissingDir, fmCreate, "Cannot create file " + inMissingDir, true},
  };
  for (const Case& c : cases) {
    try {
      TFileStream stream(c.file, c.mode);
      ADD_FAILURE() << "opened " << c.file;
    } catch (const EFCreateError& e) {
      EXPECT_TRUE(c.create);
      EXPECT_EQ(e.Message(), c.message);
    } catch (const EFOpenError& e) {
      EXPECT_FALSE(c.create);
      EXPECT_EQ(e.Message(), c.message);
    }
  }
  TMemoryStream memory;
  EXPECT_THROW(memory.LoadFromFile(missing), EFOpenError);
}

class ResourcesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Runs after each test whatever it registered; removing an absent resource just returns false.
    UnregisterResource("ZUTEST", "GREETING");
    UnregisterResource("WAVE", 1001);
  }
};

TEST_F(ResourcesTest, StreamsARegisteredResourceFoundByNameOrIdInAnyCase) {
  // Registration takes the type first and then the name, while TResourceStream and FindResource
  // take the name first.
  RegisterResource("ZUTEST", "GREETING", Bytes("hello"));
  RegisterResource("WAVE", 1001, Bytes("RIFF"));

  TResourceStream byName(HInstance, "greeting", "ZuTest");
  EXPECT_EQ(byName.GetSize(), 5);
  EXPECT_EQ(ReadAll(byName), "hello");

  auto byId = TResourceStream::CreateFromID(nullptr, 1001, "WAVE");
  EXPECT_EQ(ReadAll(*byId), "RIFF");
  // "#1001" is the text form of the numeric id and finds the same resource as 1001.
  TResourceStream byIdText(HInstance, "#1001", "wave");
  EXPECT_EQ(ReadAll(byIdText), "RIFF");
  EXPECT_NE(FindResource(HInstance, "GREETING", "ZUTEST"), nullptr);
  EXPECT_EQ(FindResource(HInstance, "1001", "WAVE"), nullptr);  // a name, not an id
}

TEST_F(ResourcesTest, IsReadOnlyAndOutlivesReplacement) {
  RegisterResource("ZUTEST", "GREETING", Bytes("first"));
  TResourceStream stream(HInstance, "GREETING", "ZUTEST");
  try {
    // Write itself throws here and does not report a count of 0.
    stream.Write("x", 1);
    ADD_FAILURE();
  } catch (const EStreamError& e) {
    EXPECT_EQ(e.Message(), "Can't write to a read-only resource stream");
  }
  RegisterResource("ZUTEST", "GREETING", Bytes("second"));
  // The stream opened before the replacement still reads the old bytes; one opened later gets the
  // new ones.
  EXPECT_EQ(ReadAll(stream), "first");
  TResourceStream replaced(HInstance, "GREETING", "ZUTEST");
  EXPECT_EQ(ReadAll(replaced), "second");
  EXPECT_TRUE(UnregisterResource("ZUTEST", "GREETING"));
  EXPECT_FALSE(UnregisterResource("ZUTEST", "GREETING"));
}

TEST_F(ResourcesTest, RaisesResNotFoundNamingTheResource) {
  struct Case {
    // Holds either a text name or a number; the error message prints the number in decimal.
    TResourceName name;
    TResourceName type;
    const char* message;
  };
  // Registered so that the second case fails because of its type alone.
  RegisterResource("ZUTEST", "GREETING", Bytes("x"));
  const Case cases[] = {
      {"XP_HEADER_BUTTON", "STYLEDATA", "Resource XP_HEADER_BUTTON not found"},
      {"GREETING", "STYLEDATA", "Resource GREETING not found"},  // right name, wrong type
      {1002, "WAVE", "Resource 1002 not found"},
  };
  for (const Case& c : cases) {
    try {
      TResourceStream stream(HInstance, c.name, c.type);
      ADD_FAILURE() << c.message;
    } catch (const EResNotFound& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

}  // namespace
}  // namespace vcl
