#pragma once
// A fixture for the charts: the forms unit and the chart classes registered, a shown host form,
// and helpers that place a chart on it and read the chart's off-screen picture.

#include <gtest/gtest.h>

#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Form.h"
#include "platform/vcl/forms/Forms.h"
#include "src/charts/ZuCharts.h"

namespace zutest {

class ChartFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    vcl::InitFormsUnit();
    zu::RegisterChartClasses();
    Host = new vcl::TForm(nullptr);
    Host->AfterConstruction();
    Host->SetBounds(10, 10, 1400, 400);
    Host->Show();
    Pump();
  }
  void TearDown() override { vcl::FreeAndNil(Host); }

  void Pump() { vcl::Application->ProcessMessages(); }

  // A chart on the host; its window exists, so it has drawn itself at its size.
  template <class T>
  T* Place(vcl::Integer Width = 0, vcl::Integer Height = 0) {
    T* chart = new T(Host);
    chart->SetParent(Host);
    if (Width > 0) chart->SetBounds(0, 0, Width, Height);
    chart->HandleNeeded();
    Pump();
    return chart;
  }

  static vcl::TColor PixelOf(vcl::TBitmap* Bitmap, vcl::Integer X, vcl::Integer Y) {
    return Bitmap->GetCanvas()->GetPixel(X, Y);
  }

  vcl::TForm* Host = nullptr;
};

}  // namespace zutest
