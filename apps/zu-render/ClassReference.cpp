/*
 * Writes the reference of the registered classes from their run-time type tables, as plain text
 * for the command line and as a Markdown page. Both forms take their properties from Rows, which
 * turns each TPropInfo into texts for type, default and values, so the two agree. ListedClasses
 * sorts by name, which keeps the output independent of the order of registration.
 * DocumentedClasses adds the classes of published sub-objects, for the page only.
 */
#include "apps/zu-render/ClassReference.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "apps/zu-render/RenderError.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/FloatConvert.h"
#include "platform/rtl/NearestName.h"
#include "platform/rtl/StringUtils.h"

namespace zurender {
namespace {

using vcl::TClass;
using vcl::TPropInfo;

// The documentation's names of the components, by class.
const std::map<std::string_view, std::string_view>& Roles() {
  // Built at the first call. Keys and values are views of string literals, which live as long as
  // the program, so ComponentRole can hand them out.
  static const std::map<std::string_view, std::string_view> roles = {
      {"TZuSimpleGrid", "level meter"},
      {"TZuGrid", "scrolling value graph"},
      {"TZuLabel", "markup label: bold, italic, underline, colours, line breaks and links"},
      {"TZuSmoothLabel", "smooth label: anti-aliased text with a shadow"},
      {"TZuCustomControl", "base of the library's custom-drawn controls"},
      {"TZuWinControl", "base of the library's windowed controls"},
      {"TZuGraphicControl", "base of the library's graphic controls"},
      {"TZuScrollingWinControl", "scrolling window base"},
      {"TZuListView", "sectioned list view with sortable columns"},
      {"TZuListViewHeader", "the list view's header"},
      {"TZuGroup", "group of collapsible, animated panels"},
      {"TZuGroupPanel", "collapsible panel of a group"},
      {"TZuPanel", "collapsible panel on its own"},
      {"TZuComponentStyle", "look of panels and groups: plain"},
      {"TZuQuorvaneComponentStyle", "look of panels and groups: the vendor look"},
      {"TZuXPComponentStyle", "look of panels and groups: the XP look"},
      {"TZuTabSheet", "tab sheet that hosts a panel of another form"},
      {"TZuPageControl", "page control that can hide its tabs and border"},
      {"TZuCategoryGroup", "category group: a scrolling column of category buttons"},
      {"TZuButton", "owner-drawn push button with per-state colours and pictures"},
      {"TZuPie", "3-D pie chart with legend, shadow and sector events"},
      {"TZuPngImageCollection", "collection of named PNG images"},
      {"TZuPngImageList", "image list that draws alpha-blended PNGs"},
      {"TZuPngSpeedButton", "speed button with a PNG glyph"},
  };
  return roles;
}

// Lists the ancestors from the parent up to the root. The class itself is left out, so a root
// class gives an empty line.
std::string Ancestry(TClass cls) {
  std::string line;
  for (TClass parent = cls->ClassParent(); parent; parent = parent->ClassParent()) {
    line += line.empty() ? "" : " > ";
    line += parent->Name();
  }
  return line;
}

std::string TypeName(const TPropInfo& prop) {
  switch (prop.Kind) {
    case vcl::tkInteger:
      // IdentType names an integer type whose values can have identifiers; OrdinalDefault looks
      // them up by the same name.
      return prop.IdentType.empty() ? "Integer" : prop.IdentType;
    case vcl::tkInt64:
      return "Int64";
    case vcl::tkChar:
      return "Char";
    case vcl::tkEnumeration:
      return prop.EnumType->Name();
    case vcl::tkSet:
      return "set of " + prop.EnumType->Name();
    case vcl::tkFloat:
      return "Double";
    case vcl::tkString:
      return "string";
    case vcl::tkBoolean:
      return "Boolean";
    case vcl::tkColor:
      return "TColor";
    case vcl::tkClass:
    case vcl::tkComponent:
      return prop.PropClass ? prop.PropClass->Name() : "TObject";
    case vcl::tkMethod:
      return "event";
  }
  return "";
}

// Default holds each ordinal kind in one integer: the index of an enumeration value, the bits of a
// set, a character code, a colour or a plain number. DefaultText comes here only when HasDefault
// is set.
std::string OrdinalDefault(const TPropInfo& prop) {
  const vcl::Int64 value = prop.Default;
  switch (prop.Kind) {
    case vcl::tkEnumeration:
      return vcl::GetEnumName(*prop.EnumType, value);
    case vcl::tkSet:
      return vcl::SetToString(*prop.EnumType, vcl::UInt64(value), true);
    case vcl::tkBoolean:
      return value ? "True" : "False";
    case vcl::tkChar: {
      std::string text;
      // Codes 33 to 126 are shown as a quoted character, 65 as 'A'; others, the blank among them,
      // are shown by number, 32 as #32.
      if (value > 32 && value < 127) {
        text.append(1, '\'').append(1, char(value)).append(1, '\'');
      } else {
        text.append(1, '#').append(std::to_string(value));
      }
      return text;
    }
    default: {
      vcl::String ident;
      const vcl::String idents = prop.Kind == vcl::tkColor ? "TColor" : prop.IdentType;
      // An identifier is preferred where one is known; otherwise a colour is written in
      // hexadecimal and other numbers in decimal.
      if (!idents.empty() && vcl::IntToIdent(idents, value, ident)) return ident;
      if (prop.Kind == vcl::tkColor) {
        char hex[16];
        // The mask keeps the low 32 bits, because a negative value widened to 64 bits would print
        // sixteen digits: -1 gives $FFFFFFFF, and 255 gives $000000FF.
        std::snprintf(hex, sizeof hex, "$%08llX",
                      static_cast<unsigned long long>(value) & 0xFFFFFFFFull);
        return hex;
      }
      return std::to_string(value);
    }
  }
}

// What a property is when the file does not mention it.
std::string DefaultText(const TPropInfo& prop) {
  // The kinds named here have a fixed answer or a default of their own, so HasDefault is asked
  // only for the remaining ones.
  switch (prop.Kind) {
    case vcl::tkString:
      return "''";
    case vcl::tkFloat:
      return vcl::FloatToStr(prop.FloatDefault);
    case vcl::tkClass:
      return "(sub-object)";
    case vcl::tkComponent:
      return "nil";
    case vcl::tkMethod:
      return "(none)";
    default:
      return prop.HasDefault ? OrdinalDefault(prop) : "(always stored)";
  }
}

std::string ValuesText(const TPropInfo& prop) {
  // The other kinds have no list of names, so their values column stays empty.
  if (prop.Kind != vcl::tkEnumeration && prop.Kind != vcl::tkSet) return "";
  std::string values;
  for (vcl::Integer i = 0; i < prop.EnumType->Count(); ++i) {
    values += i ? ", " : "";
    values += prop.EnumType->NameAt(i);
  }
  return values;
}

struct TPropRow {
  std::string Name, Type, Default, Values;
  bool ReadOnly;
};

std::vector<TPropRow> Rows(TClass cls) {
  std::vector<TPropRow> rows;
  for (const TPropInfo* prop : vcl::GetPropList(cls)) {
    // A sub-object without a setter does not count as read-only, since files still fill in its own
    // properties through dotted names.
    rows.push_back({prop->Name, TypeName(*prop), DefaultText(*prop), ValuesText(*prop),
                    !prop->IsWritable() && prop->Kind != vcl::tkClass});
  }
  return rows;
}

std::string Padded(const std::string& text, std::size_t width) {
  // Text longer than `width` is returned whole; the test keeps the unsigned difference from
  // wrapping.
  return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// The result is never null: an unknown name throws, with the registered names at hand for a
// suggestion.
TClass RequireClass(std::string_view className) {
  if (TClass cls = vcl::GetClass(className)) return cls;
  std::vector<vcl::String> names;
  for (TClass cls : ListedClasses()) names.push_back(cls->Name());
  throw RenderError("no class " + std::string(className) + " is registered" +
                    vcl::DidYouMean(className, names) + " (zu-render --list-classes lists them)");
}

// Markdown table cells must not hold a bar.
std::string Cell(const std::string& text) {
  return vcl::StringReplace(text, "|", "\\|", {vcl::rfReplaceAll});
}

// Headings on the page are bare class names, and their anchors are commonly the same in lower
// case: TZuLabel is reached as #tzulabel.
std::string Anchor(std::string_view name) { return vcl::LowerCase(name); }

}  // namespace

std::vector<TClass> ListedClasses() {
  std::vector<TClass> classes = vcl::RegisteredClasses();
  std::sort(classes.begin(), classes.end(),
            [](TClass a, TClass b) { return std::string_view(a->Name()) < b->Name(); });
  return classes;
}

// An empty view means that the class has no role; callers test for it before they write one.
std::string_view ComponentRole(TClass cls) {
  auto it = Roles().find(cls->Name());
  return it == Roles().end() ? std::string_view() : it->second;
}

std::string ClassListText() {
  std::size_t width = 0;
  // A first pass finds the longest name, so that the ancestors line up in one column with at least
  // two blanks before it.
  for (TClass cls : ListedClasses()) width = std::max(width, std::string_view(cls->Name()).size());
  std::string text;
  for (TClass cls : ListedClasses()) {
    text += Padded(cls->Name(), width + 2) + Ancestry(cls);
    if (!ComponentRole(cls).empty()) text += "  (" + std::string(ComponentRole(cls)) + ")";
    text += "\n";
  }
  return text;
}

std::string DescribeClassText(std::string_view className) {
  const TClass cls = RequireClass(className);
  std::string text = std::string(cls->Name());
  if (!ComponentRole(cls).empty()) text += ": " + std::string(ComponentRole(cls));
  text += "\n  ancestors: " + Ancestry(cls) + "\n";
  const std::vector<TPropRow> rows = Rows(cls);
  if (rows.empty()) return text + "  no published properties\n";
  // The starting widths are the lengths of the headings "property", "type" and "default", so a
  // column is never narrower than its heading.
  std::size_t name = 8, type = 4, fallback = 7;
  for (const TPropRow& row : rows) {
    name = std::max(name, row.Name.size());
    type = std::max(type, row.Type.size());
    fallback = std::max(fallback, row.Default.size());
  }
  text += "\n  " + Padded("property", name + 2) + Padded("type", type + 2) +
          Padded("default", fallback + 2) + "values\n";
  for (const TPropRow& row : rows) {
    // Without values the padding would leave blanks at the end of the line, which the loop below
    // takes off.
    text += "  " + Padded(row.Name, name + 2) + Padded(row.Type, type + 2) +
            Padded(row.Default, fallback + 2) + row.Values;
    if (row.ReadOnly) text += row.Values.empty() ? "(read-only)" : " (read-only)";
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += "\n";
  }
  for (const vcl::TMethodEntry* method : vcl::GetMethodList(cls)) {
    text += "  published method " + method->Name + "\n";
  }
  return text;
}

// The registered classes and the classes of the sub-objects they publish (fonts, option objects,
// collections), which files fill in through dotted names.
std::vector<TClass> DocumentedClasses() {
  std::vector<TClass> classes = ListedClasses();
  // The list grows while it is walked, so sub-objects of sub-objects are found too. An index is
  // used because push_back can move the storage, which would leave iterators dangling.
  for (std::size_t i = 0; i < classes.size(); ++i) {
    for (const TPropInfo* prop : vcl::GetPropList(classes[i])) {
      if (prop->Kind != vcl::tkClass || !prop->PropClass) continue;
      // Adds each class once, which also ends the walk when classes publish each other.
      if (std::find(classes.begin(), classes.end(), prop->PropClass) == classes.end()) {
        classes.push_back(prop->PropClass);
      }
    }
  }
  // The added classes stand at the end, so the list is sorted again.
  std::sort(classes.begin(), classes.end(),
            [](TClass a, TClass b) { return std::string_view(a->Name()) < b->Name(); });
  return classes;
}

std::string ComponentsMarkdown() {
  // A change to this wording, like one to a property table, makes the stored page stale until it
  // is generated again.
  std::string md =
      "# Components and classes\n"
      "\n"
      "Generated from the published-property tables by `cmake --build build --target "
      "components-doc`\n"
      "(a test fails when this page is stale). `zu-render --list-classes` and\n"
      "`zu-render --describe CLASS` print the same from the command line. Every class here can be\n"
      "named in a form file, except the sub-objects marked so. A property equal to its default is\n"
      "not written; \"(always stored)\" has no default.\n"
      "\n"
      "## Which class is which component\n"
      "\n"
      "| component | class |\n"
      "|---|---|\n";
  for (TClass cls : ListedClasses()) {
    // This table holds only classes with a role; a registered class without one still gets its
    // section below.
    if (ComponentRole(cls).empty()) continue;
    md += "| " + Cell(std::string(ComponentRole(cls))) + " | [`" + cls->Name() + "`](#" +
          Anchor(cls->Name()) + ") |\n";
  }
  md += "\n## Classes\n";
  for (TClass cls : DocumentedClasses()) {
    md += "\n### " + std::string(cls->Name()) + "\n\n";
    // A class that only a property led to is not registered, and GetClass finding nothing is what
    // marks it as a sub-object.
    if (!vcl::GetClass(cls->Name())) md += "A sub-object; files set it through dotted names. ";
    if (!ComponentRole(cls).empty()) {
      std::string role(ComponentRole(cls));
      // The test above makes sure that there is a first character. The cast is needed because
      // toupper takes only values of unsigned char or EOF; "level meter" becomes "Level meter".
      role[0] = char(std::toupper(static_cast<unsigned char>(role[0])));
      md += role + ". ";
    }
    md += "Ancestors: " + Ancestry(cls) + ".\n";
    const std::vector<TPropRow> rows = Rows(cls);
    // The heading and the ancestors remain, but a table without rows is not begun.
    if (rows.empty()) continue;
    md += "\n| property | type | default | values |\n|---|---|---|---|\n";
    for (const TPropRow& row : rows) {
      std::string values = row.Values;
      // Brackets set the remark off from the values; alone in its cell it needs none.
      if (row.ReadOnly) values += values.empty() ? "read-only" : " (read-only)";
      md += "| " + Cell(row.Name) + " | " + Cell(row.Type) + " | " + Cell(row.Default) + " | " +
            Cell(values) + " |\n";
    }
  }
  return md;
}

}  // namespace zurender
