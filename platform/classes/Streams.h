#pragma once
// Streams: sequential and random access to bytes in memory, in files and in resources. Streams are
// plain polymorphic classes (not framework objects): create them on the stack or with new and
// delete them; stream parameters are references.

#include <vector>

#include "platform/rtl/Types.h"

namespace vcl {

enum TSeekOrigin : Word {
  soFromBeginning = 0,
  soFromCurrent = 1,
  soFromEnd = 2,
  soBeginning = soFromBeginning,
  soCurrent = soFromCurrent,
  soEnd = soFromEnd,
};

class TStream {
 public:
  virtual ~TStream() = default;

  // Move up to count bytes and answer how many moved (0 at the end; 0 for count <= 0).
  virtual Int64 Read(void* buffer, Int64 count) = 0;
  virtual Int64 Write(const void* buffer, Int64 count) = 0;
  // Answers the new position.
  virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;

  Int64 GetPosition() { return Seek(0, soFromCurrent); }
  void SetPosition(Int64 position) { Seek(position, soFromBeginning); }
  virtual Int64 GetSize();
  // Streams that cannot change their size raise EStreamError.
  virtual void SetSize(Int64 size);

  // All or nothing: raise EReadError "Stream read error" / EWriteError "Stream write error" when
  // fewer than count bytes move.
  void ReadBuffer(void* buffer, Int64 count);
  void WriteBuffer(const void* buffer, Int64 count);
  // Copies count bytes from the source's position; count 0 copies the whole source from its
  // start. Raises EReadError when the source has fewer bytes. Answers the count copied.
  Int64 CopyFrom(TStream& source, Int64 count);

 protected:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
};

// A stream over bytes in memory that it does not necessarily own; reading and seeking only.
// Seeking past the end is allowed (reads there answer 0); a negative position is refused with
// EStreamError.
class TCustomMemoryStream : public TStream {
 public:
  Int64 Read(void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 GetSize() override { return FSize; }

  const void* Memory() const { return FMemory; }
  void SaveToStream(TStream& stream);
  void SaveToFile(const String& fileName);

 protected:
  void SetPointer(const Byte* memory, Int64 size);
  Int64 CurrentPosition() const { return FPosition; }

 private:
  const Byte* FMemory = nullptr;
  Int64 FSize = 0;
  Int64 FPosition = 0;
};

// A growable stream in memory that owns its bytes.
class TMemoryStream : public TCustomMemoryStream {
 public:
  TMemoryStream() = default;

  Int64 Write(const void* buffer, Int64 count) override;
  // Growing fills with zeros; the position stays where it was.
  void SetSize(Int64 size) override;

  void* Memory() { return FData.data(); }
  const void* Memory() const { return FData.data(); }
  void Clear();
  // Replace the contents with the whole of the stream (from its start) or the file, and rewind.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const String& fileName);

 private:
  void Resize(Int64 size);

  std::vector<Byte> FData;
};

// A memory stream whose bytes are a string.
class TStringStream : public TStream {
 public:
  explicit TStringStream(String data = String()) : FDataString(std::move(data)) {}

  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 GetSize() override { return static_cast<Int64>(FDataString.size()); }
  void SetSize(Int64 size) override;

  const String& GetDataString() const { return FDataString; }
  // Up to count characters from the position.
  String ReadString(Int64 count);
  void WriteString(const String& text);

 private:
  String FDataString;
  Int64 FPosition = 0;
};

// File open modes. The share modes are accepted and have no effect.
inline constexpr Word fmCreate = 0xFF00;
inline constexpr Word fmOpenRead = 0x0000;
inline constexpr Word fmOpenWrite = 0x0001;
inline constexpr Word fmOpenReadWrite = 0x0002;
inline constexpr Word fmShareCompat = 0x0000;
inline constexpr Word fmShareExclusive = 0x0010;
inline constexpr Word fmShareDenyWrite = 0x0020;
inline constexpr Word fmShareDenyRead = 0x0030;
inline constexpr Word fmShareDenyNone = 0x0040;

// A stream over a file. fmCreate creates the file or empties an existing one and opens it for
// reading and writing. Raises EFCreateError "Cannot create file NAME" or EFOpenError "Cannot open
// file NAME" (also for a directory).
class TFileStream : public TStream {
 public:
  TFileStream(const String& fileName, Word mode);
  ~TFileStream() override;

  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  void SetSize(Int64 size) override;

  const String& GetFileName() const { return FFileName; }
  int Handle() const { return FHandle; }

 private:
  String FFileName;
  int FHandle = -1;
};

}  // namespace vcl
