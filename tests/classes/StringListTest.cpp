/*
 * Checks TStringList from several sides: change events, conversion to and from lines and comma
 * text, Name=Value lines, sorted order with its duplicate rules, attached objects and streams. The
 * event tests share a fixture that logs what the list held at each event; the others build their
 * own lists and compare mostly through GetCommaText, which shows content and order in one string.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/classes/Streams.h"
#include "platform/classes/StringList.h"

namespace vcl {
namespace {

// Logs each change event with the text the list had when it fired.
class StringList : public ::testing::Test {
 protected:
  StringList() {
    // The handlers read the list while it is changing; GetCommaText raises no event, so the log
    // does not feed itself.
    list.FOnChanging = [this](TObject* sender) {
      EXPECT_EQ(sender, &list);
      log.push_back("changing:" + list.GetCommaText());
    };
    list.FOnChange = [this](TObject*) { log.push_back("change:" + list.GetCommaText()); };
  }
  TStringList list;
  std::vector<String> log;
};

TEST_F(StringList, ChangingFiresBeforeAndChangeAfterEachChange) {
  list.Add("a");
  list.Insert(0, "b");
  // The list goes from b,a to b,c here, then to c and to empty. Five changes give ten log entries.
  list.SetString(1, "c");
  list.Delete(0);
  list.Clear();
  list.Clear();  // nothing to clear, nothing to report
  std::vector<String> expected = {"changing:",    "change:a",   "changing:a",   "change:b,a",
                                  "changing:b,a", "change:b,c", "changing:b,c", "change:c",
                                  "changing:c",   "change:"};
  EXPECT_EQ(log, expected);
}

TEST_F(StringList, UpdateBracketReportsOncePerOutermostPair) {
  list.BeginUpdate();
  list.BeginUpdate();
  list.Add("a");
  list.Add("b");
  list.EndUpdate();
  // Closing the inner pair reports nothing; the change event waits for the outer one.
  EXPECT_EQ(log, std::vector<String>{"changing:"});
  list.EndUpdate();
  list.EndUpdate();  // unbalanced: ignored
  EXPECT_EQ(log, (std::vector<String>{"changing:", "change:a,b"}));
  log.clear();
  // Replaces two lines by two others but reports one pair of events, not one for each line.
  list.SetText("x\r\ny\r\n");
  EXPECT_EQ(log, (std::vector<String>{"changing:a,b", "change:x,y"}));
}

TEST(StringListText, LinesSplitAtEveryKindOfBreak) {
  // CR LF counts as one break and LF CR as two, so "a\n\rb" has an empty line in the middle. A
  // break at the end closes the last line and does not start another.
  struct TCase {
    const char* Text;
    std::vector<String> Lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const TCase& c : cases) {
    TStringList list;
    list.SetText(c.Text);
    std::vector<String> lines;
    for (Integer i = 0; i < list.GetCount(); ++i) lines.push_back(list.GetString(i));
    EXPECT_EQ(lines, c.Lines) << c.Text;
  }
  TStringList list;
  list.Add("a");
  list.Add("");
  // GetText ends each line with CR LF, the last one too, so an empty last line survives.
  EXPECT_EQ(list.GetText(), "a\r\n\r\n");
}

TEST(StringListText, CommaTextQuotesWhatNeedsItAndReadsItBack) {
  // Blanks, commas and quotes call for quoting, and inner quotes are doubled. A single empty
  // string is written as two quotes to differ from an empty list, but between other items it needs
  // none. The byte E9 is negative where char is signed, and still must not be taken for a control
  // character.
  struct TCase {
    std::vector<String> Items;
    const char* Comma;
  } cases[] = {
      {{"a", "b"}, "a,b"},
      {{"two words", "x"}, "\"two words\",x"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"a,b"}, "\"a,b\""},
      {{""}, "\"\""},
      {{"a", "", "c"}, "a,,c"},
      {{"caf\xE9"}, "caf\xE9"},
  };
  for (const TCase& c : cases) {
    TStringList list;
    for (const String& s : c.Items) list.Add(s);
    EXPECT_EQ(list.GetCommaText(), c.Comma);
    TStringList back;
    back.SetCommaText(c.Comma);
    EXPECT_TRUE(back.Equals(&list)) << c.Comma << " read back as " << back.GetCommaText();
  }
  TStringList list;
  // Blanks separate items just as commas do, and a blank before a comma adds no empty item. The
  // comma at the end does add one.
  list.SetCommaText("  a b ,c,");
  EXPECT_EQ(list.GetText(), "a\r\nb\r\nc\r\n\r\n");
}

TEST(StringListValues, NamesAndValues) {
  TStringList list;
  // A line without an equals sign has an empty name, and the first equals sign splits the line, so
  // the value of Top is "20=x".
  list.SetText("Left=10\r\nplain\r\nTop=20=x\r\n");
  EXPECT_EQ(list.GetName(0), "Left");
  EXPECT_EQ(list.GetName(1), "");
  EXPECT_EQ(list.GetValue("top"), "20=x");
  EXPECT_EQ(list.GetValue("Width"), "");
  EXPECT_EQ(list.GetValueFromIndex(2), "20=x");
  // An unknown name is appended, an empty value deletes the line, and a known name has its whole
  // line replaced, which turns "Top" into "TOP".
  list.SetValue("Width", "5");
  list.SetValue("Left", "");
  list.SetValue("TOP", "1");
  EXPECT_EQ(list.GetCommaText(), "plain,TOP=1,Width=5");
}

TEST(StringListSorted, AddsInPlaceAndHandlesDuplicates) {
  TStringList list;
  list.SetCommaText("pear,Apple,fig");
  list.SetSorted(true);
  EXPECT_EQ(list.GetCommaText(), "Apple,fig,pear");
  EXPECT_EQ(list.Add("banana"), 1);
  EXPECT_EQ(list.Add("APPLE"), 0);  // dupIgnore: the index of the one already there
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.IndexOf("PEAR"), 3);
  EXPECT_EQ(list.IndexOf("kiwi"), -1);
  // Calls that choose the place themselves are refused, as they could break the order.
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
  EXPECT_THROW(list.SetString(0, "x"), EStringListError);

  list.SetDuplicates(dupError);
  // The refused string is not added: the list below holds two figs, the second from dupAccept.
  EXPECT_THROW(list.Add("fig"), EStringListError);
  list.SetDuplicates(dupAccept);
  list.Add("fig");
  EXPECT_EQ(list.GetCommaText(), "Apple,banana,fig,fig,pear");
}

TEST(StringListSorted, CaseSensitivityChangeResortsTheList) {
  TStringList list;
  // Must come before the list is filled: case is still ignored then, and "B" would count as a
  // duplicate of "b".
  list.SetDuplicates(dupAccept);
  list.SetSorted(true);
  list.SetCommaText("b,B,a,A");
  list.SetCaseSensitive(true);
  // Lower case sorts before upper case; Find must still work after the change.
  EXPECT_EQ(list.GetCommaText(), "a,A,b,B");
  // Each lookup must find its own spelling, not just the same letter.
  for (const char* s : {"a", "A", "b", "B"}) EXPECT_EQ(list.GetString(list.IndexOf(s)), s);
  EXPECT_EQ(list.IndexOf("c"), -1);
}

TEST(StringListObjects, ObjectsTravelWithTheirStrings) {
  // Declared before the lists, so they outlive them; the lists hold pointers and do not free the
  // objects.
  TObject first, second;
  TStringList list;
  list.AddObject("one", &first);
  list.AddObject("two", &second);
  list.Exchange(0, 1);
  EXPECT_EQ(list.GetObject(0), &second);
  // Exchange gave two,one and this move gives one,two again, each string with its object.
  list.Move(0, 1);
  EXPECT_EQ(list.GetString(1), "two");
  EXPECT_EQ(list.GetObject(1), &second);
  EXPECT_EQ(list.IndexOfObject(&first), 0);

  TStringList copy;
  copy.Assign(&list);
  EXPECT_EQ(copy.GetObject(1), &second);
  EXPECT_EQ(copy.GetCommaText(), "one,two");
  // With two strings, index 2 is the first one out of range.
  EXPECT_THROW(list.GetString(2), EStringListError);
}

TEST(StringListStreams, SavesTextAndLoadsFromThePositionOn) {
  TStringList list;
  list.SetCommaText("one,two");
  TMemoryStream stream;
  // Five bytes in front that must not be loaded; the list's text starts at position 5.
  stream.WriteBuffer("skip|", 5);
  list.SaveToStream(&stream);
  stream.SetPosition(5);
  TStringList back;
  back.LoadFromStream(&stream);
  EXPECT_EQ(back.GetCommaText(), "one,two");
  // Loading reads to the end of the stream, so nothing else can follow the text.
  EXPECT_EQ(stream.GetPosition(), stream.GetSize());
}

}  // namespace
}  // namespace vcl
