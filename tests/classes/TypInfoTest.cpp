/*
 * Exercises published properties, which let code reach an object's values, events and methods by
 * name. The classes here pair plain getters and setters with a table; a test looks up a TPropInfo
 * by name, passes it with an instance to an accessor function, and checks the result through the
 * ordinary getter. The rest covers the rules for what needs writing, the checks on bad values, and
 * the name tables for enums and integer constants. Table entries belong to the class, so one
 * TPropInfo serves many instances.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/TypInfo.h"

namespace vcl {

enum TZuAlign { zaNone, zaTop, zaBottom };
// Listed in the order of the enum, so that entry 2 is zaBottom, as the EnumInfo test checks.
ZU_ENUM(TZuAlign, zaNone, zaTop, zaBottom)
enum TZuStyle { zsBold, zsItalic, zsUnderline };
ZU_ENUM(TZuStyle, zsBold, zsItalic, zsUnderline)
using TZuStyles = TSet<TZuStyle>;

namespace {

class TOptions : public TPersistent {
  ZU_CLASS(TOptions, TPersistent)
  ZU_PUBLISHED_TABLE
  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer Value) { FWidth = Value; }
  // Equal to the declared default below. A default is compared with the current value and does not
  // set it, so the two must be changed together.
  Integer FWidth = 1;
};

ZU_PUBLISHED_BEGIN(TOptions)
  ZU_PROPERTY(Int, Width).Default(1);
ZU_PUBLISHED_END

class TBaseThing : public TComponent {
  ZU_CLASS(TBaseThing, TComponent)
  ZU_PUBLISHED_TABLE
  using TComponent::TComponent;

  TZuAlign GetAlign() const { return FAlign; }
  void SetAlign(TZuAlign Value) { FAlign = Value; }
  const String& GetCaption() const { return FCaption; }
  void SetCaption(const String& Value) { FCaption = Value; }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value) { FVisible = Value; }
  Word GetHeight() const { return FHeight; }
  void SetHeight(Word Value) { FHeight = Value; }

 private:
  TZuAlign FAlign = zaNone;
  String FCaption;
  bool FVisible = true;
  // A Word, which gives the property its range of 0 to 65535. There is no declared default, so
  // even 25 does not count as one.
  Word FHeight = 25;
};

ZU_PUBLISHED_BEGIN(TBaseThing)
  ZU_PROPERTY(Enum, Align).Default(zaNone);
  ZU_PROPERTY(Str, Caption);
  ZU_PROPERTY(Bool, Visible).Default(true);
  ZU_PROPERTY(Int, Height);
ZU_PUBLISHED_END

using TChangeEvent = TEvent<Integer>;

// Adds further property kinds, two events and two handlers to the base class, and starts with
// Visible off, unlike its parent.
class TThing : public TBaseThing {
  ZU_CLASS(TThing, TBaseThing)
  ZU_PUBLISHED_TABLE
  explicit TThing(TComponent* AOwner) : TBaseThing(AOwner) { SetVisible(false); }
  // The options object is created together with the thing and belongs to it.
  ~TThing() override { delete FOptions; }

  TZuStyles GetStyles() const { return FStyles; }
  void SetStyles(TZuStyles Value) { FStyles = Value; }
  double GetRatio() const { return FRatio; }
  void SetRatio(double Value) { FRatio = Value; }
  TOptions* GetOptions() const { return FOptions; }
  // Copies the width and does not take the pointer, so the caller keeps its object and GetOptions
  // goes on returning the same one.
  void SetOptions(TOptions* Value) { FOptions->SetWidth(Value->GetWidth()); }
  TBaseThing* GetBuddy() const { return FBuddy; }
  // Keeps a plain pointer; the buddy is not owned or freed here.
  void SetBuddy(TBaseThing* Value) { FBuddy = Value; }
  char GetLetter() const { return FLetter; }
  void SetLetter(char Value) { FLetter = Value; }
  Int64 GetBig() const { return FBig; }
  void SetBig(Int64 Value) { FBig = Value; }
  Integer GetColor() const { return FColor; }
  void SetColor(Integer Value) { FColor = Value; }
  // Has no setter, hence the read-only entry in the table.
  Integer GetCount() const { return 3; }
  String GetSecret() const { return "hidden"; }
  // Drops the value: GetSecret gives "hidden" whatever was set.
  void SetSecret(const String&) {}
  // Asked for the given object on each check, so the answer follows the current colour: false at
  // 0x0F, true at 0xFF.
  bool IsColorStored() const { return FColor != 0x0F; }

  // Both handlers record what they were given, so a test can see on which object they ran. The
  // extra Integer of ThingChange makes it unfit for OnClick.
  void ThingClick(TObject* Sender) { FClickedBy = Sender; }
  void ThingChange(TObject*, Integer Value) { FChangedTo = Value; }

  TNotifyEvent FOnClick;
  TChangeEvent FOnChange;
  TObject* FClickedBy = nullptr;
  Integer FChangedTo = 0;

 private:
  TZuStyles FStyles{zsBold};
  double FRatio = 0;
  TOptions* FOptions = new TOptions;
  TBaseThing* FBuddy = nullptr;
  char FLetter = 'A';
  Int64 FBig = 0;
  Integer FColor = 0x0F;
};

ZU_PUBLISHED_BEGIN(TThing)
  ZU_PROPERTY(Set, Styles).Default({zsBold});
  ZU_PROPERTY(Float, Ratio);
  ZU_PROPERTY(Object, Options);
  ZU_PROPERTY(Component, Buddy);
  ZU_PROPERTY(Char, Letter).Default('A');
  ZU_PROPERTY(Int64, Big).Default(0);
  // The default, the condition and the initial value of FColor all use 0x0F and have to stay in
  // step.
  ZU_PROPERTY(Color, Color).Default(0x0F).Stored(&TThing::IsColorStored);
  ZU_READONLY_PROPERTY(Int, Count);
  ZU_PROPERTY(Str, Secret).Stored(false);
  // The constructor turns Visible off, so the inherited default of True would no longer fit. Only
  // the default changes: the property keeps its place among those of TBaseThing and is not listed
  // twice.
  p.Redeclare<bool>("Visible").Default(false);
  ZU_EVENT(OnClick);
  ZU_EVENT(OnChange);
  // Makes the method known by name, so that SetMethodProp can bind it to an event.
  ZU_PUBLISHED_METHOD(ThingClick);
  ZU_PUBLISHED_METHOD(ThingChange);
ZU_PUBLISHED_END

class TPlainThing : public TThing {
  ZU_CLASS(TPlainThing, TThing)
  using TThing::TThing;
};

// Keeps the order of the list, so comparing the names also checks their order.
std::vector<String> NamesOf(const TPropList& list) {
  std::vector<String> names;
  for (const TPropInfo* p : list) names.push_back(p->Name);
  return names;
}

TEST(PropertyTable, ListsBaseClassFirstInDeclarationOrder) {
  TThing thing(nullptr);
  // Name and Tag come from TComponent, the next four from TBaseThing and the rest from TThing. The
  // first 2 + 4 = 6 are therefore what TBaseThing lists.
  std::vector<String> expected = {"Name",   "Tag",   "Align",   "Caption", "Visible", "Height",
                                  "Styles", "Ratio", "Options", "Buddy",   "Letter",  "Big",
                                  "Color",  "Count", "Secret",  "OnClick", "OnChange"};
  EXPECT_EQ(NamesOf(GetPropList(&thing)), expected);
  EXPECT_EQ(NamesOf(GetPropList(TBaseThing::StaticClass())),
            std::vector<String>(expected.begin(), expected.begin() + 6));
  // A class without a table of its own has its parent's.
  EXPECT_EQ(NamesOf(GetPropList(TPlainThing::StaticClass())), expected);
}

TEST(PropertyTable, KindsAndTypeInformation) {
  TThing thing(nullptr);
  struct TCase {
    const char* Name;
    TTypeKind Kind;
  } cases[] = {{"Tag", tkInteger},     {"Align", tkEnumeration}, {"Caption", tkString},
               {"Visible", tkBoolean}, {"Styles", tkSet},        {"Ratio", tkFloat},
               {"Options", tkClass},   {"Buddy", tkComponent},   {"Letter", tkChar},
               {"Big", tkInt64},       {"Color", tkColor},       {"OnClick", tkMethod}};
  for (const TCase& c : cases) EXPECT_EQ(FindPropInfo(&thing, c.Name).Kind, c.Kind) << c.Name;
  // Lookup ignores case. For a set, EnumType describes the enum of its elements.
  EXPECT_EQ(GetPropInfo(&thing, "styles")->EnumType, &EnumInfoOf<TZuStyle>());
  EXPECT_EQ(GetPropInfo(&thing, "Buddy")->PropClass, TBaseThing::StaticClass());
  EXPECT_EQ(GetPropInfo(&thing, "Color")->IdentType, "TColor");
  // GetPropInfo returns nullptr for an unknown name, while FindPropInfo throws.
  EXPECT_EQ(GetPropInfo(&thing, "Missing"), nullptr);
  EXPECT_THROW(FindPropInfo(&thing, "Missing"), EPropertyError);
}

TEST(PropertyTable, DefaultsDecideWhatNeedNotBeWritten) {
  TThing thing(nullptr);
  TBaseThing buddy(nullptr);
  auto isDefault = [&](const char* name) {
    return IsDefaultPropValue(&thing, FindPropInfo(&thing, name));
  };
  // As constructed: declared defaults match, "no default" ordinals are always written.
  for (const char* name : {"Tag", "Align", "Caption", "Visible", "Styles", "Ratio", "Buddy",
                           "Letter", "Big", "Color", "OnClick"})
    EXPECT_TRUE(isDefault(name)) << name;
  // Still 25 as constructed, but without a declared default it has to be written.
  EXPECT_FALSE(isDefault("Height"));
  EXPECT_FALSE(isDefault("Count"));

  thing.SetTag(1);
  thing.SetAlign(zaTop);
  thing.SetCaption("x");
  thing.SetVisible(true);  // the redeclared default is False
  thing.SetStyles({});
  thing.SetRatio(0.5);
  thing.SetBuddy(&buddy);
  thing.SetLetter('B');
  // The low 32 bits of this value are all zero, so a comparison cut to 32 bits would take it for
  // the default 0.
  thing.SetBig(Int64(1) << 40);
  thing.SetColor(0);
  // A handler that does nothing still counts as assigned.
  thing.FOnClick = [](TObject*) {};
  for (const char* name : {"Tag", "Align", "Caption", "Visible", "Styles", "Ratio", "Buddy",
                           "Letter", "Big", "Color", "OnClick"})
    EXPECT_FALSE(isDefault(name)) << name;
}

TEST(PropertyTable, StoredConditions) {
  TThing thing(nullptr);
  // Declared with Stored(false), so no value makes it stored.
  EXPECT_FALSE(IsStoredProp(&thing, FindPropInfo(&thing, "Secret")));
  EXPECT_FALSE(IsStoredProp(&thing, FindPropInfo(&thing, "Name")));
  EXPECT_TRUE(IsStoredProp(&thing, FindPropInfo(&thing, "Caption")));
  const TPropInfo& color = FindPropInfo(&thing, "Color");
  EXPECT_FALSE(IsStoredProp(&thing, color));
  thing.SetColor(0xFF);
  // The same entry now answers differently, because the condition is asked again.
  EXPECT_TRUE(IsStoredProp(&thing, color));
}

TEST(PropertyTable, AccessorsReachGettersAndSetters) {
  TThing thing(nullptr);
  SetOrdProp(&thing, FindPropInfo(&thing, "Height"), 40);
  EXPECT_EQ(thing.GetHeight(), 40);
  SetStrProp(&thing, FindPropInfo(&thing, "Caption"), "Hello");
  EXPECT_EQ(GetStrProp(&thing, FindPropInfo(&thing, "Caption")), "Hello");
  SetFloatProp(&thing, FindPropInfo(&thing, "Ratio"), 2.25);
  EXPECT_EQ(thing.GetRatio(), 2.25);
  // Goes beyond 32 bits to show that the value travels as an Int64 all the way to the setter.
  SetOrdProp(&thing, FindPropInfo(&thing, "Big"), Int64(1) << 40);
  EXPECT_EQ(thing.GetBig(), Int64(1) << 40);

  // Names match without regard to case, and reading gives the declared spelling back.
  SetEnumProp(&thing, FindPropInfo(&thing, "Align"), "ZABOTTOM");
  EXPECT_EQ(thing.GetAlign(), zaBottom);
  EXPECT_EQ(GetEnumProp(&thing, FindPropInfo(&thing, "Align")), "zaBottom");
  // A Boolean is set by name too, like an enum with False and True.
  SetEnumProp(&thing, FindPropInfo(&thing, "Visible"), "True");
  EXPECT_TRUE(thing.GetVisible());

  const TPropInfo& styles = FindPropInfo(&thing, "Styles");
  // Blanks around the names are ignored. Reading back lists the elements in enum order, not in the
  // order given, and the last argument asks for the brackets.
  SetSetProp(&thing, styles, "[ zsUnderline , zsBold ]");
  EXPECT_EQ(thing.GetStyles(), (TZuStyles{zsBold, zsUnderline}));
  EXPECT_EQ(GetSetProp(&thing, styles, true), "[zsBold,zsUnderline]");
  SetSetProp(&thing, styles, "[]");
  EXPECT_TRUE(thing.GetStyles().Empty());

  TOptions options;
  options.SetWidth(9);
  // Reaches SetOptions, which copies the width, so the local object stays the test's own and the
  // thing keeps its original one.
  SetObjectProp(&thing, FindPropInfo(&thing, "Options"), &options);
  EXPECT_EQ(thing.GetOptions()->GetWidth(), 9);
  EXPECT_EQ(GetObjectProp(&thing, FindPropInfo(&thing, "Options")), thing.GetOptions());
}

TEST(PropertyTable, RefusesWhatTheTypeCannotHold) {
  TThing thing(nullptr);
  // A plain TComponent, not a TBaseThing, and so refused as a Buddy.
  TComponent notABuddy(nullptr);
  // Several values lie just past a limit. Styles has three elements with bits 1, 2 and 4, so 8 is
  // the first bit outside; 65536 is one above the largest Word; 1 shifted by 31 is 2147483648, one
  // above the largest Integer.
  struct TCase {
    const char* What;
    // Wrapped in a function so that the call runs inside EXPECT_THROW and not while the table is
    // built.
    std::function<void()> Act;
  } cases[] = {
      {"enum value out of range", [&] { SetOrdProp(&thing, FindPropInfo(&thing, "Align"), 7); }},
      {"unknown enum name", [&] { SetEnumProp(&thing, FindPropInfo(&thing, "Align"), "zaLeft"); }},
      {"unknown set element",
       [&] { SetSetProp(&thing, FindPropInfo(&thing, "Styles"), "[zsBold,zsStrike]"); }},
      {"set bits outside the elements",
       [&] { SetOrdProp(&thing, FindPropInfo(&thing, "Styles"), 8); }},
      {"Boolean other than 0 and 1",
       [&] { SetOrdProp(&thing, FindPropInfo(&thing, "Visible"), 2); }},
      {"read-only", [&] { SetOrdProp(&thing, FindPropInfo(&thing, "Count"), 1); }},
      {"wrong kind", [&] { GetStrProp(&thing, FindPropInfo(&thing, "Tag")); }},
      {"component of another class",
       [&] { SetObjectProp(&thing, FindPropInfo(&thing, "Buddy"), &notABuddy); }},
      {"Word above 65535", [&] { SetOrdProp(&thing, FindPropInfo(&thing, "Height"), 65536); }},
      {"negative Word", [&] { SetOrdProp(&thing, FindPropInfo(&thing, "Height"), -1); }},
      {"Integer beyond 32 bits",
       [&] { SetOrdProp(&thing, FindPropInfo(&thing, "Tag"), Int64(1) << 31); }},
      {"colour beyond 32 bits",
       [&] { SetOrdProp(&thing, FindPropInfo(&thing, "Color"), Int64(1) << 32); }},
  };
  for (const TCase& c : cases) EXPECT_THROW(c.Act(), EPropertyError) << c.What;
  // Values are checked before the setter runs, so a refused call leaves the property as it was.
  EXPECT_EQ(thing.GetAlign(), zaNone);
  EXPECT_EQ(thing.GetBuddy(), nullptr);
  EXPECT_EQ(thing.GetHeight(), 25);
}

TEST(PropertyTable, IntegerPropertiesKnowTheRangeOfTheirType) {
  TThing thing(nullptr);
  struct TCase {
    const char* Name;
    const char* Type;
    // Int64 is wide enough for all four ranges. That of TColor joins the signed minimum and the
    // unsigned maximum, as a colour may be given either way.
    Int64 Min, Max;
  } cases[] = {{"Height", "Word", 0, 65535},
               {"Tag", "Integer", -2147483648LL, 2147483647},
               {"Big", "Int64", INT64_MIN, INT64_MAX},
               {"Color", "TColor", -2147483648LL, 4294967295LL}};
  for (const TCase& c : cases) {
    const TPropInfo& prop = FindPropInfo(&thing, c.Name);
    EXPECT_EQ(prop.IntegerType, c.Type) << c.Name;
    EXPECT_EQ(prop.MinValue, c.Min) << c.Name;
    EXPECT_EQ(prop.MaxValue, c.Max) << c.Name;
    // Both ends belong to the range and must be accepted.
    SetOrdProp(&thing, prop, c.Max);
    SetOrdProp(&thing, prop, c.Min);
  }
  // A colour's unsigned reading is its bit pattern.
  SetOrdProp(&thing, FindPropInfo(&thing, "Color"), 0xFF000005);
  // As an unsigned number this is 4278190085, and the Integer with the same bits is -16777211.
  EXPECT_EQ(thing.GetColor(), Integer(0xFF000005));
  // The arguments are whether the type is signed and its size in bytes.
  EXPECT_EQ(detail::IntegerTypeName(false, 1), String("Byte"));
  EXPECT_EQ(detail::IntegerTypeName(true, 2), String("SmallInt"));
  EXPECT_EQ(detail::IntegerTypeName(false, 4), String("Cardinal"));
}

TEST(PublishedMethods, FormFileNamesBindToTheRootsMethods) {
  TThing root(nullptr);
  // The root is passed as owner, and the test does not delete the child itself.
  auto* child = new TThing(&root);
  const TPropInfo& onClick = FindPropInfo(child, "OnClick");
  const TPropInfo& onChange = FindPropInfo(child, "OnChange");

  // The name is looked up in the root, not in the child that has the event. When the child fires
  // it, the handler runs on the root, which is why FClickedBy is read there.
  SetMethodProp(child, onClick, &root, "thingclick");
  child->FOnClick(child);
  EXPECT_EQ(root.FClickedBy, child);
  EXPECT_EQ(GetMethodName(child, onClick, &root), "ThingClick");

  SetMethodProp(child, onChange, &root, "ThingChange");
  child->FOnChange(child, 5);
  EXPECT_EQ(root.FChangedTo, 5);

  // ThingChange exists but takes another parameter, so its signature does not fit OnClick.
  EXPECT_THROW(SetMethodProp(child, onClick, &root, "ThingChange"), EPropertyError);
  EXPECT_THROW(SetMethodProp(child, onClick, &root, "NoSuchMethod"), EPropertyError);
  // Failed bindings leave the earlier handler in place.
  EXPECT_EQ(GetMethodName(child, onClick, &root), "ThingClick");

  // An empty name removes the handler.
  SetMethodProp(child, onClick, &root, "");
  EXPECT_FALSE(child->FOnClick);
  EXPECT_EQ(GetMethodName(child, onClick, &root), "");
}

TEST(PublishedMethods, HandlerBoundInCodeIsFoundForWriting) {
  TThing root(nullptr);
  TThing other(nullptr);
  auto* child = new TThing(&root);
  const TPropInfo& onClick = FindPropInfo(child, "OnClick");
  // Bind keeps the object and the method, and from these the name can be found again without
  // SetMethodProp.
  child->FOnClick.Bind(&root, &TThing::ThingClick);
  EXPECT_EQ(GetMethodName(child, onClick, &root), "ThingClick");
  // The same method on another object has no name here, since names refer to methods of the given
  // root.
  child->FOnClick.Bind(&other, &TThing::ThingClick);
  EXPECT_EQ(GetMethodName(child, onClick, &root), "");
  child->FOnClick = [](TObject*) {};
  // A lambda is no published method, so there is no name to report.
  EXPECT_EQ(GetMethodName(child, onClick, &root), "");
}

TEST(Idents, RegisteredIntegerConstsConvertBothWays) {
  // The table is kept under the type name, outside the test, and so must be unregistered at the
  // end.
  RegisterIntegerConsts("TZuShade", {{0x0000FF, "shRed"}, {0x00FF00, "shGreen"}});
  Int64 value = 0;
  EXPECT_TRUE(IdentToInt("TZuShade", "SHGREEN", value));
  EXPECT_EQ(value, 0x00FF00);
  String ident;
  EXPECT_TRUE(IntToIdent("TZuShade", 0x0000FF, ident));
  EXPECT_EQ(ident, "shRed");
  // A value without a name is reported by the result, as is an unknown type below; neither throws.
  EXPECT_FALSE(IntToIdent("TZuShade", 1, ident));
  EXPECT_FALSE(IdentToInt("TZuUnknownType", "shRed", value));
  UnRegisterIntegerConsts("TZuShade");
  EXPECT_FALSE(IdentToInt("TZuShade", "shRed", value));
}

TEST(EnumInfo, NamesAndValues) {
  const TEnumInfo& info = EnumInfoOf<TZuAlign>();
  EXPECT_EQ(info.Name(), "TZuAlign");
  ASSERT_EQ(info.Count(), 3);
  EXPECT_EQ(info.NameAt(2), "zaBottom");
  EXPECT_EQ(GetEnumName(info, zaTop), "zaTop");
  // A value without a name gives an empty string, and an unknown name gives -1.
  EXPECT_EQ(GetEnumName(info, 9), "");
  EXPECT_EQ(GetEnumValue(info, "zatop"), zaTop);
  EXPECT_EQ(GetEnumValue(info, "zaLeft"), -1);
}

class TSectionItem : public TCollectionItem {
  ZU_CLASS(TSectionItem, TCollectionItem)
  using TCollectionItem::TCollectionItem;
};

// A collection with a published property of its own, besides the items it holds.
class TSections : public TOwnedCollection {
  ZU_CLASS(TSections, TOwnedCollection)
  ZU_PUBLISHED_TABLE
  explicit TSections(TPersistent* AOwner) : TOwnedCollection(AOwner, TSectionItem::StaticClass()) {}
  Integer GetHeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(Integer Value) { FHeaderHeight = Value; }
  // Matches the default in the table below.
  Integer FHeaderHeight = 20;
};

ZU_PUBLISHED_BEGIN(TSections)
  ZU_PROPERTY(Int, HeaderHeight).Default(20);
ZU_PUBLISHED_END

class TSectionView : public TComponent {
  ZU_CLASS(TSectionView, TComponent)
  ZU_PUBLISHED_TABLE
  using TComponent::TComponent;
  // The collection is a direct member and so is const in this const getter; the cast lets callers
  // change it through the property.
  TSections* GetSections() const { return const_cast<TSections*>(&FSections); }
  // Copies the contents, so the view keeps its own collection.
  void SetSections(TSections* Value) { FSections.Assign(Value); }
  // Passing the view as owner is what lets the collection build its name path.
  TSections FSections{this};
};

ZU_PUBLISHED_BEGIN(TSectionView)
  ZU_PROPERTY(Object, Sections);
ZU_PUBLISHED_END

TEST(PropertyTable, CollectionsListTheirOwnProperties) {
  TSectionView view(nullptr);
  view.SetName("View1");
  TSections* sections = view.GetSections();
  EXPECT_EQ(NamesOf(GetPropList(sections)), std::vector<String>{"HeaderHeight"});
  SetOrdProp(sections, FindPropInfo(sections, "HeaderHeight"), 30);
  EXPECT_EQ(sections->GetHeaderHeight(), 30);
  // The path uses the name of the property that holds the collection, "Sections", and not its
  // class name.
  EXPECT_EQ(sections->GetNamePath(), "View1.Sections");
  // An item adds its index in brackets to the path of its collection.
  EXPECT_EQ(sections->Add()->GetNamePath(), "View1.Sections[0]");
}

}  // namespace
}  // namespace vcl
