#pragma once
// The two child windows of a panel and the list of its items.
//
// The header is the strip at the top: caption, collapse/expand button and focus rectangle on a
// face that is a horizontal gradient with a border, or a header image. The body holds the items
// and slides up under the header while the panel collapses, fading towards the group's
// background. Both paint from prepared bitmaps, which are rebuilt on the first paint after a
// change of size or look (so a burst of style changes rebuilds once).
//
// Header and body talk to their panel with the private messages of ZuPanelMessages.h; without a
// panel they answer those questions with defaults (sizes may change, keys go to the framework,
// the state may always change).

#include "platform/gdi/RegionApi.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "src/foundation/ZuCommonTypes.h"
#include "src/foundation/ZuOrderedControlList.h"
#include "src/panels/ZuPanelItemsContainer.h"
#include "src/panels/ZuPanelStyles.h"

namespace zu {

class TZuBasePanel;
class TZuGroup;

class TZuPanelHeader : public vcl::TCustomControl {
  ZU_CLASS(TZuPanelHeader, vcl::TCustomControl)
  ZU_PUBLISHED_TABLE

  explicit TZuPanelHeader(vcl::TComponent* AOwner);
  ~TZuPanelHeader() override;

  TZuPanelHeaderImage* GetHeaderImage() const { return FHeaderImage; }
  void SetHeaderImage(TZuPanelHeaderImage* Value);
  vcl::Integer GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(vcl::Integer Value);
  vcl::TColor GetBorderColor() const { return FBorderColor; }
  void SetBorderColor(vcl::TColor Value);
  vcl::Integer GetEdgeWidth() const { return FEdgeWidth; }
  // Also tells the panel, which rounds its own corners alike.
  void SetEdgeWidth(vcl::Integer Value);
  TZuPanelHeaderGradient* GetGradient() const { return FGradient; }
  void SetGradient(TZuPanelHeaderGradient* Value) { FGradient->Assign(Value); }
  vcl::TFont* GetFocusFont() const { return FFocusFont; }
  void SetFocusFont(vcl::TFont* Value) { FFocusFont->Assign(Value); }
  TZuPanelHeaderButton* GetButton() const { return FButton; }
  void SetButton(TZuPanelHeaderButton* Value) { FButton->Assign(Value); }
  bool GetShowButton() const { return FShowButton; }
  void SetShowButton(bool Value);
  TZuPanelHeaderFocusRect* GetFocusRect() const { return FFocusRect; }
  void SetFocusRect(TZuPanelHeaderFocusRect* Value) { FFocusRect->Assign(Value); }

  TZuPanelHeaderState GetHeaderState() const { return FHeaderState; }
  // Stores a different state and repaints; a pressed state only when the state may change.
  void SetHeaderState(TZuPanelHeaderState Value);
  // The owning panel's AllowChangeState; True without a panel.
  virtual bool CanChangeState() const;
  // Whether the header shows its focused look.
  bool GetFocused() const { return FFocusedLook; }
  vcl::TRect GetHeaderRect() const { return GetClientRect(); }
  // The panel that is the header's parent, or nil.
  TZuBasePanel* GetOwnerPanel() const;
  // Sends to the owning panel and answers its result, -1 without one.
  win::LRESULT SendMessageToOwnerPanel(win::UINT Msg, win::WPARAM WParam, win::LPARAM LParam);

  // Rebuilds the face bitmap and its rounded region now.
  virtual void InitHeader();
  // The face is rebuilt at the next paint; repaints.
  void HeaderChanged();
  // The face region, rounded at the top; built with the face.
  win::HRGN GetFaceRegion() const { return FFaceRegion; }
  vcl::TBitmap* GetFaceBitmap() const { return FFace; }
  // The column gradient from StartColor to EndColor over Width x Height (the caller frees it).
  vcl::TBitmap* CreateGradientBitmap(vcl::Integer AWidth, vcl::Integer AHeight) const;
  // Copies the header elements the style provides.
  void ApplyStyle(TZuGroupBaseStyle* Style);

  void SetBounds(vcl::Integer ALeft, vcl::Integer ATop, vcl::Integer AWidth,
                 vcl::Integer AHeight) override;
  // A header whose whole window already waits for its paint asks for nothing more: a style
  // change reaches it once per setting.
  void Invalidate() override;

