/*
 * Holds one hook shared by all controls and guards each call through it, so a missing list or
 * callback simply draws nothing.
 */
#include "platform/user/controls/ImageListHook.h"

namespace win {
namespace {

ImageListHook& InstalledHook() {
  static ImageListHook hook;
  return hook;
}

}  // namespace

void SetImageListHook(const ImageListHook& hook) { InstalledHook() = hook; }

bool DrawListImage(HIMAGELIST list, int index, HDC dc, int x, int y) {
  const ImageListHook& hook = InstalledHook();
  if (!list || index < 0 || !hook.draw) return false;
  return hook.draw(list, index, dc, x, y);
}

SIZE ListImageSize(HIMAGELIST list) {
  const ImageListHook& hook = InstalledHook();
  int width = 0;
  int height = 0;
  // A failed query discards whatever the callback wrote to width and height.
  if (!list || !hook.imageSize || !hook.imageSize(list, &width, &height)) return SIZE{};
  return SIZE{width, height};
}

}  // namespace win
