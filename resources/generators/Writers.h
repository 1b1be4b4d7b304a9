#pragma once
// The file formats the resources are stored in, written from pictures and samples.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Picture.h"

namespace resgen {

using Bytes = std::vector<std::uint8_t>;

// A bottom-up, uncompressed Windows bitmap with a 40-byte BITMAPINFOHEADER. With `fileHeader`
// it is a whole .bmp file; without, it is the form a bitmap resource takes (the header first).
// Alpha is dropped.
Bytes Bmp24(const Picture& picture, bool fileHeader);
// The same at 4 bits per pixel over `palette` (at most 16 colours); every pixel must be one of
// them exactly.
Bytes Bmp4(const Picture& picture, std::span<const Color> palette, bool fileHeader);

// A PNG file of colour type 6 (RGBA, 8 bits a channel), not interlaced, with no chunks beyond
// IHDR, IDAT and IEND.
Bytes PngRgba(const Picture& picture);

// A RIFF/WAVE file with a 16-byte PCM "fmt " chunk and one "data" chunk: mono, unsigned 8-bit
// samples (128 is silence).
Bytes WavePcm8Mono(std::span<const std::uint8_t> samples, std::uint32_t samplesPerSecond);

// A generator's main: draws the resource and writes it to the file named by the program's one
// argument. Answers main's exit code; a failure says why on stderr, so the build stops there.
int RunGenerator(int argc, char** argv, const std::function<Bytes()>& draw);

}  // namespace resgen
