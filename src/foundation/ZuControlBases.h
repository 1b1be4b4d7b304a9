#pragma once
// The thin bases of the library's controls. Each adds the published Version string (never
// stored, no effect); the windowed ones add update locking:
//
//   BeginUpdate / EndUpdate brackets nest. The outermost BeginUpdate switches the window's
//   drawing off (WM_SETREDRAW False); the outermost EndUpdate switches it on again and redraws
//   the window with its children at once. A window is made for the bracket when the control
//   can have one; a control that cannot (no parent window yet) only counts.

#include "platform/vcl/controls/CustomControl.h"
#include "platform/vcl/controls/GraphicControl.h"
#include "platform/vcl/controls/WinControl.h"
#include "platform/vcl/stdctrls/Button.h"
#include "platform/vcl/stdctrls/Label.h"

namespace zu {

// The update counter of a windowed control and the window calls at its outermost bracket.
class TZuUpdateLock {
 public:
  void Begin(vcl::TWinControl* Control);
  void End(vcl::TWinControl* Control);
  vcl::Integer GetCount() const { return FCount; }

 private:
  vcl::Integer FCount = 0;
};

class TZuCustomControl : public vcl::TCustomControl {
  ZU_CLASS(TZuCustomControl, vcl::TCustomControl)
  ZU_PUBLISHED_TABLE

  explicit TZuCustomControl(vcl::TComponent* AOwner) : vcl::TCustomControl(AOwner) {}

  void BeginUpdate() { FUpdateLock.Begin(this); }
  void EndUpdate() { FUpdateLock.End(this); }
  vcl::Integer GetUpdateCount() const { return FUpdateLock.GetCount(); }

  const vcl::String& GetVersion() const { return FVersion; }
  void SetVersion(const vcl::String& Value) { FVersion = Value; }

 private:
  TZuUpdateLock FUpdateLock;
  vcl::String FVersion;
};

class TZuWinControl : public vcl::TWinControl {
  ZU_CLASS(TZuWinControl, vcl::TWinControl)
  ZU_PUBLISHED_TABLE

  explicit TZuWinControl(vcl::TComponent* AOwner) : vcl::TWinControl(AOwner) {}

  void BeginUpdate() { FUpdateLock.Begin(this); }
  void EndUpdate() { FUpdateLock.End(this); }
  vcl::Integer GetUpdateCount() const { return FUpdateLock.GetCount(); }

  const vcl::String& GetVersion() const { return FVersion; }
  void SetVersion(const vcl::String& Value) { FVersion = Value; }

 private:
  TZuUpdateLock FUpdateLock;
  vcl::String FVersion;
};

class TZuGraphicControl : public vcl::TGraphicControl {
  ZU_CLASS(TZuGraphicControl, vcl::TGraphicControl)
  ZU_PUBLISHED_TABLE

  explicit TZuGraphicControl(vcl::TComponent* AOwner) : vcl::TGraphicControl(AOwner) {}

  const vcl::String& GetVersion() const { return FVersion; }
  void SetVersion(const vcl::String& Value) { FVersion = Value; }

 private:
  vcl::String FVersion;
};

class TZuLabelControl : public vcl::TCustomLabel {
  ZU_CLASS(TZuLabelControl, vcl::TCustomLabel)
  ZU_PUBLISHED_TABLE

  explicit TZuLabelControl(vcl::TComponent* AOwner) : vcl::TCustomLabel(AOwner) {}

  const vcl::String& GetVersion() const { return FVersion; }
  void SetVersion(const vcl::String& Value) { FVersion = Value; }

 private:
  vcl::String FVersion;
};

class TZuButtonControl : public vcl::TButton {
  ZU_CLASS(TZuButtonControl, vcl::TButton)
  ZU_PUBLISHED_TABLE

  explicit TZuButtonControl(vcl::TComponent* AOwner) : vcl::TButton(AOwner) {}

  const vcl::String& GetVersion() const { return FVersion; }
  void SetVersion(const vcl::String& Value) { FVersion = Value; }

 private:
  vcl::String FVersion;
};

}  // namespace zu
