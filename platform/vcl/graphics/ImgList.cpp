/*
 * Keeps equally sized images as pixel vectors with a transparency mask, and edits, draws and
 * streams them. Bitmaps enter through CutImages, which slices them into frames; drawing composes a
 * frame in a scratch bitmap and blends that onto the target. A static table maps handles to living
 * lists and is kept in step by the constructors and the destructor. Changes to the images end in
 * Change, which notifies the registered links and then OnChange, or waits while an update is open.
 * The vectors of an image hold FWidth times FHeight entries, so size and images must be replaced
 * together.
 */
#include "platform/vcl/graphics/ImgList.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/classes/Filer.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Pixel.h"
#include "platform/gdi/codecs/BgraConversion.h"
#include "platform/gdi/codecs/BmpCodec.h"
#include "platform/rtl/Exception.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/ScratchDib.h"
#include "platform/vcl/graphics/StreamBytes.h"

namespace vcl {

namespace {

constexpr const char* SImageIndexError = "Invalid ImageList Index";
constexpr const char* SInvalidImageListData = "Image list data is invalid: ";
constexpr char kDataMagic[4] = {'Z', 'u', 'I', 'L'};
constexpr std::int32_t kDataVersion = 1;
// Largest image width or height accepted from a stream. The whole strip is limited separately, to
// 64 times this, or 262144 pixels across.
constexpr std::int32_t kMaxDataImageSide = 4096;

// A function-local static is built on first use, so the table exists even for a list constructed
// during static initialisation.
std::map<win::HIMAGELIST, TCustomImageList*>& HandleTable() {
  static std::map<win::HIMAGELIST, TCustomImageList*> table;
  return table;
}

win::HIMAGELIST NewHandle(TCustomImageList* list) {
  static std::uintptr_t next = 0;
  // The counter is raised before use, so the first handle is 1 and nullptr is not handed out.
  // Numbers are not reused, so the handle of a destroyed list finds nothing rather than a newer
  // list.
  auto handle = reinterpret_cast<win::HIMAGELIST>(++next);
  HandleTable()[handle] = list;
  return handle;
}

// Top-down 0xAARRGGBB pixels of a bitmap.
std::vector<std::uint32_t> BitmapPixels(TBitmap* bitmap) {
  const Integer width = bitmap->GetWidth();
  const Integer height = bitmap->GetHeight();
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
  win::BITMAPINFO info{};
  info.bmiHeader.biWidth = width;
  // A negative height asks for top-down rows, so pixel (x, y) is at y * width + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biBitCount = 32;
  win::GetDIBits(nullptr, bitmap->GetHandle(), 0, win::UINT(height), pixels.data(), &info,
                 win::DIB_RGB_COLORS);
  return pixels;
}

std::uint32_t Premultiplied(std::uint32_t colour, std::uint8_t alpha) {
  namespace codecs = win::codecs;
  return (std::uint32_t(alpha) << 24) |
         (std::uint32_t(codecs::Premultiply(std::uint8_t(colour >> 16), alpha)) << 16) |
         (std::uint32_t(codecs::Premultiply(std::uint8_t(colour >> 8), alpha)) << 8) |
         codecs::Premultiply(std::uint8_t(colour), alpha);
}

// Mixes one part of `with` into parts - 1 parts of `colour`, channel by channel, rounding down.
// With parts 4, 0x80 and 0xFF give (128 * 3 + 255) / 4 = 159; with parts 2 they give 191. The top
// byte of the result is 0. `parts` must not be 0, which is why DrawImage calls this only when a
// blend style is set.
std::uint32_t Blend(std::uint32_t colour, std::uint32_t with, int parts) {
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t c = (colour >> shift) & 0xFF;
    const std::uint32_t w = (with >> shift) & 0xFF;
    result |= ((c * std::uint32_t(parts - 1) + w) / std::uint32_t(parts)) << shift;
  }
  return result;
}

// The two markers have to be caught before ColorToRGB, which is for real colours; DrawImage gives
// them their meaning.
win::COLORREF ListColor(TColor colour) {
  if (colour == clNone) return CLR_NONE;
  if (colour == clDefault) return CLR_DEFAULT;
  return win::COLORREF(ColorToRGB(colour));
}

std::int32_t ReadInt32(TStream& stream) {
  std::int32_t value = 0;
  stream.ReadBuffer(&value, sizeof(value));
  return value;
}

void WriteInt32(TStream& stream, std::int32_t value) { stream.WriteBuffer(&value, sizeof(value)); }

[[noreturn]] void InvalidData(const String& what) {
  throw EReadError(String(SInvalidImageListData) + what);
}

}  // namespace

