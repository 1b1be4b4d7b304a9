// zu-hello: a form of its own, described by form text, in a real window when there is a display
// (headless without one: it then writes hello.png and ends).

#include <cstdio>

#include "platform/backend/DefaultBackend.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/vcl/forms/Forms.h"
#include "src/charts/ZuSimpleGrid.h"
#include "src/package/ZuPackage10.h"

namespace {

constexpr const char* kMainFormText = R"(object MainForm: TForm
  Caption = 'Hello'
  ClientWidth = 320
  ClientHeight = 120
  object Meter: TZuSimpleGrid
    Left = 8
    Top = 8
    Width = 40
    Height = 104
  end
  object Greeting: TZuLabel
    Left = 64
    Top = 16
    Caption = '<b>Hello</b> from a <font color="clNavy">form file</font>'
    Quality = smMMXSmoothing4x
  end
end
)";

class TMainForm : public vcl::TForm {
 public:
  explicit TMainForm(vcl::TComponent* AOwner) : TForm(AOwner) { ReadForm(kMainFormText); }
};

}  // namespace

int main() {
  win::backend::Backend& backend = win::backend::InstallDefault();
  zu::InitializePackage();
  TMainForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->Show();
  vcl::Application->ProcessMessages();
  // At run time a meter shows a value when it is given one.
  static_cast<zu::TZuSimpleGrid*>(form->FindComponent("Meter"))->RepaintGrid(40);
  if (backend.HasDisplay()) {
    vcl::Application->Run();
  } else {
    vcl::Application->ProcessMessages();
    auto& headless = static_cast<win::backend::HeadlessBackend&>(backend);
    headless.SavePng(form->GetHandle(), "hello.png");
    std::printf("zu-hello: no display in use; the form was written to hello.png\n");
  }
  zu::FinalizePackage();
  return 0;
}
