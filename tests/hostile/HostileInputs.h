#pragma once
// Hostile inputs, built on the spot: form files that ask for extreme sizes and images whose
// headers claim far more than their data holds.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hostile {

using Bytes = std::vector<std::uint8_t>;

// A form of 200 x 100 client pixels holding `body` (objects and properties, one per line).
std::string Form(const std::string& body);
// `object Name: Class` with the property lines, and `end`.
std::string Object(const std::string& name, const std::string& className,
                   const std::string& properties);
// `{ hex }` of the bytes.
std::string BinaryValue(std::span<const std::uint8_t> bytes);
// The Data of a TBitmap property: the size of the file, then the file.
std::string BitmapData(std::span<const std::uint8_t> bmpFile);

// An 8-bit run-length BMP of the size that ends at once (end of bitmap): every pixel black.
Bytes EarlyEndingRleBmp(int width, int height);
// A 24-bit BMP claiming the size with only a few bytes of pixels.
Bytes ShortBmp(int width, int height);
// A PNG whose header claims the size, with a few bytes of image data and no end.
Bytes TruncatedPng(int width, int height);
// A real PNG of the size, all zero, which compresses about a thousandfold.
Bytes ZeroPng(int width, int height);

enum class JpegScans { Baseline, Progressive, OneScanPerComponent };
// A JPEG cut right after its first scan header, claiming the size: headers without data.
Bytes JpegHeadersOnly(int width, int height, JpegScans scans);

}  // namespace hostile
