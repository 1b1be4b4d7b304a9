/*
 * Bridges handle-based calls to the list objects: FindImageList looks the handle up, and an
 * unknown one gives FALSE or 0 without touching a list.
 */
#include "platform/vcl/graphics/ImageListApi.h"

#include "platform/vcl/graphics/ImgList.h"

namespace win {

BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle) {
  return ImageList_DrawEx(himl, i, hdcDst, x, y, 0, 0, vcl::CLR_DEFAULT, vcl::CLR_DEFAULT, fStyle);
}

BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int, int, COLORREF rgbBk,
                      COLORREF rgbFg, UINT fStyle) {
  const vcl::TCustomImageList* list = vcl::FindImageList(himl);
  return list && list->DrawImage(hdcDst, i, x, y, fStyle, rgbBk, rgbFg) ? TRUE : FALSE;
}

int ImageList_GetImageCount(HIMAGELIST himl) {
  const vcl::TCustomImageList* list = vcl::FindImageList(himl);
  return list ? list->GetCount() : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
  const vcl::TCustomImageList* list = vcl::FindImageList(himl);
  // Both outputs are written or neither: a null pointer for one leaves the other untouched.
  if (!list || !cx || !cy) return FALSE;
  *cx = list->GetWidth();
  *cy = list->GetHeight();
  return TRUE;
}

}  // namespace win
