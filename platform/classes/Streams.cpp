/*
 * Gives memory, string and file streams one set of read, write and seek rules. The primitive calls
 * may move fewer bytes than asked and report how many; ReadBuffer, WriteBuffer and CopyFrom are
 * built on them and turn a shortfall into an exception. The position may be set past the end,
 * where reads answer 0 and a later write to memory fills the gap with zeros. In TMemoryStream the
 * vector holds the bytes while the base class reads through its own pointer and size, so a change
 * to the vector's size must be followed by SetPointer.
 */
#include "platform/classes/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {
namespace {

constexpr Int64 kCopyChunk = 64 * 1024;

// The new position for a seek, or -1 when it would be negative or overflow.
Int64 SeekTarget(Int64 position, Int64 size, Int64 offset, TSeekOrigin origin) {
  // In a 10-byte stream, offset -3 from the end gives 7 and offset -11 gives -1. There is no upper
  // limit, so targets past the end are accepted.
  Int64 base = origin == soFromBeginning ? 0 : origin == soFromCurrent ? position : size;
  Int64 target = 0;
  if (__builtin_add_overflow(base, offset, &target) || target < 0) return -1;
  return target;
}

[[noreturn]] void RaiseSeekError() { throw EStreamError(SInvalidStreamPosition); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// TStream

Int64 TStream::GetSize() {
  // Finding the end moves the position, so it is saved here and put back afterwards.
  Int64 position = Seek(0, soFromCurrent);
  Int64 size = Seek(0, soFromEnd);
  Seek(position, soFromBeginning);
  return size;
}

void TStream::SetSize(Int64) { throw EStreamError(SStreamSetSizeError); }

void TStream::ReadBuffer(void* buffer, Int64 count) {
  if (count > 0 && Read(buffer, count) != count) throw EReadError(SReadError);
}

void TStream::WriteBuffer(const void* buffer, Int64 count) {
  if (count > 0 && Write(buffer, count) != count) throw EWriteError(SWriteError);
}

Int64 TStream::CopyFrom(TStream& source, Int64 count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.GetSize();
  }
  if (count < 0) return 0;
  // The buffer is no larger than the copy needs. Copying 150000 bytes moves 65536, 65536 and then
  // 18928.
  std::vector<Byte> chunk(static_cast<size_t>(std::min(count, kCopyChunk)));
  for (Int64 left = count; left > 0;) {
    Int64 n = std::min(left, kCopyChunk);
    source.ReadBuffer(chunk.data(), n);
    WriteBuffer(chunk.data(), n);
    left -= n;
  }
  return count;
}

// ---------------------------------------------------------------------------------------------
// TCustomMemoryStream

Int64 TCustomMemoryStream::Read(void* buffer, Int64 count) {
  // A seek may have left the position past the end; without this test the count below would be
  // negative.
  if (count <= 0 || FPosition >= FSize) return 0;
  Int64 n = std::min(count, FSize - FPosition);
  std::memcpy(buffer, FMemory + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

Int64 TCustomMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
  Int64 target = SeekTarget(FPosition, FSize, offset, origin);
  if (target < 0) RaiseSeekError();
  FPosition = target;
  return FPosition;
}

void TCustomMemoryStream::SaveToStream(TStream& stream) {
  // Writes from the start of the memory whatever the current position, and leaves that position
  // alone.
  if (FSize > 0) stream.WriteBuffer(FMemory, FSize);
}

void TCustomMemoryStream::SaveToFile(const String& fileName) {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

void TCustomMemoryStream::SetPointer(const Byte* memory, Int64 size) {
  FMemory = memory;
  FSize = size;
}

// ---------------------------------------------------------------------------------------------
// TMemoryStream

void TMemoryStream::Resize(Int64 size) {
  // The sign is tested first because a negative size would turn into a huge unsigned value in the
  // cast.
  if (size < 0 || static_cast<UInt64>(size) > FData.max_size())
    throw EStreamError(SMemoryStreamError);
  try {
    FData.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory(SMemoryStreamError);
  }
  // Resizing can move the vector's storage, so the base class must get the new address or it would
  // read freed memory.
  SetPointer(FData.data(), size);
}

Int64 TMemoryStream::Write(const void* buffer, Int64 count) {
  if (count <= 0) return 0;
  const Int64 position = CurrentPosition();
  Int64 end = 0;
  if (__builtin_add_overflow(position, count, &end)) return 0;
  if (end > GetSize()) {
    // Grow geometrically so that a run of small writes stays linear.
    if (static_cast<UInt64>(end) > FData.capacity())
      FData.reserve(std::max<size_t>(static_cast<size_t>(end), FData.capacity() * 2));
    // With 4 bytes stored and the position at 10, writing 3 bytes gives size 13, and bytes 4 to 9
    // are zero.
    Resize(end);
  }
  std::memcpy(FData.data() + position, buffer, static_cast<size_t>(count));
  Seek(end, soFromBeginning);
  return count;
}

void TMemoryStream::SetSize(Int64 size) {
  const Int64 position = CurrentPosition();
  Resize(size);
  // After shrinking, the position may lie past the new end; TStringStream pulls it back instead.
  Seek(position, soFromBeginning);
}

void TMemoryStream::Clear() {
  FData.clear();
  // Clearing a vector keeps its capacity; this asks for the memory to be given back.
  FData.shrink_to_fit();
  SetPointer(nullptr, 0);
  Seek(0, soFromBeginning);
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  stream.SetPosition(0);
  const Int64 size = stream.GetSize();
  // Reading into a separate vector leaves the old contents untouched when the source fails part
  // way.
  std::vector<Byte> bytes(static_cast<size_t>(size));
  stream.ReadBuffer(bytes.data(), size);
  FData = std::move(bytes);
  SetPointer(FData.data(), size);
  Seek(0, soFromBeginning);
}

void TMemoryStream::LoadFromFile(const String& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

// ---------------------------------------------------------------------------------------------
// TStringStream

Int64 TStringStream::Read(void* buffer, Int64 count) {
  const Int64 size = GetSize();
  if (count <= 0 || FPosition >= size) return 0;
  Int64 n = std::min(count, size - FPosition);
  std::memcpy(buffer, FDataString.data() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

Int64 TStringStream::Write(const void* buffer, Int64 count) {
  if (count <= 0) return 0;
  Int64 end = 0;
  if (__builtin_add_overflow(FPosition, count, &end)) return 0;
  // The string must grow before the copy, which writes straight into its storage; any gap before
  // the position becomes zero bytes.
  if (end > GetSize()) FDataString.resize(static_cast<size_t>(end), '\0');
  std::memcpy(FDataString.data() + FPosition, buffer, static_cast<size_t>(count));
  FPosition = end;
  return count;
}

Int64 TStringStream::Seek(Int64 offset, TSeekOrigin origin) {
  Int64 target = SeekTarget(FPosition, GetSize(), offset, origin);
  if (target < 0) RaiseSeekError();
  FPosition = target;
  return FPosition;
}

void TStringStream::SetSize(Int64 size) {
  if (size < 0) throw EStreamError(SMemoryStreamError);
  FDataString.resize(static_cast<size_t>(size), '\0');
  FPosition = std::min(FPosition, size);
}

String TStringStream::ReadString(Int64 count) {
  const Int64 size = GetSize();
  if (count <= 0 || FPosition >= size) return {};
  Int64 n = std::min(count, size - FPosition);
  String text = FDataString.substr(static_cast<size_t>(FPosition), static_cast<size_t>(n));
  FPosition += n;
  return text;
}

void TStringStream::WriteString(const String& text) {
  WriteBuffer(text.data(), static_cast<Int64>(text.size()));
}

// ---------------------------------------------------------------------------------------------
// TFileStream

TFileStream::TFileStream(const String& fileName, Word mode) : FFileName(fileName) {
  const bool create = (mode & fmCreate) == fmCreate;
  int flags = O_CLOEXEC;
  if (create) {
    flags |= O_RDWR | O_CREAT | O_TRUNC;
  } else {
    // The low two bits select the access, so share flags drop out: fmOpenRead | fmShareDenyWrite
    // is 0x20, which gives 0 and opens read-only.
    switch (mode & 3) {
      case fmOpenWrite:
        flags |= O_WRONLY;
        break;
      case fmOpenReadWrite:
        flags |= O_RDWR;
        break;
      default:
        flags |= O_RDONLY;
        break;
    }
  }
  do {
    // A signal can interrupt the open before it completes, so that case is tried again.
    FHandle = ::open(fileName.c_str(), flags, 0666);
  } while (FHandle < 0 && errno == EINTR);
  struct stat info {};
  // A directory can be opened read-only without an error, so it is detected here and reported like
  // a failed open.
  if (FHandle >= 0 && (::fstat(FHandle, &info) != 0 || S_ISDIR(info.st_mode))) {
    ::close(FHandle);
    FHandle = -1;
  }
  if (FHandle < 0) {
    if (create) throw EFCreateError(Format(SFCreateError, {fileName}));
    throw EFOpenError(Format(SFOpenError, {fileName}));
  }
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

Int64 TFileStream::Read(void* buffer, Int64 count) {
  Int64 total = 0;
  auto* out = static_cast<Byte*>(buffer);
  // One system call may deliver less than asked, so the loop goes on until the count is reached,
  // the file ends or an error occurs.
  while (count > total) {
    ssize_t n = ::read(FHandle, out + total, static_cast<size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    // End of file and errors both stop the loop, and the caller gets the bytes read so far;
    // ReadBuffer raises EReadError for the missing ones.
    if (n <= 0) break;
    total += n;
  }
  return total;
}

Int64 TFileStream::Write(const void* buffer, Int64 count) {
  Int64 total = 0;
  const auto* in = static_cast<const Byte*>(buffer);
  while (count > total) {
    ssize_t n = ::write(FHandle, in + total, static_cast<size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    // A full disk, for example, ends the loop with a short count, which WriteBuffer turns into
    // EWriteError.
    if (n <= 0) break;
    total += n;
  }
  return total;
}

Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) {
  const int whence = origin == soFromBeginning ? SEEK_SET
                     : origin == soFromCurrent ? SEEK_CUR
                                               : SEEK_END;
  off_t position = ::lseek(FHandle, static_cast<off_t>(offset), whence);
  // The system refuses negative positions, and also handles that cannot seek, such as pipes; both
  // end in the same exception.
  if (position < 0) RaiseSeekError();
  return position;
}

void TFileStream::SetSize(Int64 size) {
  if (size < 0 || ::ftruncate(FHandle, static_cast<off_t>(size)) != 0)
    throw EStreamError(Format(SFSetSizeError, {FFileName}));
  // Truncating a file does not move its position, so one beyond the new end is brought back to it.
  if (GetPosition() > size) SetPosition(size);
}

}  // namespace vcl
