/*
 * Feeds faulty form text to the reader and checks which exception comes out, the place it names
 * and what is left behind. Syntax errors and exceeded limits raise EParserError, unknown classes
 * EClassNotFound, and the other faults here EReadError. Messages are matched by substring, so a
 * row can give just the part it is about. The later tests look at state: handlers kept as names,
 * and an existing form after a failed read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "classes/FormFixture.h"
#include "platform/classes/FormReader.h"
#include "platform/classes/FormWriter.h"

namespace vcl::formtest {
namespace {

using ::testing::HasSubstr;

// Form text names its classes as plain words, so the test classes have to be registered before a
// read can create them.
class FormReaderError : public ::testing::Test {
 protected:
  // Runs before each test, so registering the same classes again has to be harmless.
  void SetUp() override { RegisterTestClasses(); }
};

// A form whose widget W carries `line`, which sits on line 3, column 5.
String WithWidgetLine(const String& line) {
  return "object F: TTestForm\n"
         "  object W: TTestWidget\n"
         "    " +
         line +
         "\n"
         "  end\n"
         "  object Later: TTestWidget\n"
         "  end\n"
         "end\n";
}

// Property paths are walked one step at a time, and the message names the path up to the step that
// failed: Fnt.Name reports Fnt, while Font.Nmae reports the full path. The integer rows sit
// outside the 32-bit range at both ends; -2147483649 is one below the lowest value, and 3000000000
// would still fit an unsigned 32-bit number.
TEST_F(FormReaderError, BadPropertiesNameTheirPlaceAndTheProblem) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"Foo = 1", "f.txt:3:5: Error reading W.Foo: Property Foo does not exist"},
      {"Captoin = 'x'", "Property Captoin does not exist; did you mean Caption?"},
      {"Font.Nmae = 'x'", "Property Font.Nmae does not exist; did you mean Name?"},
      {"Font.Nme = 'x'", "f.txt:3:5: Error reading W.Font.Nme: Property Font.Nme does not exist"},
      {"Fnt.Name = 'x'", "Property Fnt does not exist"},
      {"Left.X = 1", "Error reading W.Left.X: Invalid property path"},
      {"Left = 'x'", "Invalid property value: integer expected but string found"},
      {"Left = 5000000000",
       "Error reading W.Left: Invalid property value: 5000000000 is outside the range of Integer "
       "(-2147483648..2147483647)"},
      {"Left = 3000000000", "3000000000 is outside the range of Integer"},
      {"Left = -2147483649", "-2147483649 is outside the range of Integer"},
      {"Color = clBlue", "'clBlue' is not a TTestColor value"},
      {"Align = alMiddle", "'alMiddle' is not a TTestAlign value"},
      {"Font.Style = [fsBold, fsStrike]", "'fsStrike' is not a TTestStyle value"},
      {"Visible = Yes", "True or False expected but identifier found"},
      {"Accel = 'ab'", "character expected but string found"},
      {"Ratio = 'x'", "number expected but string found"},
      {"Caption = 12", "string expected but integer found"},
      {"Counter = 3", "Error reading W.Counter: Property is read-only"},
      {"Font = 3", "Font takes no value of its own"},
      {"Items = (1)", "collection expected but list found"},
      {"Items = <item Caption = 1 end>",
       "Error reading W.Items[0].Caption: Invalid property value"},
      {"Limited = 500", "f.txt:3:5: Error reading W.Limited: Limited must not exceed 100"},
      {"Lines.Strings = 'x'", "list expected but string found"},
      {"Lines.Strings = (1)", "string expected but integer found"},
      {"Data = 'x'", "binary value expected but string found"},
      {"OnClick = Nope", "Error reading W.OnClick: Method Nope not found"},
      {"OnClick = 3", "method name expected but integer found"},
      {"Buddy = 'x'", "component name expected but string found"},
      {"Buddy = Nobody", "f.txt:3:5: Component Nobody not found"},
      {"Buddy = Other.Thing", "Component Other.Thing not found"},
  };
  for (const Case& c : cases) {
    // The root argument is null, so each row makes the reader create a form of its own. The
    // expected text for Buddy = Nobody has the problem directly after the place, without "Error
    // reading W.Buddy" between them as in the property errors; a change to the wording has to keep
    // the two shapes apart.
    EXPECT_THAT([&] { ReadComponentFromText(WithWidgetLine(c.line), "f.txt", nullptr, nullptr); },
                ::testing::ThrowsMessage<EReadError>(HasSubstr(c.message)))
        << c.line;
  }
}

TEST_F(FormReaderError, APreviewerKeepsHandlersItCannotBindAsNames) {
  const String text =
      "object F: TTestForm\n"
      "  OnShow = FormShow\n"
      "  object W: TTestWidget\n"
      "    OnClick = ButtonClick\n"
      "  end\n"
      "end\n";
  // Programs keep the strict default.
  EXPECT_THAT([&] { ReadComponentFromText(text, "f.txt", nullptr, nullptr); },
              ::testing::ThrowsMessage<EReadError>(HasSubstr("Method ButtonClick not found")));

  std::vector<TUnresolvedMethod> unresolved;
  TFormReadOptions options;
  // The options hold only a pointer, so the vector has to outlive the read. Setting it is what
  // turns the error into an entry in the list.
  options.UnresolvedMethods = &unresolved;
  auto* form =
      static_cast<TTestForm*>(ReadComponentFromText(text, "f.txt", nullptr, nullptr, options));
  ASSERT_EQ(unresolved.size(), 1u);
  EXPECT_EQ(unresolved[0].Property, "W.OnClick");
  EXPECT_EQ(unresolved[0].Handler, "ButtonClick");
  // The position is that of the OnClick property on the fourth line, not of the widget that holds
  // it on the third.
  EXPECT_EQ(unresolved[0].Pos.Line, 4);
  auto* widget = static_cast<TTestWidget*>(form->FindComponent("W"));
  // An event can hold a handler's name without being assigned. Code that wants to know whether a
  // call will do anything has to ask Assigned, not look for a name.
  EXPECT_FALSE(widget->FOnClick.Assigned());
  widget->FOnClick(widget);               // an unbound name does nothing
  EXPECT_TRUE(form->FOnShow.Assigned());  // what can be bound still is
  // Written back, the name is there again.
  EXPECT_THAT(WriteComponentToText(form), HasSubstr("    OnClick = ButtonClick\n"));
  // The form was read with a null owner, so the test has to free it.
  form->Free();
}

// An unknown class has an exception type of its own; a known class that isn't a component, a name
// already taken or a missing ancestor raises EReadError.
TEST_F(FormReaderError, BadObjectsNameTheirPlaceAndTheProblem) {
  EXPECT_THAT(
      [] {
        ReadComponentFromText("object F: TTestForm\n  object X: TFoo\n  end\nend", "f.txt", nullptr,
                              nullptr);
      },
      ::testing::ThrowsMessage<EClassNotFound>(HasSubstr("f.txt:2:3: Class TFoo not found")));
  EXPECT_THAT(
      [] { ReadComponentFromText("object F: TFoo\nend", "f.txt", nullptr, nullptr); },
      ::testing::ThrowsMessage<EClassNotFound>(HasSubstr("f.txt:1:1: Class TFoo not found")));
  EXPECT_THAT(
      [] {
        ReadComponentFromText("object F: TTestForm\n  object X: TTestWidgte\n  end\nend", "f.txt",
                              nullptr, nullptr);
      },
      ::testing::ThrowsMessage<EClassNotFound>(
          HasSubstr("f.txt:2:3: Class TTestWidgte not found; did you mean TTestWidget?")));

  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"object F: TTestForm\n  object X: TTestFont\n  end\nend",
       "f.txt:2:3: TTestFont is not a component class"},
      {"object F: TTestForm\n  object A: TTestWidget\n  end\n  object A: TTestWidget\n  end\nend",
       "f.txt:4:3: A component named A already exists"},
      // A child named like the form, in any case.
      {"object F: TTestForm\n  object F: TTestWidget\n  end\nend",
       "f.txt:2:3: A component named F already exists"},
      {"object Main: TTestForm\n  object A: TTestWidget\n  end\n  object MAIN: TTestWidget\n"
       "  end\nend",
       "f.txt:4:3: A component named MAIN already exists"},
      {"object F: TTestForm\n  inherited A: TTestWidget\n  end\nend",
       "f.txt:2:3: Ancestor for 'A' not found"},
      {"object F: TTestForm\n  object 1A: TTestWidget\n  end\nend", "f.txt:2:10: "},
  };
  // Columns point at the object or inherited keyword, which is column 3 after two spaces. The name
  // 1A is reported at column 10 instead, where the name itself starts behind "  object ". For a
  // repeated name the place is that of the second object.
  for (const Case& c : cases) {
    EXPECT_THAT([&] { ReadComponentFromText(c.text, "f.txt", nullptr, nullptr); },
                ::testing::ThrowsMessage<EReadError>(HasSubstr(c.message)))
        << c.text;
  }
}

// The error comes last in the text on purpose of order: by then the caption is set, W and Inner
// exist, and Inner's reference to Own has been read. Cleaning up has to cover all of these without
// touching Own, which was there before.
TEST_F(FormReaderError, FailedReadIntoAnExistingRootFreesWhatItCreated) {
  TTestForm form(nullptr);
  auto* own = new TTestWidget(&form);
  own->SetName("Own");
  String text =
      "object F: TTestForm\n"
      "  Caption = 'changed'\n"
      "  object W: TTestWidget\n"
      "    object Inner: TTestWidget\n"
      "      Buddy = Own\n"
      "    end\n"
      "  end\n"
      "  inherited Own: TTestWidget\n"
      "    Left = 'bad'\n"
      "  end\n"
      "end\n";
  EXPECT_THROW(ReadComponentFromText(text, "f.txt", &form, nullptr), EReadError);
  // W and its child Inner are gone again, so the count is back to the one component the form had
  // at the start.
  ASSERT_EQ(form.GetComponentCount(), 1);
  EXPECT_EQ(form.GetComponent(0), own);
  // The flags have to be cleared on the failure path too, or the surviving components would go on
  // behaving as if a read were under way.
  for (TComponent* c : {static_cast<TComponent*>(&form), static_cast<TComponent*>(own)}) {
    EXPECT_FALSE(c->GetComponentState().Contains(csLoading));
    EXPECT_FALSE(c->GetComponentState().Contains(csReading));
  }
  // What was assigned before the error stays, as in the framework.
  EXPECT_EQ(form.GetCaption(), "changed");
}

// Both objects lack their end. The text is parsed completely before the root is touched, which is
// why even the name F from the first line hasn't reached the form.
TEST_F(FormReaderError, MalformedTextRaisesBeforeAnythingIsCreated) {
  TTestForm form(nullptr);
  EXPECT_THROW(ReadComponentFromText("object F: TTestForm\n  object W: TTestWidget\n", "f.txt",
                                     &form, nullptr),
               EParserError);
  EXPECT_EQ(form.GetComponentCount(), 0);
  EXPECT_EQ(form.GetName(), "");
}

TEST_F(FormReaderError, LimitsOfTheOptionsApply) {
  TFormReadOptions options;
  // F, A and B are nested three deep, one more than the limit allows. The error is the parser's,
  // so the limit is applied before components are created.
  options.Limits.MaxDepth = 2;
  EXPECT_THROW(ReadComponentFromText("object F: TTestForm\n object A: TTestWidget\n  object B: "
                                     "TTestWidget\n  end\n end\nend",
                                     "f.txt", nullptr, nullptr, options),
               EParserError);
}

}  // namespace
}  // namespace vcl::formtest
