#pragma once
// TStrings: the framework's abstract list of strings with attached objects; TStringList: the
// concrete list with sorting, duplicates handling and change events.

#include <string_view>
#include <vector>

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/TypInfo.h"

namespace vcl {

class TStream;

class TStrings : public TPersistent {
  ZU_CLASS(TStrings, TPersistent)

  // Indexes out of range raise EStringListError "List index out of bounds (%d)".
  virtual Integer GetCount() const = 0;
  virtual String GetString(Integer Index) const = 0;
  virtual void SetString(Integer Index, const String& S);
  virtual TObject* GetObject(Integer Index) const;
  virtual void SetObject(Integer Index, TObject* AObject);

  virtual Integer Add(const String& S);
  virtual Integer AddObject(const String& S, TObject* AObject);
  void Append(const String& S) { Add(S); }
  virtual void AddStrings(TStrings* Strings);
  virtual void Insert(Integer Index, const String& S) = 0;
  virtual void InsertObject(Integer Index, const String& S, TObject* AObject);
  virtual void Delete(Integer Index) = 0;
  virtual void Clear() = 0;
  virtual void Exchange(Integer Index1, Integer Index2);
  virtual void Move(Integer CurIndex, Integer NewIndex);
  virtual Integer IndexOf(const String& S) const;
  Integer IndexOfName(const String& Name) const;
  Integer IndexOfObject(TObject* AObject) const;
  bool Equals(const TStrings* Strings) const;

  // Each line followed by CR LF; setting splits at CR, LF and CR LF.
  virtual String GetText() const;
  virtual void SetText(std::string_view Value);
  // Items separated by commas; items with blanks, commas or quotes are double-quoted.
  String GetCommaText() const;
  void SetCommaText(std::string_view Value);
  String GetDelimitedText() const;
  void SetDelimitedText(std::string_view Value);
  char GetDelimiter() const { return FDelimiter; }
  void SetDelimiter(char Value) { FDelimiter = Value; }
  char GetQuoteChar() const { return FQuoteChar; }
  void SetQuoteChar(char Value) { FQuoteChar = Value; }

  // Name=Value lines.
  String GetName(Integer Index) const;
  String GetValue(const String& Name) const;
  // An empty value deletes the line.
  void SetValue(const String& Name, const String& Value);
  String GetValueFromIndex(Integer Index) const;
  char GetNameValueSeparator() const { return FNameValueSeparator; }
  void SetNameValueSeparator(char Value) { FNameValueSeparator = Value; }

  // Brackets nest; the list reports one change at the outermost pair.
  void BeginUpdate();
  void EndUpdate();
  Integer GetUpdateCount() const { return FUpdateCount; }

  // Copies the strings and objects of another TStrings (and its separators).
  void Assign(TPersistent* Source) override;
  // Writes the lines as the defined property "Strings" (a list of strings).
  void DefineProperties(TFiler* Filer) override;

  // Text from the stream's position to its end, split into lines as SetText does.
  void LoadFromStream(TStream* Stream);
  // Writes GetText() at the stream's position.
  void SaveToStream(TStream* Stream) const;

 protected:
  // Called with true when the outermost update bracket opens and false when it closes.
  virtual void SetUpdateState(bool Updating) { (void)Updating; }
  // Compares two strings as this list does (IndexOf, IndexOfName, sorting).
  virtual Integer CompareStrings(std::string_view S1, std::string_view S2) const;
  [[noreturn]] void Error(const char* Message, Integer Data) const;

 private:
  String JoinDelimited(char delimiter, char quote) const;
  void SplitDelimited(std::string_view text, char delimiter, char quote);
  void ReadData(TReader& Reader);
  void WriteData(TWriter& Writer) const;

  Integer FUpdateCount = 0;
  char FDelimiter = ',';
  char FQuoteChar = '"';
  char FNameValueSeparator = '=';
};

enum TDuplicates { dupIgnore, dupAccept, dupError };
ZU_ENUM(TDuplicates, dupIgnore, dupAccept, dupError)

class TStringList;
// Negative when the string at Index1 sorts before the one at Index2.
using TStringListSortCompare =
    std::function<Integer(TStringList* List, Integer Index1, Integer Index2)>;

class TStringList : public TStrings {
  ZU_CLASS(TStringList, TStrings)

  TStringList() = default;
  ~TStringList() override;

  Integer GetCount() const override { return Integer(FList.size()); }
  String GetString(Integer Index) const override;
  // Raises EStringListError on a sorted list.
  void SetString(Integer Index, const String& S) override;
  TObject* GetObject(Integer Index) const override;
  void SetObject(Integer Index, TObject* AObject) override;

  // On a sorted list the string goes to its place; Duplicates decides about equal strings
  // (dupIgnore answers the index of the existing one, dupError raises EStringListError).
  Integer Add(const String& S) override;
  Integer AddObject(const String& S, TObject* AObject) override;
  // Raises EStringListError on a sorted list.
  void Insert(Integer Index, const String& S) override;
  void InsertObject(Integer Index, const String& S, TObject* AObject) override;
  void Delete(Integer Index) override;
  void Clear() override;
  void Exchange(Integer Index1, Integer Index2) override;
  Integer IndexOf(const String& S) const override;
  // Binary search of a sorted list: true when found; Index is the place either way.
  bool Find(const String& S, Integer& Index) const;
  void Sort();
  // Sorts an unsorted list with another order.
  void CustomSort(const TStringListSortCompare& Compare);

  bool GetSorted() const { return FSorted; }
  void SetSorted(bool Value);
  TDuplicates GetDuplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
  bool GetCaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool Value);

  // OnChanging before and OnChange after each change, outside update brackets.
  TNotifyEvent FOnChange;
  TNotifyEvent FOnChanging;

 protected:
  void SetUpdateState(bool Updating) override;
  Integer CompareStrings(std::string_view S1, std::string_view S2) const override;
  virtual void Changing();
  virtual void Changed();

 private:
  struct TItem {
    String S;
    TObject* Object = nullptr;
  };
  void CheckIndex(Integer Index) const;
  void InsertItem(Integer Index, const String& S, TObject* AObject);
  void SortItems(const TStringListSortCompare& Compare);
  void QuickSort(Integer L, Integer R, const TStringListSortCompare& Compare);

  std::vector<TItem> FList;
  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
  bool FCaseSensitive = false;
};

}  // namespace vcl
