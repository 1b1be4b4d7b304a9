#include "platform/rtl/FormatSettings.h"

namespace vcl {

TFormatSettings FormatSettings;

}  // namespace vcl
