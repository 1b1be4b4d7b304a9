#pragma once
// A fixture for the pie chart: pies placed on the charts' host form, values added in one bracket,
// and the pie's picture read back.

#include <initializer_list>
#include <utility>
#include <vector>

#include "components/charts/ChartFixture.h"
#include "platform/rtl/Math.h"
#include "src/charts/ZuPie.h"

namespace zutest {

// A pie whose protected painting steps and properties tests reach.
class TTestPie : public zu::TZuPie {
 public:
  explicit TTestPie(vcl::TComponent* AOwner) : zu::TZuPie(AOwner) {}
  using zu::TZuCustomPie::Paint;
};

class PieFixture : public ChartFixture {
 protected:
  void SetUp() override {
    ChartFixture::SetUp();
    vcl::RandSeed = 1;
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

  static vcl::TColor PixelOf(zu::TZuPie* Pie, vcl::Integer X, vcl::Integer Y) {
    return ChartFixture::PixelOf(Pie->GetPieBitmap(), X, Y);
  }
};

}  // namespace zutest
