// The group and the button in form files: published in order with their defaults, read,
// shown and written back unchanged.

#include "components/category/CategoryFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"
#include "platform/classes/TypInfo.h"

namespace zutest {
namespace {

// Fixture for writing the form as text and reading it back. ReadBack keeps the component it read
// in FRead, and TearDown frees it, so a test needs no cleanup of its own even when a check ends it
// early.
class CategoryFormFileTest : public CategoryTest {
 protected:
  // The component read must go first: the base class shuts down the forms unit and removes the
  // backend, which a form's window still needs while it is destroyed.
  void TearDown() override {
    FreeAndNil(FRead);
    CategoryTest::TearDown();
  }
  // Meant for one call per test, since a second would overwrite the only pointer by which TearDown
  // frees the first result.
  TComponent* ReadBack(const String& Text) {
    FRead = ReadComponentFromText(Text, "categories.dfm", nullptr, nullptr);
    return FRead;
  }
  // The published names of an object's class, in order.
  static std::vector<String> Names(TObject* Object) {
    std::vector<String> names;
    for (const TPropInfo* prop : GetPropList(Object)) names.push_back(prop->Name);
    return names;
  }
  // Whether `Wanted` appear in this order among `Names`.
  static bool InOrder(const std::vector<String>& Names, const std::vector<String>& Wanted) {
    // Each search starts from the previous match, so a name that stands earlier is not found.
    // Among {a, b, c}, the names {a, c} pass and {c, a} fail. Other names may lie between, and an
    // empty list passes.
    auto at = Names.begin();
    for (const String& name : Wanted) {
      at = std::find(at, Names.end(), name);
      if (at == Names.end()) return false;
    }
    return true;
  }

