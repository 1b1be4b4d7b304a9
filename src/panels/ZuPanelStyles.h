#pragma once
// The settings objects that describe how a group of panels looks and moves, and the style
// component that bundles them.
//
// Every object here is a TChangeablePersistent: a setter stores its value and calls Changed
// (some only when the value differs, as each says). Objects that own others (a body style owns
// its gradient, picture and font) turn every change of what they own into a Changed of their
// own, and TZuGroupBaseStyle turns a change of any of its five parts into a style notification
// with that part's category id, so a client hears seHeader when a header font changes.
//
// The header and body controls keep their own copies of these objects and copy from a style
// with Assign.

#include "platform/vcl/controls/ControlTypes.h"
#include "platform/vcl/graphics/Canvas.h"
#include "platform/vcl/graphics/Font.h"
#include "platform/vcl/graphics/ImgList.h"
#include "platform/vcl/graphics/Picture.h"
#include "src/foundation/ZuChangeable.h"
#include "src/foundation/ZuNotificationListener.h"
#include "src/panels/ZuStyles.h"

namespace zu {

enum TZuPanelBodyGradientDirection { gdVertical, gdHorizontal };
ZU_ENUM(TZuPanelBodyGradientDirection, gdVertical, gdHorizontal)

// The body's gradient: vertical from StartColor in the top row to EndColor in the bottom row,
// or horizontal from the left column to the right. The body paints it only when Enabled.
class TZuPanelBodyGradient : public TChangeablePersistent {
  ZU_CLASS(TZuPanelBodyGradient, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  // The four values through their setters, then one more Changed.
  void Assign(vcl::TPersistent* Source) override;

  vcl::TColor GetStartColor() const { return FStartColor; }
  void SetStartColor(vcl::TColor Value);
  vcl::TColor GetEndColor() const { return FEndColor; }
  void SetEndColor(vcl::TColor Value);
  TZuPanelBodyGradientDirection GetDirection() const { return FDirection; }
  void SetDirection(TZuPanelBodyGradientDirection Value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);

 private:
  vcl::TColor FStartColor = vcl::clWindow;
  vcl::TColor FEndColor = vcl::clActiveCaption;
  TZuPanelBodyGradientDirection FDirection = gdVertical;
  bool FEnabled = false;
};

// The group's background gradient, top to bottom.
class TZuGroupGradient : public TChangeablePersistent {
  ZU_CLASS(TZuGroupGradient, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  void Assign(vcl::TPersistent* Source) override;

  vcl::TColor GetTopColor() const { return FTopColor; }
  void SetTopColor(vcl::TColor Value);
  vcl::TColor GetBottomColor() const { return FBottomColor; }
  void SetBottomColor(vcl::TColor Value);

 private:
  vcl::TColor FTopColor = vcl::clWindow;
  vcl::TColor FBottomColor = vcl::clNavy;
};

// The group's background: the gradient, or a picture that replaces it when it is not empty.
class TZuGroupStyle : public TChangeablePersistent {
  ZU_CLASS(TZuGroupStyle, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  TZuGroupStyle();
  ~TZuGroupStyle() override;
  void Assign(vcl::TPersistent* Source) override;

  TZuGroupGradient* GetGradient() const { return FGradient; }
  void SetGradient(TZuGroupGradient* Value) { FGradient->Assign(Value); }
  vcl::TPicture* GetGroupImage() const { return FGroupImage; }
  void SetGroupImage(vcl::TPicture* Value) { FGroupImage->Assign(Value); }

 private:
  TZuGroupGradient* FGradient = nullptr;
  vcl::TPicture* FGroupImage = nullptr;
};

// The look of a panel's body. Its setters always notify.
class TZuPanelBodyStyle : public TChangeablePersistent {
  ZU_CLASS(TZuPanelBodyStyle, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  TZuPanelBodyStyle();
  ~TZuPanelBodyStyle() override;
  void Assign(vcl::TPersistent* Source) override;

  TZuPanelBodyGradient* GetGradient() const { return FGradient; }
  void SetGradient(TZuPanelBodyGradient* Value) { FGradient->Assign(Value); }
  vcl::TPicture* GetBodyImage() const { return FBodyImage; }
  void SetBodyImage(vcl::TPicture* Value) { FBodyImage->Assign(Value); }
  vcl::Integer GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(vcl::Integer Value);
  vcl::TColor GetBorderColor() const { return FBorderColor; }
  void SetBorderColor(vcl::TColor Value);
  vcl::TColor GetBodyColor() const { return FBodyColor; }
  void SetBodyColor(vcl::TColor Value);
  vcl::TFont* GetFont() const { return FFont; }
  void SetFont(vcl::TFont* Value) { FFont->Assign(Value); }

 private:
  TZuPanelBodyGradient* FGradient = nullptr;
  vcl::TPicture* FBodyImage = nullptr;
  vcl::Integer FBorderWidth = 1;
  vcl::TColor FBorderColor = vcl::clWindow;
  vcl::TColor FBodyColor = vcl::clBtnFace;
  vcl::TFont* FFont = nullptr;
};

// The image indexes of the collapse/expand button in the six header states, and the image list
// they index. The button watches the list and forgets it when it is freed.
class TZuPanelHeaderButton : public TChangeablePersistent {
  ZU_CLASS(TZuPanelHeaderButton, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  TZuPanelHeaderButton();
  ~TZuPanelHeaderButton() override;
  void Assign(vcl::TPersistent* Source) override;

  virtual vcl::TImageList* GetImageList() const { return FImageList; }
  // Always notifies; nil is allowed.
  void SetImageList(vcl::TImageList* Value);
  vcl::TImageIndex GetMinimize() const { return FMinimize; }
  void SetMinimize(vcl::TImageIndex Value);
  vcl::TImageIndex GetMinimizeHot() const { return FMinimizeHot; }
  void SetMinimizeHot(vcl::TImageIndex Value);
  vcl::TImageIndex GetMinimizePressed() const { return FMinimizePressed; }
  void SetMinimizePressed(vcl::TImageIndex Value);
  vcl::TImageIndex GetMaximize() const { return FMaximize; }
  void SetMaximize(vcl::TImageIndex Value);
  vcl::TImageIndex GetMaximizeHot() const { return FMaximizeHot; }
  void SetMaximizeHot(vcl::TImageIndex Value);
  vcl::TImageIndex GetMaximizePressed() const { return FMaximizePressed; }
  void SetMaximizePressed(vcl::TImageIndex Value);
  vcl::Integer GetTopOffset() const { return FTopOffset; }
  void SetTopOffset(vcl::Integer Value);
  vcl::Integer GetRightOffset() const { return FRightOffset; }
  void SetRightOffset(vcl::Integer Value);

 private:
  void ListenerNotify(vcl::TObject* Sender, vcl::TComponent* AComponent, vcl::TOperation Operation);

  vcl::TImageList* FImageList = nullptr;
  vcl::TImageIndex FMinimize = -1;
  vcl::TImageIndex FMinimizeHot = -1;
  vcl::TImageIndex FMinimizePressed = -1;
  vcl::TImageIndex FMaximize = -1;
  vcl::TImageIndex FMaximizeHot = -1;
  vcl::TImageIndex FMaximizePressed = -1;
  vcl::Integer FTopOffset = 0;
  vcl::Integer FRightOffset = 0;
  TZuNotificationListener* FListener = nullptr;
};

// The dotted rectangle a focused header shows, inset from its edges.
class TZuPanelHeaderFocusRect : public TChangeablePersistent {
  ZU_CLASS(TZuPanelHeaderFocusRect, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  void Assign(vcl::TPersistent* Source) override;

  bool GetShowFocusRect() const { return FShowFocusRect; }
  void SetShowFocusRect(bool Value);
  vcl::Word GetHorzMargin() const { return FHorzMargin; }
  void SetHorzMargin(vcl::Word Value);
  vcl::Word GetVertMargin() const { return FVertMargin; }
  void SetVertMargin(vcl::Word Value);

 private:
  bool FShowFocusRect = true;
  vcl::Word FHorzMargin = 2;
  vcl::Word FVertMargin = 2;
};

// The header's horizontal gradient, StartColor in the left column.
class TZuPanelHeaderGradient : public TChangeablePersistent {
  ZU_CLASS(TZuPanelHeaderGradient, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  // Both colours through their setters, then one more Changed.
  void Assign(vcl::TPersistent* Source) override;

  vcl::TColor GetStartColor() const { return FStartColor; }
  void SetStartColor(vcl::TColor Value);
  vcl::TColor GetEndColor() const { return FEndColor; }
  void SetEndColor(vcl::TColor Value);

 private:
  vcl::TColor FStartColor = vcl::clWindow;
  vcl::TColor FEndColor = vcl::clActiveCaption;
};

// A picture that replaces the header's gradient face. Stretched, the picture is cut at column
// StretchPointAt: the columns left of it stay at the left edge, the columns from it on end at the
// right edge, and that one column is repeated in between.
class TZuPanelHeaderImage : public TChangeablePersistent {
  ZU_CLASS(TZuPanelHeaderImage, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  TZuPanelHeaderImage();
  ~TZuPanelHeaderImage() override;
  void Assign(vcl::TPersistent* Source) override;

  vcl::TPicture* GetImage() const { return FImage; }
  void SetImage(vcl::TPicture* Value) { FImage->Assign(Value); }
  bool GetDoStretch() const { return FDoStretch; }
  void SetDoStretch(bool Value);
  vcl::Integer GetStretchPointAt() const { return FStretchPointAt; }
  // Values below -1 are ignored.
  void SetStretchPointAt(vcl::Integer Value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool Value);

  // The picture holds a graphic that is not empty.
  bool ContainsImage() const;
  // Paints the picture into a header of Width x Height on the canvas, as PaintParts would, from
  // a picture of that size made once (and again after a change of the image or its settings).
  void DrawTo(vcl::TCanvas* Canvas, vcl::Integer Width, vcl::Integer Height);
  // Paints the parts of the picture straight onto the canvas, each clipped to its rectangle
  // within the clip the canvas has.
  void PaintParts(vcl::TCanvas* Canvas, vcl::Integer Width, vcl::Integer Height);

  void Changed() override;

 private:
  void ImageChanged();
  // The single column P of the picture, made once per picture and column.
  vcl::TGraphic* StretchColumn(vcl::Integer P);
  // The picture PaintParts paints at Width x Height, with its alpha, premultiplied.
  void PrepareDrawn(vcl::Integer Width, vcl::Integer Height);

  vcl::TPicture* FImage = nullptr;
  bool FDoStretch = false;
  vcl::Integer FStretchPointAt = -1;
  bool FTransparent = false;
  vcl::TGraphic* FColumn = nullptr;
  vcl::Integer FColumnAt = -1;
  vcl::TBitmap* FDrawn = nullptr;
  bool FDrawnOpaque = false;
};

// The look of a panel's header.
class TZuPanelHeaderStyle : public TChangeablePersistent {
  ZU_CLASS(TZuPanelHeaderStyle, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  TZuPanelHeaderStyle();
  ~TZuPanelHeaderStyle() override;
  void Assign(vcl::TPersistent* Source) override;

  TZuPanelHeaderImage* GetHeaderImage() const { return FHeaderImage; }
  void SetHeaderImage(TZuPanelHeaderImage* Value) { FHeaderImage->Assign(Value); }
  vcl::Integer GetHeight() const { return FHeight; }
  void SetHeight(vcl::Integer Value);
  vcl::Integer GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(vcl::Integer Value);
  vcl::TColor GetBorderColor() const { return FBorderColor; }
  void SetBorderColor(vcl::TColor Value);
  // The diameter of the rounded top corners of header and panel; 0 is square.
  vcl::Integer GetEdgeWidth() const { return FEdgeWidth; }
  void SetEdgeWidth(vcl::Integer Value);
  TZuPanelHeaderGradient* GetGradient() const { return FGradient; }
  void SetGradient(TZuPanelHeaderGradient* Value) { FGradient->Assign(Value); }
  vcl::TFont* GetFont() const { return FFont; }
  void SetFont(vcl::TFont* Value) { FFont->Assign(Value); }
  vcl::TFont* GetFocusFont() const { return FFocusFont; }
  void SetFocusFont(vcl::TFont* Value) { FFocusFont->Assign(Value); }
  TZuPanelHeaderButton* GetButton() const { return FButton; }
  void SetButton(TZuPanelHeaderButton* Value) { FButton->Assign(Value); }
  bool GetShowButton() const { return FShowButton; }
  void SetShowButton(bool Value);
  TZuPanelHeaderFocusRect* GetFocusRect() const { return FFocusRect; }
  void SetFocusRect(TZuPanelHeaderFocusRect* Value) { FFocusRect->Assign(Value); }

 private:
  TZuPanelHeaderImage* FHeaderImage = nullptr;
  vcl::Integer FHeight = 25;
  vcl::Integer FBorderWidth = 1;
  vcl::TColor FBorderColor = vcl::clWindow;
  vcl::Integer FEdgeWidth = 0;
  TZuPanelHeaderGradient* FGradient = nullptr;
  vcl::TFont* FFont = nullptr;
  vcl::TFont* FFocusFont = nullptr;
  TZuPanelHeaderButton* FButton = nullptr;
  bool FShowButton = true;
  TZuPanelHeaderFocusRect* FFocusRect = nullptr;
};

// The look and layout of a panel's link items.
class TZuPanelLinkItemStyle : public TChangeablePersistent {
  ZU_CLASS(TZuPanelLinkItemStyle, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  void Assign(vcl::TPersistent* Source) override;

  // The link colour of every item.
  vcl::TColor GetColor() const { return FColor; }
  void SetColor(vcl::TColor Value);
  // A link under the mouse, and the item focus rectangle.
  vcl::TColor GetSelectedColor() const { return FSelectedColor; }
  void SetSelectedColor(vcl::TColor Value);
  bool GetStaticUnderline() const { return FStaticUnderline; }
  void SetStaticUnderline(bool Value);
  // The panel stacks its items itself.
  bool GetAutoAlign() const { return FAutoAlign; }
  void SetAutoAlign(bool Value);
  // Margin and spacing of stacked items, in pixels.
  vcl::Integer GetAlignOffset() const { return FAlignOffset; }
  void SetAlignOffset(vcl::Integer Value);

 private:
  vcl::TColor FColor = vcl::clNavy;
  vcl::TColor FSelectedColor = vcl::clPurple;
  bool FStaticUnderline = true;
  bool FAutoAlign = true;
  vcl::Integer FAlignOffset = 10;
};

// How collapsing and expanding move.
class TZuPanelAnimationStyle : public TChangeablePersistent {
  ZU_CLASS(TZuPanelAnimationStyle, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  void Assign(vcl::TPersistent* Source) override;

  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  // The interval of the animation timer in milliseconds.
  vcl::Cardinal GetSpeed() const { return FSpeed; }
  void SetSpeed(vcl::Cardinal Value);
  // The number of animation steps; at least 1.
  vcl::Cardinal GetSteps() const { return FSteps; }
  void SetSteps(vcl::Cardinal Value);

 private:
  bool FEnabled = false;
  vcl::Cardinal FSpeed = 20;
  vcl::Cardinal FSteps = 5;
};

// A style with one settings object per category. Its parts are public; the ready-made styles
// publish them through the wrappers below.
class TZuGroupBaseStyle : public TZuComponentStyle {
  ZU_CLASS(TZuGroupBaseStyle, TZuComponentStyle)

