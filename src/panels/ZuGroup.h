#pragma once
// TZuGroup: a scrolling container that stacks panels one below the other, with a margin around
// and between them, behind a background of a vertical gradient or a picture, and hands its
// style to every panel it holds.
//
// When a panel's height changes, the group moves the controls below it by the same amount. While
// panels animate, each step only moves; the group sizes all panels again when the last one stops.
// The background is built once per size or style change and copied on every erase and paint; the
// panel bodies blend it while they fade.

#include <vector>

#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/ImgList.h"
#include "src/foundation/ZuItemContainer.h"
#include "src/foundation/ZuScrollWindow.h"
#include "src/panels/ZuPanel.h"
#include "src/panels/ZuPanelStyles.h"

namespace zu {

class TZuGroup;

using TZuBasePanelIteration = std::function<void(TZuBasePanel* Panel)>;

// Gives the group's styles to its panels.
class TZuGroupedPanels : public vcl::TPersistent {
  ZU_CLASS(TZuGroupedPanels, vcl::TPersistent)

  explicit TZuGroupedPanels(TZuGroup* AGroup) : FGroup(AGroup) {}

  // Every child control of the group that is a panel.
  void IterateAllPanels(const TZuBasePanelIteration& Callback) const;
  // The custom style and the default look for one panel.
  void ApplySettings(TZuBasePanel* Panel) const;
  void ApplyDefaultStyle(TZuBasePanel* Panel) const;
  void SetCustomStyle(TZuGroupBaseStyle* Style);
  void SetDefaultStyle(TZuGroupBaseStyle* Style);

 private:
  TZuGroup* FGroup;
  TZuGroupBaseStyle* FCustomStyle = nullptr;
  TZuGroupBaseStyle* FDefaultStyle = nullptr;
};

// What OrderSizePanels does: give the panels their width, stack them, and do so even while
// panels animate or automatic arrangement is off.
enum : vcl::Integer { kArrangeSize = 1, kArrangeStack = 2, kArrangeForce = 4 };

class TZuGroup : public TZuScrollingWinControl, public IStyleableControl {
  ZU_CLASS(TZuGroup, TZuScrollingWinControl)
  ZU_PUBLISHED_TABLE

  explicit TZuGroup(vcl::TComponent* AOwner);
  ~TZuGroup() override;
  void BeforeDestruction() override;

  vcl::HResult QueryInterface(const vcl::TGUID& IID, void** Obj) override;
  vcl::Integer _AddRef() override { return -1; }
  vcl::Integer _Release() override { return -1; }
  void StyledElementChanged(vcl::Integer ElementId) override;

  // ---- Properties
  vcl::Integer GetAlignOffset() const { return FAlignOffset; }
  // Negative values are ignored; values above a quarter of the width are cut to it.
  void SetAlignOffset(vcl::Integer Value);
  bool GetAutoAlignPanels() const { return FAutoAlignPanels; }
  void SetAutoAlignPanels(bool Value);
  vcl::TImageList* GetItemImages() const { return FItemImages; }
  // Also given to every child panel.
  void SetItemImages(vcl::TImageList* Value);
  TZuGroupBaseStyle* GetCustomStyle() const { return FCustomStyle; }
  void SetCustomStyle(TZuGroupBaseStyle* Value);
  TZuGroupBaseStyleWrapper* GetDefaultStyleWrapper() const { return FDefaultStyleWrapper; }
  void SetDefaultStyleWrapper(TZuGroupBaseStyleWrapper* Value);
  using TZuScrollingWinControl::GetAutoScroll;
  using TZuScrollingWinControl::SetAutoScroll;

  // ---- Styles and background
  TZuGroupBaseStyle* GetCurrentStyle() const;
  // Rebuilds the background and repaints.
  void InitAndUpdate();
  void InitBodyImage();
  vcl::TBitmap* CreateGradientBitmap();
  win::HDC GetBkDC() const;
  vcl::TBitmap* GetBackgroundBitmap() const { return FBackground; }
  // Copies the background's rectangle at the scrolled position to R of the window.
  virtual void Draw(const vcl::TRect& R);
  // Copies the background's rectangle R to R of the DC.
  void DrawTo(win::HDC DC, const vcl::TRect& R);

  // ---- Panels
  // Moves every child other than Panel that lies below it by Delta.
  virtual void ArrangeZuPanels(TZuBasePanel* Panel, vcl::Integer Delta);
  virtual void FullExpand() { SetPanelsState(psMaximized); }
  virtual void FullCollapse() { SetPanelsState(psMinimized); }
  void SetPanelsState(TZuPanelState State);
  // kArrangeSize, kArrangeStack and kArrangeForce combined.
  void OrderSizePanels(vcl::Integer Flags);
  void ApplyPanelsImageLists();
  vcl::Integer GetAnimatingPanelsCount() const { return vcl::Integer(FAnimatingPanels.size()); }
  // How often the panels were arranged (sized or stacked) since the group was made.
  vcl::Integer GetArrangementCount() const { return FArrangementCount; }
  TItemContainer* GetPanelContainer() const { return FPanels; }

 protected:
  void Loaded() override;
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
  void AdjustClientRect(vcl::TRect& Rect) override;
  void Resize() override;
  void WndProc(vcl::TMessage& Message) override;
  void Dispatch(vcl::TMessage& Message) override;
  void WMEraseBkgnd(vcl::TMessage& Message) override;
  void WMPaint(vcl::TMessage& Message) override;
  void WMHScroll(vcl::TMessage& Message) override;
  void WMVScroll(vcl::TMessage& Message) override;
  void WMSysColorChange(vcl::TMessage& Message) override;
  void CMCtl3DChanged(vcl::TMessage& Message) override;
  void CMControlListChange(vcl::TMessage& Message) override;
  void PMPanelMoved(vcl::TMessage& Message);
  void PMPanelStartAnimate(vcl::TMessage& Message);
  void PMPanelStopAnimate(vcl::TMessage& Message);
  void PMPanelAnimationStep(vcl::TMessage& Message);

 private:
  bool IsAnimatingPanel(TZuBasePanel* Panel) const;
  // Takes the panel out of the animating list; the last one out arranges the panels.
  bool StopAnimating(TZuBasePanel* Panel);
  bool ScrollWindowsBelow(TZuBasePanel* Panel, const std::vector<vcl::TControl*>& Below,
                          vcl::Integer Delta);
  void RegisterPanel(TZuBasePanel* Panel);
  void RegisterStreamedPanels();
  void DropCustomStyle();
  void DefaultStyleChanged(vcl::TObject* Sender);
  void EnvironmentChanged();

  vcl::TBitmap* FBackground = nullptr;
  vcl::TBitmap* FGradient = nullptr;
  TItemContainer* FPanels = nullptr;
  std::vector<TZuBasePanel*> FAnimatingPanels;
  TZuGroupedPanels* FGroupedPanels = nullptr;
  TZuGroupBaseStyle* FDefaultStyle = nullptr;
  TZuGroupBaseStyleWrapper* FDefaultStyleWrapper = nullptr;
  TZuGroupBaseStyle* FCustomStyle = nullptr;
  vcl::TImageList* FItemImages = nullptr;
  vcl::Integer FAlignOffset = 10;
  bool FAutoAlignPanels = true;
  bool FScrolling = false;
  vcl::Integer FArrangementCount = 0;
};

}  // namespace zu
