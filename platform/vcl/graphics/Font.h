#pragma once
// TFont: a logical font described by Name, Size or Height, Style, Charset, Pitch, Quality and
// Orientation, plus the text colour. Height = -MulDiv(Size, 96, 72); a negative height is the
// character height, a positive one the cell height. The colour is not part of the system font,
// so changing it keeps the handle. The handles of the last few descriptions stay with the font,
// so switching back and forth between styles (as markup does) makes no new system fonts.

#include <vector>

#include "platform/classes/Sets.h"
#include "platform/classes/TypInfo.h"
#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Color.h"
#include "platform/vcl/graphics/GraphicsObject.h"

namespace vcl {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
ZU_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TSet<TFontStyle>;

enum TFontPitch { fpDefault, fpVariable, fpFixed };
ZU_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)

// The system's quality values in the same order (DEFAULT_QUALITY ...).
enum TFontQuality {
  fqDefault,
  fqDraft,
  fqProof,
  fqNonAntialiased,
  fqAntialiased,
  fqClearType,
  fqClearTypeNatural
};
ZU_ENUM(TFontQuality, fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType,
        fqClearTypeNatural)

using TFontCharset = Byte;
using TFontName = String;

// The "TFontCharset" idents (ANSI_CHARSET, DEFAULT_CHARSET ...).
bool CharsetToIdent(Integer Charset, String& Ident);
bool IdentToCharset(std::string_view Ident, Integer& Charset);
void RegisterCharsetIdents();
void UnRegisterCharsetIdents();

// The resolution fonts are sized at (the screen's pixels per inch).
inline constexpr Integer kFontPixelsPerInch = 96;

class TFont : public TGraphicsObject {
  ZU_CLASS(TFont, TGraphicsObject)
  ZU_PUBLISHED_TABLE

  TFont() = default;
  ~TFont() override;

  // Copies every property (the colour included) from another font and always reports a change.
  void Assign(TPersistent* Source) override;

  // The system font; made on first use and owned by this object.
  win::HFONT GetHandle();
  // Adopts the font (this object then owns it) and takes its description.
  void SetHandle(win::HFONT Value);
  bool HandleAllocated() const override { return FHandle != nullptr; }

  TFontCharset GetCharset() const { return FCharset; }
  void SetCharset(TFontCharset Value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  Integer GetHeight() const { return FHeight; }
  void SetHeight(Integer Value);
  String GetName() const { return FName; }
  void SetName(const String& Value);
  Integer GetOrientation() const { return FOrientation; }
  void SetOrientation(Integer Value);
  TFontPitch GetPitch() const { return FPitch; }
  void SetPitch(TFontPitch Value);
  Integer GetSize() const;
  void SetSize(Integer Value);
  TFontStyles GetStyle() const { return FStyle; }
  void SetStyle(TFontStyles Value);
  TFontQuality GetQuality() const { return FQuality; }
  void SetQuality(TFontQuality Value);
  Integer GetPixelsPerInch() const { return FPixelsPerInch; }

  // The description the system font is made from.
  win::LOGFONTA GetLogFont() const;

 private:
  void DescriptionChanged();
  // Keeps the current handle for its description and lets it go as the current one.
  void RetireHandle();
  // Takes a kept handle back, or nullptr when none was kept for `Description`.
  win::HFONT TakeKeptHandle(const win::LOGFONTA& Description);
  // Stops keeping `Handle` without deleting it.
  void ForgetKeptHandle(win::HFONT Handle);

  // A handle the font owns but does not use now, with the description it was made from.
  struct TKeptHandle {
    win::LOGFONTA Description;
    win::HFONT Handle;
  };
  static constexpr std::size_t kKeptHandles = 4;

  win::HFONT FHandle = nullptr;           // owned
  std::vector<TKeptHandle> FKeptHandles;  // owned, the most recently retired last
  String FName = "MS Sans Serif";
  Integer FHeight = -11;
  Integer FPixelsPerInch = kFontPixelsPerInch;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
  TFontCharset FCharset = win::DEFAULT_CHARSET;
  TFontPitch FPitch = fpDefault;
  TFontQuality FQuality = fqDefault;
  Integer FOrientation = 0;
};

}  // namespace vcl
