#pragma once
// The system's image-list functions over HIMAGELIST handles, for window-level code that holds
// a handle rather than the list (the header window's images). They draw the stored images as
// they are, without the list's virtual DoDraw.

#include "platform/gdi/WinTypes.h"

namespace win {

// Styles are the ILD_ flags of ImgList.h. FALSE for a handle that names no list or an index
// out of range.
BOOL ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle);
// rgbBk: CLR_NONE transparent, CLR_DEFAULT the list's background colour; rgbFg: the blend
// colour (CLR_DEFAULT the highlight colour). dx and dy are ignored (the whole image is drawn).
BOOL ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy,
                      COLORREF rgbBk, COLORREF rgbFg, UINT fStyle);
// 0 for an unknown handle.
int ImageList_GetImageCount(HIMAGELIST himl);
BOOL ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);

}  // namespace win
