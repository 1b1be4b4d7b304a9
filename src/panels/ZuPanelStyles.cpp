// The settings objects of a panel's header, body, items and animation, and of the group.

#include "src/panels/ZuPanelStyles.h"

#include <algorithm>

#include "src/panels/ZuStoreValue.h"

namespace zu {

// ---- TZuPanelBodyGradient

void TZuPanelBodyGradient::Assign(vcl::TPersistent* Source) {
  // The cast gives null for a nil Source as well as for an object of another class. Both go to the
  // inherited Assign before a field here is touched, so that call alone decides the outcome. The
  // other Assign methods below open the same way.
  auto* source = dynamic_cast<TZuPanelBodyGradient*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  SetStartColor(source->FStartColor);
  SetEndColor(source->FEndColor);
  SetDirection(source->FDirection);
  SetEnabled(source->FEnabled);
  // This call is unconditional, so an Assign notifies even when all four values were already
  // equal. If StartColor and Enabled differ, Changed runs three times: once from each of those two
  // setters and once here.
  Changed();
}

void TZuPanelBodyGradient::SetStartColor(vcl::TColor Value) {
  // StoreValue's result gates the notification: setting the colour already held stays silent, so
  // callers may set it repeatedly without causing repaints.
  if (StoreValue(FStartColor, Value)) Changed();
}

void TZuPanelBodyGradient::SetEndColor(vcl::TColor Value) {
  if (StoreValue(FEndColor, Value)) Changed();
}

void TZuPanelBodyGradient::SetDirection(TZuPanelBodyGradientDirection Value) {
  if (StoreValue(FDirection, Value)) Changed();
}

void TZuPanelBodyGradient::SetEnabled(bool Value) {
  if (StoreValue(FEnabled, Value)) Changed();
}

// ---- TZuGroupGradient

void TZuGroupGradient::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuGroupGradient*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  // Both setters notify unconditionally, so one Assign raises Changed twice even for equal
  // colours. That is why no closing Changed follows, unlike in the body gradient.
  SetTopColor(source->FTopColor);
  SetBottomColor(source->FBottomColor);
}

void TZuGroupGradient::SetTopColor(vcl::TColor Value) {
  FTopColor = Value;
  Changed();
}

void TZuGroupGradient::SetBottomColor(vcl::TColor Value) {
  FBottomColor = Value;
  Changed();
}

// ---- TZuGroupStyle

TZuGroupStyle::TZuGroupStyle() : FGradient(new TZuGroupGradient), FGroupImage(new vcl::TPicture) {
  // Callers can edit the object GetGradient returns without going through this style. This handler
  // is what turns such an edit into a Changed of the style. It holds a bare this, which works
  // because the style owns the gradient and frees it in its destructor.
  FGradient->SetOnChange([this](vcl::TObject*) { Changed(); });
  FGroupImage->SetOnChange([this](vcl::TObject*) { Changed(); });
}

TZuGroupStyle::~TZuGroupStyle() {
  // The members are raw pointers, so nothing else releases them. They go in reverse order of
  // creation, and a part added to the constructor needs its own line here.
  vcl::FreeAndNil(FGroupImage);
  vcl::FreeAndNil(FGradient);
}

void TZuGroupStyle::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuGroupStyle*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  // SetGradient copies values into the gradient this style already owns; the pointer is never
  // taken over. Source and target therefore stay independent, the OnChange handler set in the
  // constructor stays attached, and the copy itself raises this style's Changed through that
  // handler.
  SetGradient(source->FGradient);
  SetGroupImage(source->FGroupImage);
}

// ---- TZuPanelBodyStyle

TZuPanelBodyStyle::TZuPanelBodyStyle()
    : FGradient(new TZuPanelBodyGradient), FBodyImage(new vcl::TPicture), FFont(new vcl::TFont) {
  FGradient->SetOnChange([this](vcl::TObject*) { Changed(); });
  FBodyImage->SetOnChange([this](vcl::TObject*) { Changed(); });
  // A font edited in place, such as a new size set through GetFont, reaches the style's own
  // listeners only through this handler.
  FFont->SetOnChange([this](vcl::TObject*) { Changed(); });
}

TZuPanelBodyStyle::~TZuPanelBodyStyle() {
  vcl::FreeAndNil(FFont);
  vcl::FreeAndNil(FBodyImage);
  vcl::FreeAndNil(FGradient);
}

void TZuPanelBodyStyle::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelBodyStyle*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  // Changed is called after each step, not once at the end. A handler that runs now reads the new
  // border width together with the old gradient, colours, font and picture, so it must cope with a
  // half-copied style.
  SetBorderWidth(source->FBorderWidth);
  SetGradient(source->FGradient);
  SetBodyColor(source->FBodyColor);
  SetBorderColor(source->FBorderColor);
  SetFont(source->FFont);
  SetBodyImage(source->FBodyImage);
}

