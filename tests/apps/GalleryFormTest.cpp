// The gallery form in-process on the headless backend: the form file it is built with, the load
// every display shows, and the controls a person uses.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "apps/gallery/GalleryClasses.h"
#include "apps/gallery/GalleryForm.h"
#include "apps/gallery/GalleryFormText.h"
#include "apps/gallery/GalleryIcons.h"
#include "backend/TempPath.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/Classes.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/SpeedButton.h"
#include "src/category/ZuCategoryGroup.h"
#include "src/charts/ZuGrid.h"
#include "src/charts/ZuPie.h"
#include "src/charts/ZuSimpleGrid.h"
#include "src/listview/ZuListView.h"
#include "src/package/ZuPackage10.h"
#include "src/text/ZuLabel.h"
#include "src/png/ZuPngImageList.h"
#include "src/png/ZuPngSpeedButton.h"
#include "src/panels/ZuGroup.h"
#include "src/text/ZuSmoothLabel.h"
#include "support/Robot.h"

namespace gallerytest {
namespace {

using gallery::TGalleryForm;
using vcl::Integer;

// Two cores; the whole processor is 60 % busy, CPU 1 20 %, CPU 2 100 % after the first reading.
constexpr const char* kStatAtRest = "cpu 0 0 0 0\ncpu0 0 0 0 0\ncpu1 0 0 0 0\n";
// After the all-zero resting file the differences are these counters themselves: 60 busy ticks of
// 100 give 60 %, cpu0 gives 20 % and cpu1 100 %. The file counts cores from 0, the gallery's names
// from 1, so cpu1 is what "CPU 2" shows.
constexpr const char* kStatBusy = "cpu 60 0 0 40\ncpu0 20 0 0 80\ncpu1 100 0 0 0\n";

// 4 GiB in all: 1 GiB for applications, 2 GiB page cache, 1 GiB free.
constexpr const char* kMemInfo =
    "MemTotal: 4194304 kB\nMemFree: 1048576 kB\nCached: 2097152 kB\nBuffers: 0 kB\n";

// A form small enough to compute by hand. Whole has no Tag and shows the total, Third asks by Tag
// for a core the two-core file lacks, and Graph's last series has a name that is no load source.
// The pie's fourth slice has a caption of no memory kind, so its 0.5 has to survive each sample.
// The OnClick and OnSector names refer to handlers of TGalleryForm.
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
  object Pie: TZuPie
    Left = 150
    Top = 105
    Width = 110
    Height = 110
    OnSectorMouseEnter = PieSectorEnter
    OnSectorMouseLeave = PieSectorLeave
    Values = <
      item
        Caption = 'Applications'
      end
      item
        Caption = 'Page cache'
      end
      item
        Caption = 'Free'
      end
      item
        Value = 0.5
        Caption = 'Something else'
      end>
  end
  object PieHoverLabel: TLabel
    Left = 0
    Top = 200
    Caption = ''
  end
end
)";

// Each test gets its own backend, its own stat and meminfo files and at most one form. A test
// rewrites a file and then moves the clock with PassTime, so samples happen exactly when it wants
// them.
class GalleryFormTest : public ::testing::Test {
 protected:
  // The order matters: the backend comes before the library and the forms unit that run on it, and
  // the classes are registered before MakeForm loads a text that names them.
  void SetUp() override {
    win::backend::Install(&backend_);
    zu::InitializePackage();
    vcl::InitFormsUnit();
    gallery::RegisterGalleryClasses();
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it. The tests that rewrite the files rely on the same thing.
    std::ofstream(statPath_) << kStatAtRest;
    std::ofstream(memInfoPath_) << kMemInfo;
  }
  // Undoes SetUp in reverse: the form goes while the forms unit and the backend still work, and
  // the backend is uninstalled before the member it points to is destroyed.
  void TearDown() override {
    // Still null when a test stopped before MakeForm.
    if (form_) form_->Free();
    std::remove(statPath_.c_str());
    std::remove(memInfoPath_.c_str());
    vcl::DoneFormsUnit();
    win::backend::Install(nullptr);
  }

