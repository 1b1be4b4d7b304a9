/*
 * Runs the gallery's form: a window timer sets off samples, and the form passes the results to the
 * displays it finds among its components. Controls are looked up by type or name at the time of
 * use, so a form file may leave them out and the step concerned is skipped. DoShow fills the list,
 * starts the timer and takes the first samples; from then on Dispatch turns each tick into
 * SampleLoad and SampleMemory. FLoad and FMemory hold the latest readings for the displays and
 * captions.
 */
#include "apps/gallery/GalleryForm.h"

#include <algorithm>

#include "apps/gallery/FolderListing.h"
#include "apps/gallery/GalleryIcons.h"
#include "platform/rtl/FormatFloat.h"
#include "apps/gallery/ThemedXPStyle.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/StringUtils.h"
#include "platform/user/Timers.h"
#include "platform/user/WinUser.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/extctrls/Panel.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/SpeedButton.h"
#include "src/charts/ZuGrid.h"
#include "src/charts/ZuPie.h"
#include "src/charts/ZuSimpleGrid.h"
#include "src/png/ZuPngImageList.h"
#include "src/png/ZuPngSpeedButton.h"
#include "src/panels/ZuGroup.h"
#include "src/text/ZuSmoothLabel.h"

namespace gallery {
namespace {

constexpr win::UINT_PTR kSampleTimer = 1;

void ShowOnMeter(zu::TZuSimpleGrid& meter, const ProcessorLoad& load) {
  meter.RepaintGrid(vcl::Cardinal(load.Of(meter.GetTag())));
}

void ShowOnGraph(zu::TZuGrid& graph, const ProcessorLoad& load) {
  zu::TZuGridValues* series = graph.GetGraphs();
  for (vcl::Integer i = 0; i < series->GetCount(); ++i) {
    zu::TZuGridValue* value = series->GetItem(i);
    const LoadSource source = ParseLoadSource(value->GetValueName()).value_or(kTotalLoad);
    value->SetDynamicValue(load.Of(source));
  }
  // Repainted once, after every series has its new value, so that the series of one graph belong
  // to the same sample.
  graph.RepaintGrid();
}

// Memory amounts arrive in KiB: 6291456 / 1048576 gives 6.0, shown as "6.0 GB".
constexpr double kKibPerGib = 1024.0 * 1024.0;

void ShowOnPie(zu::TZuPie& pie, const MemorySample& memory) {
  zu::TZuPieValues* values = pie.GetValues();
  values->BeginUpdate();
  for (vcl::Integer i = 0; i < values->GetCount(); ++i) {
    zu::TZuPieValue* value = values->GetItem(i);
    // The caption is the key by which the next sample finds this slice again, so the readable text
    // with the amount goes into the legend and the caption stays unchanged.
    const std::optional<MemoryKind> kind = ParseMemoryKind(value->GetCaption());
    if (!kind) continue;
    const double gib = double(memory.Of(*kind)) / kKibPerGib;
    value->SetValue(gib);
    value->SetLegend(value->GetCaption() + " " + vcl::FormatFloat("0.0", gib) + " GB");
  }
  values->EndUpdate();
}

constexpr const char* kNoSliceCaption = "Point at a slice to name it";

constexpr vcl::Integer kIconSize = 24;

vcl::String ClickCaption(int clicks) {
  if (clicks == 1) return "Clicked once";
  return "Clicked " + vcl::IntToStr(clicks) + " times";
}

}  // namespace

TGalleryForm::TGalleryForm(vcl::TComponent* AOwner, std::string_view FormText,
                           const vcl::String& FileName, std::string StatPath,
                           std::string MemInfoPath)
    : vcl::TForm(AOwner), FLoad(std::move(StatPath)), FMemory(std::move(MemInfoPath)) {
  // FLoad and FMemory are already constructed here, so anything that reading the form sets off can
  // use them.
  ReadForm(FormText, FileName);
}

TGalleryForm::TGalleryForm(vcl::TComponent* AOwner)
    : vcl::TForm(AOwner), FLoad(std::string("/proc/stat")) {}

void TGalleryForm::BeforeDestruction() {
  // In the VCL, asking for the handle creates a missing window, hence the check first. The timer
  // stops before the inherited teardown so that no tick is aimed at a form being destroyed.
  if (HandleAllocated()) win::KillTimer(GetHandle(), kSampleTimer);
  inherited::BeforeDestruction();
}

void TGalleryForm::SetSampleInterval(vcl::Cardinal Value) {
  // Raised before the comparison, so the field holds the period that is really used; the load
  // caption and the headless run's clock both read it. A value of 0 becomes the minimum.
  if (Value < win::USER_TIMER_MINIMUM) Value = win::USER_TIMER_MINIMUM;
  if (Value == FSampleInterval) return;
  FSampleInterval = Value;
  // Without a window there is no timer to change: the new value waits in the field until DoShow
  // starts sampling.
  if (HandleAllocated()) StartSampling();
  ShowLoadCaption();
}

void TGalleryForm::SampleLoad() {
  // One reading serves all displays. The load is measured between two samples, so a reading for
  // each display would leave the later ones with almost no time span.
  FLoad.Sample();
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    vcl::TComponent* component = GetComponent(i);
    if (auto* meter = dynamic_cast<zu::TZuSimpleGrid*>(component)) ShowOnMeter(*meter, FLoad);
    if (auto* graph = dynamic_cast<zu::TZuGrid*>(component)) ShowOnGraph(*graph, FLoad);
  }
  ShowLoadCaption();
}