void TZuPanelBodyStyle::SetBorderWidth(vcl::Integer Value) {
  FBorderWidth = Value;
  Changed();
}

void TZuPanelBodyStyle::SetBorderColor(vcl::TColor Value) {
  FBorderColor = Value;
  Changed();
}

void TZuPanelBodyStyle::SetBodyColor(vcl::TColor Value) {
  FBodyColor = Value;
  Changed();
}

// ---- TZuPanelHeaderButton

TZuPanelHeaderButton::TZuPanelHeaderButton() : FListener(new TZuNotificationListener(nullptr)) {
  // The listener starts with no component. The handler is bound here, before SetImageList can give
  // it a list to watch, so a removal cannot arrive without a receiver.
  FListener->FOnNotify.Bind(this, &TZuPanelHeaderButton::ListenerNotify);
}

// Only the listener is freed. The image list is merely referred to, and its owner releases it.
TZuPanelHeaderButton::~TZuPanelHeaderButton() { vcl::FreeAndNil(FListener); }

void TZuPanelHeaderButton::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelHeaderButton*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  SetMinimize(source->FMinimize);
  SetMinimizeHot(source->FMinimizeHot);
  SetMinimizePressed(source->FMinimizePressed);
  SetMaximize(source->FMaximize);
  SetMaximizeHot(source->FMaximizeHot);
  SetMaximizePressed(source->FMaximizePressed);
  // The list is read through the virtual getter, so a derived source can supply a different one,
  // while the other values come straight from fields. Only the pointer is copied: both buttons
  // then share one list, each watching it with its own listener. SetImageList notifies
  // unconditionally, so even an identical source raises one Changed.
  SetImageList(source->GetImageList());
  SetTopOffset(source->FTopOffset);
  SetRightOffset(source->FRightOffset);
}

void TZuPanelHeaderButton::SetImageList(vcl::TImageList* Value) {
  // The field and the listener are both switched before Changed, so a handler that reads
  // GetImageList gets the new list. The two must move together: a list held but not watched would
  // leave a dangling pointer once it was freed.
  FImageList = Value;
  FListener->SetComponent(Value);
  Changed();
}

void TZuPanelHeaderButton::ListenerNotify(vcl::TObject*, vcl::TComponent* AComponent,
                                          vcl::TOperation Operation) {
  // The comparison ignores removals of other components. Going through SetImageList clears the
  // pointer, detaches the listener and notifies, so the owner can redraw without the list. The
  // image indexes are kept and apply again when another list is set.
  if (Operation == vcl::opRemove && AComponent == FImageList) SetImageList(nullptr);
}

void TZuPanelHeaderButton::SetMinimize(vcl::TImageIndex Value) {
  // The index is not compared with the list's size, so indexes may be set before a list is
  // attached.
  if (StoreValue(FMinimize, Value)) Changed();
}

void TZuPanelHeaderButton::SetMinimizeHot(vcl::TImageIndex Value) {
  if (StoreValue(FMinimizeHot, Value)) Changed();
}

void TZuPanelHeaderButton::SetMinimizePressed(vcl::TImageIndex Value) {
  if (StoreValue(FMinimizePressed, Value)) Changed();
}

void TZuPanelHeaderButton::SetMaximize(vcl::TImageIndex Value) {
  if (StoreValue(FMaximize, Value)) Changed();
}

void TZuPanelHeaderButton::SetMaximizeHot(vcl::TImageIndex Value) {
  if (StoreValue(FMaximizeHot, Value)) Changed();
}

void TZuPanelHeaderButton::SetMaximizePressed(vcl::TImageIndex Value) {
  if (StoreValue(FMaximizePressed, Value)) Changed();
}

void TZuPanelHeaderButton::SetTopOffset(vcl::Integer Value) {
  if (StoreValue(FTopOffset, Value)) Changed();
}

void TZuPanelHeaderButton::SetRightOffset(vcl::Integer Value) {
  if (StoreValue(FRightOffset, Value)) Changed();
}

// ---- TZuPanelHeaderFocusRect

void TZuPanelHeaderFocusRect::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelHeaderFocusRect*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  // All three setters are conditional and no Changed follows them, so assigning equal settings
  // raises no notification.
  SetShowFocusRect(source->FShowFocusRect);
  SetHorzMargin(source->FHorzMargin);
  SetVertMargin(source->FVertMargin);
}

void TZuPanelHeaderFocusRect::SetShowFocusRect(bool Value) {
  if (StoreValue(FShowFocusRect, Value)) Changed();
}

void TZuPanelHeaderFocusRect::SetHorzMargin(vcl::Word Value) {
  if (StoreValue(FHorzMargin, Value)) Changed();
}

