/*
 * Stores four limits and reports changes to them through a single event. The limits are changed by
 * the setters or Assign, while Constrain only reads them and adjusts the caller's width and height
 * in place.
 */
#pragma once
// TSizeConstraints: the smallest and largest size a control may take (0 means no limit).

#include "platform/classes/Persistent.h"
#include "platform/classes/TypInfo.h"

namespace vcl {

class TControl;

class TSizeConstraints : public TPersistent {
  ZU_CLASS(TSizeConstraints, TPersistent)
  ZU_PUBLISHED_TABLE

  explicit TSizeConstraints(TControl* Control) : FControl(Control) {}
  // Leaves FControl null, so GetOwner returns null for an object made this way.
  TSizeConstraints() = default;

  void Assign(TPersistent* Source) override;
  TPersistent* GetOwner() const override;

  Integer GetMaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(Integer Value);
  Integer GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(Integer Value);
  Integer GetMinHeight() const { return FMinHeight; }
  void SetMinHeight(Integer Value);
  Integer GetMinWidth() const { return FMinWidth; }
  void SetMinWidth(Integer Value);

  // Clamps a proposed size to the limits.
  void Constrain(Integer& Width, Integer& Height) const;

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

 protected:
  // Runs after the fields are updated; an override that does not call this one suppresses
  // OnChange.
  virtual void Change();

 private:
  TControl* FControl = nullptr;
  Integer FMaxHeight = 0;
  Integer FMaxWidth = 0;
  Integer FMinHeight = 0;
  Integer FMinWidth = 0;
  TNotifyEvent FOnChange;
};

}  // namespace vcl
