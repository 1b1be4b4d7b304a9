// The gallery form in-process on the headless backend: the form file it is built with, the load
// every display shows, and the controls a person uses.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>

#include "apps/gallery/GalleryClasses.h"
#include "apps/gallery/GalleryForm.h"
#include "apps/gallery/GalleryFormText.h"
#include "backend/TempPath.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/Classes.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/SpeedButton.h"
#include "src/charts/ZuGrid.h"
#include "src/charts/ZuSimpleGrid.h"
#include "src/package/ZuPackage10.h"
#include "src/panels/ZuGroup.h"
#include "src/text/ZuSmoothLabel.h"
#include "support/Robot.h"

namespace gallerytest {
namespace {

using gallery::TGalleryForm;

// Two cores; the whole processor is 60 % busy, CPU 1 20 %, CPU 2 100 % after the first reading.
constexpr const char* kStatAtRest = "cpu 0 0 0 0\ncpu0 0 0 0 0\ncpu1 0 0 0 0\n";
constexpr const char* kStatBusy = "cpu 60 0 0 40\ncpu0 20 0 0 80\ncpu1 100 0 0 0\n";

constexpr const char* kSmallGallery = R"(object GalleryForm: TGalleryForm
  ClientWidth = 320
  ClientHeight = 220
  object Whole: TZuSimpleGrid
    Left = 0
    Top = 0
  end
  object Third: TZuSimpleGrid
    Tag = 3
    Left = 64
    Top = 0
  end
  object Graph: TZuGrid
    Left = 130
    Top = 0
    Width = 180
    Height = 100
    Graphs = <
      item
        ValueName = 'Total'
      end
      item
        ValueName = 'CPU 2'
      end
      item
        ValueName = 'anything else'
      end>
  end
  object LoadLabel: TLabel
    Left = 0
    Top = 110
    Caption = ''
  end
  object SlowButton: TSpeedButton
    Tag = 1000
    Left = 0
    Top = 130
    Width = 60
    Height = 24
    GroupIndex = 1
    Caption = '1 s'
    OnClick = IntervalButtonClick
  end
  object ClickButton: TButton
    Left = 0
    Top = 160
    Width = 80
    Height = 25
    Caption = 'Click'
    OnClick = ClickButtonClick
  end
  object ClickLabel: TLabel
    Left = 90
    Top = 165
    Caption = ''
  end
end
)";

class GalleryFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win::backend::Install(&backend_);
    zu::InitializePackage();
    vcl::InitFormsUnit();
    gallery::RegisterGalleryClasses();
    std::ofstream(statPath_) << kStatAtRest;
  }
  void TearDown() override {
    if (form_) form_->Free();
    std::remove(statPath_.c_str());
    vcl::DoneFormsUnit();
    win::backend::Install(nullptr);
  }

  TGalleryForm* MakeForm(std::string_view text) {
    form_ = new TGalleryForm(vcl::Application, text, "gallery.dfm", statPath_);
    form_->AfterConstruction();
    return form_;
  }
  TGalleryForm* ShowForm(std::string_view text) {
    MakeForm(text)->Show();
    vcl::Application->ProcessMessages();
    return form_;
  }
  void PassTime(std::uint32_t ms) {
    backend_.GetClock().Advance(ms);
    vcl::Application->ProcessMessages();
  }
  template <class T>
  T& Find(const char* name) {
    auto* component = dynamic_cast<T*>(form_->FindComponent(name));
    if (!component) throw std::runtime_error(std::string("no ") + name);
    return *component;
  }
  // A click in the middle of a control, through the window system's input path.
  void ClickOn(vcl::TControl& control) {
    const win::POINT middle{control.GetLeft() + control.GetWidth() / 2,
                            control.GetTop() + control.GetHeight() / 2};
    robot_.Click(control.GetParent()->GetHandle(), middle);
  }

  win::backend::HeadlessBackend backend_;
  win::testing::Robot robot_;
  std::string statPath_ = backendtest::TempPath("gallery-stat");
  TGalleryForm* form_ = nullptr;
};

