/*
 * Registers what the control layer needs at start-up (window classes, the graphics unit, cursor
 * names, action classes) and withdraws the cursor names and action classes again. Both entry
 * points share gInitialized, so a repeated start or stop does none of that registration twice, and
 * a start after a stop registers afresh.
 */
#include "platform/user/controls/BuiltinClasses.h"
#include "platform/vcl/controls/Controls.h"
#include "platform/vcl/graphics/GraphicsUnit.h"

namespace vcl {

namespace {

void RegisterCursorIdents() {
  // The "TCursor" key must match the one in DoneControlsUnit and in the Idents call of TControl's
  // published Cursor property, which ties these names to its values.
  RegisterIntegerConsts(
      "TCursor",
      {
          {crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
          {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
          {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
          {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
          {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
          {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
          {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
          {crSizeAll, "crSizeAll"},
      });
}

bool gInitialized = false;

}  // namespace

void InitControlsUnit() {
  // The built-in window classes the controls subclass; registering them again does nothing.
  win::RegisterBuiltinClasses();
  if (gInitialized) return;
  gInitialized = true;
  InitGraphicsUnit();
  RegisterCursorIdents();
  RegisterClasses({TAction::StaticClass(), TActionList::StaticClass()});
}

void DoneControlsUnit() {
  if (!gInitialized) return;
  gInitialized = false;
  UnRegisterClasses({TActionList::StaticClass(), TAction::StaticClass()});
  UnRegisterIntegerConsts("TCursor");
}

}  // namespace vcl
