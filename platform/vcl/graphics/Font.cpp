/*
 * Keeps a font's description in plain fields and makes the system font from it only when GetHandle
 * is called. A setter that alters the description stores the field, retires the current handle and
 * reports the change; the next GetHandle looks for a retired handle with an equal description
 * before creating a new one. An owned handle is either the current one or in the kept list, never
 * both, and the destructor relies on this to delete each once. Since retired handles may be
 * deleted later, callers should ask for the handle again after a change.
 */
#include "platform/vcl/graphics/Font.h"

#include <cstring>
#include <iterator>

#include "platform/gdi/MulDiv.h"
#include "platform/gdi/ObjectApi.h"
#include "platform/gdi/text/Font.h"
#include "platform/rtl/StringUtils.h"

namespace vcl {

namespace {

// Read in both directions by the lookups below and passed to the property system. Charset numbers
// not listed have no name, and the lookups then return false.
constexpr TIdentMapEntry kCharsetNames[] = {
    {0, "ANSI_CHARSET"},      {1, "DEFAULT_CHARSET"},    {2, "SYMBOL_CHARSET"},
    {77, "MAC_CHARSET"},      {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
    {130, "JOHAB_CHARSET"},   {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
    {161, "GREEK_CHARSET"},   {162, "TURKISH_CHARSET"},  {163, "VIETNAMESE_CHARSET"},
    {177, "HEBREW_CHARSET"},  {178, "ARABIC_CHARSET"},   {186, "BALTIC_CHARSET"},
    {204, "RUSSIAN_CHARSET"}, {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
    {255, "OEM_CHARSET"},
};

constexpr const char* kCharsetIdentType = "TFontCharset";

win::BYTE PitchToSystem(TFontPitch pitch) {
  switch (pitch) {
    case fpVariable:
      return win::VARIABLE_PITCH;
    case fpFixed:
      return win::FIXED_PITCH;
    case fpDefault:
      break;
  }
  return win::DEFAULT_PITCH;
}

TFontPitch PitchFromSystem(win::BYTE pitchAndFamily) {
  // The low four bits carry the pitch and the high four the font family, so 0x22 is masked to
  // 0x02, VARIABLE_PITCH.
  switch (pitchAndFamily & 0x0F) {
    case win::VARIABLE_PITCH:
      return fpVariable;
    case win::FIXED_PITCH:
      return fpFixed;
    default:
      return fpDefault;
  }
}

}  // namespace

bool CharsetToIdent(Integer Charset, String& Ident) {
  for (const TIdentMapEntry& entry : kCharsetNames) {
    if (entry.Value == Charset) {
      Ident = entry.Name;
      return true;
    }
  }
  return false;
}

bool IdentToCharset(std::string_view Ident, Integer& Charset) {
  for (const TIdentMapEntry& entry : kCharsetNames) {
    if (SameText(Ident, entry.Name)) {
      Charset = Integer(entry.Value);
      return true;
    }
  }
  return false;
}

void RegisterCharsetIdents() {
  RegisterIntegerConsts(kCharsetIdentType, std::vector<TIdentMapEntry>(std::begin(kCharsetNames),
                                                                       std::end(kCharsetNames)));
}

void UnRegisterCharsetIdents() { UnRegisterIntegerConsts(kCharsetIdentType); }

ZU_PUBLISHED_BEGIN(TFont)
  ZU_PROPERTY(Int, Charset).Idents(kCharsetIdentType);
  ZU_PROPERTY(Color, Color);
  ZU_PROPERTY(Int, Height);
  ZU_PROPERTY(Str, Name);
  // The defaults given here must agree with the field initialisers in the class, or a value left
  // out as default would load as something else.
  ZU_PROPERTY(Int, Orientation).Default(0);
  ZU_PROPERTY(Enum, Pitch).Default(fpDefault);
  // Size is only another view of Height, so Height alone is stored.
  ZU_PROPERTY(Int, Size).Stored(false);
  ZU_PROPERTY(Set, Style);
  ZU_PROPERTY(Enum, Quality).Default(fqDefault);
ZU_PUBLISHED_END

TFont::~TFont() {
  if (FHandle) win::DeleteObject(FHandle);
  for (const TKeptHandle& kept : FKeptHandles) win::DeleteObject(kept.Handle);
}

void TFont::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TFont*>(Source);
  if (!source) {
    TGraphicsObject::Assign(Source);
    return;
  }
  // Assigning a font to itself copies nothing but still reports a change.
  if (source != this) {
    // The handle is not shared with the source; this font makes its own on demand. Writing the
    // fields directly gives one notification instead of one per property.
    RetireHandle();
    FName = source->FName;
    FHeight = source->FHeight;
    FPixelsPerInch = source->FPixelsPerInch;
    FColor = source->FColor;
    FStyle = source->FStyle;
    FCharset = source->FCharset;
    FPitch = source->FPitch;
    FQuality = source->FQuality;
    FOrientation = source->FOrientation;
  }
  Changed();
}

win::LOGFONTA TFont::GetLogFont() const {
  win::LOGFONTA font;
  font.lfHeight = FHeight;
  // Both angles are in tenths of a degree, so 900 turns the text by 90 degrees.
  font.lfEscapement = FOrientation;
  font.lfOrientation = FOrientation;
  // Only two weights are produced. A font of weight 600 adopted through SetHandle counts as not
  // bold and is described as FW_NORMAL from then on.
  font.lfWeight = FStyle.Contains(fsBold) ? win::FW_BOLD : win::FW_NORMAL;
  font.lfItalic = FStyle.Contains(fsItalic);
  font.lfUnderline = FStyle.Contains(fsUnderline);
  font.lfStrikeOut = FStyle.Contains(fsStrikeOut);
  font.lfCharSet = FCharset;
  font.lfOutPrecision = win::OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = win::CLIP_DEFAULT_PRECIS;
  font.lfQuality = win::BYTE(FQuality);
  font.lfPitchAndFamily = PitchToSystem(FPitch);
  // Names are cut to 31 characters. strncpy pads shorter ones with zeros, which matters because
  // TakeKeptHandle compares the structures byte by byte.
  std::strncpy(font.lfFaceName, FName.c_str(), win::LF_FACESIZE - 1);
  return font;
}

win::HFONT TFont::GetHandle() {
  if (!FHandle) {
    const win::LOGFONTA font = GetLogFont();
    FHandle = TakeKeptHandle(font);
    // If creation fails the handle stays null, and the next call tries again.
    if (!FHandle) FHandle = win::CreateFontIndirectA(&font);
  }
  return FHandle;
}

void TFont::RetireHandle() {
  if (!FHandle) return;
  TKeptHandle kept{{}, FHandle};
  FHandle = nullptr;
  // The description is read back from the system font, not from the fields, because the setters
  // have already stored the new value by now. A handle that can't be described could never be
  // matched again, so it is deleted.
  if (win::GetObjectA(kept.Handle, sizeof(kept.Description), &kept.Description) !=
      int(sizeof(kept.Description))) {
    win::DeleteObject(kept.Handle);
    return;
  }
  // Makes room by deleting the oldest: with A, B, C and D kept, retiring E deletes A and leaves B,
  // C, D, E.
  if (FKeptHandles.size() == kKeptHandles) {
    win::DeleteObject(FKeptHandles.front().Handle);
    FKeptHandles.erase(FKeptHandles.begin());
  }
  FKeptHandles.push_back(kept);
}

win::HFONT TFont::TakeKeptHandle(const win::LOGFONTA& Description) {
  for (auto it = FKeptHandles.begin(); it != FKeptHandles.end(); ++it) {
    if (std::memcmp(&it->Description, &Description, sizeof(Description)) == 0) {
      const win::HFONT handle = it->Handle;
      // Leaves the list before it is returned, so that ownership passes to the caller.
      FKeptHandles.erase(it);
      return handle;
    }
  }
  return nullptr;
}

void TFont::ForgetKeptHandle(win::HFONT Handle) {
  std::erase_if(FKeptHandles, [Handle](const TKeptHandle& kept) { return kept.Handle == Handle; });
}

void TFont::SetHandle(win::HFONT Value) {
  // Going on with the current handle would retire it and also keep it as current, leaving it owned
  // twice.
  if (Value == FHandle) return;
  win::LOGFONTA font;
  // For null or a handle that can't be read, the fields keep the old description; after null,
  // GetHandle builds a font from them again.
  if (Value && win::GetObjectA(Value, sizeof(font), &font) == sizeof(font)) {
    FName = font.lfFaceName;
    FHeight = font.lfHeight;
    FOrientation = font.lfOrientation;
    FStyle = TFontStyles();
    if (font.lfWeight >= win::FW_BOLD) FStyle.Include(fsBold);
    if (font.lfItalic) FStyle.Include(fsItalic);
    if (font.lfUnderline) FStyle.Include(fsUnderline);
    if (font.lfStrikeOut) FStyle.Include(fsStrikeOut);
    FCharset = font.lfCharSet;
    FPitch = PitchFromSystem(font.lfPitchAndFamily);
    // A quality number beyond the enumeration's last member becomes fqDefault.
    FQuality =
        font.lfQuality <= win::CLEARTYPE_NATURAL_QUALITY ? TFontQuality(font.lfQuality) : fqDefault;
  }
  // Has to precede RetireHandle: if Value is itself a kept handle, a full list could evict and
  // delete it just as it becomes current.
  ForgetKeptHandle(Value);
  RetireHandle();
  FHandle = Value;
  Changed();
}

// Call this after the field has been set, so that listeners told by Changed see the new
// description.
void TFont::DescriptionChanged() {
  RetireHandle();
  Changed();
}

void TFont::SetCharset(TFontCharset Value) {
  if (Value == FCharset) return;
  FCharset = Value;
  DescriptionChanged();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TFont::SetHeight(Integer Value) {
  if (Value == FHeight) return;
  FHeight = Value;
  DescriptionChanged();
}

void TFont::SetName(const String& Value) {
  // An empty name is ignored, so the font always keeps a face name once it has one.
  if (Value.empty() || Value == FName) return;
  FName = Value;
  DescriptionChanged();
}

void TFont::SetOrientation(Integer Value) {
  if (Value == FOrientation) return;
  FOrientation = Value;
  DescriptionChanged();
}

void TFont::SetPitch(TFontPitch Value) {
  if (Value == FPitch) return;
  FPitch = Value;
  DescriptionChanged();
}

// MulDiv rounds to the nearest integer: height -11 gives 11 * 72 / 96 = 8.25, size 8. A positive
// height gives a negative size, 16 becoming -12.
Integer TFont::GetSize() const { return -win::MulDiv(FHeight, 72, FPixelsPerInch); }

// The reverse of GetSize: size 8 gives 8 * 96 / 72 = 10.67, height -11. Rounding means several
// heights can share a size.
void TFont::SetSize(Integer Value) { SetHeight(-win::MulDiv(Value, FPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles Value) {
  if (Value == FStyle) return;
  FStyle = Value;
  DescriptionChanged();
}

void TFont::SetQuality(TFontQuality Value) {
  if (Value == FQuality) return;
  FQuality = Value;
  DescriptionChanged();
}

}  // namespace vcl
