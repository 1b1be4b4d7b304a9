// Lays arbitrary bytes out as the caption of a markup label and paints it. The first byte picks
// word wrap, the shadow, the quality, the label type and the alignment; the rest is the
// caption. No input may fail, and what the layout records must stay inside the inner text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Forms.h"
#include "platform/vcl/stdctrls/StdCtrlsUnit.h"
#include "src/foundation/ZuCommon.h"
#include "src/text/ZuLabel.h"

namespace {

struct Stage {
  win::backend::HeadlessBackend backend;
  vcl::TForm* form = nullptr;
  zu::TZuLabel* label = nullptr;

  Stage() {
    win::backend::Install(&backend);
    vcl::InitFormsUnit();
    vcl::InitStdCtrlsUnit();
    zu::RegisterZuCommonClasses();
    zu::RegisterLabelClasses();
    form = new vcl::TForm(vcl::Application);
    form->AfterConstruction();
    form->SetBounds(0, 0, 320, 200);
    form->Show();
    label = new zu::TZuLabel(form);
    label->SetParent(form);
  }
};

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckLayout(const zu::TZuLabel& label) {
  const vcl::Integer length = vcl::Integer(label.GetInnerText().size());
  const zu::TLinkList& links = label.GetLinkList();
  for (vcl::Integer i = 0; i < links.GetCount(); ++i) {
    const zu::TLink* link = links.GetItem(i);
    Check(link->Index == i);
    Check(link->Start >= 1 && link->Start <= link->End && link->End <= length + 1);
    Check(link->GetItemCount() >= 1);
  }
  const zu::TColorEntries& entries = label.GetColorEntries();
  for (vcl::Integer i = 0; i < entries.GetCount(); ++i)
    Check(entries.GetItem(i).Start >= 1 && entries.GetItem(i).Start <= length + 1);
}

}  // namespace

// Fontconfig keeps what it found for a face pattern allocated until the process ends; the leak
// checker is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Stage stage;
  if (size == 0) return 0;
  const std::uint8_t options = data[0];
  zu::TZuLabel* label = stage.label;
  label->SetWordWrap((options & 0x01) != 0);
  label->SetShadow((options & 0x02) != 0);
  label->SetQuality(zu::TZuSmoothingMode((options >> 2) & 0x03));
  label->SetLabelType((options & 0x10) ? zu::ltLink : zu::ltFormated);
  label->SetAllowLinkFormatting((options & 0x20) != 0);
  label->SetAlignment(vcl::TAlignment(((options >> 6) & 0x03) % 3));
  label->SetCaption(vcl::String(reinterpret_cast<const char*>(data + 1), size - 1));
  stage.form->Repaint();
  vcl::Application->ProcessMessages();
  CheckLayout(*label);
  return 0;
}
