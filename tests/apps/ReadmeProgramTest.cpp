// The program README.md shows, built from the README's own text (zu-readme-program), run the two
// ways a user runs it: without a display it writes its picture, with one it shows its window
// until the button its form file binds to a published method closes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "backend/ChildProcess.h"
#include "backend/ScopedEnvironment.h"
#include "backend/TempPath.h"
#include "platform/gdi/codecs/PngCodec.h"

namespace readmetest {
namespace {

std::filesystem::path Program() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zu-readme-program";
}

TEST(ReadmeProgram, WithoutADisplayItWritesItsPicture) {
  const std::filesystem::path folder = backendtest::TempPath("readme");
  std::filesystem::create_directories(folder);
  backendtest::ScopedEnvironment environment;
  environment.Set("ZU_BACKEND", "headless");
  std::string said;
  const auto status = backendtest::RunProgram(
      {"sh", "-c", "cd \"$0\" && exec \"$1\"", folder.string(), Program().string()}, 60000, &said);
  ASSERT_EQ(status, 0) << said;
  EXPECT_EQ(said, "no display: the form was written to hello.png\n");
  std::ifstream in(folder / "hello.png", std::ios::binary);
  const win::codecs::Image image =
      win::codecs::DecodePng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(image.Width(), 320);
  EXPECT_EQ(image.Height(), 120);
  std::filesystem::remove_all(folder);
}

TEST(ReadmeProgram, WithADisplayItRunsUntilTheBoundButtonClosesIt) {
  if (!backendtest::OnPath("Xvfb") || !backendtest::OnPath("xdotool")) {
    GTEST_SKIP() << "Xvfb or xdotool is not installed";
  }
  backendtest::XvfbServer xvfb;
  ASSERT_TRUE(xvfb.Start(400, 300, 10000)) << "Xvfb did not start";
  backendtest::ScopedEnvironment environment;
  environment.Set("DISPLAY", xvfb.Display());
  environment.Set("ZU_BACKEND", "sdl");
  environment.Set("SDL_VIDEODRIVER", "x11");
  environment.Set("SDL_RENDER_DRIVER", "software");
  // Under the leak checker: the system's D-Bus library, which SDL's video start-up uses, keeps
  // what it read until the process ends (the test programs carry the same suppression).
  const std::string suppressions = backendtest::TempPath("readme-lsan.txt");
  std::ofstream(suppressions) << "leak:libdbus-1.so\n";
  environment.Set("LSAN_OPTIONS", "suppressions=" + suppressions);
  // The program runs in the background (ended by timeout should the click fail); once its
  // window is up, a click on the Close button
  // (client point 270, 96) must end it through CloseButtonClick, or the test's time runs out.
  // Where the client area lies in the window (a frame the runtime draws, or none when the
  // desktop frames the window) follows from the window's size and the 320 x 120 client area.
  const std::string script =
      "timeout 20 \"$0\" & program=$!\n"
      "window=$(xdotool search --sync --name '^Hello$' | head -n 1)\n"
      "eval \"$(xdotool getwindowgeometry --shell \"$window\")\"\n"
      "border=$(( (WIDTH - 320) / 2 )); top=$(( HEIGHT - 120 - border ))\n"
      "sleep 0.3\n"
      "xdotool mousemove $(( X + border + 270 )) $(( Y + top + 96 ))\n"
      "sleep 0.2\n"
      "xdotool click 1\n"
      "wait $program\n";
  std::string said;
  const auto status =
      backendtest::RunProgram({"sh", "-c", script, Program().string()}, 30000, &said);
  ASSERT_TRUE(status.has_value()) << "the program did not end after the click: " << said;
  EXPECT_EQ(*status, 0) << said;
  EXPECT_EQ(said.find("hello.png"), std::string::npos) << "a display was there: " << said;
  std::filesystem::remove(suppressions);
}

}  // namespace
}  // namespace readmetest
