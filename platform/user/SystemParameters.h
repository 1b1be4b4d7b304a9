#pragma once
// System-wide settings a program reads (and may change) through SystemParametersInfoA.

#include "platform/gdi/WinTypes.h"
#include "platform/user/UserTypes.h"

namespace win {

enum : UINT {
  SPI_SETDRAGFULLWINDOWS = 0x0025,  // uiParam TRUE or FALSE
  SPI_GETDRAGFULLWINDOWS = 0x0026,  // pvParam BOOL*: whether windows show their contents while
                                    // they are dragged or sized (TRUE at start)
  // The work area, the part of the screen a maximised window fills (the whole screen until a
  // backend or a test sets it; a null or empty rectangle sets it back).
  SPI_SETWORKAREA = 0x002F,  // pvParam const RECT*
  SPI_GETWORKAREA = 0x0030,  // pvParam RECT*
};

enum : UINT { SPIF_UPDATEINIFILE = 0x0001, SPIF_SENDCHANGE = 0x0002 };

// Answers FALSE for an action it does not know or a missing pvParam of a "get" action.
BOOL SystemParametersInfoA(UINT uiAction, UINT uiParam, LPVOID pvParam, UINT fWinIni);

// Puts every setting back to its value at start.
void ResetSystemParameters();

}  // namespace win
