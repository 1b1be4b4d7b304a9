// Header sections: their declared defaults, the width limits, the reading direction taken from
// the header control, copying, and their place in the row.

#include <gtest/gtest.h>

#include "platform/classes/TypInfo.h"
#include "platform/vcl/comctrls/HeaderSection.h"
#include "platform/vcl/controls/WinControl.h"

namespace vcl {
namespace {

// Records which sections reported a change.
class TLoggedSections : public THeaderSections {
  // Stands in for the control's own collection, so a test can read the reports that section
  // setters send upward.
  ZU_CLASS(TLoggedSections, THeaderSections)
  using THeaderSections::THeaderSections;
  std::vector<Integer> FUpdates;  // -1 for all

 protected:
  // The inherited Update is not called, so a report ends in the log. A null Item means the
  // collection as a whole changed, and the index is read at the time of the call, so moving a
  // section later leaves earlier entries as they were.
  void Update(TCollectionItem* Item) override {
    FUpdates.push_back(Item ? Item->GetIndex() : -1);
  }
};

class HeaderSectionTest : public ::testing::Test {
 protected:
  // The control has to be declared before the collection, because members are built in declaration
  // order and the collection receives the control's pointer.
  HeaderSectionTest() : control(new TWinControl(nullptr)), sections(control) {}
  ~HeaderSectionTest() override {
    // The collection member outlives this destructor body, so its sections are removed first;
    // otherwise they would still exist after the control they take their reading direction from is
    // gone.
    sections.Clear();
    control->Free();
  }
  TWinControl* control;
  TLoggedSections sections;
};

TEST_F(HeaderSectionTest, StartsWithTheDeclaredValuesAndStoresOnlyWhatDiffers) {
  THeaderSection* s = sections.Add();
  EXPECT_EQ(s->GetWidth(), 50);
  EXPECT_EQ(s->GetMinWidth(), 0);
  EXPECT_EQ(s->GetMaxWidth(), 10000);
  EXPECT_EQ(s->GetImageIndex(), -1);
  EXPECT_EQ(s->GetAlignment(), taLeftJustify);
  EXPECT_EQ(s->GetStyle(), hsText);
  EXPECT_TRUE(s->GetAllowClick());
  EXPECT_FALSE(s->GetAutoSize());
  EXPECT_TRUE(s->GetParentBiDiMode());
  EXPECT_EQ(s->GetDisplayName(), "THeaderSection");
  s->SetText("Name");
  EXPECT_EQ(s->GetDisplayName(), "Name");

  // Collects the properties that count as stored and also differ from their default. Only Text was
  // set above, and the vector comparison is order-sensitive, so it also pins the order in which
  // GetPropList yields the names.
  std::vector<String> stored;
  for (const TPropInfo* prop : GetPropList(s))
    if (IsStoredProp(s, *prop) && !IsDefaultPropValue(s, *prop)) stored.push_back(prop->Name);
  // Width and ImageIndex have no declared default; BiDiMode follows the control.
  EXPECT_EQ(stored, (std::vector<String>{"ImageIndex", "Text", "Width"}));
}

TEST_F(HeaderSectionTest, WidthStaysWithinTheLimitsAndTheLimitsWithinEachOther) {
  THeaderSection* s = sections.Add();
  struct Case {
    Integer Min, Max, Width, Expected;
  };
  // One section serves all three rows: with limits 10 to 100, a width of 5 is raised to 10, 150 is
  // cut to 100 and 60 passes unchanged.
  for (const Case& c : {Case{10, 100, 5, 10}, Case{10, 100, 150, 100}, Case{10, 100, 60, 60}}) {
    s->SetMinWidth(c.Min);
    s->SetMaxWidth(c.Max);
    s->SetWidth(c.Width);
    EXPECT_EQ(s->GetWidth(), c.Expected) << c.Width;
  }
  s->SetMinWidth(80);  // the width follows the new minimum
  EXPECT_EQ(s->GetWidth(), 80);
  // The last row left a maximum of 100, so a minimum of 200 pushes the maximum to 200 and the
  // width up from 80 with it.
  s->SetMinWidth(200);  // above the maximum: the maximum follows
  EXPECT_EQ(s->GetMaxWidth(), 200);
  EXPECT_EQ(s->GetWidth(), 200);
  // Both limits and the width stand at 200 here; the limit set last wins, so all three drop to 30.
  s->SetMaxWidth(30);  // below the minimum: the minimum follows
  EXPECT_EQ(s->GetMinWidth(), 30);
  EXPECT_EQ(s->GetWidth(), 30);
}

TEST_F(HeaderSectionTest, AChangeReportsTheSectionAndAutoSizeReportsAll) {
  // An extra section in front gives the tested one index 1, which makes its reports distinct from
  // those of the first.
  sections.Add();
  THeaderSection* s = sections.Add();
  // Adding sections may report too; only the setters below should be in the log.
  sections.FUpdates.clear();
  s->SetText("A");
  s->SetText("A");
  s->SetWidth(70);
  s->SetAlignment(taCenter);
  s->SetAutoSize(true);
  // Five calls give four entries: the repeated text changes nothing and stays silent, while
  // AutoSize reports the whole collection as -1.
  EXPECT_EQ(sections.FUpdates, (std::vector<Integer>{1, 1, 1, -1}));
}

TEST_F(HeaderSectionTest, ReadingDirectionFollowsTheHeaderControlUntilSetItself) {
  control->SetBiDiMode(bdRightToLeft);
  THeaderSection* s = sections.Add();
  EXPECT_EQ(s->GetHeaderControl(), control);
  EXPECT_EQ(s->GetBiDiMode(), bdRightToLeft);
  EXPECT_TRUE(s->UseRightToLeftAlignment());
  EXPECT_TRUE(s->UseRightToLeftReading());
  // Setting a direction of its own clears the parent flag, which in turn makes the value one to be
  // stored.
  s->SetBiDiMode(bdRightToLeftReadingOnly);
  EXPECT_FALSE(s->GetParentBiDiMode());
  EXPECT_FALSE(s->UseRightToLeftAlignment());
  EXPECT_TRUE(s->IsBiDiModeStored());
  control->SetBiDiMode(bdLeftToRight);
  // The section is told of the control's change directly and must ignore it, since its parent flag
  // is off.
  s->ParentBiDiModeChanged();
  EXPECT_EQ(s->GetBiDiMode(), bdRightToLeftReadingOnly);
  // Turning the flag back on takes over the control's present direction at once, without another
  // notice.
  s->SetParentBiDiMode(true);
  EXPECT_EQ(s->GetBiDiMode(), bdLeftToRight);

  // Outside a control's collection a section reads left to right.
  THeaderSections loose(nullptr);
  EXPECT_EQ(loose.Add()->GetHeaderControl(), nullptr);
  EXPECT_EQ(loose.GetItem(0)->GetBiDiMode(), bdLeftToRight);
}

TEST_F(HeaderSectionTest, AssignCopiesEverySettingAndReportsOnce) {
  THeaderSection* source = sections.Add();
  source->SetText("Size");
  // The limits go in before the width, so that 85 lies inside 20 to 90 and is not clamped.
  source->SetMinWidth(20);
  source->SetMaxWidth(90);
  source->SetWidth(85);
  source->SetAlignment(taRightJustify);
  source->SetStyle(hsOwnerDraw);
  source->SetAllowClick(false);
  source->SetAutoSize(true);
  source->SetImageIndex(3);
  source->SetBiDiMode(bdRightToLeft);
  THeaderSection* copy = sections.Add();
  sections.FUpdates.clear();
  copy->Assign(source);
  // One entry for index 1, although many settings change, among them AutoSize, which reports -1
  // when set alone.
  EXPECT_EQ(sections.FUpdates, std::vector<Integer>{1});
  // Comparing through the type information covers whatever the class publishes, so a property
  // added later is checked here without a change to the test.
  for (const TPropInfo* prop : GetPropList(source)) {
    if (prop->Kind == tkString)
      EXPECT_EQ(GetStrProp(copy, *prop), GetStrProp(source, *prop)) << prop->Name;
    else
      EXPECT_EQ(GetOrdProp(copy, *prop), GetOrdProp(source, *prop)) << prop->Name;
  }
  // A source of a class the section cannot copy from has to raise instead of being ignored.
  TPersistent unrelated;
  EXPECT_THROW(copy->Assign(&unrelated), EConvertError);
}

TEST_F(HeaderSectionTest, LeftIsTheSumOfTheWidthsBefore) {
  for (Integer width : {30, 40, 50}) sections.Add()->SetWidth(width);
  EXPECT_EQ(sections.GetItem(0)->GetLeft(), 0);
  // 30 + 40 = 70, and the section's own 50 takes its right edge to 120.
  EXPECT_EQ(sections.GetItem(2)->GetLeft(), 70);
  EXPECT_EQ(sections.GetItem(2)->GetRight(), 120);
  // The order becomes 50, 30, 40, so the second section now starts at 50.
  sections.GetItem(2)->SetIndex(0);
  EXPECT_EQ(sections.GetItem(1)->GetLeft(), 50);
}

}  // namespace
}  // namespace vcl
