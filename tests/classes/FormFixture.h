/*
 * Provides a form, a nested widget and their font, items and lines, whose published tables let
 * form code set and read them by name. Components belong to the root that owns them, while nesting
 * follows the parent pointer, and GetChildren turns the two into a tree. Setters and Loaded leave
 * traces, in Assigned and in a shared log, from which a test can tell the order of calls.
 * RegisterTestClasses makes the classes and color names known and has to run before anything looks
 * them up by name.
 */
#pragma once
// Small component classes with every kind of published property, for the form reader and
// writer tests and the form fuzz target. Header-only so that both can use it.

#include <algorithm>
#include <vector>

#include "platform/classes/Collection.h"
#include "platform/classes/Component.h"
#include "platform/classes/Streams.h"
#include "platform/classes/StringList.h"
#include "platform/classes/TypInfo.h"

namespace vcl::formtest {

enum TTestAlign { alNone, alTop, alBottom, alClient };
// Repeats the enumerators for the macro, so a new one has to be added to both lists.
ZU_ENUM(TTestAlign, alNone, alTop, alBottom, alClient)

enum TTestStyle { fsBold, fsItalic, fsUnderline };
ZU_ENUM(TTestStyle, fsBold, fsItalic, fsUnderline)
using TTestStyles = TSet<TTestStyle>;

using TTestColor = Integer;
constexpr TTestColor clRed = 0x0000FF;
// The top bit is set, so as a signed 32-bit number this is -16777211, hence the cast.
constexpr TTestColor clWindow = static_cast<TTestColor>(0xFF000005);

inline void RegisterTestColors() {
  // The type name must match the one given to Idents in the widget's Color property, which ties
  // these names to it.
  RegisterIntegerConsts("TTestColor", {{clRed, "clRed"}, {clWindow, "clWindow"}});
}

// What Loaded saw, in call order: "Name" plus flags, shared by every test component.
inline std::vector<String>& LoadedLog() {
  // As a static of an inline function there is one log for the whole program. Nothing here empties
  // it, so entries of earlier loads stay until a test clears them.
  static std::vector<String> log;
  return log;
}

class TTestFont : public TPersistent {
  ZU_CLASS(TTestFont, TPersistent)
  ZU_PUBLISHED_TABLE

  String GetName() const { return FName; }
  void SetName(const String& value) { FName = value; }
  Integer GetSize() const { return FSize; }
  void SetSize(Integer value) { FSize = value; }
  TTestStyles GetStyle() const { return FStyle; }
  void SetStyle(TTestStyles value) { FStyle = value; }

 private:
  String FName = "Tahoma";
  Integer FSize = 8;
  TTestStyles FStyle;
};

// clang-format off
inline ZU_PUBLISHED_BEGIN(TTestFont)
  ZU_PROPERTY(Str, Name);
  // Repeats the initial FSize of 8; the two have to change together, as with the other defaults in
  // these tables.
  ZU_PROPERTY(Int, Size).Default(8);
  ZU_PROPERTY(Set, Style).Default({});
ZU_PUBLISHED_END
// clang-format on

class TTestItem : public TCollectionItem {
  ZU_CLASS(TTestItem, TCollectionItem)
  ZU_PUBLISHED_TABLE

  explicit TTestItem(TCollection* collection) : TCollectionItem(collection) {}
  String GetCaption() const { return FCaption; }
  void SetCaption(const String& value) { FCaption = value; }
  bool GetChecked() const { return FChecked; }
  void SetChecked(bool value) { FChecked = value; }

 private:
  String FCaption;
  bool FChecked = false;
};

// clang-format off
inline ZU_PUBLISHED_BEGIN(TTestItem)
  ZU_PROPERTY(Str, Caption);
  ZU_PROPERTY(Bool, Checked).Default(false);
ZU_PUBLISHED_END
// clang-format on

// A collection with an option of its own.
class TTestItems : public TCollection {
  ZU_CLASS(TTestItems, TCollection)
  ZU_PUBLISHED_TABLE

  TTestItems() : TCollection(TTestItem::StaticClass()) {}
  Integer GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(Integer value) { FItemHeight = value; }

 private:
  Integer FItemHeight = 20;
};

// clang-format off
inline ZU_PUBLISHED_BEGIN(TTestItems)
  ZU_PROPERTY(Int, ItemHeight).Default(20);
ZU_PUBLISHED_END
// clang-format on

// A component with every property kind, which nests inside another as its child.
class TTestWidget : public TComponent {
  ZU_CLASS(TTestWidget, TComponent)
  ZU_PUBLISHED_TABLE

