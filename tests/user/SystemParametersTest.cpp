/*
 * Checks the drag-full-windows setting through a get, set and reset cycle, and the registration of
 * common control classes by bit mask. Both calls report bad input by returning FALSE.
 */
#include "UserTestSupport.h"
#include "platform/user/SystemParameters.h"
#include "platform/user/controls/BuiltinClasses.h"
#include "platform/user/controls/Header.h"

namespace usertest {
namespace {

using SystemParametersTest = UserTest;

TEST_F(SystemParametersTest, DragFullWindowsIsASwitchThatStartsOn) {
  BOOL full = FALSE;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, &full, 0));
  EXPECT_TRUE(full);
  EXPECT_TRUE(SystemParametersInfoA(SPI_SETDRAGFULLWINDOWS, FALSE, nullptr, SPIF_SENDCHANGE));
  SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, &full, 0);
  EXPECT_FALSE(full);
  // The setting outlives a single call, so the reset both tests the return to TRUE and leaves the
  // default for later tests.
  ResetSystemParameters();
  SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, &full, 0);
  EXPECT_TRUE(full);
  EXPECT_FALSE(SystemParametersInfoA(SPI_GETDRAGFULLWINDOWS, 0, nullptr, 0));
  EXPECT_FALSE(SystemParametersInfoA(0x9999, 0, &full, 0));
}

TEST_F(SystemParametersTest, InitCommonControlsExRegistersWhatItHasAndSaysWhatItLacks) {
  INITCOMMONCONTROLSEX init;
  init.dwICC = ICC_LISTVIEW_CLASSES;
  EXPECT_TRUE(InitCommonControlsEx(&init));
  WNDCLASSA info;
  EXPECT_TRUE(GetClassInfoA(nullptr, WC_HEADERA, &info));
  init.dwICC = ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS;
  // One bit that cannot be served fails the whole call, although ICC_LISTVIEW_CLASSES alone
  // succeeded just above.
  EXPECT_FALSE(InitCommonControlsEx(&init));
  INITCOMMONCONTROLSEX wrongSize;
  wrongSize.dwSize = 4;
  wrongSize.dwICC = ICC_TAB_CLASSES;
  EXPECT_FALSE(InitCommonControlsEx(&wrongSize));
  EXPECT_FALSE(InitCommonControlsEx(nullptr));
}

}  // namespace
}  // namespace usertest
