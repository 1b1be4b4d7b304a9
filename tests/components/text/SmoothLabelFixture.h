#pragma once
// Smooth labels on a shown borderless form of a fresh headless backend, and what the form shows
// of them read back from the backend.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/gdi/text/TextApi.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/foundation/ZuCommon.h"
#include "src/text/ZuSmoothLabel.h"
#include "support/ControlPicture.h"

namespace zutest {

using namespace vcl;
using Points = std::set<std::pair<Integer, Integer>>;

// The form's colour: none of the colours the label draws with.
inline constexpr TColor kFormColor = 0x00D0E0F0;

// The colours of a control's client area, row by row.
struct Snapshot : vcl::testsupport::ControlPicture {
  Points Where(TColor colour) const {
    Points found;
    for (Integer y = 0; y < Height; ++y)
      for (Integer x = 0; x < Width; ++x)
        if (At(x, y) == colour) found.insert({x, y});
    return found;
  }
};

inline Points Shifted(const Points& points, Integer dx, Integer dy) {
  Points moved;
  for (auto [x, y] : points) moved.insert({x + dx, y + dy});
  return moved;
}

inline Points Without(const Points& points, const Points& removed) {
  Points rest;
  for (auto p : points)
    if (!removed.count(p)) rest.insert(p);
  return rest;
}

class SmoothLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::backend::Install(&FBackend);
    InitFormsUnit();
    InitStdCtrlsUnit();
    zu::RegisterZuCommonClasses();
    RegisterClass<zu::TZuSmoothLabel>();
    FForm = new TForm(Application);
    FForm->AfterConstruction();
    FForm->SetBorderStyle(bsNone);
    FForm->SetColor(kFormColor);
    FForm->SetBounds(100, 100, 400, 300);
    FForm->Show();
    Pump();
  }
  void TearDown() override {
    DoneFormsUnit();
    win::backend::Install(nullptr);
  }

  zu::TZuSmoothLabel* Place(const String& caption, Integer left = 20, Integer top = 20) {
    auto* label = new zu::TZuSmoothLabel(FForm);
    label->SetParent(FForm);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
  }
  // An opaque label of a fixed size with black text on white.
  zu::TZuSmoothLabel* PlaceInk(const String& caption, Integer width, Integer height) {
    zu::TZuSmoothLabel* label = Place(caption);
    label->SetAutoSize(false);
    label->SetBounds(20, 20, width, height);
    label->SetTransparent(false);
    label->SetColor(clWhite);
    label->GetFont()->SetColor(clBlack);
    return label;
  }

  void Pump() { Application->ProcessMessages(); }

  Snapshot Shot(TControl* control) {
    Pump();
    return Snapshot{vcl::testsupport::ControlPicture::Of(FBackend, FForm, control)};
  }

  // DrawText's measure of text in the form's font at the given height.
  TSize Measure(const String& text, Integer fontHeight, win::UINT flags = 0, Integer width = 0) {
    TBitmap bitmap;
    TCanvas* canvas = bitmap.GetCanvas();
    canvas->SetFont(FForm->GetFont());
    canvas->GetFont()->SetHeight(fontHeight);
    TRect r{0, 0, width, 0};
    win::DrawTextA(canvas->GetHandle(), text.c_str(), int(text.size()), &r,
                   flags | win::DT_CALCRECT | win::DT_EXPANDTABS);
    return TSize{r.right, r.bottom};
  }

  win::backend::HeadlessBackend FBackend;
  TForm* FForm = nullptr;
};

}  // namespace zutest
