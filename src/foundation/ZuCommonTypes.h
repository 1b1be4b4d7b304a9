#pragma once
// The enumerations, ranges and change callbacks shared by several component families.

#include <bitset>
#include <functional>

#include "platform/classes/Component.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/Types.h"
#include "platform/vcl/controls/ControlTypes.h"

namespace vcl {
class TBasicAction;
}

namespace zu {

// Degrees, -360..360 (pie and shadow angles).
using TAngle = vcl::SmallInt;
inline constexpr TAngle MinAngle = -360;
inline constexpr TAngle MaxAngle = 360;
// 1..4.
using TAngleQuadrant = vcl::Byte;
// 0..100.
using TPercent = vcl::Byte;

// A set of single-byte characters.
using TCharSet = std::bitset<256>;

enum TZuSmoothingMode { smNoSmoothing, smGDISmoothing, smMMXSmoothing2x, smMMXSmoothing4x };
ZU_ENUM(TZuSmoothingMode, smNoSmoothing, smGDISmoothing, smMMXSmoothing2x, smMMXSmoothing4x)

// The drawing scale factor of a smoothing mode: 1, 1, 2, 4.
constexpr vcl::Integer SmoothingScale(TZuSmoothingMode Mode) {
  return Mode == smMMXSmoothing4x ? 4 : Mode == smMMXSmoothing2x ? 2 : 1;
}

enum TZuPanelState { psMinimized, psMaximized };
ZU_ENUM(TZuPanelState, psMinimized, psMaximized)

enum TZuPanelHeaderState {
  hsMinimizeNormal,
  hsMinimizeHot,
  hsMinimizePressed,
  hsMaximizeNormal,
  hsMaximizeHot,
  hsMaximizePressed,
};
ZU_ENUM(TZuPanelHeaderState, hsMinimizeNormal, hsMinimizeHot, hsMinimizePressed, hsMaximizeNormal,
        hsMaximizeHot, hsMaximizePressed)

// What changed in a list view item or a category.
enum TZuItemChange { icText, icSubitems, icImage, icChecked, icVisible, icEnabled };
ZU_ENUM(TZuItemChange, icText, icSubitems, icImage, icChecked, icVisible, icEnabled)

// The callbacks through which an action link hands an action's new value to its client.
using TCaptionChangeEvent = std::function<void(const vcl::TCaption& Value)>;
using TIntegerChangeEvent = std::function<void(vcl::Integer Value)>;
using TBooleanChangeEvent = std::function<void(bool Value)>;
using TActionChangeEvent = std::function<void(vcl::TBasicAction* Value)>;

// Sender (the listener), the component concerned, what happened to it.
using TNotificationEvent = vcl::TEvent<vcl::TComponent*, vcl::TOperation>;

}  // namespace zu
