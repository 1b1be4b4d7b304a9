#pragma once
// Image lists: equally sized images kept in one component, each with a mask, drawn by index.
// Every list has a handle (HIMAGELIST) that window-level code can draw from through the
// ImageList_ functions of ImageListApi.h; that path draws the stored images directly, while
// Draw goes through the virtual DoDraw that descendants replace. Clients learn about changes
// through TChangeLink objects registered with RegisterChanges.

#include <cstdint>
#include <vector>

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/TypInfo.h"
#include "platform/gdi/WinTypes.h"
#include "platform/vcl/graphics/Color.h"

namespace vcl {

class TBitmap;
class TCanvas;
class TCustomImageList;

enum TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
ZU_ENUM(TDrawingStyle, dsFocus, dsSelected, dsNormal, dsTransparent)
enum TImageType { itImage, itMask };
ZU_ENUM(TImageType, itImage, itMask)

// The draw styles DoDraw receives and the ImageList_ functions take.
inline constexpr Cardinal ILD_NORMAL = 0x0000;
inline constexpr Cardinal ILD_TRANSPARENT = 0x0001;
inline constexpr Cardinal ILD_BLEND25 = 0x0002;
inline constexpr Cardinal ILD_FOCUS = ILD_BLEND25;
inline constexpr Cardinal ILD_BLEND50 = 0x0004;
inline constexpr Cardinal ILD_SELECTED = ILD_BLEND50;
inline constexpr Cardinal ILD_MASK = 0x0010;
// Colours of ImageList_DrawEx: none (transparent) and the list's own.
inline constexpr win::COLORREF CLR_NONE = 0xFFFFFFFF;
inline constexpr win::COLORREF CLR_DEFAULT = 0xFF000000;

// The draw style of a drawing style and image type.
Cardinal DrawingStyleFlags(TDrawingStyle DrawingStyle, TImageType ImageType);

class TChangeLink : public TObject {
  ZU_CLASS(TChangeLink, TObject)

  TChangeLink() = default;
  // Unregisters from its list.
  ~TChangeLink() override;

  TCustomImageList* GetSender() const { return FSender; }
  void SetSender(TCustomImageList* Value) { FSender = Value; }
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  // Raises OnChange with the list as sender.
  virtual void Change();

 private:
  TCustomImageList* FSender = nullptr;
  TNotifyEvent FOnChange;
};

class TCustomImageList : public TComponent {
  ZU_CLASS(TCustomImageList, TComponent)

  explicit TCustomImageList(TComponent* AOwner);
  // The framework's CreateSize: no owner, images of the given size.
  TCustomImageList(Integer AWidth, Integer AHeight);
  ~TCustomImageList() override;

  // From another image list as the source's class copies itself (its AssignTo): the size,
  // images and drawing properties, and whatever a descendant adds.
  void Assign(TPersistent* Source) override;

  Integer GetCount() const { return Integer(FImages.size()); }
  // Adds Image.Width div Width images cut from the bitmap; white mask pixels are transparent,
  // no mask means opaque. Answers the index of the first image, -1 when none was added.
  Integer Add(TBitmap* Image, TBitmap* Mask);
  // As Add, with the pixels exactly equal to MaskColor transparent (and made black); clNone
  // matches no pixel.
  Integer AddMasked(TBitmap* Image, TColor MaskColor);
  // The first Width-wide image of the bitmap replaces image Index.
  void Replace(Integer Index, TBitmap* Image, TBitmap* Mask);
  void ReplaceMasked(Integer Index, TBitmap* NewImage, TColor MaskColor);
  // Raises EInvalidOperation for an index out of range.
  void Delete(Integer Index);
  void Clear();

