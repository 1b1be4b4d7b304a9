/*
 * Edits a parsed form tree, swapping unknown classes for framework ones, and keeps a record of
 * each change. The same record later serves two purposes: putting the original names back into a
 * tree written from the loaded form, and describing the substitutions in notes. Replacing must
 * therefore come first, on the tree that is about to be read.
 */
#include "apps/zu-render/StandIns.h"

#include <algorithm>

#include "platform/classes/Object.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/NearestName.h"

namespace zurender {
namespace {

constexpr const char* kRootStandIn = "TForm";
constexpr const char* kObjectStandIn = "TPanel";

// Whether the stand-in class publishes the property a dotted name starts with.
bool StandInHas(vcl::TClass standIn, const std::string& property) {
  // 'Font.Size' is looked up as 'Font'; with no dot, find gives npos and substr keeps the whole
  // name. What follows the dot is not checked.
  return vcl::GetPropInfo(standIn, property.substr(0, property.find('.'))) != nullptr;
}

void ReplaceInChildren(vcl::TFormFileObject& node, vcl::TClass standIn,
                       std::vector<StandIn>& replaced) {
  for (vcl::TFormFileObject& child : node.Children) {
    if (child.Kind == vcl::TFormFileObjectKind::Object && !vcl::GetClass(child.ClassName)) {
      // The record takes the original class before ClassName is overwritten below.
      StandIn record{child.Name, child.ClassName, {}};
      std::erase_if(child.Properties, [&](const vcl::TFormFileProperty& property) {
        if (StandInHas(standIn, property.Name)) return false;
        record.DroppedProperties.push_back(property.Name);
        return true;
      });
      child.ClassName = kObjectStandIn;
      replaced.push_back(std::move(record));
    }
    // Runs for known classes too, since an unknown one may sit at any depth under them.
    ReplaceInChildren(child, standIn, replaced);
  }
}

std::vector<vcl::String> RegisteredNames() {
  std::vector<vcl::String> names;
  for (vcl::TClass cls : vcl::RegisteredClasses()) names.push_back(cls->Name());
  return names;
}

vcl::TFormFileObject* FindNamed(vcl::TFormFileObject& node, const std::string& name) {
  if (node.Name == name) return &node;
  for (vcl::TFormFileObject& child : node.Children) {
    if (vcl::TFormFileObject* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

StandIns ReplaceUnknownClasses(vcl::TFormFileObject& root) {
  StandIns standIns;
  standIns.Root.Name = root.Name;
  // Only the class name changes here; the root's properties all stay, unlike those of replaced
  // children. An empty OriginalClass afterwards means the root was left alone.
  if (!vcl::GetClass(root.ClassName)) {
    standIns.Root.OriginalClass = root.ClassName;
    root.ClassName = kRootStandIn;
  }
  if (vcl::TClass standIn = vcl::GetClass(kObjectStandIn)) {
    ReplaceInChildren(root, standIn, standIns.Objects);
  }
  return standIns;
}

void RestoreClassNames(vcl::TFormFileObject& written, const StandIns& standIns) {
  if (!standIns.Root.OriginalClass.empty()) written.ClassName = standIns.Root.OriginalClass;
  for (const StandIn& object : standIns.Objects) {
    // An empty name would match the first unnamed node in FindNamed, not necessarily this object.
    if (object.Name.empty()) continue;
    if (vcl::TFormFileObject* node = FindNamed(written, object.Name)) {
      node->ClassName = object.OriginalClass;
    }
  }
}

std::vector<std::string> StandInNotes(const std::string& formName, const StandIns& standIns) {
  std::vector<std::string> notes;
  if (!standIns.Root.OriginalClass.empty()) {
    notes.push_back(formName + ": " + standIns.Root.OriginalClass +
                    " is a class of the application's own; read as a " + kRootStandIn);
  }
  if (standIns.Objects.empty()) return notes;
  std::string line = formName + ": " + std::to_string(standIns.Objects.size()) + " object" +
                     (standIns.Objects.size() == 1 ? "" : "s") +
                     " of the application's own classes shown as an empty " + kObjectStandIn + ": ";
  for (std::size_t i = 0; i < standIns.Objects.size(); ++i) {
    const StandIn& object = standIns.Objects[i];
    line += (i ? ", " : "") + object.Name + ": " + object.OriginalClass;
    const vcl::String nearest = vcl::NearestName(object.OriginalClass, RegisteredNames());
    // When NearestName answers an empty string, the hint is left out.
    if (!nearest.empty()) line += " (did you mean " + nearest + "?)";
    if (!object.DroppedProperties.empty()) {
      line += " (without " + std::to_string(object.DroppedProperties.size()) + " properties)";
    }
  }
  notes.push_back(line);
  return notes;
}

}  // namespace zurender