TEST_F(GalleryFormTest, TheFormFileShowsEveryFamilyInItsTellingConfigurations) {
  MakeForm(gallery::BuiltInGalleryForm());
  std::set<std::string> classes;
  std::set<int> meterStyles, qualities;
  bool bars = false, lines = false, markers = false;
  for (vcl::Integer i = 0; i < form_->GetComponentCount(); ++i) {
    vcl::TComponent* component = form_->GetComponent(i);
    classes.insert(component->ClassName());
    if (auto* meter = dynamic_cast<zu::TZuSimpleGrid*>(component))
      meterStyles.insert(meter->GetStyle());
    if (auto* label = dynamic_cast<zu::TZuSmoothLabel*>(component))
      qualities.insert(label->GetQuality());
    if (auto* graph = dynamic_cast<zu::TZuGrid*>(component)) {
      markers |= graph->GetMarkerLines()->GetCount() > 0;
      for (vcl::Integer s = 0; s < graph->GetGraphs()->GetCount(); ++s) {
        zu::TZuGridValue* series = graph->GetGraphs()->GetItem(s);
        (series->GetBarShowLine() ? bars : lines) = true;
        EXPECT_TRUE(gallery::ParseLoadSource(series->GetValueName()))
            << component->GetName() << " shows '" << series->GetValueName() << "'";
      }
    }
  }
  for (const char* family :
       {"TLabel", "TButton", "TSpeedButton", "TPanel", "TPageControl", "TTabSheet", "TZuSimpleGrid",
        "TZuGrid", "TZuSmoothLabel", "TRuntimeShowcase", "TZuGroup", "TZuGroupPanel",
        "TZuPanelItem", "TZuCustomComponentStyle", "TZuQuorvaneComponentStyle",
        "TZuXPComponentStyle", "TGalleryThemedXPStyle"})
    EXPECT_TRUE(classes.count(family)) << family;
  EXPECT_EQ(meterStyles,
            (std::set<int>{zu::DS_Classic, zu::DS_Olive, zu::DS_Acid, zu::DS_XPStyle}));
  EXPECT_EQ(qualities, (std::set<int>{zu::smNoSmoothing, zu::smGDISmoothing, zu::smMMXSmoothing2x,
                                      zu::smMMXSmoothing4x}));
  EXPECT_TRUE(lines && bars && markers);
  EXPECT_TRUE(Find<vcl::TSpeedButton>("NormalButton").GetDown())
      << "the button of the interval in use is down";
  EXPECT_EQ(Find<vcl::TSpeedButton>("NormalButton").GetTag(), int(form_->GetSampleInterval()));
}

TEST_F(GalleryFormTest, EverySampleShowsOnEachDisplayWhatItsNameOrTagPicks) {
  ShowForm(kSmallGallery);
  std::ofstream(statPath_) << kStatBusy;
  PassTime(form_->GetSampleInterval());

  EXPECT_EQ(Find<zu::TZuSimpleGrid>("Whole").GetValue(), 60);
  EXPECT_EQ(Find<zu::TZuSimpleGrid>("Third").GetValue(), 20) << "CPU 3 of two cores is CPU 1";
  zu::TZuGridValues* series = Find<zu::TZuGrid>("Graph").GetGraphs();
  EXPECT_EQ(series->GetItem(0)->GetDynamicValue(), 60);
  EXPECT_EQ(series->GetItem(1)->GetDynamicValue(), 100);
  EXPECT_EQ(series->GetItem(2)->GetDynamicValue(), 60) << "an unknown name shows the total";
  EXPECT_EQ(Find<vcl::TLabel>("LoadLabel").GetCaption(),
            "Processor load 60 % on 2 cores, sampled every 500 ms");
}

TEST_F(GalleryFormTest, AnIntervalButtonChangesHowOftenTheLoadIsSampled) {
  ShowForm(kSmallGallery);
  ClickOn(Find<vcl::TSpeedButton>("SlowButton"));
  EXPECT_EQ(form_->GetSampleInterval(), 1000u);
  EXPECT_EQ(Find<vcl::TLabel>("LoadLabel").GetCaption(),
            "Processor load 0 % on 2 cores, sampled every 1000 ms");

  std::ofstream(statPath_) << kStatBusy;
  PassTime(500);
  EXPECT_EQ(Find<zu::TZuSimpleGrid>("Whole").GetValue(), 0) << "no sample after 500 ms";
  PassTime(500);
  EXPECT_EQ(Find<zu::TZuSimpleGrid>("Whole").GetValue(), 60);
}

