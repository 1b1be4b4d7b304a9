#pragma once
// Test support: what a control shows on its form, read back from the headless backend as one
// framework colour per pixel of the control's client area.

#include <cstdint>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/vcl/controls/Control.h"
#include "platform/vcl/forms/Form.h"

namespace vcl::testsupport {

// A presented pixel (bytes B, G, R) as the framework's 0x00BBGGRR colour.
inline TColor PresentedColor(std::uint32_t bgra) {
  return TColor(((bgra & 0xFF) << 16) | (bgra & 0xFF00) | ((bgra >> 16) & 0xFF));
}

struct ControlPicture {
  Integer Width = 0;
  Integer Height = 0;
  std::vector<TColor> Pixels;  // row by row

  TColor At(Integer x, Integer y) const { return Pixels[std::size_t(y) * Width + x]; }

  // What `form` last presented where `control` lies.
  static ControlPicture Of(const win::backend::HeadlessBackend& backend, TCustomForm* form,
                           TControl* control) {
    const auto* picture = backend.Picture(form->GetHandle());
    const TPoint origin = form->ScreenToClient(control->ClientToScreen(TPoint{0, 0}));
    ControlPicture shot{control->GetWidth(), control->GetHeight(), {}};
    for (Integer y = 0; y < shot.Height; ++y)
      for (Integer x = 0; x < shot.Width; ++x)
        shot.Pixels.push_back(PresentedColor(picture->Pixel(origin.x + x, origin.y + y)));
    return shot;
  }
};

}  // namespace vcl::testsupport
