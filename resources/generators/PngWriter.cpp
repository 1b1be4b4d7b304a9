/*
 * Encodes a picture as a PNG file: the signature, then the header, image data and end chunks. The
 * pixels are laid out as unfiltered rows, compressed into one zlib stream and stored whole in a
 * single data chunk.
 */
#include <zlib.h>

#include <stdexcept>

#include "Writers.h"

namespace resgen {
namespace {

void PutBig32(Bytes& out, std::uint32_t value) {
  // Highest byte first, as PNG wants it: 258 is written as 0, 0, 1, 2.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// The array parameter accepts a four-letter literal with its closing zero; the zero is not
// written.
void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data) {
  PutBig32(out, std::uint32_t(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the type and the data, not the length.
  const uLong crc = crc32(0, out.data() + typeAt, uInt(out.size() - typeAt));
  PutBig32(out, std::uint32_t(crc));
}

// Each row is filter type 0 (none) followed by its RGBA bytes.
Bytes RawRows(const Picture& picture) {
  Bytes raw;
  for (int y = 0; y < picture.Height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < picture.Width(); ++x) {
      const Color color = picture.At(x, y);
      raw.insert(raw.end(), {color.r, color.g, color.b, color.a});
    }
  }
  return raw;
}

Bytes Deflate(const Bytes& raw) {
  // The size goes in as the room available, the worst case for this input, and comes back as the
  // bytes used, hence the shrinking afterwards.
  uLongf size = compressBound(uLong(raw.size()));
  Bytes packed(size);
  if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw std::runtime_error("zlib could not compress the image data");
  packed.resize(size);
  return packed;
}

}  // namespace

Bytes PngRgba(const Picture& picture) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBig32(header, std::uint32_t(picture.Width()));
  PutBig32(header, std::uint32_t(picture.Height()));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // depth, RGBA, deflate, adaptive filters, plain
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", Deflate(RawRows(picture)));
  PutChunk(out, "IEND", {});
  return out;
}

}  // namespace resgen
