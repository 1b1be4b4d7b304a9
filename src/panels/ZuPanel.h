#pragma once
// Panels: collapsible boxes with a header strip and a body of link items, alone on a form
// (TZuPanel) or stacked in a group (TZuGroupPanel in a TZuGroup).
//
// Clicking the header button, or keys on the focused header, collapse the panel to its header or
// expand it again, at once or animated by a window timer (id 1, the style's Speed in ms): each
// tick changes the height by a growing step, the body fades towards the group's background and
// slides under the header, and the group moves the controls below by the same amount. A state
// change that cannot be animated (no window to time it, animation off, or a Speed of 0) completes
// within the call.
//
// The group hears of an animation once at its start (PM_PANELSTARTANIMATE, at the first tick),
// of every height step (PM_PANELANIMATIONSTEP), and once at its end (PM_PANELSTOPANIMATE, in the
// finishing step), so it re-arranges all panels only when the last one stops. A height change
// outside an animation is reported as all three at once.
//
// The implementation is split by concern: ZuPanel.cpp (parts, styles, children, framework
// hooks), ZuPanelAnimation.cpp (state, timer, region, height changes), ZuPanelKeyboard.cpp (item
// focus and keys), ZuPanelItemsLayout.cpp (item registration, ranks and layout).

#include <vector>

#include "platform/vcl/graphics/ImgList.h"
#include "src/foundation/ZuItemInterfaces.h"
#include "src/panels/ZuPanelItem.h"
#include "src/panels/ZuPanelParts.h"

namespace zu {

class TZuGroup;

// Sender, CurrentState, NewState: raised before the new state is stored.
using TZuBasePanelStateChangingEvent = vcl::TEvent<TZuPanelState, TZuPanelState>;
// Sender, CurrentState, OldState: raised when a collapse or expand has finished.
using TZuBasePanelStateChangedEvent = vcl::TEvent<TZuPanelState, TZuPanelState>;
using TZuBasePanelItemClickEvent = vcl::TEvent<TZuPanelItem*>;

class TZuBasePanel : public TZuPanelItemsContainer, public IItem, public IStyleableControl {
  ZU_CLASS(TZuBasePanel, TZuPanelItemsContainer)

  explicit TZuBasePanel(vcl::TComponent* AOwner);
  ~TZuBasePanel() override;
  // Ends an animation with the group and leaves the custom style while still whole.
  void BeforeDestruction() override;

  vcl::HResult QueryInterface(const vcl::TGUID& IID, void** Obj) override;
  vcl::Integer _AddRef() override { return -1; }
  vcl::Integer _Release() override { return -1; }
  // IItem: the PanelIndex, without any notification.
  vcl::Integer GetIndex() override { return FPanelIndex; }
  void SetIndex(vcl::Integer Value) override {
    FPanelIndex = Value;
    FPanelIndexAssigned = true;
  }
  vcl::TObject* GetInstance() override { return this; }
  void StyledElementChanged(vcl::Integer ElementId) override;

  // ---- Parts
  TZuPanelHeader* GetHeader() const { return FHeader; }
  TZuPanelBody* GetBody() const { return FBody; }
  TZuPanelLinkItems* GetLinkItems() const { return FLinkItems; }
  vcl::Integer GetHeaderHeight() const { return FHeader->GetHeight(); }
  void InvalidatePanelParts();
  // Takes the keyboard focus unless designing or loading.
  void GetFocused();

  // ---- Styles
  // The custom style unless it is nil or going, else the panel's own default style.
  TZuGroupBaseStyle* GetCurrentStyle() const;
  TZuGroupBaseStyle* GetCustomStyle() const { return FCustomStyle; }
  void SetCustomStyle(TZuGroupBaseStyle* Value);
  TZuPanelStyleWrapper* GetDefaultStyleWrapper() const { return FDefaultStyleWrapper; }
  void SetDefaultStyleWrapper(TZuPanelStyleWrapper* Value);
  bool AnimationEnabled() const;
  vcl::Cardinal AnimationSpeed() const;
  vcl::Cardinal AnimationSteps() const;
  // The panel lays its items out itself while the style's Items.AutoAlign is on.
  bool CanAlignPanelItems() const override;

  // ---- Published properties
  TZuPanelState GetState() const { return FState; }
  void SetState(TZuPanelState Value);
  bool GetAllowChangeState() const { return FAllowChangeState; }
  void SetAllowChangeState(bool Value) { FAllowChangeState = Value; }
  bool GetAutoHeight() const { return FAutoHeight; }
  void SetAutoHeight(bool Value);
  vcl::TImageList* GetItemImages() const { return FItemImages; }
  void SetItemImages(vcl::TImageList* Value);
  vcl::Integer GetPanelIndex() const { return FPanelIndex; }
  void SetPanelIndex(vcl::Integer Value);
  // Whether the panel was given a place in a group (by PanelIndex or by a group's numbering).
  bool IsPanelIndexAssigned() const { return FPanelIndexAssigned; }

  // ---- Animation (ZuPanelAnimation.cpp)
  // A collapse or expand is running, or the panel changes its height on its own.
  bool IsAnimating() const { return FAnimating; }
  // The height the panel has when expanded.
  vcl::Integer GetExpandedHeight() const { return FExpandedHeight; }
  // Sends to the group the panel is in; -1 without one, and for PM_PANELMOVED while loading.
  virtual win::LRESULT SendMessageToParentGroup(win::UINT Msg, win::WPARAM WParam,
                                                win::LPARAM LParam);

