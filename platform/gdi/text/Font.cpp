/*
 * Creates the logical fonts behind HFONT handles and ties them to realised instances on demand.
 * CreateFontA passes through CreateFontIndirectA, which registers a FontObject with its own copy
 * of the record and looks nothing up yet. ResolveFont later finds the object and, if it has no
 * instance, asks Realize for one and stores the pointer in the object. Realize keeps a table by
 * description, so equal fonts meet in one instance; a handle without a font object ends at the
 * default font.
 */
#include "platform/gdi/text/Font.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/StockObjects.h"
#include "platform/gdi/text/FaceLookup.h"

namespace win {
namespace {

LOGFONTA MakeLogFont(LONG height, LONG weight, BYTE charSet, BYTE pitchAndFamily,
                     const char* faceName) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfCharSet = charSet;
  lf.lfPitchAndFamily = pitchAndFamily;
  std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return lf;
}

// Qualities not listed, the default one included, draw aliased.
gdi::text::GlyphQuality QualityOf(const LOGFONTA& lf) {
  switch (lf.lfQuality) {
    case ANTIALIASED_QUALITY:
    case CLEARTYPE_QUALITY:
    case CLEARTYPE_NATURAL_QUALITY:
      return gdi::text::GlyphQuality::Antialiased;
    default:
      return gdi::text::GlyphQuality::Aliased;
  }
}

gdi::text::FontInstance& RealizeUncached(const LOGFONTA& lf) {
  gdi::text::FaceRequest request;
  // The bounded length keeps the read inside the array even if the name has no terminator.
  request.faceName.assign(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  request.bold = lf.lfWeight >= FW_SEMIBOLD;
  request.italic = lf.lfItalic != 0;
  request.pitchAndFamily = lf.lfPitchAndFamily;
  const LONG height = lf.lfHeight == 0 ? kDefaultFontHeight : lf.lfHeight;
  return gdi::text::RealizeFont(gdi::text::LookupFace(request), height);
}

// The parts of a logical font that choose its realised instance.
struct RealizeKey {
  // Bytes after the terminator stay zero, so the defaulted comparison sees equal names as equal
  // whatever followed them in the LOGFONTA. Quality is left out because one instance renders both
  // kinds.
  std::array<char, LF_FACESIZE> faceName{};
  LONG height = 0;
  bool bold = false;
  bool italic = false;
  BYTE pitchAndFamily = 0;

  // The weight and italic tests must agree with those in RealizeUncached, or one key would stand
  // for two different faces. Weights 600 and 700 give the same key.
  explicit RealizeKey(const LOGFONTA& lf)
      : height(lf.lfHeight),
        bold(lf.lfWeight >= FW_SEMIBOLD),
        italic(lf.lfItalic != 0),
        pitchAndFamily(lf.lfPitchAndFamily) {
    std::memcpy(faceName.data(), lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE));
  }
  friend bool operator==(const RealizeKey&, const RealizeKey&) = default;
};

struct RealizeKeyHash {
  std::size_t operator()(const RealizeKey& key) const {
    const std::string_view name(key.faceName.data(),
                                strnlen(key.faceName.data(), key.faceName.size()));
    std::size_t h = std::hash<std::string_view>()(name);
    h = h * 31 + std::hash<LONG>()(key.height);
    // Bold takes bit 0, italic bit 1 and the pitch byte the bits above: bold italic with 0x22
    // gives 1 | 2 | 0x88 = 0x8B.
    return h * 31 + (std::size_t(key.bold) | std::size_t(key.italic) << 1 |
                     std::size_t(key.pitchAndFamily) << 2);
  }
};

// Instances live as long as the process (RealizeFont), so remembering them by description is
// safe, and a font made again for a known description skips the face and size look-ups.
gdi::text::FontInstance& Realize(const LOGFONTA& lf) {
  static std::unordered_map<RealizeKey, gdi::text::FontInstance*, RealizeKeyHash> realized;
  const RealizeKey key(lf);
  auto it = realized.find(key);
  // Names differing only in case get separate entries here, but LookupFace and RealizeFont lead
  // them to the same instance.
  if (it == realized.end()) it = realized.emplace(key, &RealizeUncached(lf)).first;
  return *it->second;
}

}  // namespace

int FontObject::GetObjectInfo(int size, void* buffer) const {
  // A null buffer asks for the size needed. Otherwise a negative size copies nothing and one that
  // is too large is cut to the record.
  if (!buffer) return int(sizeof(LOGFONTA));
  const int count = std::clamp(size, 0, int(sizeof(LOGFONTA)));
  std::memcpy(buffer, &logFont, std::size_t(count));
  return count;
}

