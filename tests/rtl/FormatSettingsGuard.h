#pragma once
// Restores the global locale settings when a test that changed them ends.

#include "platform/rtl/FormatSettings.h"

namespace vcl::test {

class FormatSettingsGuard {
 public:
  FormatSettingsGuard() : FSaved(FormatSettings) {}
  ~FormatSettingsGuard() { FormatSettings = FSaved; }
  FormatSettingsGuard(const FormatSettingsGuard&) = delete;
  FormatSettingsGuard& operator=(const FormatSettingsGuard&) = delete;

 private:
  TFormatSettings FSaved;
};

}  // namespace vcl::test
