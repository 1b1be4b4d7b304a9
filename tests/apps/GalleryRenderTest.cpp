// zu-render on the gallery form: the file the gallery is built with renders as a picture of the
// form's client area. zu-render runs in this process, which also knows the gallery's own classes.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "apps/RenderProgram.h"
#include "apps/gallery/GalleryClasses.h"
#include "apps/gallery/GalleryFormText.h"
#include "apps/zu-render/RenderCommand.h"

namespace rendertest {
namespace {

TEST(GalleryRender, TheGalleryFormRendersThroughZuRender) {
  gallery::RegisterGalleryClasses();
  ScratchFolder folder;
  const std::string form =
      folder.Write("Gallery.dfm", std::string(gallery::BuiltInGalleryForm()));
  const std::string out = folder.Path("gallery.png").string();
  const std::vector<const char*> argv{form.c_str(), "-o", out.c_str(), "--ticks", "1000"};
  std::FILE* errors = std::tmpfile();
  const int exitCode = zurender::RunRenderCommand(argv, stdin, stdout, errors);
  std::rewind(errors);
  char line[512] = "";
  const std::string said = std::fgets(line, sizeof line, errors) ? line : "";
  std::fclose(errors);
  ASSERT_EQ(exitCode, 0) << said;

  const win::codecs::Image picture = ReadPng(out);
  EXPECT_EQ(picture.Width(), 1100);
  EXPECT_EQ(picture.Height(), 760);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < picture.Height(); y += 7)
    for (int x = 0; x < picture.Width(); x += 7) colours.insert(ColorAt(picture, x, y));
  EXPECT_GT(colours.size(), 20u) << "a gallery, not an empty form";
}

}  // namespace
}  // namespace rendertest
