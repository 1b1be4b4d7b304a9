#pragma once
// TCustomForm and TForm: top-level windows that hold controls, keep the focused control,
// move the focus with Tab and the arrow keys, and can be read from a form file.
//
// A form class loads its own form file in its constructor:
//
//   class TMainForm : public TForm {
//     ZU_CLASS(TMainForm, TForm)
//    public:
//     explicit TMainForm(TComponent* AOwner) : TForm(AOwner) { ReadForm(kMainFormText); }
//   };
//
// OnCreate runs in AfterConstruction, which Application->CreateForm and the class factories
// call; a form made with plain `new` calls it itself.

#include "platform/vcl/controls/ControlCanvas.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};
ZU_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
        poDesktopCenter, poMainFormCenter, poOwnerFormCenter)

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
ZU_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
using TBorderIcons = TSet<TBorderIcon>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
ZU_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
ZU_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)

using TModalResult = Integer;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

using TCloseEvent = TEvent<TCloseAction&>;
using TCloseQueryEvent = TEvent<bool&>;

// The form designer's view of a form; forms run without one.
class IDesignerHook {
 public:
  virtual ~IDesignerHook() = default;
  virtual void Modified() = 0;
};

class TCustomForm : public TWinControl {
  ZU_CLASS(TCustomForm, TWinControl)

  // A form without a form file.
  void Dispatch(TMessage& Message) override;
  explicit TCustomForm(TComponent* AOwner);
  ~TCustomForm() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  // Reads the form's properties and components from form-file text.
  void ReadForm(std::string_view Text, const String& FileName = "form");

  void Show();
  void Hide() { SetVisible(false); }
  // Asks CloseQuery, then OnClose; caHide hides, caFree releases; closing the main form ends
  // the application.
  void Close();
  virtual bool CloseQuery();
  // Runs the message loop until ModalResult is set (or the form is closed) and answers it.
  TModalResult ShowModal();
  // Frees the form once the messages pending for it are handled.
  void Release();

  void SetVisible(bool Value) override;
  void SetFocus() override;
  bool CanFocus() const override;
  // As the root of a form file, also the components the form owns that have no parent
  // (styles, image lists), after its controls.
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

  TWinControl* GetActiveControl() const { return FActiveControl; }
  // Raises EInvalidOperation "Cannot focus a disabled or invisible window" for a control of
  // another form or one that cannot take the focus (unless loading).
  void SetActiveControl(TWinControl* Control);
  void FocusControl(TWinControl* Control);
  // Called by a control's window when it receives the focus; false when the focus moved on
  // again meanwhile.
  bool SetFocusedControl(TWinControl* Control);
  void DefocusControl(TWinControl* Control, bool Removing);
  bool GetActive() const { return FActive; }

  TCanvas* GetCanvas() const { return FCanvas; }
  // With Position poDefault or poDefaultPosOnly the window system chooses the place (a cascade
  // from the work area's top left), with poDefault or poDefaultSizeOnly also the size of a
  // sizeable form; the centring positions centre the form on the screen, the main form or the
  // owning form when it is shown first.
  TPosition GetPosition() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  TFormBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  // The buttons of the title bar. A dialog offers at most its system menu and help, a tool
  // window its system menu; a borderless form none.
  TBorderIcons GetBorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  bool GetKeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool Value) { FKeyPreview = Value; }
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  TWindowState GetWindowState() const { return FWindowState; }
  void SetWindowState(TWindowState Value);
  Integer GetPixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(Integer Value) { FPixelsPerInch = Value; }
  Integer GetTextHeight() const { return FTextHeight; }
  void SetTextHeight(Integer Value) { FTextHeight = Value; }
  bool GetOldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool Value) { FOldCreateOrder = Value; }


  IDesignerHook* GetDesigner() const { return FDesigner; }
  void SetDesigner(IDesignerHook* Value) { FDesigner = Value; }

  TNotifyEvent FOnCreate;
  TNotifyEvent FOnDestroy;
  TNotifyEvent FOnShow;
  TNotifyEvent FOnHide;
  TNotifyEvent FOnPaint;
  TNotifyEvent FOnActivate;
  TNotifyEvent FOnDeactivate;
  TCloseEvent FOnClose;
  TCloseQueryEvent FOnCloseQuery;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void SetClientSize(Integer ClientWidth, Integer ClientHeight) override;
  void PaintWindow(win::HDC DC) override;
  virtual void Paint();
  virtual void DoCreate();
  virtual void DoDestroy();
  virtual void DoShow();
  virtual void DoHide();
  virtual void DoClose(TCloseAction& Action);
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  TComponent* GetChildOwner() override { return this; }

  void WMPaint(TMessage& Message) override;
  void WMSize(TMessage& Message) override;
  void CMShowingChanged(TMessage& Message) override;
  void CMDialogKey(TMessage& Message) override;
  virtual void WMActivate(TMessage& Message);
  virtual void WMClose(TMessage& Message);
  virtual void CMRelease(TMessage& Message);

 private:
  void SetActive(bool Value);
  void SetWindowFocus();
  void ApplyPosition();
  void CenterOn(const TRect& Area);
  bool SizedBySystem() const;

  TWinControl* FActiveControl = nullptr;
  TWinControl* FFocusedControl = nullptr;
  TControlCanvas* FCanvas = nullptr;
  IDesignerHook* FDesigner = nullptr;
  TPosition FPosition = poDesigned;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
  TWindowState FWindowState = wsNormal;
  TModalResult FModalResult = mrNone;
  Integer FPixelsPerInch = 96;
  Integer FTextHeight = 13;
  Integer FFocusCount = 0;
  bool FKeyPreview = false;
  bool FActive = false;
  bool FOldCreateOrder = false;
  bool FPositioned = false;
  bool FHasPendingClientSize = false;
  TSize FPendingClientSize{};
  bool FInModal = false;
};

class TForm : public TCustomForm {
  ZU_CLASS(TForm, TCustomForm)
  ZU_PUBLISHED_TABLE

  explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
};

// The form a control sits on, or nullptr.
TCustomForm* GetParentForm(const TControl* Control);

}  // namespace vcl