Cardinal DrawingStyleFlags(TDrawingStyle DrawingStyle, TImageType ImageType) {
  // Indexed by the enum value, so the order must follow TDrawingStyle. dsSelected with itMask, for
  // example, gives 0x0004 | 0x0010 = 0x0014.
  constexpr Cardinal kStyles[] = {ILD_FOCUS, ILD_SELECTED, ILD_NORMAL, ILD_TRANSPARENT};
  return kStyles[DrawingStyle] | (ImageType == itMask ? ILD_MASK : 0);
}

TCustomImageList* FindImageList(win::HIMAGELIST Handle) {
  auto it = HandleTable().find(Handle);
  return it == HandleTable().end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// TChangeLink

TChangeLink::~TChangeLink() {
  // The list holds a plain pointer to this link, which must leave the list before the link's
  // memory goes.
  if (FSender) FSender->UnRegisterChanges(this);
}

void TChangeLink::Change() {
  if (FSender && FOnChange) FOnChange(FSender);
}

// ---------------------------------------------------------------------------------------------
// TCustomImageList

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {
  FHandle = NewHandle(this);
}

TCustomImageList::TCustomImageList(Integer AWidth, Integer AHeight) : TComponent(nullptr) {
  FHandle = NewHandle(this);
  // CutImages divides by FWidth, so a size below 1 is raised to 1.
  FWidth = std::max(AWidth, 1);
  FHeight = std::max(AHeight, 1);
}

TCustomImageList::~TCustomImageList() {
  // Links may outlive the list; without this their destructors would call into a destroyed object.
  for (TChangeLink* link : FClients) link->SetSender(nullptr);
  HandleTable().erase(FHandle);
}

// Assigning a list to itself does nothing and raises no Change. A null source or one that is no
// image list goes to the base class.
void TCustomImageList::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCustomImageList*>(Source);
  if (!source) {
    TComponent::Assign(Source);
  } else if (source != this) {
    source->AssignTo(this);
  }
}

void TCustomImageList::AssignTo(TPersistent* Dest) {
  if (auto* list = dynamic_cast<TCustomImageList*>(Dest)) {
    list->CopyFrom(*this);
  } else {
    TComponent::AssignTo(Dest);
  }
}

// The target keeps its own handle, links, OnChange handler and update count. Fields are set
// directly rather than through the setters, so the whole copy raises a single Change.
void TCustomImageList::CopyFrom(const TCustomImageList& Source) {
  FWidth = Source.FWidth;
  FHeight = Source.FHeight;
  FImages = Source.FImages;
  FMasked = Source.FMasked;
  FImageType = Source.FImageType;
  FDrawingStyle = Source.FDrawingStyle;
  FShareImages = Source.FShareImages;
  FBkColor = Source.FBkColor;
  FBlendColor = Source.FBlendColor;
  FAllocBy = Source.FAllocBy;
  Change();
}

// Cuts FWidth-wide frames from left to right and drops leftover columns: a bitmap 50 pixels wide
// with FWidth 16 gives 50 / 16 = 3 frames and loses the last 2 columns. A null, empty or too
// narrow bitmap gives no frames. When MaskColor is given, Mask is not consulted.
std::vector<TCustomImageList::TImage> TCustomImageList::CutImages(TBitmap* Image, TBitmap* Mask,
                                                                  const TColor* MaskColor) const {
  std::vector<TImage> images;
  if (!Image || Image->GetEmpty()) return images;
  const std::vector<std::uint32_t> pixels = BitmapPixels(Image);
  std::vector<std::uint32_t> mask;
  if (Mask && !Mask->GetEmpty()) mask = BitmapPixels(Mask);
  const Integer sourceWidth = Image->GetWidth();
  // A taller bitmap is cut off at FHeight. A shorter one fills only its own rows, and the rows
  // below keep the transparent black set up for each frame.
  const Integer rows = std::min(FHeight, Image->GetHeight());
  const win::COLORREF key = MaskColor ? win::COLORREF(ColorToRGB(*MaskColor)) : CLR_NONE;
  for (Integer frame = 0; frame < sourceWidth / FWidth; ++frame) {
    TImage image;
    image.Pixels.assign(std::size_t(FWidth) * std::size_t(FHeight), 0);
    image.Transparent.assign(image.Pixels.size(), true);
    for (Integer y = 0; y < rows; ++y) {
      for (Integer x = 0; x < FWidth; ++x) {
        const Integer sx = frame * FWidth + x;
        const std::uint32_t pixel =
            pixels[std::size_t(y) * std::size_t(sourceWidth) + sx] & 0xFFFFFF;
        bool transparent = false;
        if (MaskColor) {
          // The pixel is 0x00RRGGBB while a COLORREF has red in the low byte, so it is converted
          // before the comparison.
          transparent = win::gdi::PixelToColor(pixel) == key;
        } else if (!mask.empty() && sx < Mask->GetWidth() && y < Mask->GetHeight()) {
          // Any mask pixel other than black counts as transparent. Image pixels beyond the edge of
          // a smaller mask stay opaque.
          transparent = (mask[std::size_t(y) * std::size_t(Mask->GetWidth()) + sx] & 0xFFFFFF) != 0;
        }
        const std::size_t at = std::size_t(y) * std::size_t(FWidth) + x;
        image.Transparent[at] = transparent;
        // Storing black under transparent pixels means they show as black when the list is drawn
        // with Masked off.
        image.Pixels[at] = transparent ? 0 : pixel;
      }
    }
    images.push_back(std::move(image));
  }
  return images;
}

