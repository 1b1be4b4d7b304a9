/*
 * Builds image bytes and form text in memory from a few parameters, without any files or state
 * kept between calls. The BMP and PNG builders append field after field to one byte vector, so the
 * order of the calls is the layout of the file. JPEG input takes another way: libjpeg encodes a
 * tiny picture, whose size fields are then overwritten and whose data is cut off. The text helpers
 * nest, with the result of one serving as the body or the properties of the next.
 */
#include "hostile/HostileInputs.h"

#include <zlib.h>

#include <cstdlib>
#include <stdexcept>
// jpeglib.h needs FILE and size_t declared before it.
// clang-format off
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
// clang-format on

#include "platform/gdi/codecs/Image.h"
#include "platform/gdi/codecs/PngCodec.h"

namespace hostile {
namespace {

// Low byte first, as BMP wants it; the casts drop everything above 16 bits. 0x1234 becomes 34 12.
void Put16(Bytes& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// High byte first, as PNG wants it: 16384 becomes 00 00 40 00, where Put32 would write 00 40 00
// 00.
void PutBe32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// File header and 40-byte info header; `tableEntries` colours follow.
Bytes BmpHeaders(int width, int height, int bits, std::uint32_t compression, int tableEntries) {
  Bytes out{'B', 'M'};
  // Pixels start behind both headers and the colour table: 14 + 40 + 4 * 256 = 1078 for a full
  // table, 54 without one.
  const std::uint32_t offset = 14 + 40 + 4 * std::uint32_t(tableEntries);
  Put32(out, offset);  // file size: not checked
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, 40);
  Put32(out, std::uint32_t(width));
  Put32(out, std::uint32_t(height));
  Put16(out, 1);
  Put16(out, unsigned(bits));
  Put32(out, compression);
  for (int i = 0; i < 5; ++i) Put32(out, 0);  // image size, resolution, colours used/important
  // A grey ramp: the factor repeats i in three bytes and leaves the fourth 0, so entry 255 is
  // 0x00FFFFFF and entry 0 is black.
  for (int i = 0; i < tableEntries; ++i) Put32(out, std::uint32_t(i) * 0x010101);
  return out;
}

void PngChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBe32(out, std::uint32_t(data.size()));
  // Taken after the length is written, because the checksum covers the type and the data but not
  // the length.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBe32(out, std::uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

// Scan headers with three components, one per scan, in sequential mode.
const jpeg_scan_info kOneScanPerComponent[] = {
    {1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};

Bytes EncodeSmallJpeg(JpegScans scans) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one with malloc and stores its address and size here;
  // the caller has to free it.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = 16;
  info.image_height = 16;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs the input colour space set first, and resets any scan script, so the scan choices below
  // must come after it.
  jpeg_set_defaults(&info);
  if (scans == JpegScans::Progressive) jpeg_simple_progression(&info);
  if (scans == JpegScans::OneScanPerComponent) {
    info.scan_info = kOneScanPerComponent;
    info.num_scans = 3;
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(16 * 3, 128);
  JSAMPROW rows[1] = {row.data()};
  while (info.next_scanline < info.image_height) jpeg_write_scanlines(&info, rows, 1);
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The output buffer is not part of the compressor's own pools, so it is still valid after the
  // destroy call and is released separately.
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

}  // namespace

std::string Form(const std::string& body) {
  return "object Form1: TForm\n  ClientWidth = 200\n  ClientHeight = 100\n" + body + "end\n";
}

std::string Object(const std::string& name, const std::string& className,
                   const std::string& properties) {
  return "object " + name + ": " + className + "\n" + properties + "end\n";
}

std::string BinaryValue(std::span<const std::uint8_t> bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text = "{";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // A new line before every 32nd byte gives lines of up to 64 digits; no bytes at all give "{}".
    if (i % 32 == 0) text += "\n  ";
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 15];
  }
  return text + "}";
}

std::string BitmapData(std::span<const std::uint8_t> bmpFile) {
  Bytes data;
  Put32(data, std::uint32_t(bmpFile.size()));
  data.insert(data.end(), bmpFile.begin(), bmpFile.end());
  return BinaryValue(data);
}

Bytes EarlyEndingRleBmp(int width, int height) {
  Bytes out = BmpHeaders(width, height, 8, 1 /* BI_RLE8 */, 256);
  out.insert(out.end(), {0, 1});  // end of bitmap
  return out;
}

Bytes ShortBmp(int width, int height) {
  Bytes out = BmpHeaders(width, height, 24, 0, 0);
  // Sixteen bytes are five pixels and a third of the next, while a single row 16384 pixels wide
  // needs 49152.
  out.insert(out.end(), 16, 0x7F);
  return out;
}

Bytes TruncatedPng(int width, int height) {
  Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBe32(header, std::uint32_t(width));
  PutBe32(header, std::uint32_t(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});
  PngChunk(out, "IHDR", header);
  // PngChunk gives this piece a correct length and checksum, so the chunk is whole and only the
  // compressed stream inside it ends early.
  PngChunk(out, "IDAT", {0x78, 0x9C, 0x63, 0x00});
  return out;
}

Bytes ZeroPng(int width, int height) {
  win::codecs::PngHeader header;
  header.ColorType = win::codecs::ctGray;
  return win::codecs::EncodePng(win::codecs::Image(width, height, header));
}

Bytes JpegHeadersOnly(int width, int height, JpegScans scans) {
  Bytes jpeg = EncodeSmallJpeg(scans);
  // The bound keeps the furthest byte touched, i + 8, inside the vector.
  for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
      // Behind the marker come two bytes of length and one of precision, so the height starts at
      // offset 5 and the width at 7, high byte first. A height of 6000 is written as 0x17 0x70;
      // 65535 is the most that fits.
      jpeg[i + 5] = std::uint8_t(height >> 8);
      jpeg[i + 6] = std::uint8_t(height);
      jpeg[i + 7] = std::uint8_t(width >> 8);
      jpeg[i + 8] = std::uint8_t(width);
    }
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) {
      // The length counts its own two bytes but not the marker, hence the 2 added in the resize. A
      // scan header with three components has length 12, so the file ends at i + 14.
      const std::size_t length = std::size_t(jpeg[i + 2]) << 8 | jpeg[i + 3];
      jpeg.resize(i + 2 + length);
      return jpeg;
    }
  }
  throw std::logic_error("no scan in the encoded JPEG");
}

}  // namespace hostile
