#pragma once
// A fixture for the pie chart: pies placed on the charts' host form, values added in one bracket,
// and the pie's picture read back.

#include <initializer_list>
#include <utility>
#include <vector>

#include "components/charts/ChartFixture.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/rtl/Math.h"
#include "platform/user/Backend.h"
#include "src/charts/ZuPie.h"

namespace zutest {

// A pie whose protected painting steps tests reach.
class TTestPie : public zu::TZuPie {
 public:
  explicit TTestPie(vcl::TComponent* AOwner) : zu::TZuPie(AOwner) {}
  using zu::TZuCustomPie::DrawPie;
  using zu::TZuCustomPie::RenderPie;
};

class PieFixture : public ChartFixture {
 protected:
  void SetUp() override {
    win::backend::Install(&Backend);
    ChartFixture::SetUp();
    vcl::RandSeed = 1;
  }
  void TearDown() override {
    ChartFixture::TearDown();
    win::backend::Install(nullptr);
  }

  TTestPie* PlacePie(vcl::Integer Width = 160, vcl::Integer Height = 160) {
    auto* pie = new TTestPie(Host);
    pie->SetParent(Host);
    pie->SetBounds(0, 0, Width, Height);
    Pump();
    return pie;
  }

  // Values with the given colours (one value per colour), added inside one bracket.
  static void SetValues(zu::TZuPie* Pie,
                        std::initializer_list<std::pair<double, vcl::TColor>> Values) {
    zu::TZuPieValues* values = Pie->GetValues();
    values->BeginUpdate();
    values->Clear();
    for (const auto& [value, color] : Values) {
      zu::TZuPieValue* item = values->Add();
      item->SetValue(value);
      item->SetColor(color);
    }
    values->EndUpdate();
  }

  using ChartFixture::PixelOf;
  static vcl::TColor PixelOf(zu::TZuPie* Pie, vcl::Integer X, vcl::Integer Y) {
    return ChartFixture::PixelOf(Pie->GetPieBitmap(), X, Y);
  }

  // How many pixels of the picture show Color.
  static vcl::Integer CountOf(zu::TZuPie* Pie, vcl::TColor Color) {
    vcl::Integer count = 0;
    for (vcl::Integer y = 0; y < Pie->GetHeight(); ++y)
      for (vcl::Integer x = 0; x < Pie->GetWidth(); ++x) count += PixelOf(Pie, x, y) == Color;
    return count;
  }

  win::backend::HeadlessBackend Backend;
};

}  // namespace zutest
