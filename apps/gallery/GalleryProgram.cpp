/*
 * Carries one run of the gallery from parsed options to an exit code: 0 when it did what was
 * asked, 1 when the form file, the page or the picture fails. RunGallery reads the form's text
 * before it installs a backend, so an unreadable file ends the run early. It then starts the
 * package, builds the form, and hands over to RenderHeadless or to the application's message loop.
 */
#include "apps/gallery/GalleryProgram.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "apps/gallery/GalleryClasses.h"
#include "apps/gallery/GalleryForm.h"
#include "apps/gallery/GalleryFormText.h"
#include "platform/backend/DefaultBackend.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/vcl/forms/Application.h"
#include "src/package/ZuPackage10.h"

namespace gallery {
namespace {

struct FormSource {
  std::string Text;
  std::string Name;
};

std::optional<FormSource> LoadFormSource(const GalleryOptions& options) {
  if (!options.FormFile) return FormSource{std::string(BuiltInGalleryForm()), kBuiltInFormName};
  // Binary mode passes the file's bytes on unchanged.
  std::ifstream file(*options.FormFile, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return FormSource{text.str(), *options.FormFile};
}

// Starts the package for as long as it lives.
class PackageLifetime {
 public:
  PackageLifetime() {
    zu::InitializePackage();
    RegisterGalleryClasses();
  }
  ~PackageLifetime() { zu::FinalizePackage(); }
  // A copy would finalize the package a second time when it is destroyed.
  PackageLifetime(const PackageLifetime&) = delete;
  PackageLifetime& operator=(const PackageLifetime&) = delete;
};

std::string JoinCaptions(const std::vector<vcl::String>& captions) {
  std::string joined;
  for (const vcl::String& caption : captions) joined += (joined.empty() ? "" : ", ") + caption;
  return joined;
}

int RenderHeadless(TGalleryForm& form, win::backend::HeadlessBackend& headless,
                   const GalleryOptions& options, std::FILE* output, std::FILE* errors) {
  form.Show();
  // Handles what showing the form has queued before the clock starts to move.
  vcl::Application->ProcessMessages();
  // Runs longer than the usual count when the widest graph needs more samples to fill its width.
  const int samples = std::max<int>(kHeadlessSamples, form.SamplesToFillGraphs());
  for (int i = 0; i < samples; ++i) {
    // The load comes from the machine's real counters, so real time has to pass between samples;
    // the headless clock alone would not change them.
    std::this_thread::sleep_for(std::chrono::milliseconds(kHeadlessPauseMs));
    // Moving the clock by one interval makes the sample timer due, and processing messages then
    // delivers the tick to the form.
    headless.GetClock().Advance(form.GetSampleInterval());
    vcl::Application->ProcessMessages();
  }
  if (!headless.SavePng(form.GetHandle(), options.Output)) {
    std::fprintf(errors, "zu-gallery: cannot write %s\n", options.Output.c_str());
    return 1;
  }
  std::fprintf(output, "zu-gallery: no display in use; the gallery (%d x %d) was written to %s\n",
               form.GetClientWidth(), form.GetClientHeight(), options.Output.c_str());
  return 0;
}

}  // namespace

int RunGallery(const GalleryOptions& options, std::FILE* output, std::FILE* errors) {
  if (options.Help) {
    std::fputs(GalleryUsage().c_str(), output);
    return 0;
  }
  const std::optional<FormSource> source = LoadFormSource(options);
  if (!source) {
    std::fprintf(errors, "zu-gallery: cannot read %s\n", options.FormFile->c_str());
    return 1;
  }

  win::backend::Backend& backend = win::backend::InstallDefault();
  // Must exist before the form, whose file names classes registered here. Its destructor finalizes
  // the package on each return below.
  PackageLifetime package;
  TGalleryForm* form = nullptr;
  try {
    form = new TGalleryForm(vcl::Application, source->Text, source->Name);
    // Delphi calls this by itself after construction; in C++ it needs an explicit call, made once
    // the object is complete. The application owns the form, so nothing here deletes it.
    form->AfterConstruction();
  } catch (const vcl::Exception& e) {
    std::fprintf(errors, "zu-gallery: %s\n", e.Message().c_str());
    return 1;
  }
  // Has to be set before the form is shown, because the folder is read at the first showing.
  if (options.Folder) form->SetListedFolder(*options.Folder);
  if (options.ListPages) {
    for (const std::string& caption : form->PageCaptions())
      std::fprintf(output, "%s\n", caption.c_str());
    return 0;
  }
  if (options.Page && !form->ShowPage(*options.Page)) {
    std::fprintf(errors, "zu-gallery: the form has no page %s; its pages are %s\n",
                 options.Page->c_str(), JoinCaptions(form->PageCaptions()).c_str());
    return 1;
  }

  // The kind of backend installed decides between writing a picture and opening a window.
  if (auto* headless = dynamic_cast<win::backend::HeadlessBackend*>(&backend))
    return RenderHeadless(*form, *headless, options, output, errors);
  vcl::Application->SetMainForm(form);
  vcl::Application->Run();
  return 0;
}

}  // namespace gallery