 protected:
  virtual void Draw();
  void Paint() override;
  // Paints what the panel's parent shows behind the header into the header's canvas.
  void DrawParentsBackground();
  void ChangeState();
  void Loaded() override;
  void Resize() override;
  void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X,
                 vcl::Integer Y) override;
  void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X,
               vcl::Integer Y) override;
  void Dispatch(vcl::TMessage& Message) override;
  void CMMouseEnter(vcl::TMessage& Message) override;
  void CMMouseLeave(vcl::TMessage& Message) override;
  void CMTextChanged(vcl::TMessage& Message) override;
  void CMFontChanged(vcl::TMessage& Message) override;
  void CNKeyDown(vcl::TMessage& Message) override;
  void WMSetFocus(vcl::TMessage& Message) override;
  void WMKillFocus(vcl::TMessage& Message) override;
  void WMWindowPosChanged(vcl::TMessage& Message) override;
  void PMHeaderFocus(vcl::TMessage& Message);

 private:
  void FaceChanged(vcl::TObject* Sender);
  void SetFocusedLook(bool Value);
  vcl::TImageIndex ButtonImageIndex() const;
  void DrawButton();
  void DrawFocusRectangle();

  TZuPanelHeaderImage* FHeaderImage = nullptr;
  vcl::Integer FBorderWidth = 1;
  vcl::TColor FBorderColor = vcl::clWindow;
  vcl::Integer FEdgeWidth = 0;
  TZuPanelHeaderGradient* FGradient = nullptr;
  vcl::TFont* FFocusFont = nullptr;
  TZuPanelHeaderButton* FButton = nullptr;
  bool FShowButton = true;
  TZuPanelHeaderFocusRect* FFocusRect = nullptr;
  TZuPanelHeaderState FHeaderState = hsMinimizeNormal;
  bool FFocusedLook = false;
  vcl::TBitmap* FFace = nullptr;
  win::HRGN FFaceRegion = nullptr;
  bool FFaceValid = false;
  bool FRepaintPending = false;
};

class TZuPanelBody : public TZuPanelItemsContainer {
  ZU_CLASS(TZuPanelBody, TZuPanelItemsContainer)
  ZU_PUBLISHED_TABLE

  explicit TZuPanelBody(vcl::TComponent* AOwner);
  ~TZuPanelBody() override;

  vcl::TPicture* GetBodyImage() const { return FBodyImage; }
  void SetBodyImage(vcl::TPicture* Value) { FBodyImage->Assign(Value); }
  vcl::Integer GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(vcl::Integer Value);
  vcl::TColor GetBorderColor() const { return FBorderColor; }
  void SetBorderColor(vcl::TColor Value);
  vcl::TColor GetBodyColor() const { return FBodyColor; }
  // Also gives the panel the same colour.
  void SetBodyColor(vcl::TColor Value);
  TZuPanelBodyGradient* GetGradient() const { return FGradient; }
  void SetGradient(TZuPanelBodyGradient* Value) { FGradient->Assign(Value); }

  // The panel that is the body's parent, or nil.
  TZuBasePanel* GetOwnerPanel() const;
  // The owning panel's header height, 0 without one.
  vcl::Integer OwnerHeaderHeight() const;

  // Rebuilds the body bitmap now and copies it to the screen.
  void InitBodyImage();
  // The bitmap is rebuilt at the next paint; repaints.
  void BodyChanged();
  vcl::TBitmap* GetBodyBitmap() const { return FBitmap; }
  // The fade towards the group's background while the panel collapses or expands.
  void StartAnimate();
  void StopAnimate() { FAnimating = false; }
  // 0 shows the body fully, 1 is the most faded; values outside 0..1 are clamped.
  void MoveAnimate(vcl::Single Fade);
  bool GetAnimating() const { return FAnimating; }
  vcl::Single GetFade() const { return FFade; }
  // The blend's constant alpha for the current fade, 0..155.
  win::BYTE FadeAlpha() const;

  // The area the items are laid out in: inside the border, below the panel's header.
  vcl::TRect GetAdjustedClientRect() const;
  void AdjustClientRect(vcl::TRect& Rect) override;
  // Inside a panel, the opposite of the panel's answer.
  bool CanAlignPanelItems() const override;
  // The gradient of Width x Height in its direction (the caller frees it).
  vcl::TBitmap* CreateGradientBitmap(vcl::Integer AWidth, vcl::Integer AHeight) const;
  // Copies the body elements the style provides.
  void ApplyStyle(TZuGroupBaseStyle* Style);

 protected:
  virtual void Draw();
  void Paint() override;
  void Loaded() override;
  void Resize() override;

 private:
  void PaintBitmap();
  void BlendGroupBackground(const vcl::TRect& Rect);

  vcl::TPicture* FBodyImage = nullptr;
  vcl::Integer FBorderWidth = 1;
  vcl::TColor FBorderColor = vcl::clWindow;
  vcl::TColor FBodyColor = vcl::clBtnFace;
  TZuPanelBodyGradient* FGradient = nullptr;
  vcl::TBitmap* FBitmap = nullptr;
  bool FBitmapValid = false;
  bool FAnimating = false;
  vcl::Single FFade = 0;
};

// The panel's items in their order.
class TZuPanelLinkItems : public TZuOrderedControlList {
  ZU_CLASS(TZuPanelLinkItems, TZuOrderedControlList)

  ISortableControl* GetControls(vcl::Integer Index) const { return GetItems(Index); }
  // The item control at the index.
  vcl::TControl* GetItem(vcl::Integer Index) const;
  // The item look of the style for every item; nothing for nil.
  void ApplyStyle(TZuGroupBaseStyle* Style);
  void ApplyStyleToSingleItem(vcl::Integer Index, TZuGroupBaseStyle* Style);
};

}  // namespace zu
