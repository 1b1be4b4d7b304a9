#pragma once
// How the built-in controls draw from an HIMAGELIST they were given. The image lists live in
// the framework layer above this one, which installs the hook at start-up; until then the
// controls draw no images and reserve no room for them.

#include "platform/user/UserTypes.h"

namespace win {

struct ImageListHook {
  // Draws image `index` of the list with its top left at (x, y), masked. Answers false for a
  // list or index it does not know.
  bool (*draw)(HIMAGELIST list, int index, HDC dc, int x, int y) = nullptr;
  // The size of one image; false for a list it does not know.
  bool (*imageSize)(HIMAGELIST list, int* width, int* height) = nullptr;
};

// Installs the hook; a default-constructed one removes it.
void SetImageListHook(const ImageListHook& hook);

// What the controls call.
bool DrawListImage(HIMAGELIST list, int index, HDC dc, int x, int y);
// 0 x 0 for no list, or before a hook is installed.
SIZE ListImageSize(HIMAGELIST list);

}  // namespace win
