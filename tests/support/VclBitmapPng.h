#pragma once
// Test helper: writes what a framework bitmap shows to a PNG file, for looking at a failing
// picture (see GdiPng.h for DCs and bitmap handles).

#include <string>

#include "platform/vcl/graphics/Bitmap.h"
#include "support/GdiPng.h"

namespace vcl::testing {

inline bool SaveBitmapPng(TBitmap& bitmap, const std::string& path) {
  return !bitmap.GetEmpty() && win::testing::SaveBitmapPng(bitmap.GetHandle(), path);
}

}  // namespace vcl::testing
