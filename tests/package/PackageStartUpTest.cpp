/*
 * Runs the package through start, repeated start, finalisation and a second start, and looks at
 * the global registries after each step. One class name per module stands for the whole module,
 * and the picture formats and the Application object are checked beside them. Since these
 * registries are shared by the whole process, the test ends with a finalisation of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/classes/Object.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/graphics/JpegImage.h"
#include "platform/vcl/graphics/Picture.h"
#include "platform/vcl/graphics/PngImage.h"
#include "src/package/ZuPackage10.h"

namespace zutest {
namespace {

// A class of every module the start-up registers, from the runtime's units to the families.
const char* const kOneClassPerModule[] = {
    "TBitmap",
    "TAction",
    "TForm",
    "TButton",
    "TPanel",
    "TPageControl",
    "TZuCustomControl",
    "TZuScrollingWinControl",
    "TZuGrid",
    "TZuPie",
    "TZuSmoothLabel",
    "TZuLabel",
    "TZuTabSheet",
    "TZuCategoryGroup",
    "TZuGroup",
    "TZuPngImageList",
};

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // Moves on by one character, not by the length of the part, so overlapping matches count too.
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Only non-fatal expectations, so one run names every missing class or format. It is called after
// both starts, which holds the second to the same standard.
void ExpectStarted() {
  for (const char* name : kOneClassPerModule) EXPECT_NE(vcl::GetClass(name), nullptr) << name;
  // Asked in upper case here and in lower case after finalisation, so the lookup must ignore case.
  EXPECT_EQ(vcl::TPicture::FindFileFormat("PNG"), vcl::TPNGObject::StaticClass());
  EXPECT_EQ(vcl::TPicture::FindFileFormat("jpg"), vcl::TJPEGImage::StaticClass());
  EXPECT_EQ(vcl::TPicture::FindFileFormat("jpeg"), vcl::TJPEGImage::StaticClass());
  const std::string filter = vcl::GraphicFilter(vcl::TGraphic::StaticClass());
  // Exactly one occurrence each: a format registered twice would be listed twice in the filter.
  for (const char* format :
       {"Portable Network Graphics (*.png)", "JPEG Image File (*.jpg)", "JPEG Image File (*.jpeg)"})
    EXPECT_EQ(Occurrences(filter, format), 1u) << filter;
  EXPECT_NE(vcl::Application, nullptr);
}

TEST(PackageStartUp, FinalisationUndoesEveryRegistrationAndTheLibraryStartsAgain) {
  zu::InitializePackage();
  ExpectStarted();
  // A copy of the list, which stays usable for comparison after finalisation has emptied the
  // registry of these classes.
  const std::vector<vcl::TClass> registered = vcl::RegisteredClasses();
  zu::InitializePackage();  // a second call registers nothing twice
  // Compares the order as well as the content.
  EXPECT_EQ(vcl::RegisteredClasses(), registered);

  zu::FinalizePackage();
  for (const char* name : kOneClassPerModule) EXPECT_EQ(vcl::GetClass(name), nullptr) << name;
  EXPECT_EQ(vcl::GetClass("TCustomControl"), nullptr);  // ancestors registered on the way go too
  EXPECT_EQ(vcl::TPicture::FindFileFormat("png"), nullptr);
  EXPECT_EQ(vcl::TPicture::FindFileFormat("jpeg"), nullptr);
  EXPECT_EQ(vcl::Application, nullptr);

  zu::InitializePackage();
  ExpectStarted();
  // After the restart only the number of classes is compared, not their order.
  EXPECT_EQ(vcl::RegisteredClasses().size(), registered.size());
  zu::FinalizePackage();
}

}  // namespace
}  // namespace zutest
