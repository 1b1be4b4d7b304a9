#include "apps/zu-render/FormRenderer.h"

#include "apps/zu-render/RenderError.h"
#include "platform/classes/FormParser.h"
#include "platform/classes/FormReader.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Forms.h"
#include "src/package/ZuPackage10.h"

namespace zurender {
namespace {

using vcl::TCustomForm;

// Checked before anything is created, so the message can point at the root object.
void RequireFormRoot(const vcl::TFormFileObject& root, const std::string& formName) {
  const vcl::TClass cls = vcl::GetClass(root.ClassName);
  if (!cls || cls->InheritsFrom(TCustomForm::StaticClass())) return;  // the reader names it
  throw vcl::EReadError(formName + ":" + std::to_string(root.Pos.Line) + ":" +
                        std::to_string(root.Pos.Column) + ": the root object is a " +
                        root.ClassName + ", which is not a form (TForm or a descendant)");
}

// The client area is what the picture shows. Checked once the file is read and before Loaded,
// which in the designer already makes the form's window.
void RequireDrawableSize(const TCustomForm& form, std::int32_t maxSide) {
  const vcl::Integer width = form.GetClientWidth();
  const vcl::Integer height = form.GetClientHeight();
  if (width <= maxSide && height <= maxSide) return;
  throw RenderError("the form's client area is " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels; zu-render draws forms of up to " +
                    std::to_string(maxSide) + " pixels on each side");
}

// Frees the form however the rendering ends.
class FormLifetime {
 public:
  explicit FormLifetime(TCustomForm* form) : FForm(form) {}
  ~FormLifetime() { FForm->Free(); }
  FormLifetime(const FormLifetime&) = delete;
  FormLifetime& operator=(const FormLifetime&) = delete;

 private:
  TCustomForm* FForm;
};

// The first exception the message loop reports while the form runs; Application would only
// print it and carry on.
class RunFailure {
 public:
  RunFailure() {
    vcl::Application->FOnException = [this](vcl::TObject*, const vcl::Exception& e) {
      if (FMessage.empty()) FMessage = e.Message();
    };
  }
  ~RunFailure() { vcl::Application->FOnException = nullptr; }
  RunFailure(const RunFailure&) = delete;
  RunFailure& operator=(const RunFailure&) = delete;

  void RaiseIfAny() const {
    if (!FMessage.empty()) throw RenderError("while the form ran: " + FMessage);
  }

 private:
  vcl::String FMessage;
};

}  // namespace

FormRenderer::FormRenderer() {
  win::backend::Install(&FBackend);
  zu::InitializePackage();
  vcl::InitFormsUnit();
}

FormRenderer::~FormRenderer() {
  vcl::DoneFormsUnit();
  win::backend::Install(nullptr);
}

std::vector<std::uint8_t> FormRenderer::Render(std::string_view text, const std::string& formName,
                                               const RenderSettings& settings) {
  vcl::TFormReadOptions options;
  options.Designing = settings.Design;
  options.BeforeLoaded = [&settings](vcl::TComponent* root) {
    RequireDrawableSize(*static_cast<TCustomForm*>(root), settings.MaxSide);
  };
  const vcl::TFormFileObject tree = vcl::ParseFormFile(text, formName, options.Limits);
  RequireFormRoot(tree, formName);
  auto* form = static_cast<TCustomForm*>(
      vcl::ReadComponentFromTree(tree, formName, nullptr, vcl::Application, options));
  FormLifetime lifetime(form);

  RunFailure failure;
  form->Show();
  vcl::Application->ProcessMessages();
  if (settings.TicksMs) {
    FBackend.GetClock().Advance(*settings.TicksMs);
    vcl::Application->ProcessMessages();
  }
  failure.RaiseIfAny();

  std::vector<std::uint8_t> png = FBackend.EncodePng(form->GetHandle());
  if (png.empty()) {
    throw RenderError("the form's client area is empty (" + std::to_string(form->GetClientWidth()) +
                      " x " + std::to_string(form->GetClientHeight()) + " pixels)");
  }
  return png;
}

}  // namespace zurender