Integer TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
  return AppendImages(CutImages(Image, Mask, nullptr));
}

Integer TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
  return AppendImages(CutImages(Image, nullptr, &MaskColor));
}

// The index is taken before the append, so adding 3 images to a list of 5 answers 5. However many
// images arrive, Change is called once, and not at all when there are none.
Integer TCustomImageList::AppendImages(std::vector<TImage> Images) {
  if (Images.empty()) return -1;
  const Integer first = GetCount();
  for (TImage& image : Images) FImages.push_back(std::move(image));
  Change();
  return first;
}

void TCustomImageList::Replace(Integer Index, TBitmap* Image, TBitmap* Mask) {
  if (Index < 0 || Index >= GetCount()) throw EInvalidOperation(SImageIndexError);
  // Cutting comes before the overwrite, so a bitmap that yields no frame throws with the old image
  // still in place. Frames after the first are discarded.
  std::vector<TImage> images = CutImages(Image, Mask, nullptr);
  if (images.empty()) throw EInvalidOperation("Unable to Replace Image");
  FImages[std::size_t(Index)] = std::move(images.front());
  Change();
}

void TCustomImageList::ReplaceMasked(Integer Index, TBitmap* NewImage, TColor MaskColor) {
  if (Index < 0 || Index >= GetCount()) throw EInvalidOperation(SImageIndexError);
  std::vector<TImage> images = CutImages(NewImage, nullptr, &MaskColor);
  if (images.empty()) throw EInvalidOperation("Unable to Replace Image");
  FImages[std::size_t(Index)] = std::move(images.front());
  Change();
}

void TCustomImageList::Delete(Integer Index) {
  if (Index < 0 || Index >= GetCount()) throw EInvalidOperation(SImageIndexError);
  // Later images move down by one, so indexes that callers hold beyond this one now name a
  // different image.
  FImages.erase(FImages.begin() + Index);
  Change();
}

void TCustomImageList::Clear() {
  FImages.clear();
  Change();
}

void TCustomImageList::Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index, bool Enabled) {
  Draw(Canvas, X, Y, Index, FDrawingStyle, FImageType, Enabled);
}

void TCustomImageList::Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index,
                            TDrawingStyle ADrawingStyle, TImageType AImageType, bool Enabled) {
  DoDraw(Index, Canvas, X, Y, DrawingStyleFlags(ADrawingStyle, AImageType), Enabled);
}

// An index out of range draws nothing and reports nothing: the result of DrawImage is dropped, and
// DrawDisabled returns early.
void TCustomImageList::DoDraw(Integer Index, TCanvas* Canvas, Integer X, Integer Y, Cardinal Style,
                              bool Enabled) {
  win::HDC dc = Canvas->GetHandle();
  if (Enabled) {
    DrawImage(dc, Index, X, Y, Style, ListColor(FBkColor), ListColor(FBlendColor));
  } else {
    // Style and the list's colours play no part in the disabled look.
    DrawDisabled(dc, Index, X, Y);
  }
}

