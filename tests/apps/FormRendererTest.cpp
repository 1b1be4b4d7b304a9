#include "apps/zu-render/FormRenderer.h"

#include <gtest/gtest.h>

#include "apps/zu-render/RenderError.h"
#include "platform/user/Window.h"

namespace zurender {
namespace {

std::string FormOfClientSize(int width, int height) {
  return "object Form1: TForm\n  ClientWidth = " + std::to_string(width) +
         "\n  ClientHeight = " + std::to_string(height) + "\nend\n";
}

// The designer makes the form's window while the form loads; the size is checked before, and
// on the client area alike in both modes.
TEST(FormRenderer, TheClientAreaIsCheckedBeforeAnyWindowIsMade) {
  FormRenderer renderer;
  for (bool design : {false, true}) {
    SCOPED_TRACE(design ? "design" : "run time");
    RenderSettings settings;
    settings.Design = design;
    settings.MaxSide = 60;
    EXPECT_FALSE(renderer.Render(FormOfClientSize(60, 60), "form.dfm", settings).Png.empty());
    const std::size_t windows = win::LiveWindowCount();
    try {
      renderer.Render(FormOfClientSize(61, 10), "form.dfm", settings);
      ADD_FAILURE() << "a client area over the limit was drawn";
    } catch (const RenderError& e) {
      EXPECT_STREQ(e.what(),
                   "the form's client area is 61 x 10 pixels; zu-render draws forms of up to 60 "
                   "pixels on each side");
    }
    EXPECT_EQ(win::LiveWindowCount(), windows);
  }
}

}  // namespace
}  // namespace zurender