  // ---- Items (ZuPanelItemsLayout.cpp)
  // Lays the link items out in rank order (with AutoAlign) and takes their height (AutoHeight).
  void OrderItems(bool Force);
  // Ranks the link items by their Top.
  void UpdatePreferedPositions();
  // Gives a new item the next rank.
  void SetItemPreferedPosition(TZuPanelItem* Item);
  // The content height of the last layout, the header included.
  vcl::Integer GetContentHeight() const { return FContentHeight; }

  // The items in the body are written as the panel's children.
  void GetChildren(const TGetChildProc& Proc, vcl::TComponent* Root) override;

  TZuBasePanelStateChangingEvent FOnStateChanging;
  TZuBasePanelStateChangedEvent FOnStateChanged;
  TZuBasePanelItemClickEvent FOnItemClick;

 protected:
  // ---- Animation (ZuPanelAnimation.cpp)
  void PrepareAnimation();
  void UpdateTimer();
  // One animation tick.
  void Timer();
  void FinishAnimation();
  // The window region for an edge width: rounded top corners, or none for 0.
  void SetControlRegion(vcl::Integer EdgeWidth);
  // Tells the group of a height change of Delta.
  void GroupChanged(vcl::Integer Delta);
  void PlaceBody();
  void Resize() override;
  void WndProc(vcl::TMessage& Message) override;

  // ---- Keyboard and item focus (ZuPanelKeyboard.cpp)
  // The items the keyboard moves through: visible, enabled, by Top.
  std::vector<TZuPanelItemBase*> FocusableItems() const;
  void LeavePanel(bool Forward);
  void PMFocusItem(vcl::TMessage& Message);
  void PMHeaderKeyDown(vcl::TMessage& Message);

  // ---- Items (ZuPanelItemsLayout.cpp)
  void RegisterItem(TZuPanelItem* Item);
  void RegisterStreamedItems();
  void OnItemsListChange(vcl::TObject* Sender);
  void CMControlListChange(vcl::TMessage& Message) override;
  void PMPanelItemMoved(vcl::TMessage& Message);

  // ---- Framework hooks (ZuPanel.cpp)
  // Header and body cover the panel and repaint themselves; a new height repaints nothing more.
  void CreateParams(vcl::TCreateParams& Params) override;
  void Loaded() override;
  void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
  void AdjustClientRect(vcl::TRect& Rect) override;
  void Paint() override;
  void Dispatch(vcl::TMessage& Message) override;
  void CMControlChange(vcl::TMessage& Message) override;
  void CMTextChanged(vcl::TMessage& Message) override;
  void CMVisibleChanged(vcl::TMessage& Message) override;
  void WMMove(vcl::TMessage& Message) override;
  void WMSetFocus(vcl::TMessage& Message) override;
  void PMHeaderClick(vcl::TMessage& Message);
  void PMHeaderEdgeChange(vcl::TMessage& Message);
  void PMForceResize(vcl::TMessage& Message);
  void PMHeaderCanChangeSize(vcl::TMessage& Message);
  void PMHeaderSizeChange(vcl::TMessage& Message);
  void PMItemClick(vcl::TMessage& Message);

 private:
  void DropCustomStyle();
  void StartGroupAnimation();
  void StopGroupAnimation();
  void CompleteAtOnce();
  bool HasTimerWindow() const;
  // Entirely outside its parent's client area.
  bool OutOfView() const;

  TZuPanelHeader* FHeader = nullptr;
  TZuPanelBody* FBody = nullptr;
  TZuPanelLinkItems* FLinkItems = nullptr;
  TZuGroupBaseStyle* FDefaultStyle = nullptr;
  TZuPanelStyleWrapper* FDefaultStyleWrapper = nullptr;
  TZuGroupBaseStyle* FCustomStyle = nullptr;
  vcl::TChangeLink* FImageChangeLink = nullptr;
  vcl::TImageList* FItemImages = nullptr;

  TZuPanelState FState = psMaximized;
  bool FAllowChangeState = true;
  bool FAutoHeight = false;
  vcl::Integer FPanelIndex = 0;
  bool FPanelIndexAssigned = false;
  bool FAnimating = false;
  // The group was told of the running animation's start and waits for its end.
  bool FGroupAnimating = false;
  bool FCollapseAtLoad = false;
  bool FForceResize = false;
  vcl::Integer FExpandedHeight = 0;
  double FCurrentHeight = 0;
  double FStep = 0;
  vcl::Cardinal FStepCounter = 1;
  vcl::Integer FLastHeight = 0;
  vcl::Integer FItemOrderCounter = 0;
  bool FFocusForwarding = true;
  vcl::Integer FContentHeight = 0;
  // The window and the edge width, width and height the window region was last made for.
  struct TRegionShape {
    win::HWND Window = nullptr;
    vcl::Integer EdgeWidth = 0;
    vcl::Integer Width = 0;
    vcl::Integer Height = 0;
    friend bool operator==(const TRegionShape&, const TRegionShape&) = default;
  };
  TRegionShape FRegionShape;
};

class TZuPanel : public TZuBasePanel {
  ZU_CLASS(TZuPanel, TZuBasePanel)
  ZU_PUBLISHED_TABLE

  explicit TZuPanel(vcl::TComponent* AOwner);
};

// A panel that lives only in a group.
class TZuGroupPanel : public TZuBasePanel {
  ZU_CLASS(TZuGroupPanel, TZuBasePanel)
  ZU_PUBLISHED_TABLE

  explicit TZuGroupPanel(vcl::TComponent* AOwner);
  // Raises "ZuGroupPanel can only be used with TZuGroup component" for any other parent, which
  // stays as it was.
  void SetParent(vcl::TWinControl* AParent) override;
};

}  // namespace zu
