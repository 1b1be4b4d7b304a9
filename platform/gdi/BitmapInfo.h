#pragma once
// The system's device-independent bitmap structures with their usual layout: the headers a DIB
// section is created from and the headers of a .bmp file. In a file every field is little-endian;
// the BMP codec reads and writes the fields one by one, so nothing here relies on packing except
// BITMAPFILEHEADER, whose 14-byte size matches the system's.

#include "platform/gdi/WinTypes.h"

namespace win {

// Compression kinds (biCompression).
enum : DWORD {
  BI_RGB = 0,
  BI_RLE8 = 1,
  BI_RLE4 = 2,
  BI_BITFIELDS = 3,
  BI_JPEG = 4,
  BI_PNG = 5,
};

// Colour-space kinds of the V4 and V5 headers (bV4CSType).
enum : DWORD {
  LCS_CALIBRATED_RGB = 0,
  LCS_sRGB = 0x73524742,                 // 'sRGB'
  LCS_WINDOWS_COLOR_SPACE = 0x57696E20,  // 'Win '
};

// Usage of the colour table (CreateDIBSection, SetDIBits...).
enum : UINT {
  DIB_RGB_COLORS = 0,
  DIB_PAL_COLORS = 1,
};

struct RGBQUAD {
  BYTE rgbBlue = 0;
  BYTE rgbGreen = 0;
  BYTE rgbRed = 0;
  BYTE rgbReserved = 0;
  friend bool operator==(const RGBQUAD&, const RGBQUAD&) = default;
};

struct RGBTRIPLE {
  BYTE rgbtBlue = 0;
  BYTE rgbtGreen = 0;
  BYTE rgbtRed = 0;
};

#pragma pack(push, 2)
struct BITMAPFILEHEADER {
  WORD bfType = 0;  // 'BM' = 0x4D42
  DWORD bfSize = 0;
  WORD bfReserved1 = 0;
  WORD bfReserved2 = 0;
  DWORD bfOffBits = 0;
};
#pragma pack(pop)
static_assert(sizeof(BITMAPFILEHEADER) == 14);

// The OS/2 1.x header.
struct BITMAPCOREHEADER {
  DWORD bcSize = 12;
  WORD bcWidth = 0;
  WORD bcHeight = 0;
  WORD bcPlanes = 1;
  WORD bcBitCount = 0;
};

// A negative biHeight means the rows are stored top-down.
struct BITMAPINFOHEADER {
  DWORD biSize = 40;
  LONG biWidth = 0;
  LONG biHeight = 0;
  WORD biPlanes = 1;
  WORD biBitCount = 0;
  DWORD biCompression = BI_RGB;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct CIEXYZ {
  LONG ciexyzX = 0;
  LONG ciexyzY = 0;
  LONG ciexyzZ = 0;
};

struct CIEXYZTRIPLE {
  CIEXYZ ciexyzRed;
  CIEXYZ ciexyzGreen;
  CIEXYZ ciexyzBlue;
};

struct BITMAPV4HEADER {
  DWORD bV4Size = 108;
  LONG bV4Width = 0;
  LONG bV4Height = 0;
  WORD bV4Planes = 1;
  WORD bV4BitCount = 0;
  DWORD bV4V4Compression = BI_RGB;
  DWORD bV4SizeImage = 0;
  LONG bV4XPelsPerMeter = 0;
  LONG bV4YPelsPerMeter = 0;
  DWORD bV4ClrUsed = 0;
  DWORD bV4ClrImportant = 0;
  DWORD bV4RedMask = 0;
  DWORD bV4GreenMask = 0;
  DWORD bV4BlueMask = 0;
  DWORD bV4AlphaMask = 0;
  DWORD bV4CSType = 0;
  CIEXYZTRIPLE bV4Endpoints;
  DWORD bV4GammaRed = 0;
  DWORD bV4GammaGreen = 0;
  DWORD bV4GammaBlue = 0;
};
static_assert(sizeof(BITMAPV4HEADER) == 108);

struct BITMAPV5HEADER {
  DWORD bV5Size = 124;
  LONG bV5Width = 0;
  LONG bV5Height = 0;
  WORD bV5Planes = 1;
  WORD bV5BitCount = 0;
  DWORD bV5Compression = BI_RGB;
  DWORD bV5SizeImage = 0;
  LONG bV5XPelsPerMeter = 0;
  LONG bV5YPelsPerMeter = 0;
  DWORD bV5ClrUsed = 0;
  DWORD bV5ClrImportant = 0;
  DWORD bV5RedMask = 0;
  DWORD bV5GreenMask = 0;
  DWORD bV5BlueMask = 0;
  DWORD bV5AlphaMask = 0;
  DWORD bV5CSType = 0;
  CIEXYZTRIPLE bV5Endpoints;
  DWORD bV5GammaRed = 0;
  DWORD bV5GammaGreen = 0;
  DWORD bV5GammaBlue = 0;
  DWORD bV5Intent = 0;
  DWORD bV5ProfileData = 0;
  DWORD bV5ProfileSize = 0;
  DWORD bV5Reserved = 0;
};
static_assert(sizeof(BITMAPV5HEADER) == 124);

// The header followed by the colour table (bmiColors has as many entries as the header says).
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

}  // namespace win
