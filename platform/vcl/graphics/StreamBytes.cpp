/*
 * Sizes a buffer by what the stream has left; at or past the end it stays empty and nothing is
 * read.
 */
#include "platform/vcl/graphics/StreamBytes.h"

namespace vcl {

std::vector<Byte> ReadRest(TStream& Stream) {
  const Int64 remaining = Stream.GetSize() - Stream.GetPosition();
  std::vector<Byte> bytes(std::size_t(remaining > 0 ? remaining : 0), 0);
  if (!bytes.empty()) Stream.ReadBuffer(bytes.data(), Int64(bytes.size()));
  return bytes;
}

}  // namespace vcl
