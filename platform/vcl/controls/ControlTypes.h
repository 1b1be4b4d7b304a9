#pragma once
// The enumerations, sets, event types and creation parameters the control classes share.

#include "platform/classes/Events.h"
#include "platform/classes/Sets.h"
#include "platform/classes/TypInfo.h"
#include "platform/user/UserTypes.h"
#include "platform/vcl/graphics/Geometry.h"

namespace vcl {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
ZU_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
ZU_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
using TAnchors = TSet<TAnchorKind>;
inline constexpr TAnchors AnchorAlign[] = {
    {akLeft, akTop},                     // alNone
    {akLeft, akTop, akRight},            // alTop
    {akLeft, akRight, akBottom},         // alBottom
    {akLeft, akTop, akBottom},           // alLeft
    {akRight, akTop, akBottom},          // alRight
    {akLeft, akTop, akRight, akBottom},  // alClient
    {akLeft, akTop},                     // alCustom
};

// Declared in the framework's order: the ordinals are the set's bits.
enum TControlStyleItem {
  csAcceptsControls,
  csCaptureMouse,
  csDesignInteractive,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoDesignVisible,
  csReplicatable,
  csNoStdEvents,
  csDisplayDragImage,
  csReflector,
  csActionClient,
  csMenuEvents,
  csNeedsBorderPaint,
  csParentBackground,
};
using TControlStyle = TSet<TControlStyleItem>;

enum TControlStateItem {
  csLButtonDown,
  csClicked,
  csPalette,
  csReadingState,
  csAlignmentNeeded,
  csFocusing,
  csCreating,
  csPaintCopy,
  csCustomPaint,
  csDestroyingHandle,
  csDocking,
};
using TControlState = TSet<TControlStateItem>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
ZU_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle)

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
ZU_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
using TShiftState = TSet<TShiftStateItem>;

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
ZU_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly)

enum TDragMode { dmManual, dmAutomatic };
ZU_ENUM(TDragMode, dmManual, dmAutomatic)
enum TDragKind { dkDrag, dkDock };
ZU_ENUM(TDragKind, dkDrag, dkDock)

// Controls use bsNone and bsSingle; forms the whole range.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
ZU_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
using TBorderStyle = TFormBorderStyle;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
ZU_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter)

using TCursor = SmallInt;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crHSplit = -14;
inline constexpr TCursor crVSplit = -15;
inline constexpr TCursor crMultiDrag = -16;
inline constexpr TCursor crSQLWait = -17;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

using TCaption = String;
using TImageIndex = Integer;
using THelpContext = Integer;
using TShortCut = Word;

class TControl;
class TWinControl;
class TBasicAction;

using TMouseEvent = TEvent<TMouseButton, TShiftState, Integer, Integer>;
using TMouseMoveEvent = TEvent<TShiftState, Integer, Integer>;
using TKeyEvent = TEvent<Word&, TShiftState>;
using TKeyPressEvent = TEvent<char&>;
// Shift, WheelDelta, MousePos (screen), Handled.
using TMouseWheelEvent = TEvent<TShiftState, Integer, TPoint, bool&>;
using TMouseWheelUpDownEvent = TEvent<TShiftState, TPoint, bool&>;
using TCanResizeEvent = TEvent<Integer&, Integer&, bool&>;
using TConstrainedResizeEvent = TEvent<Integer&, Integer&, Integer&, Integer&>;
using TContextPopupEvent = TEvent<TPoint, bool&>;
using TDragDropEvent = TEvent<TObject*, Integer, Integer>;
using TDragOverEvent = TEvent<TObject*, Integer, Integer, bool&>;
using TEndDragEvent = TEvent<TObject*, Integer, Integer>;
using TStartDragEvent = TEvent<TObject*&>;

// What CreateWnd hands to the window system.
struct TCreateParams {
  String Caption;
  win::DWORD Style = 0;
  win::DWORD ExStyle = 0;
  Integer X = 0;
  Integer Y = 0;
  Integer Width = 0;
  Integer Height = 0;
  win::HWND WndParent = nullptr;
  void* Param = nullptr;
  win::WNDCLASSA WindowClass;
  String WinClassName;
};

// What CM_HINTSHOW carries in LParam; a non-zero result cancels the hint.
struct THintInfo {
  TControl* HintControl = nullptr;
  TPoint HintPos{};  // screen coordinates of the hint window's top left
  Integer HintMaxWidth = 0;
  Integer HintColor = 0;
  TRect CursorRect{};         // client coordinates of HintControl; leaving it asks again
  TPoint CursorPos{};         // client coordinates of HintControl
  Integer ReshowTimeout = 0;  // ms; non-zero asks again after that time
  Integer HideTimeout = 0;    // ms; 0 means the application's HintHidePause
  String HintStr;
  void* HintData = nullptr;
};

// The modifier keys and buttons of a mouse message's WParam, and of the key state now.
TShiftState KeysToShiftState(win::WPARAM Keys);
TShiftState KeyDataToShiftState(win::LPARAM KeyData);
TShiftState KeyboardStateToShiftState();

}  // namespace vcl