void TZuPanelHeaderFocusRect::SetVertMargin(vcl::Word Value) {
  if (StoreValue(FVertMargin, Value)) Changed();
}

// ---- TZuPanelHeaderGradient

void TZuPanelHeaderGradient::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelHeaderGradient*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  SetStartColor(source->FStartColor);
  SetEndColor(source->FEndColor);
  // As in the body gradient, this guarantees at least one notification; with both colours
  // different there are three.
  Changed();
}

void TZuPanelHeaderGradient::SetStartColor(vcl::TColor Value) {
  if (StoreValue(FStartColor, Value)) Changed();
}

void TZuPanelHeaderGradient::SetEndColor(vcl::TColor Value) {
  if (StoreValue(FEndColor, Value)) Changed();
}

// ---- TZuPanelHeaderStyle

TZuPanelHeaderStyle::TZuPanelHeaderStyle()
    : FHeaderImage(new TZuPanelHeaderImage),
      FGradient(new TZuPanelHeaderGradient),
      FFont(new vcl::TFont),
      FFocusFont(new vcl::TFont),
      FButton(new TZuPanelHeaderButton),
      FFocusRect(new TZuPanelHeaderFocusRect) {
  // One handler serves all six parts and drops the sender, so listeners learn that the header
  // changed but not which part did. A new part must be hooked up below, or edits made to it in
  // place go unnoticed.
  const vcl::TNotifyEvent changed = [this](vcl::TObject*) { Changed(); };
  FHeaderImage->SetOnChange(changed);
  FGradient->SetOnChange(changed);
  FFont->SetOnChange(changed);
  FFocusFont->SetOnChange(changed);
  FButton->SetOnChange(changed);
  FFocusRect->SetOnChange(changed);
}

TZuPanelHeaderStyle::~TZuPanelHeaderStyle() {
  vcl::FreeAndNil(FFocusRect);
  vcl::FreeAndNil(FButton);
  vcl::FreeAndNil(FFocusFont);
  vcl::FreeAndNil(FFont);
  vcl::FreeAndNil(FGradient);
  vcl::FreeAndNil(FHeaderImage);
}

void TZuPanelHeaderStyle::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelHeaderStyle*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  // Copying an identical header still raises Changed at least seven times: five from the plain
  // setters, one from the gradient's closing call and one from the button's SetImageList.
  SetShowButton(source->FShowButton);
  SetHeight(source->FHeight);
  SetBorderWidth(source->FBorderWidth);
  SetEdgeWidth(source->FEdgeWidth);
  SetButton(source->FButton);
  SetFocusRect(source->FFocusRect);
  SetGradient(source->FGradient);
  SetHeaderImage(source->FHeaderImage);
  SetBorderColor(source->FBorderColor);
  SetFont(source->FFont);
  SetFocusFont(source->FFocusFont);
}

void TZuPanelHeaderStyle::SetHeight(vcl::Integer Value) {
  FHeight = Value;
  Changed();
}

void TZuPanelHeaderStyle::SetBorderWidth(vcl::Integer Value) {
  FBorderWidth = Value;
  Changed();
}

void TZuPanelHeaderStyle::SetBorderColor(vcl::TColor Value) {
  FBorderColor = Value;
  Changed();
}

void TZuPanelHeaderStyle::SetEdgeWidth(vcl::Integer Value) {
  FEdgeWidth = Value;
  Changed();
}

void TZuPanelHeaderStyle::SetShowButton(bool Value) {
  FShowButton = Value;
  Changed();
}

// ---- TZuPanelLinkItemStyle

void TZuPanelLinkItemStyle::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelLinkItemStyle*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  // Each of the five setters notifies, equal or not. A handler that lays out items on this first
  // call sees the new AutoAlign with the old AlignOffset; the second call brings it up to date.
  SetAutoAlign(source->FAutoAlign);
  SetAlignOffset(source->FAlignOffset);
  SetColor(source->FColor);
  SetSelectedColor(source->FSelectedColor);
  SetStaticUnderline(source->FStaticUnderline);
}

void TZuPanelLinkItemStyle::SetColor(vcl::TColor Value) {
  FColor = Value;
  Changed();
}

void TZuPanelLinkItemStyle::SetSelectedColor(vcl::TColor Value) {
  FSelectedColor = Value;
  Changed();
}

void TZuPanelLinkItemStyle::SetStaticUnderline(bool Value) {
  FStaticUnderline = Value;
  Changed();
}

void TZuPanelLinkItemStyle::SetAutoAlign(bool Value) {
  FAutoAlign = Value;
  Changed();
}

void TZuPanelLinkItemStyle::SetAlignOffset(vcl::Integer Value) {
  FAlignOffset = Value;
  Changed();
}