  explicit TTestWidget(TComponent* owner) : TComponent(owner) {}
  // The font, items and lines belong to the widget. The buddy and the parent are only referred to
  // and must not be deleted here.
  ~TTestWidget() override {
    delete FFont;
    delete FItems;
    delete FLines;
  }

  Integer GetLeft() const { return FLeft; }
  void SetLeft(Integer value) {
    FLeft = value;
    Assigned.push_back("Left");
  }
  Integer GetWidth() const { return FWidth; }
  void SetWidth(Integer value) { FWidth = value; }
  Int64 GetBig() const { return FBig; }
  void SetBig(Int64 value) { FBig = value; }
  TTestAlign GetAlign() const { return FAlign; }
  void SetAlign(TTestAlign value) {
    FAlign = value;
    Assigned.push_back("Align");
  }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value) { FVisible = value; }
  char GetAccel() const { return FAccel; }
  void SetAccel(char value) { FAccel = value; }
  TTestColor GetColor() const { return FColor; }
  void SetColor(TTestColor value) { FColor = value; }
  double GetRatio() const { return FRatio; }
  void SetRatio(double value) { FRatio = value; }
  String GetCaption() const { return FCaption; }
  void SetCaption(const String& value) {
    FCaption = value;
    Assigned.push_back("Caption");
  }
  String GetVersion() const { return "1.0"; }
  // Accepts any value and drops it, so Version can be assigned but still reads "1.0".
  void SetVersion(const String&) {}
  Integer GetCounter() const { return 7; }
  TTestFont* GetFont() const { return FFont; }
  TTestItems* GetItems() const { return FItems; }
  TStringList* GetLines() const { return FLines; }
  TComponent* GetBuddy() const { return FBuddy; }
  void SetBuddy(TComponent* value) {
    // The old link has to be cut while FBuddy still points to it. Null is a valid new value and
    // just leaves the widget without a buddy.
    if (FBuddy) RemoveFreeNotification(FBuddy);
    FBuddy = value;
    if (FBuddy) FreeNotification(FBuddy);
  }
  // Stands for a setter that refuses values.
  Integer GetLimited() const { return FLimited; }
  void SetLimited(Integer value) {
    // Checked before storing, so a refused value leaves the old one in place: 100 passes, 101
    // throws.
    if (value > 100) throw EConvertError("Limited must not exceed 100");
    FLimited = value;
  }

  std::vector<Byte>& Data() { return FData; }
  TNotifyEvent FOnClick;
  std::vector<String> Assigned;  // the setters of Left, Align and Caption, in call order

  TTestWidget* GetParentWidget() const { return FParent; }
  // True even while FParent is null: it says that this kind of component can have a parent, not
  // that it has one now.
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return FParent; }
  void SetParentComponent(TComponent* value) override {
    // A parent that is no TTestWidget, such as the form, becomes null. The form then finds the
    // widget by that missing parent in its own GetChildren.
    FParent = dynamic_cast<TTestWidget*>(value);
  }
  // Its child widgets; as the root also the components that have no parent.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override {
    // Walks what the root owns, not what this widget owns. If a form owns A and B and B has A as
    // parent, A reports B here and the form reports only A.
    for (Integer i = 0; i < root->GetComponentCount(); ++i) {
      TComponent* child = root->GetComponent(i);
      TComponent* parent = child->GetParentComponent();
      if (parent == this || (!parent && root == this)) proc(child);
    }
  }

  void DefineProperties(TFiler* filer) override {
    inherited::DefineProperties(filer);
    // The last argument is worked out at each call and is false while FData is empty, so there is
    // then no data to write.
    filer->DefineBinaryProperty(
        "Data",
        [this](TStream& stream) {
          // The size of the stream sets the size of the data, and an empty stream clears what was
          // there and skips the read.
          FData.resize(static_cast<std::size_t>(stream.GetSize()));
          if (!FData.empty()) stream.ReadBuffer(FData.data(), stream.GetSize());
        },
        [this](TStream& stream) {
          stream.WriteBuffer(FData.data(), static_cast<Int64>(FData.size()));
        },
        !FData.empty());
  }

  void Loaded() override {
    inherited::Loaded();
    // Builds entries such as "Panel1 buddy=Button1". The word "reading" appears only if csReading
    // is still set after the inherited call.
    String entry = GetName();
    if (GetComponentState().Contains(csReading)) entry += " reading";
    if (FBuddy) entry += " buddy=" + FBuddy->GetName();
    LoadedLog().push_back(entry);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    inherited::Notification(component, operation);
    // Without this a freed buddy would leave a dangling pointer that Loaded and GetBuddy use.
    if (operation == opRemove && component == FBuddy) FBuddy = nullptr;
  }

 private:
  Integer FLeft = 0;
  Integer FWidth = 100;
  Int64 FBig = 0;
  TTestAlign FAlign = alNone;
  bool FVisible = true;
  char FAccel = 'A';
  TTestColor FColor = clWindow;
  double FRatio = 0;
  String FCaption;
  Integer FLimited = 0;
  // Created with the widget, so the getters of these three objects have something to return from
  // the start.
  TTestFont* FFont = new TTestFont();
  TTestItems* FItems = new TTestItems();
  TStringList* FLines = new TStringList();
  TComponent* FBuddy = nullptr;
  TTestWidget* FParent = nullptr;
  std::vector<Byte> FData;
};