  // Builds the form without showing it, which is enough for tests that only read properties. Call
  // it once per test: form_ keeps just the last form, and TearDown frees only that one.
  TGalleryForm* MakeForm(std::string_view text) {
    form_ = new TGalleryForm(vcl::Application, text, "gallery.dfm", statPath_, memInfoPath_);
    // C++ does not run this by itself after a constructor, as Delphi does, so whoever creates the
    // form has to call it.
    form_->AfterConstruction();
    return form_;
  }
  // Shows the form and then empties the message queue, so what showing it posted has been handled
  // before the test looks.
  TGalleryForm* ShowForm(std::string_view text) {
    MakeForm(text)->Show();
    vcl::Application->ProcessMessages();
    return form_;
  }
  // Moves the backend's clock, so no real time is spent waiting, and then pumps messages so that
  // timers now due run before the call returns.
  void PassTime(std::uint32_t ms) {
    backend_.GetClock().Advance(ms);
    vcl::Application->ProcessMessages();
  }
  // Finds a component of the form by name. A missing name and a component of another type both end
  // as a null pointer after the cast, and both throw, which GoogleTest reports as a failure of the
  // test instead of a crash.
  template <class T>
  T& Find(const char* name) {
    auto* component = dynamic_cast<T*>(form_->FindComponent(name));
    if (!component) throw std::runtime_error(std::string("no ") + name);
    return *component;
  }
  // A click in the middle of a control, through the window system's input path.
  void ClickOn(vcl::TControl& control) {
    // Left and Top are relative to the parent, so the point is in the parent's client area and the
    // click goes to the parent's window. That also reaches controls without a window of their own,
    // such as speed buttons. SlowButton at 0, 130 with a size of 60 x 24 is clicked at 30, 142.
    const win::POINT middle{control.GetLeft() + control.GetWidth() / 2,
                            control.GetTop() + control.GetHeight() / 2};
    robot_.Click(control.GetParent()->GetHandle(), middle);
  }

