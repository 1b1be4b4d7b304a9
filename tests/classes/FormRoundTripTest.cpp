/*
 * Reads form text into live components and writes components back as text, checking that neither
 * direction loses anything. One long text with the property kinds serves several tests: it is
 * compared with its own output, checked value by value, used for the order of Loaded calls and
 * sent through a stream. The other tests build small forms to pin single rules, such as which
 * values are left out, the order of assignment and how references are found. Most forms are handed
 * to the fixture, which frees them after the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "classes/FormFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"

namespace vcl::formtest {
namespace {

using ::testing::ElementsAre;

// Every property kind, in the layout and order the writer produces.
const char* const kEveryKind =
    "object MainForm: TTestForm\n"
    "  Caption = 'Main'\n"
    "  OnShow = FormShow\n"
    "  object Panel: TTestWidget\n"
    "    Tag = 3\n"
    "    Left = 0\n"
    "    Width = 300\n"
    "    Big = 5000000000\n"
    "    Align = alTop\n"
    "    Visible = False\n"
    "    Accel = 'Q'\n"
    "    Color = clRed\n"
    "    Ratio = 0.25\n"
    "    Caption = \n"
    "      'A caption with odd characters: '#39'quoted'#39', tab'#9'and '#233't'#233' and more ' "
    "+\n"
    "      'text after the sixty-fourth character'\n"
    "    Font.Name = 'Arial'\n"
    "    Font.Size = 10\n"
    "    Font.Style = [fsBold, fsUnderline]\n"
    "    Items.ItemHeight = 24\n"
    "    Items = <\n"
    "      item\n"
    "        Caption = 'One'\n"
    "        Checked = True\n"
    "      end\n"
    "      item\n"
    "        Caption = 'Two'\n"
    "      end>\n"
    "    Lines.Strings = (\n"
    "      'first'\n"
    "      'second')\n"
    "    Buddy = Label\n"
    "    OnClick = WidgetClick\n"
    "    Data = {0102FF}\n"
    "    object Label: TTestWidget\n"
    "      Left = 8\n"
    "      Color = 16711935\n"
    "      Font.Name = 'Tahoma'\n"
    "      Items = <>\n"
    "      Buddy = MainForm\n"
    "    end\n"
    "  end\n"
    "  object Spare: TTestWidget\n"
    "    Left = 1\n"
    "    Font.Name = 'Tahoma'\n"
    "    Items = <>\n"
    "  end\n"
    "end\n";

// Holds the form under test and frees it even when an ASSERT leaves the test early.
class FormRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestClasses();
    // The log is shared by all tests in the process, so entries of an earlier test would otherwise
    // show up in this one.
    LoadedLog().clear();
  }
  void TearDown() override {
    if (FForm) FForm->Free();
  }
  // Overwrites FForm without freeing what it held, so a test that reads twice has to free the
  // first form itself. The cast is unchecked: the text's root has to be a TTestForm or a
  // descendant.
  TTestForm* Read(const char* text, const TFormReadOptions& options = {}) {
    FForm =
        static_cast<TTestForm*>(ReadComponentFromText(text, "main.txt", nullptr, nullptr, options));
    return static_cast<TTestForm*>(FForm);
  }
  // Returns null for an unknown name. The type is not checked, so T has to match the class given
  // in the text.
  template <class T>
  T* Find(const char* name) {
    return static_cast<T*>(FForm->FindComponent(name));
  }

  // Owned by the fixture once set. A test that frees the form itself has to set this to null, or
  // TearDown frees it again.
  TComponent* FForm = nullptr;
};

// Works only because the text already has the writer's order and line breaks and leaves out
// default values; a new property has to be added at its place in declaration order.
TEST_F(FormRoundTrip, WritingWhatWasReadGivesTheSameText) {
  Read(kEveryKind);
  EXPECT_EQ(WriteComponentToText(FForm), kEveryKind);
}

TEST_F(FormRoundTrip, ReadsEveryKindIntoTheObjects) {
  TTestForm* form = Read(kEveryKind);
  EXPECT_EQ(form->GetName(), "MainForm");
  EXPECT_EQ(form->GetCaption(), "Main");
  auto* panel = Find<TTestWidget>("Panel");
  auto* label = Find<TTestWidget>("Label");
  ASSERT_TRUE(panel && label);
  EXPECT_EQ(panel->GetOwner(), form);
  // Label is nested in Panel, but the form owns both. Nesting in the text sets the parent, not the
  // owner, and that is why FindComponent on the form finds Label.
  EXPECT_EQ(label->GetOwner(), form);
  // A widget directly on the form has no parent widget, since the form isn't one.
  EXPECT_EQ(panel->GetParentWidget(), nullptr);
  EXPECT_EQ(label->GetParentWidget(), panel);

  EXPECT_EQ(panel->GetTag(), 3);
  EXPECT_EQ(panel->GetWidth(), 300);
  // Needs more than 32 bits, so a detour through Integer anywhere on the way would show here.
  EXPECT_EQ(panel->GetBig(), 5000000000);
  EXPECT_EQ(panel->GetAlign(), alTop);
  EXPECT_FALSE(panel->GetVisible());
  EXPECT_EQ(panel->GetAccel(), 'Q');
  EXPECT_EQ(panel->GetColor(), clRed);
  EXPECT_EQ(label->GetColor(), 16711935);
  EXPECT_EQ(panel->GetRatio(), 0.25);
  EXPECT_EQ(
      panel->GetCaption(),
      "A caption with odd characters: 'quoted', tab\tand \u00E9t\u00E9 and more text after the "
      "sixty-fourth character");
  EXPECT_EQ(panel->GetFont()->GetName(), "Arial");
  EXPECT_EQ(panel->GetFont()->GetSize(), 10);
  EXPECT_EQ(panel->GetFont()->GetStyle(), (TTestStyles{fsBold, fsUnderline}));
  EXPECT_EQ(panel->GetItems()->GetItemHeight(), 24);
  ASSERT_EQ(panel->GetItems()->GetCount(), 2);
  auto* first = static_cast<TTestItem*>(panel->GetItems()->GetItem(0));
  EXPECT_EQ(first->GetCaption(), "One");
  EXPECT_TRUE(first->GetChecked());
  // Each line ends in a carriage return and line feed, the last one included.
  EXPECT_EQ(panel->GetLines()->GetText(), "first\r\nsecond\r\n");
  EXPECT_THAT(panel->Data(), ElementsAre(0x01, 0x02, 0xFF));
  EXPECT_EQ(panel->GetBuddy(), label);
  EXPECT_EQ(label->GetBuddy(), form);

  EXPECT_EQ(panel->FOnClick.HandlerName(), "WidgetClick");
  panel->FOnClick(panel);
  form->FOnShow(form);
  // Each handler recorded its sender, which shows that the names in the text were bound to the
  // form's own methods.
  EXPECT_THAT(form->Clicks, ElementsAre(panel, form));
}

// Width 100, clWindow and font size 8 equal their defaults and disappear from the text. Left is
// written although it is 0, and Font.Name and Items appear although the test never sets them.
// Align was set before Left but follows it in the output.
TEST_F(FormRoundTrip, WritesOnlyStoredValuesThatDifferFromTheirDefault) {
  auto* form = new TTestForm(nullptr);
  FForm = form;
  form->SetName("Form");
  auto* widget = new TTestWidget(form);
  widget->SetName("W");
  // Set against declaration order, and to the defaults, which are left out.
  widget->SetCaption("c");
  widget->SetColor(clWindow);
  widget->SetWidth(100);
  widget->SetAlign(alClient);
  widget->SetLeft(0);
  widget->GetFont()->SetSize(8);
  EXPECT_EQ(WriteComponentToText(form),
            "object Form: TTestForm\n"
            "  object W: TTestWidget\n"
            "    Left = 0\n"
            "    Align = alClient\n"
            "    Caption = 'c'\n"
            "    Font.Name = 'Tahoma'\n"
            "    Items = <>\n"
            "  end\n"
            "end\n");
  // The writing flag must not outlast the call.
  EXPECT_FALSE(widget->GetComponentState().Contains(csWriting));
}

TEST_F(FormRoundTrip, MinusZeroIsNotTheDefaultZero) {
  auto* form = new TTestForm(nullptr);
  FForm = form;
  form->SetName("Form");
  auto* widget = new TTestWidget(form);
  widget->SetName("W");
  // -0.0 == 0.0 is true, so an ordinary comparison with the default would drop this value. The
  // text needs its point as well, because an integer has no negative zero.
  widget->SetRatio(-0.0);
  const String text = WriteComponentToText(form);
  EXPECT_NE(text.find("Ratio = -0.0\n"), String::npos) << text;
  // Cleared before Free, so TearDown doesn't free the form a second time if the read below throws.
  FForm = nullptr;
  form->Free();
  Read(text.c_str());
  auto* read = Find<TTestWidget>("W");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetRatio(), 0.0);
  // The comparison above holds for either sign; only the sign bit tells them apart.
  EXPECT_TRUE(std::signbit(read->GetRatio()));
}

TEST_F(FormRoundTrip, AssignsPropertiesInFileOrder) {
  Read(
      "object F: TTestForm\n"
      "  object W: TTestWidget\n"
      "    Caption = 'x'\n"
      "    Align = alTop\n"
      "    Left = 1\n"
      "    Items = <\n"
      "      item\n"
      "      end>\n"
      "    Items.ItemHeight = 30\n"
      "    Left = 2\n"
      "  end\n"
      "end\n");
  auto* widget = Find<TTestWidget>("W");
  // Left is assigned twice and the later value stays. Nothing is sorted or merged, so a setter
  // that depends on another property sees the order of the text.
  EXPECT_THAT(widget->Assigned, ElementsAre("Caption", "Align", "Left", "Left"));
  EXPECT_EQ(widget->GetLeft(), 2);
  // A collection's own options may follow its items.
  EXPECT_EQ(widget->GetItems()->GetCount(), 1);
  EXPECT_EQ(widget->GetItems()->GetItemHeight(), 30);
}

// Panel's entry already names Label, which comes later in the text, so references have to be
// filled in before the first Loaded call. A Loaded method can rely on them.
TEST_F(FormRoundTrip, CallsLoadedInCreationOrderAfterReferencesAreResolved) {
  Read(kEveryKind);
  // Root first, parents before children; no component is still reading, and the reference to
  // a component read later is already set.
  EXPECT_THAT(LoadedLog(),
              ElementsAre("MainForm", "Panel buddy=Label", "Label buddy=MainForm", "Spare"));
  for (const char* name : {"Panel", "Label", "Spare"}) {
    TComponentState state = Find<TComponent>(name)->GetComponentState();
    EXPECT_FALSE(state.Contains(csLoading) || state.Contains(csReading)) << name;
  }
  EXPECT_FALSE(FForm->GetComponentState().Contains(csLoading));
}

// The form owns nested components too, so going through its components also reaches Label inside
// Panel.
TEST_F(FormRoundTrip, DesignModeMarksEveryComponentDesigning) {
  TFormReadOptions options;
  options.Designing = true;
  Read(kEveryKind, options);
  EXPECT_TRUE(FForm->IsDesigning());
  for (Integer i = 0; i < FForm->GetComponentCount(); ++i) {
    EXPECT_TRUE(FForm->GetComponent(i)->IsDesigning()) << FForm->GetComponent(i)->GetName();
  }
}

TEST_F(FormRoundTrip, ReadsIntoAnExistingRootOfTheNamedClassOrADescendant) {
  // The object is a TTestMainForm both times; the header names first its own class, then its
  // ancestor. A fresh form for each pass keeps W from clashing with the one read before.
  for (const char* header : {"object Main: TTestMainForm\n", "object Main: TTestForm\n"}) {
    TTestMainForm form(nullptr);
    String text = String(header) + "  Caption = 'Own'\n  object W: TTestWidget\n  end\nend\n";
    EXPECT_EQ(ReadComponentFromText(text, "main.txt", &form, nullptr), &form);
    EXPECT_EQ(form.GetName(), "Main");
    EXPECT_EQ(form.GetCaption(), "Own");
    EXPECT_NE(form.FindComponent("W"), nullptr);
  }
  TTestMainForm form(nullptr);
  // TTestWidget is neither the root's class nor an ancestor of it, so the read is refused.
  EXPECT_THROW(ReadComponentFromText("object Main: TTestWidget\nend\n", "main.txt", &form, nullptr),
               EReadError);
}

TEST_F(FormRoundTrip, InheritedObjectsAreReadIntoExistingComponents) {
  TTestForm form(nullptr);
  auto* widget = new TTestWidget(&form);
  widget->SetName("W");
  // Gives the collection one item, so that the count of 0 below proves that an empty list in the
  // text removes existing items.
  widget->GetItems()->Add();
  ReadComponentFromText(
      "object F: TTestForm\n"
      "  inherited W: TTestWidget\n"
      "    Left = 4\n"
      "    Items = <>\n"
      "  end\n"
      "end\n",
      "f.txt", &form, nullptr);
  EXPECT_EQ(form.GetComponentCount(), 1);
  EXPECT_EQ(widget->GetLeft(), 4);
  EXPECT_EQ(widget->GetItems()->GetCount(), 0);
  // W existed before the read and still gets its Loaded call, after the root.
  EXPECT_THAT(LoadedLog(), ElementsAre("F", "W"));
}

// A dotted name is looked up as root name, then component name. Other can be found because the new
// form is read with the same owner, application.
TEST_F(FormRoundTrip, ReferencesReachComponentsOfAnotherRoot) {
  TComponent application(nullptr);
  auto* other = new TTestForm(&application);
  other->SetName("Other");
  auto* images = new TTestWidget(other);
  images->SetName("Images");
  auto* form =
      static_cast<TTestForm*>(ReadComponentFromText("object Main: TTestForm\n"
                                                    "  object W: TTestWidget\n"
                                                    "    Left = 0\n"
                                                    "    Font.Name = 'Tahoma'\n"
                                                    "    Items = <>\n"
                                                    "    Buddy = Other.Images\n"
                                                    "  end\n"
                                                    "end\n",
                                                    "main.txt", nullptr, &application));
  auto* widget = static_cast<TTestWidget*>(form->FindComponent("W"));
  EXPECT_EQ(widget->GetBuddy(), images);
  // Images isn't part of the form being written, so its name alone wouldn't find it again; the
  // writer has to put the root's name in front.
  EXPECT_THAT(WriteComponentToText(form), ::testing::HasSubstr("    Buddy = Other.Images\n"));
}

TEST_F(FormRoundTrip, StreamsCarryTheText) {
  Read(kEveryKind);
  TMemoryStream stream;
  WriteComponentToStream(FForm, stream);
  // Writing leaves the position at the end, where a read would find no text.
  stream.SetPosition(0);
  TComponent* copy = ReadComponentFromStream(stream, "copy.txt", nullptr, nullptr);
  EXPECT_EQ(WriteComponentToText(copy), kEveryKind);
  // The copy isn't in FForm, so TearDown wouldn't free it.
  copy->Free();
}

}  // namespace
}  // namespace vcl::formtest