TEST_F(GalleryFormTest, TheClickButtonCountsItsClicks) {
  ShowForm(kSmallGallery);
  vcl::TButton& button = Find<vcl::TButton>("ClickButton");
  const win::POINT middle{button.GetWidth() / 2, button.GetHeight() / 2};
  robot_.Click(button.GetHandle(), middle);
  EXPECT_EQ(Find<vcl::TLabel>("ClickLabel").GetCaption(), "Clicked once");
  PassTime(1000);  // not a double click
  robot_.Click(button.GetHandle(), middle);
  EXPECT_EQ(Find<vcl::TLabel>("ClickLabel").GetCaption(), "Clicked 2 times");
}

TEST_F(GalleryFormTest, TheShadowButtonSwitchesTheShadowOfEverySmoothLabel) {
  ShowForm(gallery::BuiltInGalleryForm());
  auto shadows = [&] {
    std::set<bool> seen;
    for (vcl::Integer i = 0; i < form_->GetComponentCount(); ++i) {
      if (auto* label = dynamic_cast<zu::TZuSmoothLabel*>(form_->GetComponent(i)))
        seen.insert(label->GetShadow());
    }
    return seen;
  };
  EXPECT_EQ(shadows(), (std::set<bool>{false, true})) << "one label has its own shadow";
  vcl::TSpeedButton& button = Find<vcl::TSpeedButton>("ShadowButton");
  ClickOn(button);
  EXPECT_TRUE(button.GetDown());
  EXPECT_EQ(shadows(), std::set<bool>{true});
  PassTime(1000);
  ClickOn(button);
  EXPECT_EQ(shadows(), std::set<bool>{false});
}

TEST_F(GalleryFormTest, ClickingAPanelsHeaderAnimatesItAndItsLinksSayWhatWasClicked) {
  ShowForm(gallery::BuiltInGalleryForm());
  ASSERT_TRUE(form_->ShowPage("Panels"));
  vcl::Application->ProcessMessages();
  auto& tasks = Find<zu::TZuGroupPanel>("VendorTasks");
  auto& places = Find<zu::TZuGroupPanel>("VendorPlaces");
  const vcl::Integer expanded = tasks.GetHeight();
  const vcl::Integer placesTop = places.GetTop();
  ClickOn(*tasks.GetHeader());
  EXPECT_EQ(tasks.GetState(), zu::psMinimized);
  EXPECT_TRUE(tasks.IsAnimating());
  PassTime(20);
  EXPECT_LT(tasks.GetHeight(), expanded);
  EXPECT_GT(tasks.GetHeight(), tasks.GetHeaderHeight());
  PassTime(200);
  EXPECT_EQ(tasks.GetHeight(), tasks.GetHeaderHeight());
  EXPECT_EQ(places.GetTop(), placesTop - (expanded - tasks.GetHeight()));
  ClickOn(*tasks.GetHeader());
  PassTime(200);
  EXPECT_EQ(tasks.GetHeight(), expanded);

  auto& item = Find<zu::TZuPanelItem>("VendorPlacesItem2");
  ClickOn(item);
  EXPECT_EQ(Find<vcl::TLabel>("PanelClickLabel").GetCaption(),
            "You clicked 'Shared documents' in 'Other places'");
  // Every look is on the page, the themed XP one drawn by the theme's parts.
  EXPECT_NE(Find<zu::TZuGroup>("ThemedGroup").GetCustomStyle(), nullptr);
  EXPECT_TRUE(Find<zu::TZuGroup>("ThemedGroup").GetCustomStyle()->StyleEnabled());
  EXPECT_FALSE(Find<zu::TZuGroup>("XpGroup").GetCustomStyle()->StyleEnabled());
}

TEST_F(GalleryFormTest, PagesAreChosenByCaptionOrName) {
  MakeForm(gallery::BuiltInGalleryForm());
  vcl::TPageControl& pages = Find<vcl::TPageControl>("Pages");
  EXPECT_EQ(form_->PageCaptions(),
            (std::vector<vcl::String>{"Charts", "Panels", "Text", "Runtime"}));
  EXPECT_EQ(pages.GetActivePage()->GetName(), "ChartsPage");
  EXPECT_TRUE(form_->ShowPage("text"));
  EXPECT_EQ(pages.GetActivePage()->GetName(), "TextPage");
  EXPECT_TRUE(form_->ShowPage("RuntimePage"));
  EXPECT_EQ(pages.GetActivePage()->GetName(), "RuntimePage");
  EXPECT_FALSE(form_->ShowPage("Sound"));
  EXPECT_EQ(pages.GetActivePage()->GetName(), "RuntimePage");
}

}  // namespace
}  // namespace gallerytest
