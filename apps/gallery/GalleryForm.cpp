#include "apps/gallery/GalleryForm.h"

#include "apps/gallery/ThemedXPStyle.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/StringUtils.h"
#include "platform/user/Timers.h"
#include "platform/user/WinUser.h"
#include "platform/vcl/comctrls/PageControl.h"
#include "platform/vcl/stdctrls/Label.h"
#include "platform/vcl/stdctrls/SpeedButton.h"
#include "src/charts/ZuGrid.h"
#include "src/charts/ZuSimpleGrid.h"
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
  graph.RepaintGrid();
}

vcl::String ClickCaption(int clicks) {
  if (clicks == 1) return "Clicked once";
  return "Clicked " + vcl::IntToStr(clicks) + " times";
}

}  // namespace

TGalleryForm::TGalleryForm(vcl::TComponent* AOwner, std::string_view FormText,
                           const vcl::String& FileName, std::string StatPath)
    : vcl::TForm(AOwner), FLoad(std::move(StatPath)) {
  ReadForm(FormText, FileName);
}

TGalleryForm::TGalleryForm(vcl::TComponent* AOwner)
    : vcl::TForm(AOwner), FLoad(std::string("/proc/stat")) {}

void TGalleryForm::BeforeDestruction() {
  if (HandleAllocated()) win::KillTimer(GetHandle(), kSampleTimer);
  inherited::BeforeDestruction();
}

void TGalleryForm::SetSampleInterval(vcl::Cardinal Value) {
  if (Value < win::USER_TIMER_MINIMUM) Value = win::USER_TIMER_MINIMUM;
  if (Value == FSampleInterval) return;
  FSampleInterval = Value;
  if (HandleAllocated()) StartSampling();
  ShowLoadCaption();
}

void TGalleryForm::SampleLoad() {
  FLoad.Sample();
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    vcl::TComponent* component = GetComponent(i);
    if (auto* meter = dynamic_cast<zu::TZuSimpleGrid*>(component)) ShowOnMeter(*meter, FLoad);
    if (auto* graph = dynamic_cast<zu::TZuGrid*>(component)) ShowOnGraph(*graph, FLoad);
  }
  ShowLoadCaption();
}

bool TGalleryForm::ShowPage(std::string_view NameOrCaption) {
  for (vcl::Integer i = 0; i < GetComponentCount(); ++i) {
    auto* sheet = dynamic_cast<vcl::TTabSheet*>(GetComponent(i));
    if (!sheet || !sheet->GetPageControl()) continue;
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

void TGalleryForm::PanelItemClick(vcl::TObject* Sender, zu::TZuPanelItem* Item) {
  auto* panel = dynamic_cast<vcl::TControl*>(Sender);
  auto* label = dynamic_cast<vcl::TLabel*>(FindComponent("PanelClickLabel"));
  if (!panel || !Item || !label) return;
  label->SetCaption("You clicked '" + Item->GetCaption() + "' in '" + panel->GetCaption() + "'");
}

void TGalleryForm::Dispatch(vcl::TMessage& Message) {
  if (Message.Msg == win::WM_TIMER && Message.WParam == kSampleTimer) {
    SampleLoad();
    return;
  }
  inherited::Dispatch(Message);
}

void TGalleryForm::Loaded() {
  inherited::Loaded();
  auto* group = dynamic_cast<zu::TZuGroup*>(FindComponent("ThemedGroup"));
  if (!group || group->GetCustomStyle()) return;
  auto* style = new TGalleryThemedXPStyle(this);
  style->SetName("ThemedStyle");
  group->SetCustomStyle(style);
}

void TGalleryForm::DoShow() {
  StartSampling();
  // The first sample gives the load since boot; the timer's samples give it between samples.
  SampleLoad();
  inherited::DoShow();
}

void TGalleryForm::StartSampling() {
  win::SetTimer(GetHandle(), kSampleTimer, FSampleInterval, nullptr);
}

void TGalleryForm::ShowLoadCaption() {
  auto* label = dynamic_cast<vcl::TLabel*>(FindComponent("LoadLabel"));
  if (!label) return;
  label->SetCaption("Processor load " + vcl::IntToStr(FLoad.Last().total) + " % on " +
                    vcl::IntToStr(FLoad.CoreCount()) + " cores, sampled every " +
                    vcl::IntToStr(FSampleInterval) + " ms");
}

// clang-format off
ZU_PUBLISHED_BEGIN(TGalleryForm)
  ZU_PUBLISHED_METHOD(ClickButtonClick);
  ZU_PUBLISHED_METHOD(IntervalButtonClick);
  ZU_PUBLISHED_METHOD(ShadowButtonClick);
  ZU_PUBLISHED_METHOD(PanelItemClick);
ZU_PUBLISHED_END
// clang-format on

}  // namespace gallery
