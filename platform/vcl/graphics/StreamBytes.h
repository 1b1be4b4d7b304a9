#pragma once
// Reading what is left of a stream, for the codecs, which decode from memory.

#include <vector>

#include "platform/classes/Streams.h"

namespace vcl {

// The bytes from the stream's position to its end; the position moves to the end.
std::vector<Byte> ReadRest(TStream& Stream);

}  // namespace vcl
