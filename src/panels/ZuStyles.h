#pragma once
// Styles: non-visual components that hold appearance settings and tell the controls that use
// them when a setting changes.
//
// A control that can take a style (IStyleableControl) registers with it as a client. The style
// calls every client back with a numeric element id (category * 256 + index) when something
// changes, and the client reads the settings it needs through IStyleSettingsControl. A style
// only ever sends seAll, seStyleDestroying and the five category ids; the ids of single settings
// exist for lookups. Neither side keeps the other alive: the client list holds plain pointers,
// and a style tells its clients with seStyleDestroying before it goes, so that none keeps a
// reference to it.

#include <vector>

#include "platform/classes/Component.h"
#include "platform/classes/Interfaces.h"

namespace zu {

// Style element ids.
enum : vcl::Integer {
  seStyleDestroying = -1,
  seAll = 0,
  seBody = 0x101,
  seBodyColor = 0x102,
  seBodyImage = 0x103,
  seBodyBorderColor = 0x104,
  seBodyBorderWidth = 0x105,
  seBodyFont = 0x106,
  seBodyGradient = 0x107,
  seHeader = 0x201,
  seHeaderBorderColor = 0x202,
  seHeaderBorderWidth = 0x203,
  seHeaderButton = 0x204,
  seHeaderEdgeWidth = 0x206,
  seHeaderFocusFont = 0x207,
  seHeaderFocusRect = 0x208,
  seHeaderFont = 0x209,
  seHeaderGradient = 0x20A,
  seHeaderImage = 0x20B,
  seHeaderHeight = 0x20C,
  seHeaderShowButton = 0x20D,
  seItems = 0x301,
  seItemsAlignOffset = 0x302,
  seItemsAutoAlign = 0x303,
  seItemsColor = 0x304,
  seItemsSelectedColor = 0x305,
  seItemsStaticUnderline = 0x306,
  seGroup = 0x401,
  seGroupTopColor = 0x402,
  seGroupBottomColor = 0x403,
  seGroupImage = 0x404,
  seAnimation = 0x501,
  seAnimationEnabled = 0x502,
  seAnimationSpeed = 0x503,
  seAnimationSteps = 0x504,
};

// A control that takes its look from a style.
class IStyleableControl : public vcl::IInterface {
 public:
  static constexpr vcl::TGUID IID{
      0x78A73463, 0x1A2E, 0x4380, {0x9A, 0x22, 0x96, 0x1A, 0xFD, 0xE4, 0x22, 0x32}};

  // The element with this id of a style the control uses has changed.
  virtual void StyledElementChanged(vcl::Integer ElementId) = 0;

 protected:
  ~IStyleableControl() = default;
};

// A style as its clients see it.
class IStyleSettingsControl : public vcl::IInterface {
 public:
  static constexpr vcl::TGUID IID{
      0xC7099375, 0xEC3F, 0x47C0, {0x87, 0x3B, 0x1B, 0xAC, 0xA8, 0x47, 0xFF, 0xA3}};

  virtual void RegisterClient(IStyleableControl* Control) = 0;
  virtual void UnRegisterClient(IStyleableControl* Control) = 0;
  virtual vcl::Integer GetOrdinaryStyleElement(vcl::Integer ElementId) = 0;
  virtual vcl::TPersistent* GetObjectStyleElement(vcl::Integer ElementId) = 0;
  virtual vcl::String GetStringStyleElement(vcl::Integer ElementId) = 0;
  virtual vcl::Integer UpdateStyleData(vcl::Integer ElementId) = 0;

 protected:
  ~IStyleSettingsControl() = default;
};

// Components answer their interfaces without counting references: their owner frees them.
template <class I>
bool AnswerInterface(I* Self, const vcl::TGUID& IID, void** Obj) {
  if (IID != I::IID) return false;
  *Obj = Self;
  return true;
}

class TZuComponentStyle : public vcl::TComponent, public IStyleSettingsControl {
  ZU_CLASS(TZuComponentStyle, vcl::TComponent)

  explicit TZuComponentStyle(vcl::TComponent* AOwner) : vcl::TComponent(AOwner) {}
  // Marks the style as going, then tells every client with seStyleDestroying while the style is
  // still whole, so that each drops it.
  void BeforeDestruction() override;

  vcl::HResult QueryInterface(const vcl::TGUID& IID, void** Obj) override;
  vcl::Integer _AddRef() override { return -1; }
  vcl::Integer _Release() override { return -1; }

  // Appends the client unless it is registered already; refused while the style is going.
  void RegisterClient(IStyleableControl* Control) override;
  void UnRegisterClient(IStyleableControl* Control) override;
  bool IsClient(IStyleableControl* Control) const;
  vcl::Integer GetClientCount() const { return vcl::Integer(FClients.size()); }

  // Tells every client registered when the call begins, in registration order, once each (one
  // unregistered meanwhile is skipped; a framework exception raised by one is dropped), then
  // raises OnChange. Without clients nothing happens, OnChange included.
  virtual void Changed(vcl::Integer ElementId);
  // True unless the style is being destroyed.
  virtual bool StyleEnabled();
  // The lookups answer what the style does not know with -1, nil and the empty string.
  vcl::Integer GetOrdinaryStyleElement(vcl::Integer ElementId) override;
  vcl::TPersistent* GetObjectStyleElement(vcl::Integer ElementId) override;
  vcl::String GetStringStyleElement(vcl::Integer ElementId) override;
  // Whether the style provides the element at all; clients apply only elements it does.
  virtual bool StyledElementEnabled(vcl::Integer ElementId);
  // Rebuilds what the style derives from the environment (system colours, themes).
  vcl::Integer UpdateStyleData(vcl::Integer ElementId) override;

  const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }

  vcl::TNotifyEvent FOnChange;

 private:
  std::vector<IStyleableControl*> FClients;
};

}  // namespace zu
