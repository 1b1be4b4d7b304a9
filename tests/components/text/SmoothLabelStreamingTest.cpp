/*
 * Checks how the smooth label is published and stored in form text. One test reads the property
 * list directly; the others write a form to text, read text into a new form, or do both and
 * compare. The tests lean on one rule: a property at its default is left out of the text, so a
 * label that is read back must get the same value from its own construction.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "components/text/SmoothLabelFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"

namespace zutest {
namespace {

TEST_F(SmoothLabelTest, PublishesItsOwnPropertiesFirstWithTheLabelsAfter) {
  zu::TZuSmoothLabel* label = Place("x");
  std::vector<std::string> names;
  // Once Version has been met the flag stays set, so inherited properties listed before it are
  // skipped and everything after it is kept.
  bool own = false;  // the properties from the label control's Version on
  for (const TPropInfo* info : GetPropList(label)) {
    own = own || info->Name == "Version";
    if (own) names.push_back(info->Name);
  }
  // ElementsAre compares order as well as content, so a moved, missing or additional property
  // fails.
  EXPECT_THAT(
      names,
      testing::ElementsAre(
          "Version", "Quality", "Shadow", "ShadowAngle", "ShadowDistance", "ShadowColor", "Align",
          "Alignment", "Anchors", "AutoSize", "BiDiMode", "Caption", "Color", "Constraints",
          "DragCursor", "DragKind", "DragMode", "Enabled", "FocusControl", "Font", "ParentBiDiMode",
          "ParentColor", "ParentFont", "ParentShowHint", "ShowAccelChar", "ShowHint", "Transparent",
          "Layout", "Visible", "WordWrap", "OnClick", "OnContextPopup", "OnDblClick", "OnDragDrop",
          "OnDragOver", "OnEndDock", "OnEndDrag", "OnMouseDown", "OnMouseMove", "OnMouseUp",
          "OnStartDock", "OnStartDrag", "OnMouseEnter", "OnMouseLeave"));
}

TEST_F(SmoothLabelTest, DefaultsAreNotWritten) {
  zu::TZuSmoothLabel* label = Place("Plain");
  label->SetName("Plain1");
  const String text = WriteComponentToText(FForm);
  // The leading spaces and the trailing " =" make each search match a whole property name; a bare
  // "Shadow" would also be found in "ShadowAngle".
  for (const char* name : {"Version", "Quality", "Shadow", "AutoSize", "ShowAccelChar", "Layout",
                           "WordWrap", "Transparent"})
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(std::string("    ") + name + " ="))) << name;
  // Proves that the label was written at all; without it the searches above would pass on an empty
  // text.
  EXPECT_THAT(text, testing::HasSubstr("object Plain1: TZuSmoothLabel"));
}

TEST_F(SmoothLabelTest, FormFileRoundTripKeepsEveryChangedProperty) {
  zu::TZuSmoothLabel* label = Place("Round &trip");
  label->SetName("Smooth1");
  label->SetQuality(zu::smMMXSmoothing4x);
  label->SetShadow(true);
  label->SetShadowAngle(45);
  label->SetShadowDistance(5);
  label->SetShadowColor(clRed);
  label->SetWordWrap(true);
  label->SetLayout(tlCenter);
  // Taken after the last change that can resize the label, to be compared with the size of the
  // copy.
  const TSize size{label->GetWidth(), label->GetHeight()};
  const String text = WriteComponentToText(FForm);
  // One string covers five lines, so it also fixes their order and shows that nothing is written
  // between them.
  EXPECT_THAT(text, testing::HasSubstr("    Quality = smMMXSmoothing4x\n"
                                       "    Shadow = True\n"
                                       "    ShadowAngle = 45\n"
                                       "    ShadowDistance = 5\n"
                                       "    ShadowColor = clRed\n"));

  // The copy is a second form made from the text alone. A failed cast gives null, and the
  // assertions stop the test before it is used.
  auto* copy = dynamic_cast<TForm*>(ReadComponentFromText(text, "copy.dfm", nullptr, Application));
  ASSERT_NE(copy, nullptr);
  auto* read = dynamic_cast<zu::TZuSmoothLabel*>(copy->FindComponent("Smooth1"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetQuality(), zu::smMMXSmoothing4x);
  EXPECT_TRUE(read->GetShadow());
  EXPECT_EQ(read->GetShadowAngle(), 45);
  EXPECT_EQ(read->GetShadowDistance(), 5);
  EXPECT_EQ(read->GetShadowColor(), clRed);
  // The offset is not a published property, so it has to be recomputed while angle and distance
  // are read: 5 at 45 degrees gives 3.54, rounded to 4.
  EXPECT_EQ(read->GetShadowOffset(), (TPoint{4, 4}));
  EXPECT_EQ(read->GetCaption(), "Round &trip");
  EXPECT_EQ((TSize{read->GetWidth(), read->GetHeight()}), size);
  // Writing the copy again catches differences in properties that are not compared one by one
  // above.
  EXPECT_EQ(WriteComponentToText(copy), text);
  copy->Free();
}

// The file sets only the caption, so these values come from the label's construction. If one
// differed from the default used when writing, a property left out of a file would come back
// changed.
TEST_F(SmoothLabelTest, AFileWithoutShadowSettingsGivesTheDeclaredDefaults) {
  auto* form = dynamic_cast<TForm*>(ReadComponentFromText(
      "object F: TForm\n  object S: TZuSmoothLabel\n    Caption = 'x'\n  end\nend\n", "f.dfm",
      nullptr, Application));
  ASSERT_NE(form, nullptr);
  auto* label = dynamic_cast<zu::TZuSmoothLabel*>(form->FindComponent("S"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetQuality(), zu::smNoSmoothing);
  EXPECT_FALSE(label->GetShadow());
  EXPECT_EQ(label->GetShadowAngle(), 135);
  EXPECT_EQ(label->GetShadowDistance(), 2);
  EXPECT_EQ(label->GetShadowColor(), clSilver);
  EXPECT_TRUE(label->GetAutoSize());
  EXPECT_TRUE(label->GetShowAccelChar());
  form->Free();
}

}  // namespace
}  // namespace zutest
