#pragma once
// How the previewer reads a form of an application without the application's classes: the root
// object of an unregistered class is read as a TForm, and a nested object of an unregistered
// class as a TPanel (a placeholder in its place and size) without the properties a panel does
// not have. The syntax tree is changed before it is read, so the form reader itself stays strict.

#include <string>
#include <vector>

#include "platform/classes/FormTree.h"

namespace zurender {

struct StandIn {
  std::string Name;           // the object's name in the file (may be empty)
  std::string OriginalClass;  // the class the file names
  std::vector<std::string> DroppedProperties;
};

struct StandIns {
  StandIn Root;  // OriginalClass empty when the root's class is registered
  std::vector<StandIn> Objects;

  bool Any() const { return !Root.OriginalClass.empty() || !Objects.empty(); }
};

// Replaces the classes the registry does not know and answers what it replaced.
StandIns ReplaceUnknownClasses(vcl::TFormFileObject& root);

// Gives the objects of a tree written from the read form their classes of the file again.
void RestoreClassNames(vcl::TFormFileObject& written, const StandIns& standIns);

// One line each for the root and for the stand-in objects, for standard error.
std::vector<std::string> StandInNotes(const std::string& formName, const StandIns& standIns);

}  // namespace zurender