  void Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index, bool Enabled = true);
  void Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index, TDrawingStyle ADrawingStyle,
            TImageType AImageType, bool Enabled = true);
  // Sizes the bitmap to the list's images and draws image Index on it as ImageList_Draw does.
  // False for an index out of range.
  bool GetBitmap(Integer Index, TBitmap* Image);

  win::HIMAGELIST GetHandle() const { return FHandle; }
  bool HandleAllocated() const { return FHandle != nullptr; }

  void RegisterChanges(TChangeLink* Value);
  void UnRegisterChanges(TChangeLink* Value);
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

  Integer GetAllocBy() const { return FAllocBy; }
  void SetAllocBy(Integer Value) { FAllocBy = Value; }
  TColor GetBkColor() const { return FBkColor; }
  void SetBkColor(TColor Value);
  TColor GetBlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor Value);
  TDrawingStyle GetDrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle Value);
  TImageType GetImageType() const { return FImageType; }
  void SetImageType(TImageType Value);
  bool GetMasked() const { return FMasked; }
  void SetMasked(bool Value);
  bool GetShareImages() const { return FShareImages; }
  void SetShareImages(bool Value) { FShareImages = Value; }
  // Changing the size removes every image. Values below 1 are ignored.
  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer Value);
  Integer GetHeight() const { return FHeight; }
  void SetHeight(Integer Value);
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  void DefineProperties(TFiler* Filer) override;

  // The image-list handle path: ImageList_DrawEx semantics (Bk: CLR_NONE transparent,
  // CLR_DEFAULT the list's BkColor; Fg: the blend colour, CLR_DEFAULT the highlight colour).
  bool DrawImage(win::HDC DC, Integer Index, Integer X, Integer Y, Cardinal Style, win::COLORREF Bk,
                 win::COLORREF Fg) const;

 protected:
  // Raises OnChange and tells every change link (deferred while updating).
  virtual void Change();
  // What Draw does: the image, or when not Enabled its shape embossed in the button highlight
  // and shadow colours.
  virtual void DoDraw(Integer Index, TCanvas* Canvas, Integer X, Integer Y, Cardinal Style,
                      bool Enabled = true);
  // The binary "Bitmap" property: the images and their masks.
  virtual void ReadData(TStream& Stream);
  virtual void WriteData(TStream& Stream);
  // Into another image list: the size, images and drawing properties.
  void AssignTo(TPersistent* Dest) override;
  // After a change of the image size has removed every image: Change.
  virtual void ImageSizeChanged() { Change(); }

  TNotifyEvent FOnChange;

 private:
  struct TImage {
    std::vector<std::uint32_t> Pixels;  // 0x00RRGGBB, Width x Height, top row first
    std::vector<bool> Transparent;
  };

  void CopyFrom(const TCustomImageList& Source);
  std::vector<TImage> CutImages(TBitmap* Image, TBitmap* Mask, const TColor* MaskColor) const;
  // Adds the images at the end; answers the index of the first, or -1 when there are none.
  Integer AppendImages(std::vector<TImage> Images);
  void DrawDisabled(win::HDC DC, Integer Index, Integer X, Integer Y) const;
  void SetImageSize(Integer AWidth, Integer AHeight);

  win::HIMAGELIST FHandle = nullptr;
  std::vector<TImage> FImages;
  std::vector<TChangeLink*> FClients;
  Integer FWidth = 16;
  Integer FHeight = 16;
  Integer FAllocBy = 4;
  TColor FBkColor = clNone;
  TColor FBlendColor = clNone;
  TDrawingStyle FDrawingStyle = dsNormal;
  TImageType FImageType = itImage;
  bool FMasked = true;
  bool FShareImages = false;
  Integer FUpdateCount = 0;
  bool FChanged = false;
};

class TImageList : public TCustomImageList {
  ZU_CLASS(TImageList, TCustomImageList)
  ZU_PUBLISHED_TABLE

  explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
  TImageList(Integer AWidth, Integer AHeight) : TCustomImageList(AWidth, AHeight) {}
  static TImageList* CreateSize(Integer AWidth, Integer AHeight) {
    return new TImageList(AWidth, AHeight);
  }
};

// The list behind a handle, or nullptr.
TCustomImageList* FindImageList(win::HIMAGELIST Handle);

}  // namespace vcl