// Composes the frame as 0xAARRGGBB pixels and blends it at X, Y. Each pixel is either fully opaque
// or 0, so no colour needs scaling by its alpha. ILD_MASK takes precedence over blending and
// background.
bool TCustomImageList::DrawImage(win::HDC DC, Integer Index, Integer X, Integer Y, Cardinal Style,
                                 win::COLORREF Bk, win::COLORREF Fg) const {
  if (Index < 0 || Index >= GetCount()) return false;
  const TImage& image = FImages[std::size_t(Index)];
  // With BkColor at its initial clNone this turns CLR_DEFAULT into CLR_NONE, so the image is drawn
  // without a background.
  if (Bk == CLR_DEFAULT) Bk = ListColor(FBkColor);
  // ILD_TRANSPARENT wins even when a real background colour is given.
  const bool transparentBack = Bk == CLR_NONE || (Style & ILD_TRANSPARENT) != 0;
  const std::uint32_t back = transparentBack ? 0 : win::gdi::ColorToPixel(Bk);
  // CLR_NONE is treated like CLR_DEFAULT here, so a list whose BlendColor is clNone still blends
  // with the highlight colour.
  const std::uint32_t blendWith = win::gdi::ColorToPixel(
      Fg == CLR_DEFAULT || Fg == CLR_NONE ? win::COLORREF(ColorToRGB(clHighlight)) : Fg);
  // 2 parts make an even mix and 4 parts add a quarter of the blend colour; ILD_BLEND50 wins if
  // both bits are set.
  const int blendParts = (Style & ILD_BLEND50) ? 2 : (Style & ILD_BLEND25) ? 4 : 0;
  TScratchDib dib(FWidth, FHeight);
  for (Integer y = 0; y < FHeight; ++y) {
    std::uint32_t* out = dib.Row(y);
    for (Integer x = 0; x < FWidth; ++x) {
      const std::size_t at = std::size_t(y) * std::size_t(FWidth) + x;
      const bool transparent = FMasked && image.Transparent[at];
      if (Style & ILD_MASK) {
        // White where transparent and black where opaque, both with full alpha, so the mask covers
        // the whole rectangle.
        out[x] = transparent ? 0xFFFFFFFF : 0xFF000000;
      } else if (transparent) {
        out[x] = transparentBack ? 0 : (0xFF000000 | back);
      } else {
        const std::uint32_t colour =
            blendParts ? Blend(image.Pixels[at], blendWith, blendParts) : image.Pixels[at];
        out[x] = 0xFF000000 | colour;
      }
    }
  }
  dib.BlendOnto(DC, Bounds(X, Y, FWidth, FHeight));
  return true;
}

// The shape of the image (every opaque pixel that is not white), first in the highlight colour
// one pixel down and right, then in the shadow colour in place: the framework's disabled look.
void TCustomImageList::DrawDisabled(win::HDC DC, Integer Index, Integer X, Integer Y) const {
  if (Index < 0 || Index >= GetCount()) return;
  const TImage& image = FImages[std::size_t(Index)];
  TScratchDib dib(FWidth, FHeight);
  // Each pass writes every pixel, zeros included, so both can share one scratch bitmap.
  auto paintShape = [&](TColor colour, Integer atX, Integer atY) {
    const std::uint32_t pixel = win::gdi::ColorToPixel(win::COLORREF(ColorToRGB(colour)));
    for (Integer y = 0; y < FHeight; ++y) {
      std::uint32_t* out = dib.Row(y);
      for (Integer x = 0; x < FWidth; ++x) {
        const std::size_t at = std::size_t(y) * std::size_t(FWidth) + x;
        // With Masked off, transparent pixels count as part of the shape, since they are stored as
        // black and not white.
        const bool shape = !(FMasked && image.Transparent[at]) && image.Pixels[at] != 0xFFFFFF;
        out[x] = shape ? Premultiplied(pixel, 255) : 0;
      }
    }
    dib.BlendOnto(DC, Bounds(atX, atY, FWidth, FHeight));
  };
  // The highlight has to go first: the shadow then covers it, leaving only a light edge at the
  // lower right.
  paintShape(clBtnHighlight, X + 1, Y + 1);
  paintShape(clBtnShadow, X, Y);
}

