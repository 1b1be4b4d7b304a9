/*
 * Paints an image list as three rows with one column per image, and repaints when the list, its
 * contents or the spacing changes. The control does not own the list: a change link tells it of
 * new contents, and a free notification lets it drop the pointer when the list goes first.
 * SetImages makes and undoes both registrations, and the destructor goes through it too.
 */
#include "apps/gallery/IconShowcase.h"

#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/ImageListApi.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace gallery {

TIconShowcase::TIconShowcase(vcl::TComponent* AOwner) : vcl::TGraphicControl(AOwner) {
  FImagesLink = new vcl::TChangeLink();
  FImagesLink->SetOnChange(vcl::TNotifyEvent().Bind(this, &TIconShowcase::ImagesChanged));
  SetBounds(0, 0, 200, 80);
}

TIconShowcase::~TIconShowcase() {
  // Takes the link out of the list while the link still exists; it is freed next.
  SetImages(nullptr);
  vcl::FreeAndNil(FImagesLink);
}

void TIconShowcase::SetImages(vcl::TCustomImageList* Value) {
  if (Value == FImages) return;
  if (FImages) {
    FImages->UnRegisterChanges(FImagesLink);
    FImages->RemoveFreeNotification(this);
  }
  FImages = Value;
  if (FImages) {
    FImages->RegisterChanges(FImagesLink);
    FImages->FreeNotification(this);
  }
  Invalidate();
}

void TIconShowcase::SetSpacing(vcl::Integer Value) {
  if (Value == FSpacing) return;
  FSpacing = Value;
  Invalidate();
}

void TIconShowcase::ImagesChanged(vcl::TObject*) { Invalidate(); }

void TIconShowcase::Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation == vcl::opRemove && AComponent == FImages) {
    FImages = nullptr;
    Invalidate();
  }
}

void TIconShowcase::Paint() {
  if (!FImages) return;
  vcl::TCanvas* canvas = GetCanvas();
  // With 16 by 16 images and a spacing of 8, columns and rows both start at 0, 24 and 48.
  const vcl::Integer stepX = FImages->GetWidth() + FSpacing;
  const vcl::Integer stepY = FImages->GetHeight() + FSpacing;
  for (vcl::Integer i = 0; i < FImages->GetCount(); ++i) {
    FImages->Draw(canvas, i * stepX, 0, i, true);
    FImages->Draw(canvas, i * stepX, stepY, i, false);
    win::ImageList_Draw(FImages->GetHandle(), i, canvas->GetHandle(), i * stepX, 2 * stepY,
                        vcl::ILD_TRANSPARENT);
  }
}

// clang-format off
ZU_PUBLISHED_BEGIN(TIconShowcase)
  ZU_PROPERTY(Component, Images);
  // Must equal the initial value of FSpacing, since a property at its default is not written.
  ZU_PROPERTY(Int, Spacing).Default(8);
ZU_PUBLISHED_END
// clang-format on

}  // namespace gallery