HFONT CreateFontIndirectA(const LOGFONTA* logFont) {
  if (!logFont) return nullptr;
  // Works on a copy, so the caller's record is not changed and need not outlive the call.
  LOGFONTA lf = *logFont;
  lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  return static_cast<HFONT>(gdi::RegisterObject(std::make_unique<FontObject>(lf)));
}

HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                  DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                  DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName) {
  LOGFONTA lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = BYTE(italic);
  lf.lfUnderline = BYTE(underline);
  lf.lfStrikeOut = BYTE(strikeOut);
  lf.lfCharSet = BYTE(charSet);
  lf.lfOutPrecision = BYTE(outPrecision);
  lf.lfClipPrecision = BYTE(clipPrecision);
  lf.lfQuality = BYTE(quality);
  lf.lfPitchAndFamily = BYTE(pitchAndFamily);
  // strncpy writes no terminator when the name fills all the characters allowed;
  // CreateFontIndirectA sets the last byte.
  if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

namespace gdi::text {

const LOGFONTA& DefaultLogFont() {
  // Resolve hands out the address of this record, so it has to be static.
  static const LOGFONTA lf =
      MakeLogFont(kDefaultFontHeight, FW_NORMAL, DEFAULT_CHARSET, DEFAULT_PITCH, "MS Sans Serif");
  return lf;
}

void InitializeText() {
  static bool done = false;
  if (done) return;
  done = true;
  struct StockFont {
    int index;
    LOGFONTA logFont;
  };
  // Positive heights are cell heights: 16 makes ascent and descent fill 16 rows together. The
  // negative kDefaultFontHeight gives the em size instead, and the cell comes out taller.
  const StockFont stockFonts[] = {
      {DEFAULT_GUI_FONT, MakeLogFont(kDefaultFontHeight, FW_NORMAL, DEFAULT_CHARSET,
                                     VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg")},
      {ANSI_VAR_FONT, MakeLogFont(kDefaultFontHeight, FW_NORMAL, ANSI_CHARSET,
                                  VARIABLE_PITCH | FF_SWISS, "MS Sans Serif")},
      {SYSTEM_FONT, MakeLogFont(16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System")},
      {DEVICE_DEFAULT_FONT,
       MakeLogFont(16, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System")},
      {ANSI_FIXED_FONT,
       MakeLogFont(13, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier")},
      {OEM_FIXED_FONT,
       MakeLogFont(12, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "Terminal")},
      {SYSTEM_FIXED_FONT,
       MakeLogFont(15, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Fixedsys")},
  };
  for (const StockFont& stock : stockFonts) {
    auto object = std::make_unique<FontObject>(stock.logFont);
    // Has to be set before the object is moved into RegisterObject.
    object->Stock = true;
    RegisterStockObject(stock.index, RegisterObject(std::move(object)));
  }
}

namespace {

// Measuring calls this once per string, so a type check stands in for dynamic_cast.
FontObject* FindFontObject(HFONT font) {
  GdiObject* found = FindObject(font);
  // The cast relies on FontObject being the only kind of object that reports OBJ_FONT.
  return found && found->ObjectType() == OBJ_FONT ? static_cast<FontObject*>(found) : nullptr;
}

// The returned logFont points into the object, so the result must not be kept beyond the object's
// life. The instance is stored on first use, and later calls skip even the table in Realize.
SelectedFont Resolve(FontObject* object) {
  if (object) {
    if (!object->instance) object->instance = &Realize(object->logFont);
    return {&object->logFont, object->instance, QualityOf(object->logFont)};
  }
  static FontInstance& defaultInstance = Realize(DefaultLogFont());
  return {&DefaultLogFont(), &defaultInstance, GlyphQuality::Aliased};
}

}  // namespace

SelectedFont ResolveFont(HFONT font) { return Resolve(FindFontObject(font)); }

SelectedFont ResolveFont(DeviceContext& dc) {
  // A handle without a font object is remembered as null too, so Resolve goes straight to the
  // default font until another handle is selected.
  if (dc.resolvedFontHandle != dc.state.font) {
    dc.resolvedFontHandle = dc.state.font;
    dc.resolvedFontObject = FindFontObject(dc.state.font);
  }
  return Resolve(dc.resolvedFontObject);
}

}  // namespace gdi::text
}  // namespace win