bool TCustomImageList::GetBitmap(Integer Index, TBitmap* Image) {
  // Checked before SetSize, so a failed call does not resize the bitmap.
  if (!Image || Index < 0 || Index >= GetCount()) return false;
  Image->SetSize(FWidth, FHeight);
  // When BkColor is clNone, transparent pixels are not painted and show whatever the bitmap holds
  // after SetSize.
  return DrawImage(Image->GetCanvas()->GetHandle(), Index, 0, 0, ILD_NORMAL, CLR_DEFAULT,
                   CLR_DEFAULT);
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
  if (!Value) return;
  // A link belongs to one list at a time. Its destructor unregisters only from its current sender,
  // so without this step the former list would keep a dangling pointer.
  if (Value->GetSender() && Value->GetSender() != this) {
    Value->GetSender()->UnRegisterChanges(Value);
  }
  Value->SetSender(this);
  if (std::find(FClients.begin(), FClients.end(), Value) == FClients.end()) {
    FClients.push_back(Value);
  }
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
  auto it = std::find(FClients.begin(), FClients.end(), Value);
  // A link that is not registered here may belong to another list, so its sender is left alone.
  if (it == FClients.end()) return;
  FClients.erase(it);
  Value->SetSender(nullptr);
}

void TCustomImageList::Change() {
  // Recorded before the update check, so that EndUpdate knows a notification is owed.
  FChanged = true;
  if (FUpdateCount > 0) return;
  // Cleared before the handlers run: otherwise a handler that merely pairs BeginUpdate with
  // EndUpdate would find the flag set and start Change again.
  FChanged = false;
  // A client may unregister (or free) another from its handler: call only those still there.
  const std::vector<TChangeLink*> clients = FClients;
  for (TChangeLink* link : clients) {
    if (std::find(FClients.begin(), FClients.end(), link) != FClients.end()) link->Change();
  }
  if (FOnChange) FOnChange(this);
}

// Updates nest: after two BeginUpdate calls, several edits lead to one Change at the second
// EndUpdate. A surplus call leaves the count at 0.
void TCustomImageList::EndUpdate() {
  if (FUpdateCount > 0) --FUpdateCount;
  if (FUpdateCount == 0 && FChanged) Change();
}

// Setting the present value raises no Change; the setters below follow the same rule.
void TCustomImageList::SetBkColor(TColor Value) {
  if (Value == FBkColor) return;
  FBkColor = Value;
  Change();
}

void TCustomImageList::SetBlendColor(TColor Value) {
  if (Value == FBlendColor) return;
  FBlendColor = Value;
  Change();
}

void TCustomImageList::SetDrawingStyle(TDrawingStyle Value) {
  if (Value == FDrawingStyle) return;
  FDrawingStyle = Value;
  Change();
}

void TCustomImageList::SetImageType(TImageType Value) {
  if (Value == FImageType) return;
  FImageType = Value;
  Change();
}

// Only drawing is affected. The stored masks stay, so turning this back on brings the transparency
// back.
void TCustomImageList::SetMasked(bool Value) {
  if (Value == FMasked) return;
  FMasked = Value;
  Change();
}

void TCustomImageList::SetImageSize(Integer AWidth, Integer AHeight) {
  if (AWidth < 1 || AHeight < 1 || (AWidth == FWidth && AHeight == FHeight)) return;
  FWidth = AWidth;
  FHeight = AHeight;
  // Drawing indexes the vectors by the current size, so images of the old size could be read past
  // their end.
  FImages.clear();
  ImageSizeChanged();
}

void TCustomImageList::SetWidth(Integer Value) { SetImageSize(Value, FHeight); }

void TCustomImageList::SetHeight(Integer Value) { SetImageSize(FWidth, Value); }

void TCustomImageList::DefineProperties(TFiler* Filer) {
  TComponent::DefineProperties(Filer);
  // A list without images writes no "Bitmap" property.
  Filer->DefineBinaryProperty(
      "Bitmap", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); }, GetCount() > 0);
}

// "ZuIL", version, image width, height and count (little-endian 32-bit), then the images side
// by side as one 32-bit BMP whose alpha is 0 where the mask is transparent.
void TCustomImageList::WriteData(TStream& Stream) {
  Stream.WriteBuffer(kDataMagic, sizeof(kDataMagic));
  WriteInt32(Stream, kDataVersion);
  WriteInt32(Stream, FWidth);
  WriteInt32(Stream, FHeight);
  WriteInt32(Stream, GetCount());
  // For an empty list the data ends after the header, and ReadData expects no bitmap when the
  // count is 0.
  if (FImages.empty()) return;
  const Integer stripWidth = FWidth * GetCount();
  std::vector<std::uint32_t> strip(std::size_t(stripWidth) * std::size_t(FHeight));
  for (Integer i = 0; i < GetCount(); ++i) {
    const TImage& image = FImages[std::size_t(i)];
    for (Integer y = 0; y < FHeight; ++y) {
      for (Integer x = 0; x < FWidth; ++x) {
        const std::size_t at = std::size_t(y) * std::size_t(FWidth) + x;
        // Image i starts at column i * FWidth. With three 16-pixel images the strip is 48 wide,
        // and pixel (2, 1) of image 1 goes to 1 * 48 + 18 = 66.
        strip[std::size_t(y) * std::size_t(stripWidth) + std::size_t(i * FWidth + x)] =
            image.Pixels[at] | (image.Transparent[at] ? 0 : 0xFF000000u);
      }
    }
  }
  const win::codecs::Image bmp = win::codecs::ImageFromBgra(
      stripWidth, FHeight, reinterpret_cast<const std::uint8_t*>(strip.data()),
      std::ptrdiff_t(stripWidth) * 4, win::codecs::AlphaForm::Straight);
  const std::vector<std::uint8_t> file = win::codecs::EncodeBmp(bmp, 32);
  Stream.WriteBuffer(file.data(), Int64(file.size()));
}

