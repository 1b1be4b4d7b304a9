// The published tables of TControl and TWinControl.
#include "platform/vcl/controls/WinControl.h"

namespace vcl {

ZU_PUBLISHED_BEGIN(TControl)
  ZU_PROPERTY(Int, Left);
  ZU_PROPERTY(Int, Top);
  ZU_PROPERTY(Int, Width);
  ZU_PROPERTY(Int, Height);
  ZU_PROPERTY(Int, Cursor).Default(crDefault).Idents("TCursor");
  ZU_PROPERTY(Str, Hint);
  ZU_PROPERTY(Int, HelpContext).Default(0);
ZU_PUBLISHED_END

ZU_PUBLISHED_BEGIN(TWinControl)
ZU_PUBLISHED_END

}  // namespace vcl
