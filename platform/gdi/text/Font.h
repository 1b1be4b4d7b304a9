#pragma once
// Logical fonts: the handle kind behind HFONT, its creation and the stock fonts.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/WinTypes.h"
#include "platform/gdi/text/FontInstance.h"

namespace win {

// The framework's default font: 8 points at 96 pixels per inch.
constexpr LONG kDefaultFontHeight = -11;

struct FontObject : GdiObject {
  explicit FontObject(const LOGFONTA& logFont) : logFont(logFont) {}
  DWORD ObjectType() const override { return OBJ_FONT; }
  static bool Holds(DWORD type) { return type == OBJ_FONT; }
  int GetObjectInfo(int size, void* buffer) const override;

  LOGFONTA logFont;
  // Realised on first use; fonts with the same description share one instance.
  gdi::text::FontInstance* instance = nullptr;
};

// The face name is cut to LF_FACESIZE - 1 characters. lfHeight 0 asks for the default size.
HFONT CreateFontIndirectA(const LOGFONTA* logFont);
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName);

namespace gdi::text {

// Registers the stock fonts (DEFAULT_GUI_FONT, SYSTEM_FONT, ANSI_VAR_FONT ...) for
// GetStockObject. Part of the graphics layer's initialisation; calling it again does nothing.
void InitializeText();

// What text output needs of a font: the logical record and its realised instance.
struct SelectedFont {
  const LOGFONTA* logFont;
  FontInstance* instance;
  GlyphQuality quality;
};

// The font behind a handle; a null or dead handle gives the default font.
SelectedFont ResolveFont(HFONT font);
// The font selected into a DC, remembering the look-up in the DC while that font stays selected.
SelectedFont ResolveFont(DeviceContext& dc);

// The logical font of the framework's default font.
const LOGFONTA& DefaultLogFont();

}  // namespace gdi::text
}  // namespace win
