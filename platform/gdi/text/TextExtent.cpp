/*
 * Answers measuring and metric queries from the font that ResolveFont gives for the device
 * context, without drawing. The extent functions all end in GetTextExtentExPointA, which decodes
 * the bytes character by character and adds up the advances. A handle with no device context makes
 * each query fail with FALSE or 0.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/text/Font.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/rtl/Utf8.h"

namespace win {

BOOL GetTextExtentExPointA(HDC handle, LPCSTR text, int count, int maxExtent, INT* fit, INT* dx,
                           SIZE* size) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  // A null `text` is accepted with a count of 0 and measures as width 0 at the font's height. A
  // count of -1 is refused, not taken as zero-terminated.
  if (!dc || count < 0 || (count > 0 && !text)) return FALSE;
  const gdi::text::SelectedFont font = gdi::text::ResolveFont(*dc);
  const int extra = dc->state.textCharacterExtra;
  const std::string_view bytes(text ? text : "", std::size_t(count));
  int width = 0;
  std::size_t fitting = 0;
  for (std::size_t i = 0; i < bytes.size();) {
    const vcl::TUtf8Char c = vcl::DecodeUtf8Char(bytes, i);
    width += font.instance->Advance(c.Code) + extra;
    // Every byte of a character answers the extent after the whole character, and only whole
    // characters fit.
    if (dx) std::fill(dx + i, dx + i + c.Length, width);
    // `fitting` equals `i` only while every earlier character has fitted, so a negative extra that
    // narrows the text again cannot resume the count. Three one-byte characters of 8 pixels
    // against a limit of 20 give 2.
    if (width <= maxExtent && fitting == i) fitting = i + c.Length;
    i += c.Length;
  }
  if (fit) *fit = int(fitting);
  if (size) *size = SIZE{width, font.instance->Metrics().height};
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int count, SIZE* size) {
  if (!size) return FALSE;
  // The limit of 0 has no effect here, because it influences only `fit`, which is not asked for.
  return GetTextExtentExPointA(dc, text, count, 0, nullptr, nullptr, size);
}

BOOL GetTextExtentPointA(HDC dc, LPCSTR text, int count, SIZE* size) {
  return GetTextExtentPoint32A(dc, text, count, size);
}

BOOL GetTextMetricsA(HDC handle, TEXTMETRICA* tm) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc || !tm) return FALSE;
  const gdi::text::SelectedFont font = gdi::text::ResolveFont(*dc);
  const gdi::text::FontMetrics& m = font.instance->Metrics();
  const LOGFONTA& lf = *font.logFont;
  *tm = TEXTMETRICA{};
  tm->tmHeight = m.height;
  tm->tmAscent = m.ascent;
  tm->tmDescent = m.descent;
  tm->tmInternalLeading = m.internalLeading;
  tm->tmExternalLeading = m.externalLeading;
  tm->tmAveCharWidth = m.aveCharWidth;
  tm->tmMaxCharWidth = m.maxCharWidth;
  tm->tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
  tm->tmDigitizedAspectX = 96;
  tm->tmDigitizedAspectY = 96;
  tm->tmFirstChar = 0x1E;
  tm->tmLastChar = 0xFF;
  tm->tmDefaultChar = 0x1F;
  tm->tmBreakChar = 0x20;
  tm->tmItalic = lf.lfItalic ? 1 : 0;
  tm->tmUnderlined = lf.lfUnderline ? 1 : 0;
  tm->tmStruckOut = lf.lfStrikeOut ? 1 : 0;
  // The Win32 flag means the opposite of its name: TMPF_FIXED_PITCH set marks a variable-pitch
  // font.
  tm->tmPitchAndFamily = BYTE(TMPF_TRUETYPE | TMPF_VECTOR | (m.fixedPitch ? 0 : TMPF_FIXED_PITCH) |
                              font.instance->GenericFamily());
  tm->tmCharSet = lf.lfCharSet == DEFAULT_CHARSET ? BYTE(ANSI_CHARSET) : lf.lfCharSet;
  return TRUE;
}

int GetTextFaceA(HDC handle, int count, LPSTR faceName) {
  gdi::DeviceContext* dc = gdi::FindDC(handle);
  if (!dc) return 0;
  const std::string& family = gdi::text::ResolveFont(*dc).instance->Family();
  if (!faceName) return int(family.size()) + 1;
  if (count <= 0) return 0;
  // `count` includes the terminating zero: a count of 5 for "DejaVu Sans" copies "Deja", ends it
  // with a zero and answers 5.
  const std::size_t copied = std::min(family.size(), std::size_t(count - 1));
  std::memcpy(faceName, family.data(), copied);
  faceName[copied] = '\0';
  return int(copied) + 1;
}

}  // namespace win
