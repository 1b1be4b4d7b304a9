#pragma once
// TIconShowcase: a control without a window that shows every image of an image list three
// times, in rows: drawn through the list (enabled), drawn through the list disabled, and drawn
// from the list's handle, as controls that only know the handle draw it.

#include "platform/vcl/controls/GraphicControl.h"
#include "platform/vcl/graphics/ImgList.h"

namespace gallery {

class TIconShowcase : public vcl::TGraphicControl {
  ZU_CLASS(TIconShowcase, vcl::TGraphicControl)
  ZU_PUBLISHED_TABLE

  explicit TIconShowcase(vcl::TComponent* AOwner);
  ~TIconShowcase() override;

  vcl::TCustomImageList* GetImages() const { return FImages; }
  void SetImages(vcl::TCustomImageList* Value);
  // Pixels between two images and between two rows.
  vcl::Integer GetSpacing() const { return FSpacing; }
  void SetSpacing(vcl::Integer Value);

 protected:
  void Paint() override;
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

 private:
  void ImagesChanged(vcl::TObject* Sender);

  vcl::TCustomImageList* FImages = nullptr;
  vcl::TChangeLink* FImagesLink = nullptr;
  vcl::Integer FSpacing = 8;
};

}  // namespace gallery