  // Declared before the other members, so it is destroyed after them.
  win::backend::HeadlessBackend backend_;
  win::testing::Robot robot_;
  std::string statPath_ = backendtest::TempPath("gallery-stat");
  std::string memInfoPath_ = backendtest::TempPath("gallery-meminfo");
  TGalleryForm* form_ = nullptr;
};

// Guards the form file itself: walks its components, collects the settings they use in sets and
// compares those with the full range the gallery is meant to show. Removing a control from the
// form file can make this test fail.
TEST_F(GalleryFormTest, TheFormFileShowsEveryFamilyInItsTellingConfigurations) {
  MakeForm(gallery::BuiltInGalleryForm());
  std::set<std::string> classes;
  std::set<int> meterStyles, qualities, textTypes, legendSides, elevations, pieQualities;
  bool bars = false, lines = false, markers = false;
  for (vcl::Integer i = 0; i < form_->GetComponentCount(); ++i) {
    vcl::TComponent* component = form_->GetComponent(i);
    // ClassName is the component's own class, so a name in the list below needs an instance of
    // that very class. The casts that follow also accept descendants.
    classes.insert(component->ClassName());
    if (auto* meter = dynamic_cast<zu::TZuSimpleGrid*>(component))
      meterStyles.insert(meter->GetStyle());
    if (auto* label = dynamic_cast<zu::TZuSmoothLabel*>(component))
      qualities.insert(label->GetQuality());
    if (auto* pie = dynamic_cast<zu::TZuPie*>(component)) {
      textTypes.insert(pie->GetPieText()->GetTextType());
      // A legend's side counts only where the legend is visible.
      if (pie->GetShowLegend()) legendSides.insert(pie->GetPieLegendPosition());
      // Reduces the angle to a yes or no: 90 is a flat pie, anything else a tilted one. Both must
      // occur.
      elevations.insert(pie->GetPieZAngle() == 90);
      // Stores the scale and not the quality, so qualities with the same scale count as one.
      pieQualities.insert(zu::SmoothingScale(pie->GetQuality()));
      for (vcl::Integer v = 0; v < pie->GetValues()->GetCount(); ++v) {
        const vcl::String caption = pie->GetValues()->GetItem(v)->GetCaption();
        // A slice whose caption is no kind keeps its value from the form file, so a misspelt
        // caption would go unnoticed on screen. It has to fail here.
        EXPECT_TRUE(gallery::ParseMemoryKind(caption))
            << component->GetName() << " shows '" << caption << "'";
      }
    }
    if (auto* graph = dynamic_cast<zu::TZuGrid*>(component)) {
      markers |= graph->GetMarkerLines()->GetCount() > 0;
      for (vcl::Integer s = 0; s < graph->GetGraphs()->GetCount(); ++s) {
        // The conditional below picks a variable, not a value: a series sets bars when it shows
        // bars and lines otherwise.
        zu::TZuGridValue* series = graph->GetGraphs()->GetItem(s);
        (series->GetBarShowLine() ? bars : lines) = true;
        // An unknown name shows the total load instead of failing, so a typing error in the form
        // file would look like a working graph.
        EXPECT_TRUE(gallery::ParseLoadSource(series->GetValueName()))
            << component->GetName() << " shows '" << series->GetValueName() << "'";
      }
    }
  }
  for (const char* family :
       {"TLabel", "TButton", "TSpeedButton", "TPanel", "TPageControl", "TTabSheet", "TZuSimpleGrid",
        "TZuGrid", "TZuSmoothLabel", "TZuPie", "TRuntimeShowcase", "TZuCategoryGroup", "TZuButton",
        "TZuListView", "TZuPngImageCollection", "TZuPngImageList", "TZuPngSpeedButton",
        "TIconShowcase", "TZuGroup", "TZuGroupPanel", "TZuPanelItem", "TZuCustomComponentStyle",
        "TZuQuorvaneComponentStyle", "TZuXPComponentStyle", "TGalleryThemedXPStyle"})
    EXPECT_TRUE(classes.count(family)) << family;
  // Comparing whole sets fails for a style that is missing and also for one that is new in the
  // form file, so a new style has to be added here too.
  EXPECT_EQ(meterStyles,
            (std::set<int>{zu::DS_Classic, zu::DS_Olive, zu::DS_Acid, zu::DS_XPStyle}));
  EXPECT_EQ(qualities, (std::set<int>{zu::smNoSmoothing, zu::smGDISmoothing, zu::smMMXSmoothing2x,
                                      zu::smMMXSmoothing4x}));
  EXPECT_TRUE(lines && bars && markers);
  EXPECT_EQ(textTypes, (std::set<int>{zu::pie::ctNone, zu::ctPercent, zu::ctValue, zu::ctCaption}));
  EXPECT_EQ(legendSides, (std::set<int>{zu::lpTop, zu::lpLeft, zu::lpRight, zu::lpBottom}));
  EXPECT_EQ(elevations, (std::set<int>{false, true})) << "flat and tilted pies";
  EXPECT_EQ(pieQualities, (std::set<int>{1, 4})) << "direct and smoothed pies";
  EXPECT_TRUE(Find<vcl::TSpeedButton>("NormalButton").GetDown())
      << "the button of the interval in use is down";
  // An interval button carries its milliseconds in Tag, so the button that starts out down must
  // agree with the interval the form starts with.
  EXPECT_EQ(Find<vcl::TSpeedButton>("NormalButton").GetTag(), int(form_->GetSampleInterval()));
}

// Load is measured between two readings. Showing the form takes the first from the resting file,
// and the rewritten file is the second once one interval has passed.
TEST_F(GalleryFormTest, EverySampleShowsOnEachDisplayWhatItsNameOrTagPicks) {
  ShowForm(kSmallGallery);
  // Has to come after ShowForm: written earlier, the busy counters would be the first reading and
  // there would be no difference to show.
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

// Checks the first sample, then a second one with other figures, and then the label that follows
// the mouse over the slices.
TEST_F(GalleryFormTest, PiesShowTheMemoryByKindAndNameTheSliceUnderTheMouse) {
  ShowForm(kSmallGallery);
  zu::TZuPie& pie = Find<zu::TZuPie>("Pie");
  zu::TZuPieValues* values = pie.GetValues();
  // Values are in GiB: the file has 4194304 kB in total, 1048576 free and 2097152 cached, which
  // leaves 1048576 kB, or 1, for applications.
  EXPECT_DOUBLE_EQ(values->GetItem(0)->GetValue(), 1);
  EXPECT_DOUBLE_EQ(values->GetItem(1)->GetValue(), 2);
  EXPECT_DOUBLE_EQ(values->GetItem(2)->GetValue(), 1);
  EXPECT_EQ(values->GetItem(1)->GetLegend(), "Page cache 2.0 GB");
  EXPECT_DOUBLE_EQ(values->GetItem(3)->GetValue(), 0.5) << "a caption of no kind is left alone";

  // Cached and Buffers are left out and count as zero. Applications then get 4194304 - 3145728 =
  // 1048576 kB, which is 1 again, and the page cache slice shrinks to nothing.
  std::ofstream(memInfoPath_) << "MemTotal: 4194304 kB\nMemFree: 3145728 kB\n";
  PassTime(form_->GetSampleInterval());
  EXPECT_DOUBLE_EQ(values->GetItem(0)->GetValue(), 1);
  EXPECT_DOUBLE_EQ(values->GetItem(1)->GetValue(), 0);
  EXPECT_DOUBLE_EQ(values->GetItem(2)->GetValue(), 3);

  // The free slice starts at the right and covers three quarters of 4.5: down and round.
  vcl::TLabel& label = Find<vcl::TLabel>("PieHoverLabel");
  // Twenty pixels left of the centre. The pie lies directly on the form, so adding its Left and
  // Top turns its own coordinates into the form's.
  const win::POINT onFree{pie.GetLeft() + Integer(pie.GetPieCenterX()) - 20,
                          pie.GetTop() + Integer(pie.GetPieCenterY())};
  // Asks the pie itself first. If the point missed the slice, the label check below would fail for
  // a reason that has nothing to do with the label.
  ASSERT_EQ(pie.GetValueAtXY(onFree.x - pie.GetLeft(), onFree.y - pie.GetTop()),
            values->GetItem(2));
  robot_.MoveTo(form_->GetHandle(), onFree);
  vcl::Application->ProcessMessages();
  // The percentage is the slice's part of the whole pie, the foreign 0.5 included: 1 + 0 + 3 + 0.5
  // = 4.5, and 3 / 4.5 = 66.7 %, shown as 67.
  EXPECT_EQ(label.GetCaption(), "Free: 3.00 GB, 67 % of the memory");
  // The corner of the pie's rectangle lies outside the disc, so the mouse leaves the slice while
  // it is still over the control.
  robot_.MoveTo(form_->GetHandle(), win::POINT{pie.GetLeft() + 2, pie.GetTop() + 2});
  vcl::Application->ProcessMessages();
  EXPECT_EQ(label.GetCaption(), "Point at a slice to name it");
}

// The new interval must show in the label at once and also govern the next sample.
TEST_F(GalleryFormTest, AnIntervalButtonChangesHowOftenTheLoadIsSampled) {
  ShowForm(kSmallGallery);
  ClickOn(Find<vcl::TSpeedButton>("SlowButton"));
  EXPECT_EQ(form_->GetSampleInterval(), 1000u);
  // Still 0 %, because the stat file has not changed since the form was shown.
  EXPECT_EQ(Find<vcl::TLabel>("LoadLabel").GetCaption(),
            "Processor load 0 % on 2 cores, sampled every 1000 ms");

  std::ofstream(statPath_) << kStatBusy;
  // Half of the new interval, but a whole one of the old 500 ms: a timer that kept its old period
  // would have sampled here.
  PassTime(500);
  EXPECT_EQ(Find<zu::TZuSimpleGrid>("Whole").GetValue(), 0) << "no sample after 500 ms";
  // Completes the 1000 ms since the click, so the busy counters are read now.
  PassTime(500);
  EXPECT_EQ(Find<zu::TZuSimpleGrid>("Whole").GetValue(), 60);
}

TEST_F(GalleryFormTest, TheClickButtonCountsItsClicks) {
  ShowForm(kSmallGallery);
  vcl::TButton& button = Find<vcl::TButton>("ClickButton");
  // Relative to the button, not to its parent as in ClickOn, because a TButton has its own window
  // and the click is sent straight to it.
  const win::POINT middle{button.GetWidth() / 2, button.GetHeight() / 2};
  robot_.Click(button.GetHandle(), middle);
  EXPECT_EQ(Find<vcl::TLabel>("ClickLabel").GetCaption(), "Clicked once");
  PassTime(1000);  // not a double click
  robot_.Click(button.GetHandle(), middle);
  EXPECT_EQ(Find<vcl::TLabel>("ClickLabel").GetCaption(), "Clicked 2 times");
}

// The button acts on all smooth labels together, whatever each had before.
TEST_F(GalleryFormTest, TheShadowButtonSwitchesTheShadowOfEverySmoothLabel) {
  ShowForm(gallery::BuiltInGalleryForm());
  // Returns the distinct shadow states: two entries mean the labels differ, one entry means they
  // agree.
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
  // Keeps the second click from being taken as the second half of a double click.
  PassTime(1000);
  ClickOn(button);
  // Switching off clears the label that began with its own shadow too. The mixed state from the
  // form file does not come back.
  EXPECT_EQ(shadows(), std::set<bool>{false});
}

TEST_F(GalleryFormTest, AMarkupLinkShowsThePageItNames) {
  ShowForm(gallery::BuiltInGalleryForm());
  vcl::TPageControl& pages = Find<vcl::TPageControl>("Pages");
  // The gallery opens on the Charts page, which is also where the link leads. Without leaving it
  // first, the last check would pass even if the click did nothing.
  ASSERT_TRUE(form_->ShowPage("Text"));
  // Lets the newly shown page handle its messages before the link's rectangle is read.
  vcl::Application->ProcessMessages();
  zu::TZuLabel& label = Find<zu::TZuLabel>("MarkupLabel");
  ASSERT_EQ(label.GetLinkList().GetCount(), 1);
  // The box of the first part of the first link, relative to the label. The label's Left and Top
  // are added below because the click goes to the parent's window.
  const vcl::TRect box = label.GetLinkList().GetItem(0)->GetItem(0)->Rect;
  const win::POINT middle{label.GetLeft() + (box.left + box.right) / 2,
                          label.GetTop() + (box.top + box.bottom) / 2};
  robot_.Click(label.GetParent()->GetHandle(), middle);
  EXPECT_EQ(pages.GetActivePage()->GetName(), "ChartsPage");
}

// A shadow in the colour of its background cannot be seen, so this compares the two for each label
// that casts one or can be made to.
TEST_F(GalleryFormTest, EveryShadowDiffersFromWhatItFallsOn) {
  MakeForm(gallery::BuiltInGalleryForm());
  int shadows = 0;
  for (vcl::Integer i = 0; i < form_->GetComponentCount(); ++i) {
    vcl::TComponent* component = form_->GetComponent(i);
    // Holds a place until one of the casts succeeds. It is never compared, since control stays
    // null in that case and the loop moves on.
    vcl::TColor shadow = vcl::clNone;
    vcl::TCustomLabel* control = nullptr;
    // Smooth labels all cast one while the shadow button is down; markup labels when they ask.
    if (auto* smooth = dynamic_cast<zu::TZuSmoothLabel*>(component)) {
      shadow = smooth->GetShadowColor();
      control = smooth;
    } else if (auto* markup = dynamic_cast<zu::TZuLabel*>(component);
               markup && markup->GetShadow()) {
      shadow = markup->GetShadowColor();
      control = markup;
    }
    if (!control) continue;
    ++shadows;
    // A transparent label does not paint its own colour, so its shadow falls on the parent's.
    const vcl::TColor under =
        control->GetTransparent() ? control->GetParent()->GetColor() : control->GetColor();
    // Both sides are turned into RGB first, because a system colour and a plain one can be
    // different constants for the same shade.
    EXPECT_NE(vcl::ColorToRGB(shadow), vcl::ColorToRGB(under)) << component->GetName();
  }
  // At least six labels must have been compared. Otherwise a form without such labels would pass
  // untested.
  EXPECT_GT(shadows, 5);
}

// Follows the icons from the collection to the image lists and on to the buttons that show them.
TEST_F(GalleryFormTest, TheImagesPageShowsIconsTheGalleryDrawsInListsAndButtons) {
  MakeForm(gallery::BuiltInGalleryForm());
  auto& icons = Find<zu::TZuPngImageCollection>("Icons");
  ASSERT_EQ(icons.GetItems()->GetCount(), 6);
  for (vcl::Integer i = 0; i < 6; ++i) {
    vcl::TPNGObject* png = icons.GetItems()->GetItem(i)->GetPngImage();
    EXPECT_TRUE(gallery::IsGalleryIcon(icons.GetItems()->GetItem(i)->GetName()));
    // Stops the test if the width is wrong, because the loops below read 24 alpha bytes from each
    // row.
    ASSERT_EQ(png->GetWidth(), 24);
    // Soft edges: some pixels are neither clear nor opaque.
    std::set<int> alphas;
    // Gathers the distinct alpha values of the icon. More than four of them, with 0 and 255 among
    // them, means at least three values in between.
    for (vcl::Integer y = 0; y < 24; ++y)
      for (vcl::Integer x = 0; x < 24; ++x) alphas.insert(png->AlphaScanline(y)[x]);
    EXPECT_TRUE(alphas.count(0) && alphas.count(255) && alphas.size() > 4) << i;
  }
  // As many as the collection holds. The faded list must not lose any either.
  EXPECT_EQ(Find<zu::TZuPngImageList>("IconList").GetCount(), 6);
  EXPECT_FALSE(Find<zu::TZuPngImageList>("FadedList").GetEnabledImages());
  EXPECT_EQ(Find<zu::TZuPngImageList>("FadedList").GetCount(), 6);
  std::set<vcl::String> buttons;
  for (vcl::Integer i = 0; i < form_->GetComponentCount(); ++i) {
    auto* button = dynamic_cast<zu::TZuPngSpeedButton*>(form_->GetComponent(i));
    if (!button) continue;
    buttons.insert(button->GetName());
    // Two pictures of 24 pixels side by side make 48, and NumGlyphs tells the button to split
    // them.
    EXPECT_EQ(button->GetGlyph()->GetWidth(), 48) << button->GetName();
    EXPECT_EQ(button->GetNumGlyphs(), 2);
  }
  EXPECT_GE(buttons.size(), 4u);
  EXPECT_FALSE(Find<zu::TZuPngSpeedButton>("DisabledPngButton").GetEnabled());
}

// Folds a panel and unfolds it again on the backend's clock, then checks what a click on an item
// reports.
TEST_F(GalleryFormTest, ClickingAPanelsHeaderAnimatesItAndItsLinksSayWhatWasClicked) {
  ShowForm(gallery::BuiltInGalleryForm());
  ASSERT_TRUE(form_->ShowPage("Panels"));
  vcl::Application->ProcessMessages();
  auto& tasks = Find<zu::TZuGroupPanel>("VendorTasks");
  auto& places = Find<zu::TZuGroupPanel>("VendorPlaces");
  // Measured before the first click, since the later checks compare with the unfolded layout.
  const vcl::Integer expanded = tasks.GetHeight();
  const vcl::Integer placesTop = places.GetTop();
  ClickOn(*tasks.GetHeader());
  // The state changes with the click, while the height only follows over time.
  EXPECT_EQ(tasks.GetState(), zu::psMinimized);
  EXPECT_TRUE(tasks.IsAnimating());
  // Part of the way through: the panel must be lower than it was and still higher than its header,
  // so a jump straight to the end fails.
  PassTime(20);
  EXPECT_LT(tasks.GetHeight(), expanded);
  EXPECT_GT(tasks.GetHeight(), tasks.GetHeaderHeight());
  // 220 ms after the click the panel is down to its header.
  PassTime(200);
  EXPECT_EQ(tasks.GetHeight(), tasks.GetHeaderHeight());
  // The panel below moves up by exactly what the upper one lost. A panel going from 120 to 25
  // pixels would lift it by 95.
  EXPECT_EQ(places.GetTop(), placesTop - (expanded - tasks.GetHeight()));
  ClickOn(*tasks.GetHeader());
  PassTime(200);
  EXPECT_EQ(tasks.GetHeight(), expanded);

  // The label's text joins the item's caption and that of the group it belongs to, so this also
  // checks that the item knows its group.
  auto& item = Find<zu::TZuPanelItem>("VendorPlacesItem2");
  ClickOn(item);
  EXPECT_EQ(Find<vcl::TLabel>("PanelClickLabel").GetCaption(),
            "You clicked 'Shared documents' in 'Other places'");
  // Every look is on the page, the themed XP one drawn by the theme's parts.
  EXPECT_NE(Find<zu::TZuGroup>("ThemedGroup").GetCustomStyle(), nullptr);
  // Both groups have a style, but only the themed one is enabled.
  EXPECT_TRUE(Find<zu::TZuGroup>("ThemedGroup").GetCustomStyle()->StyleEnabled());
  EXPECT_FALSE(Find<zu::TZuGroup>("XpGroup").GetCustomStyle()->StyleEnabled());
}

// ShowPage takes a caption in any case or a component name. It works here on a form that has not
// been shown.
TEST_F(GalleryFormTest, PagesAreChosenByCaptionOrName) {
  MakeForm(gallery::BuiltInGalleryForm());
  vcl::TPageControl& pages = Find<vcl::TPageControl>("Pages");
  // Compares the order too, which is the order zu-gallery lists the pages in when it is given an
  // unknown one.
  EXPECT_EQ(form_->PageCaptions(),
            (std::vector<vcl::String>{"Lists", "Panels", "Text", "Categories", "Charts", "Images",
                                      "Runtime"}));
  EXPECT_EQ(pages.GetActivePage()->GetName(), "ChartsPage");
  EXPECT_TRUE(form_->ShowPage("text"));
  EXPECT_EQ(pages.GetActivePage()->GetName(), "TextPage");
  // RuntimePage is the component's name; the caption is just Runtime.
  EXPECT_TRUE(form_->ShowPage("RuntimePage"));
  EXPECT_EQ(pages.GetActivePage()->GetName(), "RuntimePage");
  // A page that does not exist gives false and leaves the active page alone, as the next line
  // checks.
  EXPECT_FALSE(form_->ShowPage("Sound"));
  EXPECT_EQ(pages.GetActivePage()->GetName(), "RuntimePage");
}

// Each category stands for one panel, and choosing it shows that panel and hides the other two.
TEST_F(GalleryFormTest, TheCategoryGroupChoosesThePanelOfItsPage) {
  ShowForm(gallery::BuiltInGalleryForm());
  ASSERT_TRUE(form_->ShowPage("Categories"));
  vcl::Application->ProcessMessages();
  auto& group = Find<zu::TZuCategoryGroup>("CategoriesGroup");
  // Collects the visible ones of the three panels, so comparing with a single name also proves
  // that the others are hidden.
  const auto shown = [&] {
    std::vector<vcl::String> names;
    for (const char* name : {"ButtonsPanel", "PushPanel", "LooksPanel"})
      if (Find<vcl::TControl>(name).GetVisible()) names.push_back(name);
    return names;
  };
  EXPECT_EQ(shown(), std::vector<vcl::String>{"ButtonsPanel"});
  // The rectangle is in the group's own client area, so the mouse goes to the group's window. The
  // category is looked up anew on each call, so its current place is used.
  const auto clickCategory = [&](vcl::Integer index) {
    const vcl::TRect r = group.GetCategoryDrawRect(group.GetCategories()->GetItems(index));
    const win::POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    robot_.MoveTo(group.GetHandle(), middle);
    robot_.Click(group.GetHandle(), middle);
    vcl::Application->ProcessMessages();
  };
  clickCategory(2);
  EXPECT_EQ(shown(), std::vector<vcl::String>{"LooksPanel"});
  clickCategory(3);  // disabled: nothing changes
  EXPECT_EQ(shown(), std::vector<vcl::String>{"LooksPanel"});
  clickCategory(1);
  EXPECT_EQ(shown(), std::vector<vcl::String>{"PushPanel"});
  // The two clicks that changed the selection made one sound each; the disabled category made
  // none.
  ASSERT_EQ(backend_.Sounds().size(), 2u);
  EXPECT_EQ(backend_.Sounds()[0].name, "#1001");

  // With single selection off, a group can have several categories selected at once, here the
  // first two straight from the form file.
  auto& looks = Find<zu::TZuCategoryGroup>("LooksGroup");
  EXPECT_FALSE(looks.GetSingleSelected());
  EXPECT_TRUE(looks.GetCategories()->GetItems(0)->GetSelected());
  EXPECT_TRUE(looks.GetCategories()->GetItems(1)->GetSelected());
}

// The Lists page: a folder's files by kind with their sizes and times, a long section of
// numbered rows, and every column sorts.
TEST_F(GalleryFormTest, TheListsPageShowsAFoldersFilesByKindAndSortsByEveryColumn) {
  namespace fs = std::filesystem;
  const fs::path folder = backendtest::TempPath("gallery-files");
  fs::create_directories(folder / "sub");
  // The two text files differ in size and in name in opposite ways to the order they are written
  // in, so sorting has something to move. The png file adds a second kind.
  std::ofstream(folder / "b.txt") << std::string(3000, 'x');
  std::ofstream(folder / "a.txt") << "small";
  std::ofstream(folder / "c.png") << "png";
  MakeForm(gallery::BuiltInGalleryForm());
  // Set before the form is shown, so the list shows this folder's files.
  form_->SetListedFolder(folder.string());
  form_->Show();
  vcl::Application->ProcessMessages();
  auto& list = Find<zu::TZuListView>("FilesList");
  zu::TZuSections* sections = list.GetSections();
  // One section for folders, one for each of the two extensions and one for the numbered rows.
  ASSERT_EQ(sections->GetCount(), 4);
  EXPECT_EQ(sections->GetItem(0)->GetCaption(), "Folders");
  EXPECT_EQ(sections->GetItem(1)->GetCaption(), ".png files");
  EXPECT_EQ(sections->GetItem(2)->GetCaption(), ".txt files");
  EXPECT_EQ(sections->GetItem(3)->GetItems()->GetCount(), TGalleryForm::kNumberedRows);
  zu::TZuSectionItems* texts = sections->GetItem(2)->GetItems();
  ASSERT_EQ(texts->GetCount(), 2);
  // Reads whatever row is at the index now, so the same call gives another file after the list has
  // been sorted.
  auto sizeOf = [&](vcl::Integer i) { return texts->GetItem(i)->GetSubItem(0); };
  auto nameOf = [&](vcl::Integer i) { return texts->GetItem(i)->GetCaption(); };
  ASSERT_TRUE(form_->ShowPage("Lists"));
  vcl::Application->ProcessMessages();
  zu::TZuSectionsSortManager* sort = list.GetSortManager();
  // Only checks that each column is accepted; the order of the rows is checked for two of them
  // below.
  for (vcl::Integer column = 0; column < 3; ++column) {
    sort->SetColumnIndex(column);
    EXPECT_EQ(sort->GetColumnIndex(), column);
  }
  // Column 0 is the caption, so column 1 is the row's first subitem, the size. The 5 bytes of
  // a.txt show as 1 and the 3000 of b.txt as 3.
  sort->SetColumnIndex(1);
  EXPECT_EQ(sizeOf(0), "1");
  EXPECT_EQ(sizeOf(1), "3");
  sort->SetColumnIndex(0);
  EXPECT_EQ(nameOf(0), "a.txt");
  // Turns the order round on the same column, so b.txt comes first.
  sort->SwitchSortOrder();
  EXPECT_EQ(nameOf(0), "b.txt");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace gallerytest
