#include "apps/zu-render/FormRenderer.h"

#include "apps/zu-render/RenderError.h"
#include "apps/zu-render/StandIns.h"
#include "platform/classes/FormParser.h"
#include "platform/classes/FormPrinter.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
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

// One line for all of them: "form.dfm: 2 event handlers left unbound (...): A.OnClick =
// ButtonClick, ...".
std::string UnboundHandlersNote(const std::string& formName,
                                const std::vector<vcl::TUnresolvedMethod>& unresolved) {
  std::string line = formName + ": " + std::to_string(unresolved.size()) + " event handler" +
                     (unresolved.size() == 1 ? "" : "s") +
                     " left unbound (the previewer does not have the application's code): ";
  for (std::size_t i = 0; i < unresolved.size(); ++i) {
    line += (i ? ", " : "") + unresolved[i].Property + " = " + unresolved[i].Handler;
  }
  return line;
}

// The form as text, with the classes the file named.
std::string FormTextOf(TCustomForm* form, const StandIns& standIns) {
  const vcl::String written = vcl::WriteComponentToText(form);
  if (!standIns.Any()) return written;
  vcl::TFormFileObject tree = vcl::ParseFormFile(written, "");
  RestoreClassNames(tree, standIns);
  return vcl::PrintFormFile(tree);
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

RenderResult FormRenderer::Render(std::string_view text, const std::string& formName,
                                  const RenderSettings& settings) {
  RenderResult result;
  std::vector<vcl::TUnresolvedMethod> unresolved;
  vcl::TFormReadOptions options;
  options.Designing = settings.Design;
  options.UnresolvedMethods = &unresolved;
  // A picture's size is checked before any window is made; the form text alone needs none.
  if (settings.Picture) {
    options.BeforeLoaded = [&settings](vcl::TComponent* root) {
      RequireDrawableSize(*static_cast<TCustomForm*>(root), settings.MaxSide);
    };
  }
  vcl::TFormFileObject tree = vcl::ParseFormFile(text, formName, options.Limits);
  const StandIns standIns = ReplaceUnknownClasses(tree);
  result.Notes = StandInNotes(formName, standIns);
  RequireFormRoot(tree, formName);
  auto* form = static_cast<TCustomForm*>(
      vcl::ReadComponentFromTree(tree, formName, nullptr, vcl::Application, options));
  FormLifetime lifetime(form);
  if (!unresolved.empty()) result.Notes.push_back(UnboundHandlersNote(formName, unresolved));
  if (settings.FormText) result.FormText = FormTextOf(form, standIns);
  if (!settings.Picture) return result;

  RunFailure failure;
  form->Show();
  vcl::Application->ProcessMessages();
  if (settings.TicksMs) {
    FBackend.GetClock().Advance(*settings.TicksMs);
    vcl::Application->ProcessMessages();
  }
  failure.RaiseIfAny();

  result.Png = FBackend.EncodePng(form->GetHandle());
  if (result.Png.empty()) {
    const win::backend::WindowPicture* picture = FBackend.Picture(form->GetHandle());
    if (picture && !picture->refusal.empty()) throw RenderError(picture->refusal);
    throw RenderError("the form's client area is empty (" + std::to_string(form->GetClientWidth()) +
                      " x " + std::to_string(form->GetClientHeight()) + " pixels)");
  }
  return result;
}

}  // namespace zurender
