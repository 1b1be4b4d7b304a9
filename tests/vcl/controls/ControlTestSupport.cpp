/*
 * Publishes the test control's properties so that form files can set them, and reads back single
 * pixels from the headless backend's picture of a form.
 */
#include "vcl/controls/ControlTestSupport.h"

#include "platform/user/Window.h"

namespace vcltest {

ZU_PUBLISHED_BEGIN(TTestWinControl)
  ZU_PROPERTY(Str, Caption);
  ZU_PROPERTY(Enum, Align).Default(alNone);
  ZU_PROPERTY(Color, Color);
ZU_PUBLISHED_END

std::uint32_t PixelAt(const win::backend::HeadlessBackend& backend, TCustomForm* form, int x,
                      int y) {
  const auto* picture = backend.Picture(form->GetHandle());
  if (!picture) return 0xDEADBEEF;
  win::RECT window;
  win::GetWindowRect(form->GetHandle(), &window);
  // The picture covers the whole window, so the client point goes through screen coordinates to
  // become an offset from the window's corner.
  const TPoint client = form->ClientToScreen(TPoint{x, y});
  const int px = client.x - window.left;
  const int py = client.y - window.top;
  if (px < 0 || py < 0 || px >= picture->width || py >= picture->height) return 0xDEADBEEF;
  return picture->Pixel(px, py);
}

}  // namespace vcltest