// Everything is read into locals, and the members are set only after the last check, so data that
// is rejected leaves the list as it was.
void TCustomImageList::ReadData(TStream& Stream) {
  char magic[4] = {};
  if (Stream.Read(magic, 4) != 4 || std::memcmp(magic, kDataMagic, 4) != 0) {
    InvalidData("unknown format");
  }
  const std::int32_t version = ReadInt32(Stream);
  const std::int32_t width = ReadInt32(Stream);
  const std::int32_t height = ReadInt32(Stream);
  const std::int32_t count = ReadInt32(Stream);
  if (version != kDataVersion) InvalidData("unknown version " + std::to_string(version));
  // The product is computed in 64 bits so that it cannot overflow before it is compared. Once it
  // passes, count * width fits the 32-bit arithmetic below; at width 16, up to 16384 images are
  // accepted.
  if (width < 1 || height < 1 || width > kMaxDataImageSide || height > kMaxDataImageSide ||
      count < 0 || Int64(count) * width > kMaxDataImageSide * Int64(64)) {
    InvalidData("image size or count out of range");
  }
  std::vector<TImage> images;
  if (count > 0) {
    const std::vector<Byte> bytes = ReadRest(Stream);
    const win::codecs::Image bmp = win::codecs::DecodeBmp(bytes);
    // The loops below index the rows without checks of their own and rely on this match.
    if (bmp.Width() != count * width || bmp.Height() != height) {
      InvalidData("the pixels do not match the image count");
    }
    for (std::int32_t i = 0; i < count; ++i) {
      TImage image;
      image.Pixels.resize(std::size_t(width) * std::size_t(height));
      image.Transparent.resize(image.Pixels.size());
      for (std::int32_t y = 0; y < height; ++y) {
        const std::uint8_t* bgr = bmp.PixelRow(y);
        for (std::int32_t x = 0; x < width; ++x) {
          const std::int32_t sx = i * width + x;
          const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
          // Only alpha 0 means transparent; a partly transparent pixel becomes fully opaque.
          image.Transparent[at] = bmp.AlphaAt(sx, y) == 0;
          // A row has three bytes per pixel in the order blue, green, red: 0x10, 0x20, 0x30 become
          // 0x302010.
          image.Pixels[at] = (std::uint32_t(bgr[sx * 3 + 2]) << 16) |
                             (std::uint32_t(bgr[sx * 3 + 1]) << 8) | bgr[sx * 3];
        }
      }
      images.push_back(std::move(image));
    }
  }
  // Set directly, since SetWidth and SetHeight would each clear the images and raise a Change of
  // their own.
  FWidth = width;
  FHeight = height;
  FImages = std::move(images);
  Change();
}

// The defaults equal the initial member values in TCustomImageList, such as 16 for Width and
// clNone for both colours; keep the two in step.
ZU_PUBLISHED_BEGIN(TImageList)
  ZU_PROPERTY(Int, AllocBy).Default(4);
  ZU_PROPERTY(Color, BkColor).Default(clNone);
  ZU_PROPERTY(Color, BlendColor).Default(clNone);
  ZU_PROPERTY(Enum, DrawingStyle).Default(dsNormal);
  ZU_PROPERTY(Int, Height).Default(16);
  ZU_PROPERTY(Enum, ImageType).Default(itImage);
  ZU_PROPERTY(Bool, Masked).Default(true);
  ZU_PROPERTY(Bool, ShareImages).Default(false);
  ZU_PROPERTY(Int, Width).Default(16);
  ZU_EVENT(OnChange);
ZU_PUBLISHED_END

}  // namespace vcl
