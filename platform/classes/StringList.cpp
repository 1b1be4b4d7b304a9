/*
 * Implements a list of strings with attached objects in two layers. The base layer builds text,
 * delimited, name-and-value and stream conversions out of a few virtual primitives, so a
 * descendant that can count, read, insert, delete and clear gets the rest. The concrete layer
 * keeps its items in a vector, reports changes through OnChanging and OnChange, and can hold the
 * items sorted for binary search. Bulk operations run between BeginUpdate and EndUpdate, whose
 * counter silences the events of the steps inside. Lookups and the sorted order both compare
 * through the virtual CompareStrings, so the two agree.
 */
#include "platform/classes/StringList.h"

#include <algorithm>
#include <vector>

#include "platform/classes/Streams.h"
#include "platform/rtl/Collation.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/RtlConsts.h"

namespace vcl {

namespace {

constexpr const char* LineBreak = "\r\n";

// Control characters count as blanks too. The cast matters where char is signed: bytes from 0x80
// up would be negative there and pass for blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The framework's AnsiExtractQuotedStr: reads a quoted string starting at `pos` (which holds the
// quote), undoubling inner quotes; an unterminated string runs to the end.
String ExtractQuoted(std::string_view text, std::size_t& pos, char quote) {
  // For "a""b",c with pos on the first quote, the result is a"b and pos ends on the comma, where
  // SplitDelimited goes on.
  String result;
  ++pos;
  while (pos < text.size()) {
    char c = text[pos++];
    if (c == quote) {
      if (pos < text.size() && text[pos] == quote) {
        ++pos;
      } else {
        return result;
      }
    }
    result += c;
  }
  return result;
}

// The counterpart of ExtractQuoted: a"b becomes "a""b".
String Quoted(const String& s, char quote) {
  String result(1, quote);
  for (char c : s) {
    result += c;
    if (c == quote) result += c;
  }
  return result + quote;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TStrings

void TStrings::Error(const char* Message, Integer Data) const {
  throw EStringListError(Format(Message, {Data}));
}

void TStrings::SetString(Integer Index, const String& S) {
  // Fetched first, because Delete drops the object together with the string.
  TObject* object = GetObject(Index);
  BeginUpdate();
  Delete(Index);
  InsertObject(Index, S, object);
  EndUpdate();
}

// The base class stores no objects: reads give null and SetObject ignores its argument, so a
// descendant that keeps objects overrides both.
TObject* TStrings::GetObject(Integer Index) const {
  (void)Index;
  return nullptr;
}

void TStrings::SetObject(Integer Index, TObject* AObject) {
  (void)Index;
  (void)AObject;
}

Integer TStrings::Add(const String& S) {
  Integer index = GetCount();
  Insert(index, S);
  return index;
}

Integer TStrings::AddObject(const String& S, TObject* AObject) {
  Integer index = Add(S);
  SetObject(index, AObject);
  return index;
}

void TStrings::InsertObject(Integer Index, const String& S, TObject* AObject) {
  Insert(Index, S);
  SetObject(Index, AObject);
}

void TStrings::AddStrings(TStrings* Strings) {
  BeginUpdate();
  for (Integer i = 0; i < Strings->GetCount(); ++i)
    AddObject(Strings->GetString(i), Strings->GetObject(i));
  EndUpdate();
}

void TStrings::Exchange(Integer Index1, Integer Index2) {
  BeginUpdate();
  // Both halves of the first item are saved before they are overwritten. Objects are set after
  // strings, since the default SetString carries the old object along.
  String s = GetString(Index1);
  TObject* o = GetObject(Index1);
  SetString(Index1, GetString(Index2));
  SetObject(Index1, GetObject(Index2));
  SetString(Index2, s);
  SetObject(Index2, o);
  EndUpdate();
}

// NewIndex is the position after the removal: moving 0 to 2 in a, b, c deletes a, then inserts it
// at 2 of b, c, which gives b, c, a.
void TStrings::Move(Integer CurIndex, Integer NewIndex) {
  if (CurIndex == NewIndex) return;
  BeginUpdate();
  String s = GetString(CurIndex);
  TObject* o = GetObject(CurIndex);
  Delete(CurIndex);
  InsertObject(NewIndex, s, o);
  EndUpdate();
}

Integer TStrings::IndexOf(const String& S) const {
  for (Integer i = 0; i < GetCount(); ++i) {
    if (CompareStrings(GetString(i), S) == 0) return i;
  }
  return -1;
}

Integer TStrings::IndexOfName(const String& Name) const {
  for (Integer i = 0; i < GetCount(); ++i) {
    String s = GetString(i);
    std::size_t sep = s.find(FNameValueSeparator);
    // Lines without a separator have no name and are passed over. Only the part before the first
    // separator is compared, so a value may itself contain the separator.
    if (sep != String::npos && CompareStrings(std::string_view(s).substr(0, sep), Name) == 0)
      return i;
  }
  return -1;
}

Integer TStrings::IndexOfObject(TObject* AObject) const {
  for (Integer i = 0; i < GetCount(); ++i) {
    if (GetObject(i) == AObject) return i;
  }
  return -1;
}

// Compares the strings exactly, with case, and not through CompareStrings; attached objects are
// not looked at.
bool TStrings::Equals(const TStrings* Strings) const {
  if (GetCount() != Strings->GetCount()) return false;
  for (Integer i = 0; i < GetCount(); ++i) {
    if (GetString(i) != Strings->GetString(i)) return false;
  }
  return true;
}

String TStrings::GetText() const {
  String result;
  for (Integer i = 0; i < GetCount(); ++i) result += GetString(i) + LineBreak;
  return result;
}

void TStrings::SetText(std::string_view Value) {
  BeginUpdate();
  Clear();
  std::size_t pos = 0;
  while (pos < Value.size()) {
    // Each pass takes one line, which may be empty. A break at the very end adds no further line,
    // so the text made by GetText reads back to the same count.
    std::size_t end = Value.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = Value.size();
    Add(String(Value.substr(pos, end - pos)));
    pos = end;
    // CR and then LF are each optional here, so CR LF is eaten as one break, while two LFs in a
    // row leave an empty line between them.
    if (pos < Value.size() && Value[pos] == '\r') ++pos;
    if (pos < Value.size() && Value[pos] == '\n') ++pos;
  }
  EndUpdate();
}

String TStrings::GetCommaText() const { return JoinDelimited(',', '"'); }
void TStrings::SetCommaText(std::string_view Value) { SplitDelimited(Value, ',', '"'); }
String TStrings::GetDelimitedText() const { return JoinDelimited(FDelimiter, FQuoteChar); }
void TStrings::SetDelimitedText(std::string_view Value) {
  SplitDelimited(Value, FDelimiter, FQuoteChar);
}

String TStrings::JoinDelimited(char delimiter, char quote) const {
  // A lone empty string is written as a pair of quotes, since empty text would be read back as a
  // list with no items.
  if (GetCount() == 1 && GetString(0).empty()) return String(2, quote);
  String result;
  for (Integer i = 0; i < GetCount(); ++i) {
    String s = GetString(i);
    // Quoting is needed wherever SplitDelimited would otherwise stop or skip: at blanks, at the
    // delimiter, and at a quote.
    bool needsQuotes = std::any_of(
        s.begin(), s.end(), [&](char c) { return IsBlank(c) || c == quote || c == delimiter; });
    if (i > 0) result += delimiter;
    result += needsQuotes ? Quoted(s, quote) : s;
  }
  return result;
}

// Replaces the content with the items of the text. An unquoted item ends at a blank as well as at
// the delimiter, so with a comma "a b,c" gives three items: a, b and c. Two delimiters in a row
// give an empty item.
void TStrings::SplitDelimited(std::string_view text, char delimiter, char quote) {
  BeginUpdate();
  Clear();
  std::size_t pos = 0;
  auto skipBlanks = [&] {
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
  };
  skipBlanks();
  while (pos < text.size()) {
    if (text[pos] == quote) {
      Add(ExtractQuoted(text, pos, quote));
    } else {
      std::size_t start = pos;
      while (pos < text.size() && !IsBlank(text[pos]) && text[pos] != delimiter) ++pos;
      Add(String(text.substr(start, pos - start)));
    }
    skipBlanks();
    if (pos < text.size() && text[pos] == delimiter) {
      // A trailing delimiter stands for one more, empty, item.
      if (pos + 1 == text.size()) Add(String());
      ++pos;
      skipBlanks();
    }
  }
  EndUpdate();
}

String TStrings::GetName(Integer Index) const {
  String s = GetString(Index);
  std::size_t sep = s.find(FNameValueSeparator);
  return sep == String::npos ? String() : s.substr(0, sep);
}

String TStrings::GetValue(const String& Name) const {
  Integer index = IndexOfName(Name);
  // The name ends right before the separator, so for "Size=12" and the name "Size" the value
  // starts at 4 + 1 = 5.
  return index < 0 ? String() : GetString(index).substr(Name.size() + 1);
}

void TStrings::SetValue(const String& Name, const String& Value) {
  Integer index = IndexOfName(Name);
  if (!Value.empty()) {
    // A new name first gets an empty line, so that adding and replacing share the SetString below.
    if (index < 0) index = Add(String());
    SetString(index, Name + FNameValueSeparator + Value);
  } else if (index >= 0) {
    Delete(index);
  }
}

String TStrings::GetValueFromIndex(Integer Index) const {
  String s = GetString(Index);
  std::size_t sep = s.find(FNameValueSeparator);
  return sep == String::npos ? String() : s.substr(sep + 1);
}

// The state callback runs while the counter is still 0, because TStringList::Changing fires only
// then. Raising the counter first would lose the OnChanging event.
void TStrings::BeginUpdate() {
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

void TStrings::EndUpdate() {
  // A surplus call is ignored, so the counter never goes below zero.
  if (FUpdateCount == 0) return;
  // The counter drops before the callback, so that Changed sees 0 and fires OnChange.
  if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TStrings*>(Source);
  if (!source) {
    TPersistent::Assign(Source);
    return;
  }
  // Clear would otherwise empty the source before it is copied.
  if (source == this) return;
  BeginUpdate();
  Clear();
  FDelimiter = source->FDelimiter;
  FQuoteChar = source->FQuoteChar;
  FNameValueSeparator = source->FNameValueSeparator;
  AddStrings(source);
  EndUpdate();
}

void TStrings::DefineProperties(TFiler* Filer) {
  // The last argument tells whether there is data to write, so an empty list has nothing to store.
  Filer->DefineProperty(
      "Strings", [this](TReader& reader) { ReadData(reader); },
      [this](TWriter& writer) { WriteData(writer); }, GetCount() > 0);
}

void TStrings::ReadData(TReader& Reader) {
  // Read everything first, so a bad value leaves the list as it was and not inside an update.
  std::vector<String> lines;
  Reader.ReadListBegin();
  while (!Reader.EndOfList()) lines.push_back(Reader.ReadString());
  Reader.ReadListEnd();
  BeginUpdate();
  Clear();
  for (const String& line : lines) Add(line);
  EndUpdate();
}

void TStrings::WriteData(TWriter& Writer) const {
  Writer.WriteListBegin();
  for (Integer i = 0; i < GetCount(); ++i) Writer.WriteString(GetString(i));
  Writer.WriteListEnd();
}

void TStrings::LoadFromStream(TStream* Stream) {
  // A position past the end gives a negative difference, which is clamped to an empty text.
  Int64 size = std::max<Int64>(0, Stream->GetSize() - Stream->GetPosition());
  String text(std::size_t(size), '\0');
  Stream->ReadBuffer(text.data(), size);
  SetText(text);
}

void TStrings::SaveToStream(TStream* Stream) const {
  String text = GetText();
  Stream->WriteBuffer(text.data(), Int64(text.size()));
}

Integer TStrings::CompareStrings(std::string_view S1, std::string_view S2) const {
  return AnsiCompareText(S1, S2);
}

// ---------------------------------------------------------------------------------------------
// TStringList

TStringList::~TStringList() {
  // No change events while the list goes away.
  FOnChange.Clear();
  FOnChanging.Clear();
}

void TStringList::CheckIndex(Integer Index) const {
  if (Index < 0 || Index >= GetCount()) Error(SListIndexError, Index);
}

// Quiet inside an update bracket; the bracket itself calls this once on opening and Changed once
// on closing, through SetUpdateState.
void TStringList::Changing() {
  if (GetUpdateCount() == 0) FOnChanging(this);
}

void TStringList::Changed() {
  if (GetUpdateCount() == 0) FOnChange(this);
}

void TStringList::SetUpdateState(bool Updating) {
  if (Updating) {
    Changing();
  } else {
    Changed();
  }
}

String TStringList::GetString(Integer Index) const {
  CheckIndex(Index);
  return FList[std::size_t(Index)].S;
}

void TStringList::SetString(Integer Index, const String& S) {
  // An arbitrary string at a given index could break the order that Find depends on.
  if (FSorted) Error(SSortedListError, 0);
  CheckIndex(Index);
  Changing();
  FList[std::size_t(Index)].S = S;
  Changed();
}

TObject* TStringList::GetObject(Integer Index) const {
  CheckIndex(Index);
  return FList[std::size_t(Index)].Object;
}

void TStringList::SetObject(Integer Index, TObject* AObject) {
  CheckIndex(Index);
  Changing();
  FList[std::size_t(Index)].Object = AObject;
  Changed();
}

Integer TStringList::Add(const String& S) { return AddObject(S, nullptr); }

// Adds through a single InsertItem, so the object is already in place when OnChange fires. An
// unsorted list appends; a sorted one takes the index from Find.
Integer TStringList::AddObject(const String& S, TObject* AObject) {
  Integer index = GetCount();
  if (FSorted && Find(S, index)) {
    // The existing item stays as it is, and AObject is not stored.
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) Error(SDuplicateString, 0);
  }
  InsertItem(index, S, AObject);
  return index;
}

void TStringList::Insert(Integer Index, const String& S) { InsertObject(Index, S, nullptr); }

void TStringList::InsertObject(Integer Index, const String& S, TObject* AObject) {
  if (FSorted) Error(SSortedListError, 0);
  // Index may equal the count, which appends.
  if (Index < 0 || Index > GetCount()) Error(SListIndexError, Index);
  InsertItem(Index, S, AObject);
}

// Does no checks of its own: callers pass an index from 0 to the count, and AddObject relies on it
// to insert into a sorted list, which InsertObject refuses.
void TStringList::InsertItem(Integer Index, const String& S, TObject* AObject) {
  Changing();
  FList.insert(FList.begin() + Index, TItem{S, AObject});
  Changed();
}

void TStringList::Delete(Integer Index) {
  CheckIndex(Index);
  Changing();
  FList.erase(FList.begin() + Index);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list is no change and fires no events.
  if (FList.empty()) return;
  Changing();
  FList.clear();
  Changed();
}

void TStringList::Exchange(Integer Index1, Integer Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  Changing();
  std::swap(FList[std::size_t(Index1)], FList[std::size_t(Index2)]);
  Changed();
}

Integer TStringList::IndexOf(const String& S) const {
  if (!FSorted) return TStrings::IndexOf(S);
  Integer index = 0;
  return Find(S, index) ? index : -1;
}

// Needs items ordered by CompareStrings. When nothing matches, Index is where the string would
// have to be inserted, possibly the count.
bool TStringList::Find(const String& S, Integer& Index) const {
  bool found = false;
  Integer L = 0;
  Integer H = GetCount() - 1;
  while (L <= H) {
    Integer I = (L + H) >> 1;
    Integer C = CompareStrings(FList[std::size_t(I)].S, S);
    if (C < 0) {
      L = I + 1;
    } else {
      H = I - 1;
      if (C == 0) {
        found = true;
        if (FDuplicates != dupAccept) L = I;
      }
    }
  }
  Index = L;
  return found;
}

void TStringList::Sort() {
  SortItems([](TStringList* list, Integer i, Integer j) {
    return list->CompareStrings(list->FList[std::size_t(i)].S, list->FList[std::size_t(j)].S);
  });
}

void TStringList::CustomSort(const TStringListSortCompare& Compare) {
  // A sorted list keeps its own order, which Find relies on.
  if (!FSorted) SortItems(Compare);
}

void TStringList::SortItems(const TStringListSortCompare& Compare) {
  // QuickSort needs at least one item, as it compares before it tests its bounds; a single item
  // needs no sorting.
  if (GetCount() < 2) return;
  Changing();
  QuickSort(0, GetCount() - 1, Compare);
  Changed();
}

// The framework's quicksort over indexes, following the pivot when it is exchanged.
void TStringList::QuickSort(Integer L, Integer R, const TStringListSortCompare& Compare) {
  // Declared outside the loop because the outer condition reads it.
  Integer I;
  do {
    I = L;
    Integer J = R;
    Integer P = (L + R) >> 1;
    do {
      while (Compare(this, I, P) < 0) ++I;
      while (Compare(this, J, P) > 0) --J;
      if (I <= J) {
        std::swap(FList[std::size_t(I)], FList[std::size_t(J)]);
        // P is an index and not a copy of the item, so it must move with the pivot. In c, a, b the
        // pivot a is at 1; swapping 0 and 1 moves it to 0, and P follows.
        if (P == I) {
          P = J;
        } else if (P == J) {
          P = I;
        }
        ++I;
        --J;
      }
    } while (I <= J);
    // Recurses into the left part only; the right part is handled by the next turn of the outer
    // loop, starting at I.
    if (L < J) QuickSort(L, J, Compare);
    L = I;
  } while (I < R);
}

void TStringList::SetSorted(bool Value) {
  if (FSorted == Value) return;
  // Sorts before the flag is set, so Find never meets an unsorted list marked as sorted.
  // Duplicates already present stay.
  if (Value) Sort();
  FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
  if (FCaseSensitive == Value) return;
  // Set before sorting, because CompareStrings reads it. A sorted list must be reordered, or Find
  // would search by a rule other than the one that placed the items.
  FCaseSensitive = Value;
  if (FSorted) Sort();
}

Integer TStringList::CompareStrings(std::string_view S1, std::string_view S2) const {
  return FCaseSensitive ? AnsiCompareStr(S1, S2) : AnsiCompareText(S1, S2);
}

}  // namespace vcl
