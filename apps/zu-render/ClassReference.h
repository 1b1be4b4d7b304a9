#pragma once
// What the property tables say about the registered classes, for people: the list of classes,
// one class's published properties (type, default, the values an enumeration takes), and the
// whole reference as Markdown (docs/components.md is generated from it).

#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/Object.h"

namespace zurender {

// Every registered class, sorted by name. The package must be initialised.
std::vector<vcl::TClass> ListedClasses();

// "level meter" for TZuSimpleGrid: what the component is called in the documentation, or empty
// for the framework's own classes.
std::string_view ComponentRole(vcl::TClass cls);

// One line per class: its name, its ancestry and its role.
std::string ClassListText();

// The published properties and methods of a class in aligned columns. Raises RenderError for a
// name that is not registered, suggesting the nearest one.
std::string DescribeClassText(std::string_view className);

// The reference of every registered class, as docs/components.md holds it.
std::string ComponentsMarkdown();

}  // namespace zurender
