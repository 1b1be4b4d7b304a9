// Every published integer property of every registered class, set to the ends of its type's
// range (and to -1, 0, 1) one at a time, on a control that is then painted: with the control at
// an ordinary place and at the ends of the coordinate range. Each set and paint either works or
// raises the framework's exception; the sweep of a class runs in a child process under the
// memory and time bounds, and under the sanitizers undefined behaviour ends it.

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "hostile/BoundedRun.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/classes/Collection.h"
#include "platform/gdi/SurfaceMemory.h"
#include "platform/user/Backend.h"
#include "platform/vcl/forms/Forms.h"
#include "src/package/ZuPackage10.h"

namespace hostile {
namespace {

using vcl::Int64;
using vcl::TObject;
using vcl::TPropInfo;

constexpr std::uint64_t kMegabyte = 1 << 20;
constexpr std::uint64_t kPictureMemory = 64 * kMegabyte;

struct TSweptProperty {
  TObject* Object;
  const TPropInfo* Prop;
  std::string Path;
};

bool IsIntegerKind(const TPropInfo& prop) {
  return prop.Kind == vcl::tkInteger || prop.Kind == vcl::tkInt64 || prop.Kind == vcl::tkColor;
}

// The integer properties of the object and of its sub-objects (a collection's first item, made
// when there is none).
void CollectIntegerProperties(TObject* object, const std::string& path, int depth,
                              std::vector<TSweptProperty>& out) {
  for (const TPropInfo* prop : vcl::GetPropList(object)) {
    const std::string name = path + prop->Name;
    if (IsIntegerKind(*prop) && prop->SetOrd) {
      out.push_back({object, prop, name});
    } else if (prop->Kind == vcl::tkClass && depth < 3) {
      TObject* sub = vcl::GetObjectProp(object, *prop);
      if (auto* collection = dynamic_cast<vcl::TCollection*>(sub)) {
        if (collection->GetCount() == 0) collection->Add();
        sub = collection->GetItem(0);
      }
      if (sub) CollectIntegerProperties(sub, name + ".", depth + 1, out);
    }
  }
}

std::vector<Int64> ExtremesOf(const TPropInfo& prop) {
  std::vector<Int64> values{prop.MinValue, prop.MaxValue};
  for (Int64 v : {Int64(-1), Int64(0), Int64(1)}) {
    if (v >= prop.MinValue && v <= prop.MaxValue) values.push_back(v);
  }
  return values;
}

// Runs `act` and then paints; the framework's exceptions are answers, anything else a problem.
class TSweep {
 public:
  explicit TSweep(vcl::TCustomForm* form) : FForm(form) {}

  void Try(const std::string& what, const std::function<void()>& act) {
    try {
      act();
      FForm->Invalidate();
      vcl::Application->ProcessMessages();
    } catch (const vcl::Exception&) {
    } catch (const std::exception& e) {
      FProblems.push_back(what + ": " + e.what());
    }
  }

  const std::vector<std::string>& Problems() const { return FProblems; }

 private:
  vcl::TCustomForm* FForm;
  std::vector<std::string> FProblems;
};

void SweepProperties(TSweep& sweep, TObject* instance, const std::string& layout) {
  std::vector<TSweptProperty> properties;
  CollectIntegerProperties(instance, "", 0, properties);
  for (const TSweptProperty& p : properties) {
    Int64 original = 0;
    try {
      original = vcl::GetOrdProp(p.Object, *p.Prop);
    } catch (const vcl::Exception&) {
      continue;
    }
    for (Int64 value : ExtremesOf(*p.Prop)) {
      sweep.Try(layout + p.Path + " = " + std::to_string(value),
                [&] { vcl::SetOrdProp(p.Object, *p.Prop, value); });
    }
    sweep.Try(layout + p.Path + " back", [&] { vcl::SetOrdProp(p.Object, *p.Prop, original); });
  }
}

// The child's work: the sweep of one class, problems on standard error, 0 when there are none.
int SweepClass(const std::string& className) {
  win::backend::HeadlessBackend backend;
  win::backend::Install(&backend);
  zu::InitializePackage();
  vcl::InitFormsUnit();
  win::gdi::SetSurfaceMemoryLimit(kPictureMemory);
  vcl::Application->FOnException = [](TObject*, const vcl::Exception&) {};

  const vcl::TClass cls = vcl::FindClass(className);
  auto* form = new vcl::TForm(vcl::Application);
  form->SetClientWidth(120);
  form->SetClientHeight(80);
  form->Show();
  TSweep sweep(form);
  TObject* instance = nullptr;
  if (cls->InheritsFrom(vcl::TCustomForm::StaticClass())) {
    instance = form;
  } else if (cls->IsComponentClass()) {
    vcl::TComponent* component = cls->CreateComponent(form);
    if (auto* control = dynamic_cast<vcl::TControl*>(component)) {
      // A control that refuses the form (one that lives only in a parent of its own kind) is
      // swept without a parent.
      try {
        control->SetParent(form);
      } catch (const vcl::Exception&) {
      }
    }
    instance = component;
  } else if (cls->IsPersistentClass()) {
    instance = cls->CreatePersistent();
  }
  if (instance) {
    SweepProperties(sweep, instance, "");
    if (auto* control = dynamic_cast<vcl::TControl*>(instance); control && control != form) {
      constexpr vcl::Integer kMin = std::numeric_limits<vcl::Integer>::min();
      constexpr vcl::Integer kMax = std::numeric_limits<vcl::Integer>::max();
      sweep.Try("at the extremes", [&] { control->SetBounds(kMin, kMin, kMax, kMax); });
      SweepProperties(sweep, instance, "at the extremes, ");
    }
    if (!cls->IsComponentClass()) instance->Free();
  }
  form->Free();
  for (const std::string& problem : sweep.Problems()) std::fprintf(stderr, "%s\n", problem.c_str());
  return sweep.Problems().empty() ? 0 : 1;
}

std::vector<std::string> SweptClassNames() {
  win::backend::HeadlessBackend backend;
  win::backend::Install(&backend);
  zu::InitializePackage();
  std::vector<std::string> names;
  for (vcl::TClass cls : vcl::RegisteredClasses()) {
    if (cls->IsComponentClass() || cls->IsPersistentClass()) names.push_back(cls->Name());
  }
  win::backend::Install(nullptr);
  return names;
}

class PropertySweep : public ::testing::TestWithParam<std::string> {};

TEST_P(PropertySweep, ExtremeIntegerValuesWorkOrRaise) {
  Bounds bounds;
  bounds.AddressSpaceBytes = 512 * kMegabyte + kPictureMemory;
  bounds.TimeoutMs = TimeLimitMs(20000);
  const BoundedResult result = RunBounded([&] { return SweepClass(GetParam()); }, bounds);
  std::printf("[ figures  ] sweep of %s: %s\n", GetParam().c_str(), result.Figures().c_str());
  EXPECT_FALSE(result.TimedOut) << result.Figures();
  EXPECT_EQ(result.ExitCode, 0) << result.Errors;
}

INSTANTIATE_TEST_SUITE_P(Classes, PropertySweep, ::testing::ValuesIn(SweptClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace hostile