void TGalleryForm::SampleMemory() {
  FMemory.Sample();
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    if (auto* pie = dynamic_cast<zu::TZuPie*>(GetComponent(i))) ShowOnPie(*pie, FMemory.Last());
  }
}

bool TGalleryForm::ShowPage(std::string_view NameOrCaption) {
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    auto* sheet = dynamic_cast<vcl::TTabSheet*>(GetComponent(i));
    // A sheet outside a page control cannot be made active, so it is passed over, although
    // PageCaptions still lists it.
    if (!sheet || !sheet->GetPageControl()) continue;
    // Name and caption are tested together for each sheet, so the first match in component order
    // wins, even if a later sheet's name fits as well.
    if (vcl::SameText(sheet->GetName(), NameOrCaption) ||
        vcl::SameText(sheet->GetCaption(), NameOrCaption)) {
      sheet->GetPageControl()->SetActivePage(sheet);
      return true;
    }
  }
  return false;
}

std::vector<vcl::String> TGalleryForm::PageCaptions() const {
  std::vector<vcl::String> captions;
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    if (auto* sheet = dynamic_cast<vcl::TTabSheet*>(GetComponent(i)))
      captions.push_back(sheet->GetCaption());
  }
  return captions;
}

void TGalleryForm::ClickButtonClick(vcl::TObject*) {
  ++FClicks;
  if (auto* label = dynamic_cast<vcl::TLabel*>(FindComponent("ClickLabel")))
    label->SetCaption(ClickCaption(FClicks));
}

void TGalleryForm::IntervalButtonClick(vcl::TObject* Sender) {
  // A Tag below the timer's minimum, 0 for example, is raised by SetSampleInterval.
  if (auto* component = dynamic_cast<vcl::TComponent*>(Sender))
    SetSampleInterval(vcl::Cardinal(component->GetTag()));
}

void TGalleryForm::ShadowButtonClick(vcl::TObject* Sender) {
  auto* button = dynamic_cast<vcl::TSpeedButton*>(Sender);
  if (!button) return;
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    if (auto* label = dynamic_cast<zu::TZuSmoothLabel*>(GetComponent(i)))
      label->SetShadow(button->GetDown());
  }
}

void TGalleryForm::MarkupLinkClick(vcl::TObject*, vcl::Integer, const vcl::String&,
                                   const vcl::String& LinkHref) {
  constexpr std::string_view kPageLink = "gallery:";
  // "gallery:Charts" leaves "Charts" after the eight-character prefix. The result of ShowPage is
  // ignored, so a link to an unknown page leaves the current one in place.
  if (LinkHref.starts_with(kPageLink))
    ShowPage(std::string_view(LinkHref).substr(kPageLink.size()));
}

