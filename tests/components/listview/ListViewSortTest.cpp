// Sorting by header columns: every column type in both orders, the sort mark, and the order the
// scheme gives for duplicates, missing sub-items and texts that do not convert.

#include <random>

#include "ListViewFixture.h"
#include "platform/rtl/Collation.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FloatConvert.h"
#include "platform/rtl/IntConvert.h"
#include "platform/rtl/Math.h"
#include "platform/user/Messages.h"
#include "platform/user/controls/Header.h"

namespace zutest {
namespace {

using zu::TZuListViewHeaderColumnType;
using zu::TZuListViewHeaderSection;

// Builds headered views from plain text rows and reads them back. PlaceRows makes the columns and
// items, ClickColumn sorts through the header as a user would, Column shows the resulting order as
// cell texts, and HeaderItem asks the native header control which mark it shows.
class ListViewSort : public ListViewTest {
 protected:
  // A headered list view with one section of items whose cells are given row by row (the
  // first cell the caption); an empty optional cell list means "no sub-items".
  TZuListView* PlaceRows(const std::vector<std::vector<std::string>>& rows,
                         std::vector<TZuListViewHeaderColumnType> types) {
    TZuListView* view = Place({0});
    view->SetStyle(zu::lsHeadered);
    for (TZuListViewHeaderColumnType type : types) {
      TZuListViewHeaderSection* column = view->GetHeader()->GetSections()->Add();
      // ClickColumn works out its click positions from this width, so the two must change
      // together.
      column->SetWidth(60);
      column->SetColumnType(type);
    }
    zu::TZuSectionItems* items = view->GetSections()->GetItem(0)->GetItems();
    for (const auto& row : rows) {
      TZuSectionItem* item = items->Add();
      item->SetCaption(row[0]);
      // Column 0 is the caption, so cell i becomes sub-item i - 1. A short row simply gets fewer
      // sub-items, which is how the tests make missing cells.
      for (std::size_t i = 1; i < row.size(); ++i) item->GetSubItems()->Add(row[i]);
    }
    Pump();
    return view;
  }
  static std::vector<std::string> Column(TZuListView* view, Integer column) {
    std::vector<std::string> cells;
    zu::TZuSectionItems* items = view->GetSections()->GetItem(0)->GetItems();
    for (Integer i = 0; i < items->GetCount(); ++i) {
      TZuSectionItem* item = items->GetItem(i);
      // A missing sub-item reads as a dash, to keep it apart from an empty text. For column 2 of
      // an item with one sub-item, 2 - 1 = 1 is not below 1, so the dash is given.
      cells.push_back(column == 0 ? item->GetCaption()
                      : column - 1 < item->GetSubItemCount() ? item->GetSubItem(column - 1)
                                                             : "-");
    }
    return cells;
  }
  void ClickColumn(TZuListView* view, Integer column) {
    // The middle of a 60 pixel column: column 1 covers 60 to 120 and is clicked at 90.
    Click(view->GetHeaderControl(), TPoint{column * 60 + 30, 8});
  }
  static win::HDITEMA HeaderItem(TZuListView* view, Integer column) {
    win::HDITEMA item;
    // Just the fields named in the mask are asked for, so callers may read fmt and iImage and
    // nothing else.
    item.mask = win::HDI_FORMAT | win::HDI_IMAGE;
    win::SendMessageA(view->GetHeaderControl()->GetHandle(), win::HDM_GETITEMA,
                      win::WPARAM(column), reinterpret_cast<win::LPARAM>(&item));
    return item;
  }
};

TEST_F(ListViewSort, AnIntegerColumnSortsNumericallyAndAgainInReverseWithTheArrowTurned) {
  TZuListView* view = PlaceRows({{"100"}, {"9"}, {"10"}}, {zu::ctInteger});
  ClickColumn(view, 0);
  EXPECT_EQ(Column(view, 0), (std::vector<std::string>{"9", "10", "100"}));
  win::HDITEMA arrow = HeaderItem(view, 0);
  EXPECT_EQ(arrow.fmt & (win::HDF_IMAGE | win::HDF_BITMAP_ON_RIGHT),
            win::HDF_IMAGE | win::HDF_BITMAP_ON_RIGHT);
  EXPECT_EQ(arrow.iImage, 1) << "ascending shows the downward triangle";
  ClickColumn(view, 0);
  EXPECT_EQ(Column(view, 0), (std::vector<std::string>{"100", "10", "9"}));
  EXPECT_EQ(HeaderItem(view, 0).iImage, 0);
}

TEST_F(ListViewSort, EveryColumnTypeInBothOrders) {
  struct Case {
    TZuListViewHeaderColumnType Type;
    std::vector<std::string> Texts, Ascending;
  };
  // Several texts are picked so that a plain comparison of characters would give another order: 10
  // would come before 2.25, 1/15/2020 before 12/31/2019, and capitals before small letters.
  // 12:00:00 AM is midnight and so the earliest time.
  const std::vector<Case> cases = {
      {zu::ctFloat, {"2.5", "-1", "10", "2.25"}, {"-1", "2.25", "2.5", "10"}},
      {zu::ctString, {"b", "B", "a", "A"}, {"a", "A", "b", "B"}},
      {zu::ctDate, {"3/1/2020", "12/31/2019", "1/15/2020"}, {"12/31/2019", "1/15/2020", "3/1/2020"}},
      {zu::ctTime, {"1:00:00 PM", "9:30:00 AM", "12:00:00 AM"},
       {"12:00:00 AM", "9:30:00 AM", "1:00:00 PM"}},
      {zu::ctDateTime, {"1/2/2020 9:00:00 AM", "1/1/2020 10:00:00 AM"},
       {"1/1/2020 10:00:00 AM", "1/2/2020 9:00:00 AM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Type));
    std::vector<std::vector<std::string>> rows;
    for (const std::string& text : c.Texts) rows.push_back({"x", text});
    TZuListView* view = PlaceRows(rows, {zu::ctNone, c.Type});
    ClickColumn(view, 1);
    EXPECT_EQ(Column(view, 1), c.Ascending);
    ClickColumn(view, 1);
    // Turning the list round is a valid expectation because no case holds two equal cells; ties
    // need not come out mirrored.
    EXPECT_EQ(Column(view, 1), std::vector<std::string>(c.Ascending.rbegin(), c.Ascending.rend()));
    view->Free();
  }
}

// Column 2 reads sub-item 1, which rows b and d lack. A missing cell counts as less than any
// present one and equal to another missing one; descending order negates the comparison, so the
// gaps move to the end.
TEST_F(ListViewSort, AMissingSubItemSortsFirstAscendingAndLastDescending) {
  TZuListView* view = PlaceRows({{"a", "x", "3"}, {"b", "y"}, {"c", "z", "1"}, {"d", "w"}},
                                {zu::ctNone, zu::ctNone, zu::ctInteger});
  ClickColumn(view, 2);
  EXPECT_EQ(Column(view, 2), (std::vector<std::string>{"-", "-", "1", "3"}));
  ClickColumn(view, 2);
  EXPECT_EQ(Column(view, 2), (std::vector<std::string>{"3", "1", "-", "-"}));
}

TEST_F(ListViewSort, ANonSortableClickKeepsTheSortAndTheArrowButIsReported) {
  TZuListView* view = PlaceRows({{"2", "b"}, {"1", "a"}}, {zu::ctInteger, zu::ctNone});
  std::vector<Integer> clicked;
  view->FOnHeaderClick = [&](TObject*, THeaderSection* s) { clicked.push_back(s->GetIndex()); };
  ClickColumn(view, 0);
  ClickColumn(view, 1);
  EXPECT_EQ(clicked, (std::vector<Integer>{0, 1}));
  EXPECT_EQ(view->GetSortManager()->GetColumnIndex(), 0);
  EXPECT_TRUE(HeaderItem(view, 0).fmt & win::HDF_IMAGE);
  EXPECT_EQ(Column(view, 0), (std::vector<std::string>{"1", "2"}));
}

TEST_F(ListViewSort, ACustomColumnSortsWithTheHostsCompareOnlyAndANewColumnKeepsTheOrder) {
  TZuListView* view = PlaceRows({{"b", "2"}, {"a", "3"}, {"c", "1"}}, {zu::ctCustom, zu::ctInteger});
  ClickColumn(view, 0);
  EXPECT_EQ(Column(view, 0), (std::vector<std::string>{"b", "a", "c"})) << "no compare";
  EXPECT_TRUE(HeaderItem(view, 0).fmt & win::HDF_IMAGE) << "the arrow still shows";
  ClickColumn(view, 0);  // descending
  zu::TZuSectionItemsCustomSortCompare byCaption;
  // Compares in plain ascending order and ignores the sort order it is given. The result c, b, a
  // shows that the sort itself turns the answer round for descending.
  byCaption = [](TObject* Items, Integer, Integer I1, Integer I2, zu::TZuSectionItemSortOrder,
                 zu::TValueRelationship& result) {
    auto* items = static_cast<zu::TZuSectionItems*>(Items);
    result = AnsiCompareStr(items->GetItem(I1)->GetCaption(), items->GetItem(I2)->GetCaption());
  };
  view->SetOnItemsCustomSort(byCaption);
  view->GetSortManager()->Sort();
  EXPECT_EQ(Column(view, 0), (std::vector<std::string>{"c", "b", "a"}));
  ClickColumn(view, 1);
  // The order belongs to the sort manager, not to a column: a click on a new column leaves it as
  // it was, so column 1 starts out descending.
  EXPECT_EQ(view->GetSortManager()->GetSortOrder(), zu::smDescending);
  EXPECT_EQ(Column(view, 1), (std::vector<std::string>{"3", "2", "1"}));
}

TEST_F(ListViewSort, WithThemesTheHeaderDrawsItsOwnMark) {
  ThemeServices().SetThemesEnabled(true);
  TZuListView* view = PlaceRows({{"2"}, {"1"}}, {zu::ctInteger});
  ClickColumn(view, 0);
  EXPECT_EQ(HeaderItem(view, 0).fmt & (win::HDF_SORTUP | win::HDF_SORTDOWN), win::HDF_SORTUP);
  EXPECT_FALSE(HeaderItem(view, 0).fmt & win::HDF_IMAGE);
  // Switched off while the view lives: the arrow images are made when first needed.
  ThemeServices().SetThemesEnabled(false);
  ClickColumn(view, 0);
  EXPECT_NE(view->GetSortManager()->GetArrowImages(), nullptr);
  EXPECT_EQ(HeaderItem(view, 0).iImage, 0);
}

TEST_F(ListViewSort, AStaleSortColumnAndARaisingCompareLeaveTheViewUsable) {
  TZuListView* view = PlaceRows({{"2"}, {"1"}, {"3"}}, {zu::ctInteger, zu::ctInteger});
  ClickColumn(view, 1);
  // The sort manager still points at column 1, which is now gone; switching the order must cope
  // with an index past the last column.
  view->GetHeader()->GetSections()->Delete(1);
  EXPECT_NO_THROW(view->GetSortManager()->SwitchSortOrder());
  zu::TZuSectionItemsCompare raising = [](zu::TZuSectionItems*, Integer, Integer, Integer) -> Integer {
    throw Exception("host compare");
  };
  EXPECT_THROW(view->GetSections()->Sort(raising, 0), Exception);
  // The exception passes through the running update on the sections and on the items. Both must
  // end it while unwinding, or the view would stay in the updating state after one failed compare.
  EXPECT_FALSE(view->GetSections()->IsUpdating());
  EXPECT_FALSE(view->GetSections()->GetItem(0)->GetItems()->IsUpdating());
}

TEST_F(ListViewSort, AnInconsistentHostCompareNeverSeesAnIndexOutsideTheItems) {
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 50; ++i) rows.push_back({std::to_string(i)});
  TZuListView* view = PlaceRows(rows, {zu::ctCustom});
  std::mt19937 random(3);
  bool outside = false;
  zu::TZuSectionItemsCustomSortCompare chaos;
  chaos = [&](TObject*, Integer, Integer I1, Integer I2, zu::TZuSectionItemSortOrder,
              zu::TValueRelationship& result) {
    outside = outside || I1 < 0 || I2 < 0 || I1 >= 50 || I2 >= 50;
    result = Integer(random() % 3) - 1;  // not even reflexive
  };
  view->SetOnItemsCustomSort(chaos);
  ClickColumn(view, 0);
  // Less than everything, itself included: a scan that runs on while the compare says less would
  // never stop by itself, so the sort has to bound its index.
  zu::TZuSectionItemsCompare alwaysLess = [&](zu::TZuSectionItems*, Integer A, Integer B,
                                              Integer) -> Integer {
    outside = outside || A < 0 || B < 0 || A >= 50 || B >= 50;
    return -1;
  };
  view->GetSections()->Sort(alwaysLess, 0);
  EXPECT_FALSE(outside);
  EXPECT_EQ(view->GetSections()->GetItem(0)->GetItems()->GetCount(), 50);
}

// The scheme written out over plain rows: converting both texts at every comparison and
// exchanging rows, as the sort is specified. The list view's sort must give this permutation.
struct TReferenceRow {
  std::string Caption;
  std::vector<std::string> Subs;
  // The row's number before the first sort, matched against the items' tags, as texts repeat.
  Integer Original;
};

// Gives -1, 0 or 1. In a number column a text that does not convert equals whatever text it is
// compared with: x equals both 3 and 5, though 3 is less than 5. With such a compare the final
// order depends on which rows are compared in which sequence, so ReferenceQuickSort must follow
// the same steps as the sort under test.
Integer ReferenceCompare(const TReferenceRow& A, const TReferenceRow& B, Integer Column,
                         TZuListViewHeaderColumnType Type, bool Descending) {
  Integer result = 0;
  try {
    const bool e1 = Column == 0 || Integer(A.Subs.size()) > Column - 1;
    const bool e2 = Column == 0 || Integer(B.Subs.size()) > Column - 1;
    if (e1 && e2) {
      const std::string s1 = Column == 0 ? A.Caption : A.Subs[std::size_t(Column - 1)];
      const std::string s2 = Column == 0 ? B.Caption : B.Subs[std::size_t(Column - 1)];
      if (Type == zu::ctInteger) result = CompareValue(StrToInt(s1), StrToInt(s2));
      if (Type == zu::ctFloat) result = CompareValue(StrToFloat(s1), StrToFloat(s2));
      if (Type == zu::ctString) result = Sign(Int64(AnsiCompareStr(s1, s2)));
    } else {
      result = e1 ? 1 : (e2 ? -1 : 0);
    }
  } catch (const Exception&) {
    result = 0;
  }
  return Descending ? -result : result;
}

// Sorts rows L to R in place. P is the position of the pivot, not a copy of it, and Compare takes
// positions too, so it must see the current rows after each exchange. For 3, 1, 2: P = 1 holds the
// 1, the first exchange gives 1, 3, 2 and moves P to 0, and a second pass over the last two gives
// 1, 2, 3. Needs at least one row, as the body runs before R is tested.
void ReferenceQuickSort(std::vector<TReferenceRow>& Rows, Integer L, Integer R,
                        const std::function<Integer(Integer, Integer)>& Compare) {
  Integer I;
  do {
    I = L;
    Integer J = R;
    Integer P = (L + R) >> 1;
    do {
      while (Compare(I, P) < 0) ++I;
      while (Compare(J, P) > 0) --J;
      if (I <= J) {
        // Equal rows stay where they are; exchanging them would yield another permutation of the
        // ties.
        if (Compare(I, J) != 0) std::swap(Rows[std::size_t(I)], Rows[std::size_t(J)]);
        // P moves to the other index even when equal rows were not exchanged; that, too, decides
        // how ties end up.
        if (P == I)
          P = J;
        else if (P == J)
          P = I;
        ++I;
        --J;
      }
    } while (I <= J);
    if (L < J) ReferenceQuickSort(Rows, L, J, Compare);
    L = I;
  } while (I < R);
}

TEST_F(ListViewSort, TheOrderIsTheSchemesForDuplicatesMissingAndUnconvertibleCells) {
  std::mt19937 random(11);
  const char* odd[] = {"", "x", "1.5.2", "12abc"};
  std::vector<TReferenceRow> reference;
  std::vector<std::vector<std::string>> rows;
  for (Integer i = 0; i < 400; ++i) {
    TReferenceRow row{"r" + std::to_string(random() % 40), {}, i};
    const Integer subs = Integer(random() % 4);  // some rows miss the sorted cells
    for (Integer k = 0; k < subs; ++k) {
      // About one cell in ten gets an odd text, the others a whole number from -10 to 19. Only
      // sub-item 1, the ctFloat column, may get a .5 added, when kind is 6 to 9.
      const unsigned kind = random() % 10;
      row.Subs.push_back(kind == 0 ? odd[random() % 4]
                                   : std::to_string(Integer(random() % 30) - 10) +
                                         (k == 1 && kind > 5 ? ".5" : ""));
    }
    reference.push_back(row);
    std::vector<std::string> cells{row.Caption};
    cells.insert(cells.end(), row.Subs.begin(), row.Subs.end());
    rows.push_back(cells);
  }
  TZuListView* view =
      PlaceRows(rows, {zu::ctString, zu::ctInteger, zu::ctFloat, zu::ctString});
  for (Integer i = 0; i < 400; ++i) Item(view, 0, i)->SetTag(i);
  struct Step {
    Integer Column;
    bool Descending;
  };
  // Each step starts from the order the step before left, in the reference and the view alike, so
  // the order of ties depends on all the steps so far.
  for (const Step& step : {Step{1, false}, Step{1, true}, Step{2, true}, Step{0, false},
                           Step{3, false}, Step{3, true}}) {
    SCOPED_TRACE("column " + std::to_string(step.Column));
    const TZuListViewHeaderColumnType type =
        view->GetHeader()->GetSections()->GetItem(step.Column)->GetColumnType();
    ReferenceQuickSort(reference, 0, 399, [&](Integer a, Integer b) {
      return ReferenceCompare(reference[std::size_t(a)], reference[std::size_t(b)], step.Column,
                              type, step.Descending);
    });
    // One sort: the order is set while no column is chosen.
    view->GetSortManager()->SetColumnIndex(-1);
    view->GetSortManager()->SetSortOrder(step.Descending ? zu::smDescending : zu::smAscending);
    // Choosing the column is what sorts. A further sort could move equal rows again, and the two
    // orders would part.
    view->GetSortManager()->SetColumnIndex(step.Column);
    std::vector<Integer> got, expected;
    for (Integer i = 0; i < 400; ++i) {
      got.push_back(Item(view, 0, i)->GetTag());
      expected.push_back(reference[std::size_t(i)].Original);
    }
    // Compares row numbers, not texts, so two equal rows in the wrong places are noticed.
    EXPECT_EQ(got, expected);
  }
}

}  // namespace
}  // namespace zutest
