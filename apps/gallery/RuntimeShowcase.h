#pragma once
// The picture the gallery shows while the component families are still to come: the runtime's
// shapes, pens, regions, text in both qualities and alpha blending, drawn into one bitmap.

#include "platform/gdi/WinTypes.h"

namespace gallery {

constexpr int kShowcaseWidth = 640;
constexpr int kShowcaseHeight = 400;

// Draws the showcase into `dc`, which must hold a bitmap of at least the showcase size.
void DrawRuntimeShowcase(win::HDC dc);

}  // namespace gallery