vcl::Integer TGalleryForm::SamplesToFillGraphs() const {
  vcl::Integer samples = 0;
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    auto* graph = dynamic_cast<zu::TZuGrid*>(GetComponent(i));
    // A graph that does not move has no history to fill, and a delta of 0 would divide by zero.
    if (!graph || graph->GetMoveDelta() <= 0) continue;
    // The extra sample covers the remainder of the division: a graph 200 wide that moves 6 a
    // sample needs 200 / 6 + 1 = 34.
    samples = std::max(samples, graph->GetWidth() / graph->GetMoveDelta() + 1);
  }
  return samples;
}

void TGalleryForm::CategoryClick(vcl::TObject* Sender, zu::TZuCategoryGroupItem* Category) {
  auto* group = dynamic_cast<vcl::TControl*>(Sender);
  if (!group || !group->GetParent()) return;
  vcl::TWinControl* page = group->GetParent();
  for (vcl::Integer i = 0; i < page->GetControlCount(); ++i) {
    // Every panel directly on the same parent is set, not just the matching one, so the panel
    // shown before disappears. Panels nested deeper are not touched.
    if (auto* panel = dynamic_cast<vcl::TPanel*>(page->GetControl(i)))
      panel->SetVisible(panel->GetTag() == Category->GetTag());
  }
}

void TGalleryForm::PieSectorEnter(vcl::TObject* Sender, zu::TZuPieValue* Section) {
  auto* label = dynamic_cast<vcl::TLabel*>(FindComponent("PieHoverLabel"));
  auto* pie = dynamic_cast<zu::TZuPie*>(Sender);
  if (!label || !pie || !Section) return;
  const double total = double(pie->GetValuesTotal());
  // A slice of 4 in a total of 16 gives 25, shown as "4.00 GB, 25 % of the memory". A pie without
  // values gives 0 instead of a division by zero.
  const double share = total > 0 ? Section->GetValue() * 100 / total : 0;
  label->SetCaption(Section->GetCaption() + ": " + vcl::FormatFloat("0.00", Section->GetValue()) +
                    " GB, " + vcl::FormatFloat("0", share) + " % of the memory");
}

void TGalleryForm::PieSectorLeave(vcl::TObject*, zu::TZuPieValue*) {
  if (auto* label = dynamic_cast<vcl::TLabel*>(FindComponent("PieHoverLabel")))
    label->SetCaption(kNoSliceCaption);
}

void TGalleryForm::PanelItemClick(vcl::TObject* Sender, zu::TZuPanelItem* Item) {
  auto* panel = dynamic_cast<vcl::TControl*>(Sender);
  auto* label = dynamic_cast<vcl::TLabel*>(FindComponent("PanelClickLabel"));
  if (!panel || !Item || !label) return;
  label->SetCaption("You clicked '" + Item->GetCaption() + "' in '" + panel->GetCaption() + "'");
}

void TGalleryForm::Dispatch(vcl::TMessage& Message) {
  // The timer's number is checked too, so ticks of other timers on this window still reach the
  // inherited handling. The form's own tick ends here.
  if (Message.Msg == win::WM_TIMER && Message.WParam == kSampleTimer) {
    SampleLoad();
    SampleMemory();
    return;
  }
  inherited::Dispatch(Message);
}

void TGalleryForm::Loaded() {
  inherited::Loaded();
  DrawIcons();
  auto* group = dynamic_cast<zu::TZuGroup*>(FindComponent("ThemedGroup"));
  // A style that the form file has already given the group is kept.
  if (!group || group->GetCustomStyle()) return;
  // The form is the style's owner and frees it along with its other components.
  auto* style = new TGalleryThemedXPStyle(this);
  style->SetName("ThemedStyle");
  group->SetCustomStyle(style);
}