  explicit TZuGroupBaseStyle(vcl::TComponent* AOwner);
  ~TZuGroupBaseStyle() override;

  TZuPanelBodyStyle* GetBody() const { return FBody; }
  TZuPanelHeaderStyle* GetHeader() const { return FHeader; }
  TZuPanelLinkItemStyle* GetItems() const { return FItems; }
  TZuGroupStyle* GetGroup() const { return FGroup; }
  TZuPanelAnimationStyle* GetAnimation() const { return FAnimation; }
  // Each copies into the part with Assign, then notifies with the part's category id.
  void SetBody(TZuPanelBodyStyle* Value);
  void SetHeader(TZuPanelHeaderStyle* Value);
  void SetItems(TZuPanelLinkItemStyle* Value);
  void SetGroup(TZuGroupStyle* Value);
  void SetAnimation(TZuPanelAnimationStyle* Value);

  // Every ordinal element (Booleans as 0 or 1); 0 for any other id.
  vcl::Integer GetOrdinaryStyleElement(vcl::Integer ElementId) override;
  // The part, picture or font of every object element; nil for any other id.
  vcl::TPersistent* GetObjectStyleElement(vcl::Integer ElementId) override;
  // Every element of the table of ids; 0x205 is none.
  bool StyledElementEnabled(vcl::Integer ElementId) override;

