/*
 * Registers the graphics classes, idents and file formats, and installs the hook through which
 * window-level code draws images from list handles. Both functions share one flag, gInitialized,
 * so a repeated start-up, or a shut-down without a start-up, returns at once. Shut-down takes the
 * registrations back in reverse order, from the hook to the colour idents.
 */
#include "platform/vcl/graphics/GraphicsUnit.h"

#include "platform/gdi/text/Font.h"
#include "platform/user/controls/ImageListHook.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Brush.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/Font.h"
#include "platform/vcl/graphics/ImageListApi.h"
#include "platform/vcl/graphics/ImgList.h"
#include "platform/vcl/graphics/JpegImage.h"
#include "platform/vcl/graphics/Pen.h"
#include "platform/vcl/graphics/Picture.h"
#include "platform/vcl/graphics/PngImage.h"

namespace vcl {

namespace {

bool gInitialized = false;

// The built-in window classes (the header's images) draw from list handles through this hook.
win::ImageListHook ImageListDrawing() {
  win::ImageListHook hook;
  hook.draw = [](win::HIMAGELIST list, int index, win::HDC dc, int x, int y) {
    return win::ImageList_Draw(list, index, dc, x, y, ILD_NORMAL) != win::FALSE;
  };
  // False, with the outputs untouched, when the handle names no list.
  hook.imageSize = [](win::HIMAGELIST list, int* width, int* height) {
    return win::ImageList_GetIconSize(list, width, height) != win::FALSE;
  };
  return hook;
}

}  // namespace

void InitGraphicsUnit() {
  if (gInitialized) return;
  gInitialized = true;
  win::gdi::text::InitializeText();
  RegisterColorIdents();
  RegisterCharsetIdents();
  RegisterClasses({TFont::StaticClass(), TPen::StaticClass(), TBrush::StaticClass(),
                   TPicture::StaticClass(), TBitmap::StaticClass(), TPNGObject::StaticClass(),
                   TJPEGImage::StaticClass(), TImageList::StaticClass()});
  TPicture::RegisterFileFormat("bmp", "Bitmaps", TBitmap::StaticClass());
  TPicture::RegisterFileFormat("png", "Portable Network Graphics", TPNGObject::StaticClass());
  // Both JPEG extensions map to the same class, which is why shut-down makes three unregister
  // calls for four formats.
  TPicture::RegisterFileFormat("jpg", "JPEG Image File", TJPEGImage::StaticClass());
  TPicture::RegisterFileFormat("jpeg", "JPEG Image File", TJPEGImage::StaticClass());
  win::SetImageListHook(ImageListDrawing());
}

void DoneGraphicsUnit() {
  if (!gInitialized) return;
  gInitialized = false;
  // A default-constructed hook replaces the drawing callbacks before the classes behind them are
  // unregistered.
  win::SetImageListHook(win::ImageListHook());
  TPicture::UnregisterGraphicClass(TJPEGImage::StaticClass());
  TPicture::UnregisterGraphicClass(TPNGObject::StaticClass());
  TPicture::UnregisterGraphicClass(TBitmap::StaticClass());
  UnRegisterClasses({TImageList::StaticClass(), TJPEGImage::StaticClass(),
                     TPNGObject::StaticClass(), TBitmap::StaticClass(), TPicture::StaticClass(),
                     TBrush::StaticClass(), TPen::StaticClass(), TFont::StaticClass()});
  UnRegisterCharsetIdents();
  UnRegisterColorIdents();
}

}  // namespace vcl