  TComponent* FRead = nullptr;
};

// The group and the button are checked for order only, which leaves room for inherited properties
// between the names. A category and a state must match their lists exactly, so publishing one more
// property there fails the test.
TEST_F(CategoryFormFileTest, PropertiesArePublishedInOrderAndNewObjectsWriteOnlyWhatHasNoDefault) {
  TZuCategoryGroup* group = PlaceGroup(1);
  EXPECT_TRUE(InOrder(
      Names(group),
      {"HorzScrollBar",  "VertScrollBar",  "States",          "Categories",      "CategoryHeight",
       "CategoryImages", "CategoryOffset", "CategorySpacing", "BackGroundImage", "BodyColor",
       "PlaySound",      "AllowAllUp",     "SelectionParams", "SingleSelected",  "TabStop",
       "Align",          "OnDrawCategory", "OnCategoryClick", "OnChange",        "OnChanging",
       "OnInfoTip"}));
  EXPECT_EQ(Names(Item(group, 0)), (std::vector<String>{"Tag", "Visible", "Action", "Caption",
                                                        "ImageIndex", "Enabled", "Selected"}));
  EXPECT_EQ(
      Names(group->GetStates()->GetNormal()),
      (std::vector<String>{"Raised", "TextColor", "BodyColor", "ShadowColor", "BorderColor"}));
  auto* button = new TZuButton(FForm);
  EXPECT_TRUE(
      InOrder(Names(button),
              {"Caption",          "Version",        "Alignment",          "Margin",
               "VertMargin",       "PushButton",     "GroupIndex",         "PlaySound",
               "Picture",          "OwnerDrawFocus", "FocusLeft",          "FocusTop",
               "FocusRight",       "FocusBottom",    "ColorNormal",        "ColorHilite",
               "ColorDown",        "ColorDisabled",  "ColorNormalFocused", "ColorHiliteFocused",
               "ColorDownFocused", "OnMouseEnter",   "OnMouseLeave",       "OnPush"}));

  // Declared defaults are not written; properties without one always are.
  auto* fresh = new TZuCategoryGroup(FForm);
  for (const char* name : {"BodyColor", "PlaySound", "SingleSelected", "TabStop", "Align"})
    EXPECT_TRUE(IsDefaultPropValue(fresh, FindPropInfo(fresh, name))) << name;
  // These values are untouched as well, yet they do not count as default, because the properties
  // declare none. They are therefore written to every form file.
  for (const char* name : {"CategoryHeight", "CategoryOffset", "CategorySpacing", "AllowAllUp"})
    EXPECT_FALSE(IsDefaultPropValue(fresh, FindPropInfo(fresh, name))) << name;
  for (const char* name : {"Alignment", "Margin", "PushButton", "PlaySound", "ColorNormal"})
    EXPECT_FALSE(IsDefaultPropValue(button, FindPropInfo(button, name))) << name;
}

TEST_F(CategoryFormFileTest, AGroupWithCategoriesReadsShowsAndWritesBackUnchanged) {
  TZuCategoryGroup* group = PlaceGroup(4);
  group->SetName("Group");
  // Single selection is switched off first, so that categories 0 and 2 can both stay selected
  // below.
  group->SetSingleSelected(false);
  group->SetCategoryHeight(24);
  group->SetCategorySpacing(2);
  group->SetBodyColor(clCream);
  group->SetPlaySound(true);
  group->GetSelectionParams()->SetEdgeWidth(9);
  group->GetStates()->GetSelected()->SetBodyColor(clSkyBlue);
  Item(group, 0)->SetSelected(true);
  Item(group, 2)->SetSelected(true);
  Item(group, 1)->SetEnabled(false);
  // The hidden category carries a tag, so the round trip also covers a category that is not drawn.
  Item(group, 3)->SetVisible(false);
  Item(group, 3)->SetTag(42);
  auto* button = new TZuButton(FForm);
  button->SetParent(FForm);
  button->SetName("Button");
  button->SetBounds(200, 10, 90, 30);
  button->SetCaption("Push");
  button->SetGroupIndex(3);
  button->SetColorHilite(clRed);
  button->SetAlignment(taLeftJustify);

  const String written = WriteComponentToText(FForm);
  auto* read = dynamic_cast<TForm*>(ReadBack(written));
  ASSERT_NE(read, nullptr);
  // Comparing the two texts covers every written property at once. A value lost or altered in
  // reading would make the second text differ.
  EXPECT_EQ(WriteComponentToText(read), written);

  auto* readGroup = dynamic_cast<TZuCategoryGroup*>(read->FindComponent("Group"));
  ASSERT_NE(readGroup, nullptr);
  EXPECT_EQ(Selected(readGroup), (std::vector<Integer>{0, 2})) << "read as it was written";
  // Each of the four categories takes 24 + 2 = 26 pixels, the hidden one included, and twice the
  // spacing is added: 4 * 26 + 4 = 108.
  EXPECT_EQ(readGroup->GetVertScrollBar()->GetRange(), 4 * 26 + 4);
  read->Show();
  Pump();
  // Shot works on the fixture's own form, so the picture of the form read back is taken directly.
  const auto shot = vcl::testsupport::ControlPicture::Of(FBackend, read, readGroup);
  // Category 0 starts at the spacing, y = 2, and half its height of 24 leads to its middle at 14.
  // Category 1 starts 26 lower, with its middle at 40.
  EXPECT_EQ(shot.At(80, 2 + 12), clSkyBlue) << "a selected category";
  EXPECT_EQ(shot.At(80, 2 + 26 + 12), clSilver) << "the disabled one";
}

TEST_F(CategoryFormFileTest, NoChangeIsReportedWhileTheGroupIsLoading) {
  TZuCategoryGroup* group = PlaceGroup(2);
  Integer events = 0;
  group->FOnChanging = [&](TObject*, TZuCategoryGroupItem*, zu::TZuItemChange, bool&) { ++events; };
  group->FOnChange = [&](TObject*, TZuCategoryGroupItem*, zu::TZuItemChange) { ++events; };
  // The handlers are attached after the group was filled, so only the changes from here on can
  // count: a caption, a selection and an added category.
  group->IncludeState(csLoading);
  Item(group, 0)->SetCaption("loaded");
  Item(group, 1)->SetSelected(true);
  group->GetCategories()->Add();
  group->ExcludeState(csLoading);
  // Checked after the loading state has ended, so changes that were held back and reported late
  // would be caught too.
  EXPECT_EQ(events, 0);
  EXPECT_EQ(Item(group, 0)->GetCaption(), "loaded");
}

}  // namespace
}  // namespace zutest