// ---- TZuPanelAnimationStyle

void TZuPanelAnimationStyle::Assign(vcl::TPersistent* Source) {
  auto* source = dynamic_cast<TZuPanelAnimationStyle*>(Source);
  if (!source) return TChangeablePersistent::Assign(Source);
  SetEnabled(source->FEnabled);
  SetSteps(source->FSteps);
  SetSpeed(source->FSpeed);
}

void TZuPanelAnimationStyle::SetEnabled(bool Value) {
  FEnabled = Value;
  Changed();
}

void TZuPanelAnimationStyle::SetSpeed(vcl::Cardinal Value) {
  FSpeed = Value;
  Changed();
}

void TZuPanelAnimationStyle::SetSteps(vcl::Cardinal Value) {
  // Zero becomes 1, while 1 and 5 stay as they are, so readers of GetSteps may divide by it. The
  // explicit template argument is needed because Value is unsigned and the literal 1 is an int,
  // which std::max cannot deduce to one type.
  FSteps = std::max<vcl::Cardinal>(Value, 1);
  Changed();
}

// clang-format off
ZU_PUBLISHED_BEGIN(TZuPanelBodyGradient)
  ZU_PROPERTY(Color, StartColor);
  ZU_PROPERTY(Color, EndColor);
  // The default must match the initial value of FDirection in the header. In VCL streaming a
  // declared default does not set the field; it marks the value that need not be written, and
  // loading then relies on the initial one.
  ZU_PROPERTY(Enum, Direction).Default(gdVertical);
  ZU_PROPERTY(Bool, Enabled);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuGroupGradient)
  ZU_PROPERTY(Color, TopColor);
  ZU_PROPERTY(Color, BottomColor);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuGroupStyle)
  ZU_PROPERTY(Object, Gradient);
  ZU_PROPERTY(Object, GroupImage);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPanelBodyStyle)
  ZU_PROPERTY(Object, Gradient);
  ZU_PROPERTY(Object, BodyImage);
  ZU_PROPERTY(Int, BorderWidth);
  ZU_PROPERTY(Color, BorderColor);
  ZU_PROPERTY(Color, BodyColor);
  ZU_PROPERTY(Object, Font);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPanelHeaderButton)
  ZU_PROPERTY(Component, ImageList);
  ZU_PROPERTY(Int, Minimize);
  ZU_PROPERTY(Int, MinimizeHot);
  ZU_PROPERTY(Int, MinimizePressed);
  ZU_PROPERTY(Int, Maximize);
  ZU_PROPERTY(Int, MaximizeHot);
  ZU_PROPERTY(Int, MaximizePressed);
  ZU_PROPERTY(Int, TopOffset);
  ZU_PROPERTY(Int, RightOffset);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPanelHeaderFocusRect)
  ZU_PROPERTY(Bool, ShowFocusRect).Default(true);
  ZU_PROPERTY(Int, HorzMargin);
  ZU_PROPERTY(Int, VertMargin);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPanelHeaderGradient)
  ZU_PROPERTY(Color, StartColor);
  ZU_PROPERTY(Color, EndColor);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPanelHeaderStyle)
  ZU_PROPERTY(Object, HeaderImage);
  ZU_PROPERTY(Int, Height);
  // The defaults in this table repeat the header's field initializers: 1, clWindow, 0 and true.
  // Change them in pairs. Height starts at 25 but declares no default.
  ZU_PROPERTY(Int, BorderWidth).Default(1);
  ZU_PROPERTY(Color, BorderColor).Default(vcl::clWindow);
  ZU_PROPERTY(Int, EdgeWidth).Default(0);
  ZU_PROPERTY(Object, Gradient);
  ZU_PROPERTY(Object, Font);
  ZU_PROPERTY(Object, FocusFont);
  ZU_PROPERTY(Object, Button);
  ZU_PROPERTY(Bool, ShowButton).Default(true);
  ZU_PROPERTY(Object, FocusRect);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPanelLinkItemStyle)
  ZU_PROPERTY(Color, Color);
  ZU_PROPERTY(Color, SelectedColor);
  ZU_PROPERTY(Bool, StaticUnderline);
  ZU_PROPERTY(Bool, AutoAlign).Default(true);
  // This 10 repeats the initial FAlignOffset, just as true above repeats FAutoAlign.
  ZU_PROPERTY(Int, AlignOffset).Default(10);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TZuPanelAnimationStyle)
  ZU_PROPERTY(Bool, Enabled);
  // Speed and Steps start at 20 and 5 without a declared default, so changing those initial values
  // needs no matching edit here.
  ZU_PROPERTY(Int, Speed);
  ZU_PROPERTY(Int, Steps);
ZU_PUBLISHED_END
// clang-format on

}  // namespace zu
