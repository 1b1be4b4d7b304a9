#pragma once
// Panel items: one-line link labels with an optional image, drawn by the markup label in link
// mode (the whole caption is one link). A panel lays its items out and moves the keyboard's
// item focus among them; an item tells its panel when it moves or is clicked.
//
// At run time items live in the panel's body (the panel moves them there), at design time on the
// panel itself; messages to "the panel" go to whichever of the two holds the body. They go only
// to a panel: an item placed on any other control tells nobody.

#include "platform/vcl/controls/ControlActionLink.h"
#include "platform/vcl/graphics/ImgList.h"
#include "src/foundation/ZuItemInterfaces.h"
#include "src/text/ZuLabel.h"

namespace zu {

class TZuBasePanel;

class TZuPanelItemBase : public TZuCustomLabel, public ISortableControl {
  ZU_CLASS(TZuPanelItemBase, TZuCustomLabel)

  explicit TZuPanelItemBase(vcl::TComponent* AOwner);

  vcl::HResult QueryInterface(const vcl::TGUID& IID, void** Obj) override;
  vcl::Integer _AddRef() override { return -1; }
  vcl::Integer _Release() override { return -1; }
  // The item's rank in its panel's item order; the alternate criterion is its Top.
  vcl::Integer GetSortingCriteria() override { return FSortingCriteria; }
  void SetSortingCriteria(vcl::Integer Value) override { FSortingCriteria = Value; }
  vcl::Integer GetAlternateSortingCriteria() override { return GetTop(); }
  vcl::TObject* GetInstance() override { return this; }

  // Set by a container during its alignment pass: the item then ignores bounds changes and
  // alignment requests.
  bool GetAlignLock() const { return FAlignLock; }
  void SetAlignLock(bool Value) { FAlignLock = Value; }
  // Whether a change of bounds is reported to the panel (off while the panel lays out).
  bool GetMoveNotify() const { return FMoveNotify; }
  void SetMoveNotify(bool Value) { FMoveNotify = Value; }
  // The dotted focus rectangle of the keyboard's item focus.
  bool IsFocused() const { return FFocused; }

  vcl::TImageIndex GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(vcl::TImageIndex Value);
  // The panel's ItemImages, or nil when the item is not in a panel.
  vcl::TCustomImageList* GetImageList() const;
  // The image's width + 10 when an image is shown, else 0: the text is indented by it.
  vcl::Integer GetDrawOffset() const;
  // The panel that holds the item (through its body at run time), or nil.
  TZuBasePanel* GetOwnerPanel() const;
  // Sends to the owner panel with wParam the item; -1 without one, and for PM_PANELITEMMOVED
  // while the item is loading.
  win::LRESULT SendMessageToParent(win::UINT Msg, win::LPARAM LParam);

  void SetBounds(vcl::Integer ALeft, vcl::Integer ATop, vcl::Integer AWidth,
                 vcl::Integer AHeight) override;
  void RequestAlign() override;
  void Click() override;

 protected:
  bool ShowsImage() const;
  void Loaded() override;
  void Paint() override;
  void DoDrawText(vcl::TRect& Rect, win::UINT Flags) override;
  void ActionChange(vcl::TObject* Sender, bool CheckDefaults) override;
  vcl::TControlActionLinkClass GetActionLinkClass() const override;
  void Dispatch(vcl::TMessage& Message) override;
  void CMVisibleChanged(vcl::TMessage& Message) override;
  void PMFocus(vcl::TMessage& Message);

 private:
  bool FAlignLock = false;
  vcl::TImageIndex FImageIndex = -1;
  bool FFocused = false;
  bool FMoveNotify = true;
  vcl::Integer FSortingCriteria = 0;
};

class TZuPanelItem : public TZuPanelItemBase {
  ZU_CLASS(TZuPanelItem, TZuPanelItemBase)
  ZU_PUBLISHED_TABLE

  explicit TZuPanelItem(vcl::TComponent* AOwner) : TZuPanelItemBase(AOwner) {}

  using TZuCustomLabel::GetAllowLinkFormatting;
  using TZuCustomLabel::GetDefault;
  using TZuCustomLabel::GetLinkColor;
  using TZuCustomLabel::GetLinkSelectedColor;
  using TZuCustomLabel::GetOnLinkClick;
  using TZuCustomLabel::GetQuality;
  using TZuCustomLabel::GetShadow;
  using TZuCustomLabel::GetShadowAngle;
  using TZuCustomLabel::GetShadowColor;
  using TZuCustomLabel::GetShadowDistance;
  using TZuCustomLabel::GetStaticUnderline;
  using TZuCustomLabel::SetAllowLinkFormatting;
  using TZuCustomLabel::SetDefault;
  using TZuCustomLabel::SetLayout;
  using TZuCustomLabel::SetLinkColor;
  using TZuCustomLabel::SetLinkSelectedColor;
  using TZuCustomLabel::SetOnLinkClick;
  using TZuCustomLabel::SetQuality;
  using TZuCustomLabel::SetShadow;
  using TZuCustomLabel::SetShadowAngle;
  using TZuCustomLabel::SetShadowColor;
  using TZuCustomLabel::SetShadowDistance;
  using TZuCustomLabel::SetShowAccelChar;
  using TZuCustomLabel::SetStaticUnderline;
  using TZuCustomLabel::SetWordWrap;
};

// The action link of an item: it also follows the action's ImageIndex.
class TZuPanelItemActionLink : public vcl::TControlActionLink {
  ZU_CLASS(TZuPanelItemActionLink, vcl::TControlActionLink)

  explicit TZuPanelItemActionLink(vcl::TObject* AClient) : vcl::TControlActionLink(AClient) {}

  void AssignClient(vcl::TObject* AClient) override;
  bool IsImageIndexLinked() const override;
  void SetImageIndex(vcl::Integer Value) override;

 private:
  TZuPanelItem* FItem = nullptr;
};

}  // namespace zu
