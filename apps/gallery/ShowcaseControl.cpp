/*
 * Shows the runtime's picture as a control, sized to it at construction; the picture does not
 * scale with later bounds.
 */
#include "apps/gallery/ShowcaseControl.h"

#include "apps/gallery/RuntimeShowcase.h"
#include "platform/gdi/DcApi.h"
#include "platform/vcl/stdctrls/ControlPublishing.h"

namespace gallery {

TRuntimeShowcase::TRuntimeShowcase(vcl::TComponent* AOwner) : vcl::TGraphicControl(AOwner) {
  SetBounds(0, 0, kShowcaseWidth, kShowcaseHeight);
}

void TRuntimeShowcase::Paint() {
  const win::HDC dc = GetCanvas()->GetHandle();
  // The drawing leaves modes and colours changed in the DC, which belongs to the canvas, so its
  // state is put back afterwards.
  const int saved = win::SaveDC(dc);
  DrawRuntimeShowcase(dc);
  win::RestoreDC(dc, saved);
}

// clang-format off
ZU_PUBLISHED_BEGIN(TRuntimeShowcase)
  using P = vcl::TControlProperty;
  vcl::PublishControlProperties(p, table, {P::Align, P::Anchors, P::Visible});
ZU_PUBLISHED_END
// clang-format on

}  // namespace gallery
