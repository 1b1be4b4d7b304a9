// zu-hello, the smallest program on the library, as a person runs it without a display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "backend/ChildProcess.h"
#include "backend/ScopedEnvironment.h"
#include "backend/TempPath.h"
#include "platform/gdi/codecs/PngCodec.h"

namespace hellotest {
namespace {

TEST(HelloTest, WithoutADisplayItWritesItsFormWithTheMeterLit) {
  const std::filesystem::path folder = backendtest::TempPath("hello");
  std::filesystem::create_directories(folder);
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zu-hello";
  backendtest::ScopedEnvironment environment;
  environment.Set("ZU_BACKEND", "headless");
  std::string said;
  const auto status = backendtest::RunProgram(
      {"sh", "-c", "cd \"$0\" && exec \"$1\"", folder.string(), program.string()}, 60000, &said);
  ASSERT_EQ(status, 0) << said;
  EXPECT_NE(said.find("hello.png"), std::string::npos) << said;

  std::ifstream in(folder / "hello.png", std::ios::binary);
  const win::codecs::Image image =
      win::codecs::DecodePng(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(image.Width(), 320);
  EXPECT_EQ(image.Height(), 120);
  // The meter's lowest lit row (blue at the bottom of its gradient), inside its left column.
  bool blueFound = false;
  for (int y = 60; y < 100 && !blueFound; ++y) {
    const std::uint8_t* pixel = image.PixelRow(y) + 3 * 20;  // B, G, R
    blueFound = pixel[0] > 128 && pixel[2] < 64;
  }
  EXPECT_TRUE(blueFound) << "the meter shows the value the program gave it";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hellotest