void TGalleryForm::DrawIcons() {
  // Works in two passes: the first draws the pictures into the collections, the second hands them
  // to the buttons, which must therefore come after all drawing. The first collection found serves
  // the buttons, whether or not it holds gallery icons.
  zu::TZuPngImageCollection* first = nullptr;
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    auto* collection = dynamic_cast<zu::TZuPngImageCollection*>(GetComponent(i));
    if (!collection) continue;
    if (!first) first = collection;
    zu::TZuPngImageCollectionItems* items = collection->GetItems();
    items->BeginUpdate();
    for (vcl::Integer k = 0; k < items->GetCount(); ++k) {
      // Items with other names keep the picture they came with.
      if (!IsGalleryIcon(items->GetItem(k)->GetName())) continue;
      vcl::TPNGObject icon;
      DrawGalleryIcon(items->GetItem(k)->GetName(), kIconSize, icon);
      items->GetItem(k)->SetPngImage(&icon);
    }
    items->EndUpdate();
  }
  if (!first) return;
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    auto* button = dynamic_cast<zu::TZuPngSpeedButton*>(GetComponent(i));
    // The -1 stands for a component that is not such a button, so the range check below also
    // guards the null pointer. A negative or too large Tag leaves the button's picture alone; the
    // default Tag of 0 selects the first item.
    const vcl::Integer index = button ? button->GetTag() : -1;
    if (index >= 0 && index < first->GetItems()->GetCount())
      button->SetPngImage(first->GetItems()->GetItem(index)->GetPngImage());
  }
}

void TGalleryForm::DoShow() {
  FillLists();
  StartSampling();
  // The first sample gives the load since boot; the timer's samples give it between samples.
  SampleLoad();
  SampleMemory();
  // Comes last, so that an OnShow handler finds the lists filled and the displays showing values.
  inherited::DoShow();
}

void TGalleryForm::FillLists() {
  auto* list = dynamic_cast<zu::TZuListView*>(FindComponent("FilesList"));
  // Sections that are already there mean an earlier showing or the form file filled the list.
  // Showing the form again therefore neither reads the folder again nor doubles the numbered rows.
  if (!list || list->GetSections()->GetCount() > 0) return;
  ListFolder(*list, FListedFolder);
  AddNumberedRows(*list, kNumberedRows);
}

void TGalleryForm::StartSampling() {
  // With no callback, the ticks arrive as WM_TIMER messages, which Dispatch picks out. Setting a
  // timer with the same window and number replaces the running one, so a changed interval needs no
  // KillTimer first.
  win::SetTimer(GetHandle(), kSampleTimer, FSampleInterval, nullptr);
}

void TGalleryForm::ShowLoadCaption() {
  auto* label = dynamic_cast<vcl::TLabel*>(FindComponent("LoadLabel"));
  if (!label) return;
  // Uses the last reading rather than taking a new one, so changing the interval can refresh the
  // text without cutting the current measuring span short.
  label->SetCaption("Processor load " + vcl::IntToStr(FLoad.Last().total) + " % on " +
                    vcl::IntToStr(FLoad.CoreCount()) + " cores, sampled every " +
                    vcl::IntToStr(FSampleInterval) + " ms");
}

// clang-format off
ZU_PUBLISHED_BEGIN(TGalleryForm)
  ZU_PUBLISHED_METHOD(ClickButtonClick);
  // Form files name their event handlers as text and this table is where the names are found, so a
  // renamed handler has to be changed in the form files too.
  ZU_PUBLISHED_METHOD(IntervalButtonClick);
  ZU_PUBLISHED_METHOD(ShadowButtonClick);
  ZU_PUBLISHED_METHOD(MarkupLinkClick);
  ZU_PUBLISHED_METHOD(CategoryClick);
  ZU_PUBLISHED_METHOD(PieSectorEnter);
  ZU_PUBLISHED_METHOD(PieSectorLeave);
  ZU_PUBLISHED_METHOD(PanelItemClick);
ZU_PUBLISHED_END
// clang-format on

}  // namespace gallery
