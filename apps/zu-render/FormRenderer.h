#pragma once
// Turns form-file text into the picture of the form's client area.
//
// A FormRenderer installs its own headless backend and starts the framework (the package's
// classes, Application and Screen) for as long as it lives; only one may live at a time. Each
// Render reads the form with Application as its owner, shows it, lets the message loop settle,
// optionally moves the manual clock on (firing the timers that fall due on the way, in order)
// and settles again, then encodes the client area as an 8-bit RGB PNG and frees the form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"

namespace zurender {

struct RenderSettings {
  // Read the form for design: csDesigning on every component.
  bool Design = false;
  bool Picture = true;    // encode the client area as PNG
  bool FormText = false;  // write the form back as text
  std::optional<std::uint32_t> TicksMs;
  // Forms whose client area is larger are refused rather than drawn: every pixel is kept several
  // times over.
  std::int32_t MaxSide = 8192;
};

struct RenderResult {
  std::vector<std::uint8_t> Png;
  std::string FormText;
  // What the previewer did to show a form of an application, one line each: a root class read
  // as a TForm, the event handlers left unbound.
  std::vector<std::string> Notes;
};

class FormRenderer {
 public:
  FormRenderer();
  ~FormRenderer();
  FormRenderer(const FormRenderer&) = delete;
  FormRenderer& operator=(const FormRenderer&) = delete;

  // Form-file errors raise the reader's exceptions, whose messages start with
  // "formName:line:column:"; a root object that is not a form raises EReadError at its position;
  // a client area wider or taller than settings.MaxSide (checked before any window is made, also
  // for the designer), an exception raised while the form runs (painting, timers) and an empty
  // client area raise RenderError. A root class that is not registered is read as a TForm, and
  // events naming handlers the form class does not publish keep their names; both are reported
  // in the notes.
  RenderResult Render(std::string_view text, const std::string& formName,
                      const RenderSettings& settings);

  win::backend::HeadlessBackend& Backend() { return FBackend; }

 private:
  win::backend::HeadlessBackend FBackend;
};

}  // namespace zurender