 private:
  TZuPanelBodyStyle* FBody = nullptr;
  TZuPanelHeaderStyle* FHeader = nullptr;
  TZuPanelLinkItemStyle* FItems = nullptr;
  TZuGroupStyle* FGroup = nullptr;
  TZuPanelAnimationStyle* FAnimation = nullptr;
};

// A view of a style's panel parts as published properties (the style is not owned).
class TZuPanelStyleWrapper : public TChangeablePersistent {
  ZU_CLASS(TZuPanelStyleWrapper, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  explicit TZuPanelStyleWrapper(TZuGroupBaseStyle* AStyle) : FStyle(AStyle) {}
  // From another panel wrapper: its style's body, header, items and animation.
  void Assign(vcl::TPersistent* Source) override;
  // Copies body, header, items and animation (not the group settings) of Style; nothing for nil.
  void AssignStyle(TZuGroupBaseStyle* Style);

  TZuGroupBaseStyle* GetStyle() const { return FStyle; }
  TZuPanelBodyStyle* GetBody() const { return FStyle->GetBody(); }
  void SetBody(TZuPanelBodyStyle* Value) { FStyle->GetBody()->Assign(Value); }
  TZuPanelHeaderStyle* GetHeader() const { return FStyle->GetHeader(); }
  void SetHeader(TZuPanelHeaderStyle* Value) { FStyle->GetHeader()->Assign(Value); }
  TZuPanelLinkItemStyle* GetItems() const { return FStyle->GetItems(); }
  void SetItems(TZuPanelLinkItemStyle* Value) { FStyle->GetItems()->Assign(Value); }
  TZuPanelAnimationStyle* GetAnimation() const { return FStyle->GetAnimation(); }
  void SetAnimation(TZuPanelAnimationStyle* Value) { FStyle->GetAnimation()->Assign(Value); }

 private:
  TZuGroupBaseStyle* FStyle;
};

// A view of a whole style: its group settings and a panel wrapper. It takes over the style's
// OnChange, so every change of the style raises the wrapper's Changed.
class TZuGroupBaseStyleWrapper : public TChangeablePersistent {
  ZU_CLASS(TZuGroupBaseStyleWrapper, TChangeablePersistent)
  ZU_PUBLISHED_TABLE

  explicit TZuGroupBaseStyleWrapper(TZuGroupBaseStyle* AStyle);
  ~TZuGroupBaseStyleWrapper() override;
  // From another group wrapper: the group settings, then the panel parts.
  void Assign(vcl::TPersistent* Source) override;

  TZuGroupBaseStyle* GetStyle() const { return FStyle; }
  TZuGroupStyle* GetGroup() const { return FStyle->GetGroup(); }
  void SetGroup(TZuGroupStyle* Value) { FStyle->GetGroup()->Assign(Value); }
  TZuPanelStyleWrapper* GetPanels() const { return FPanels; }
  void SetPanels(TZuPanelStyleWrapper* Value) { FPanels->Assign(Value); }

 private:
  TZuGroupBaseStyle* FStyle;
  TZuPanelStyleWrapper* FPanels = nullptr;
};

}  // namespace zu
