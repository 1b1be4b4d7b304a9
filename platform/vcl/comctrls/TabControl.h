#pragma once
// TCustomTabControl / TTabControl: the system tab control ("SysTabControl32") as a control.
//
// Tabs holds the captions; the window shows them. A tab the user selects is first offered to
// OnChanging (which may refuse it), then OnChange tells of the new TabIndex. Setting TabIndex
// from code asks nobody. Child controls are laid out in the display area below the tabs, which
// the window answers through TCM_ADJUSTRECT sent through WndProc (so a descendant may change it).

#include "platform/classes/StringList.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

class TCustomImageList;
class TChangeLink;

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
ZU_ENUM(TTabPosition, tpTop, tpBottom, tpLeft, tpRight)

enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
ZU_ENUM(TTabStyle, tsTabs, tsButtons, tsFlatButtons)

using TTabChangingEvent = TEvent<bool&>;
using TTabGetImageEvent = TEvent<Integer, Integer&>;

class TCustomTabControl : public TWinControl {
  ZU_CLASS(TCustomTabControl, TWinControl)

  explicit TCustomTabControl(TComponent* AOwner);
  ~TCustomTabControl() override;

  TStrings* GetTabs() const { return FTabs; }
  void SetTabs(TStrings* Value) { FTabs->Assign(Value); }
  // -1 for none. Out-of-range values are ignored. A window keeps showing its last selected tab
  // while TabIndex is -1.
  Integer GetTabIndex() const { return FTabIndex; }
  virtual void SetTabIndex(Integer Value);

  bool GetHotTrack() const { return FHotTrack; }
  void SetHotTrack(bool Value);
  TCustomImageList* GetImages() const { return FImages; }
  void SetImages(TCustomImageList* Value);
  bool GetMultiLine() const { return FMultiLine; }
  void SetMultiLine(bool Value);
  bool GetRaggedRight() const { return FRaggedRight; }
  void SetRaggedRight(bool Value);
  bool GetScrollOpposite() const { return FScrollOpposite; }
  void SetScrollOpposite(bool Value);
  TTabStyle GetStyle() const { return FStyle; }
  void SetStyle(TTabStyle Value);
  TTabPosition GetTabPosition() const { return FTabPosition; }
  void SetTabPosition(TTabPosition Value);

  // The area inside the frame, below (or beside) the tabs, in client coordinates.
  TRect GetTabDisplayRect();
  void AdjustClientRect(TRect& Rect) override;
  // The tab at a client point, -1 where there is none.
  Integer IndexOfTabAt(Integer X, Integer Y);

  TNotifyEvent FOnChange;
  TTabChangingEvent FOnChanging;
  TTabGetImageEvent FOnGetImageIndex;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Dispatch(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMDialogChar(TMessage& Message) override;
  virtual void CNNotify(TMessage& Message);

  // Whether the selection may move away from the current tab: OnChanging.
  virtual bool CanChange();
  // After the user selected another tab: OnChange.
  virtual void Change();
  // The image of a tab: OnGetImageIndex, else the tab's index.
  virtual Integer GetImageIndex(Integer TabIndex);
  // Rebuilds the window's tabs from Tabs.
  void UpdateTabs();
  // Selects the tab in the window too, telling nobody.
  void SetWindowTabIndex(Integer Value);

 private:
  void TabsChanged(TObject* Sender);
  void ImageListChange(TObject* Sender);
  // Stores a property the window's style is made from; a change remakes the window.
  template <class T>
  void SetStyleField(T& Field, T Value);

  TStringList* FTabs = nullptr;
  Integer FTabCount = 0;
  Integer FTabIndex = -1;
  TCustomImageList* FImages = nullptr;
  TChangeLink* FImageChangeLink = nullptr;
  TTabStyle FStyle = tsTabs;
  TTabPosition FTabPosition = tpTop;
  bool FHotTrack = false;
  bool FMultiLine = false;
  bool FRaggedRight = false;
  bool FScrollOpposite = false;
};

class TTabControl : public TCustomTabControl {
  ZU_CLASS(TTabControl, TCustomTabControl)
  ZU_PUBLISHED_TABLE

  explicit TTabControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}
};

}  // namespace vcl