// clang-format off
inline ZU_PUBLISHED_BEGIN(TTestWidget)
  ZU_PROPERTY(Int, Left);
  ZU_PROPERTY(Int, Width).Default(100);
  ZU_PROPERTY(Int64, Big).Default(0);
  ZU_PROPERTY(Enum, Align).Default(alNone);
  ZU_PROPERTY(Bool, Visible).Default(true);
  ZU_PROPERTY(Char, Accel).Default('A');
  ZU_PROPERTY(Color, Color).Default(clWindow).Idents("TTestColor");
  ZU_PROPERTY(Float, Ratio);
  ZU_PROPERTY(Str, Caption);
  ZU_PROPERTY(Str, Version).Stored(false);
  ZU_READONLY_PROPERTY(Int, Counter);
  ZU_PROPERTY(Int, Limited).Default(0);
  // These three have no setter, so a reader can only fill the existing objects, and the widget
  // stays their one owner.
  p.Object("Font", &TTestWidget::GetFont, nullptr);
  p.Object("Items", &TTestWidget::GetItems, nullptr);
  p.Object("Lines", &TTestWidget::GetLines, nullptr);
  ZU_PROPERTY(Component, Buddy);
  ZU_EVENT(OnClick);
ZU_PUBLISHED_END
// clang-format on

// A root: its children are the widgets it owns that have no parent widget.
class TTestForm : public TComponent {
  ZU_CLASS(TTestForm, TComponent)
  ZU_PUBLISHED_TABLE

  explicit TTestForm(TComponent* owner) : TComponent(owner) {}

  String GetCaption() const { return FCaption; }
  void SetCaption(const String& value) { FCaption = value; }
  TNotifyEvent FOnShow;

  // Published below by name like FormShow, so an event property can refer to either. Both append
  // to Clicks, which keeps the order of the senders.
  void WidgetClick(TObject* sender) { Clicks.push_back(sender); }
  void FormShow(TObject* sender) { Clicks.push_back(sender); }
  std::vector<TObject*> Clicks;

  void GetChildren(const TGetChildProc& proc, TComponent* root) override {
    (void)root;
    for (Integer i = 0; i < GetComponentCount(); ++i) {
      TComponent* child = GetComponent(i);
      // Widgets inside another widget are left to that widget; reporting them here too would list
      // them twice.
      if (!child->GetParentComponent()) proc(child);
    }
  }

  void Loaded() override {
    inherited::Loaded();
    LoadedLog().push_back(GetName());
  }

 private:
  String FCaption;
};

// clang-format off
inline ZU_PUBLISHED_BEGIN(TTestForm)
  ZU_PROPERTY(Str, Caption);
  ZU_EVENT(OnShow);
  ZU_PUBLISHED_METHOD(WidgetClick);
  ZU_PUBLISHED_METHOD(FormShow);
ZU_PUBLISHED_END
// clang-format on

// A form class of the program's own that loads its form file into itself.
class TTestMainForm : public TTestForm {
  ZU_CLASS(TTestMainForm, TTestForm)

  explicit TTestMainForm(TComponent* owner) : TTestForm(owner) {}
};

inline void RegisterTestClasses() {
  RegisterTestColors();
  // TTestItem is not in the list, since TTestItems already hands its class to the collection.
  RegisterClasses({TTestForm::StaticClass(), TTestMainForm::StaticClass(),
                   TTestWidget::StaticClass(), TTestFont::StaticClass()});
}

}  // namespace vcl::formtest
